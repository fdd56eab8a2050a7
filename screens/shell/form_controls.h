#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cassert>
#include <span>
#include <string_view>

#include "screens/shell/latin1_entry.h"

// Small builders for the controls of the fixed-pixel forms.

// Every control carries its declared name, so that it can be found by it.
template <typename Control>
Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

inline QLabel* NewLabel(const char* name, const QString& text, int left, int top, QWidget* parent) {
  auto* label = Named(new QLabel(text, parent), QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A section title in blue.
inline QLabel* NewHeading(const char* name, const QString& text, int left, int top,
                          QWidget* parent) {
  QLabel* label = NewLabel(name, text, left, top, parent);
  label->setStyleSheet(QStringLiteral("color: blue"));
  return label;
}

inline QPushButton* NewButton(const char* name, const QString& caption, QRect place,
                              QWidget* parent) {
  auto* button = Named(new QPushButton(caption, parent), QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

inline QLineEdit* NewEdit(const char* name, QRect place, QWidget* parent) {
  auto* edit = Named(new QLineEdit(parent), QString::fromLatin1(name));
  edit->setGeometry(place);
  return edit;
}

// A sunken box that groups controls; create it before them so that they lie above it.
inline QFrame* NewBevel(QRect place, QWidget* parent) {
  auto* bevel = new QFrame(parent);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(place);
  return bevel;
}

// A control's place on its form, as the screen's layout table lists it. A width and height of
// 0 size the control to its caption (labels and check boxes).
struct ControlPlace {
  const char* Name;
  int Left;
  int Top;
  int Width;
  int Height;

  QRect Rect() const { return {Left, Top, Width, Height}; }
};

// The named control's place in a screen's layout table; the name must be there.
inline const ControlPlace& PlaceOf(std::span<const ControlPlace> layout, std::string_view name) {
  const auto found = std::find_if(layout.begin(), layout.end(),
                                  [name](const ControlPlace& place) { return place.Name == name; });
  assert(found != layout.end());
  return *found;
}

// The builders above, placed by a layout table's entry.

inline QLabel* NewLabel(const ControlPlace& place, const QString& text, QWidget* parent) {
  return NewLabel(place.Name, text, place.Left, place.Top, parent);
}

inline QLabel* NewHeading(const ControlPlace& place, const QString& text, QWidget* parent) {
  return NewHeading(place.Name, text, place.Left, place.Top, parent);
}

inline QPushButton* NewButton(const ControlPlace& place, const QString& caption, QWidget* parent) {
  return NewButton(place.Name, caption, place.Rect(), parent);
}

inline QLineEdit* NewEdit(const ControlPlace& place, QWidget* parent) {
  return NewEdit(place.Name, place.Rect(), parent);
}

inline QFrame* NewBevel(const ControlPlace& place, QWidget* parent) {
  return Named(NewBevel(place.Rect(), parent), QString::fromLatin1(place.Name));
}

// A field of the session record's 8-bit text, in capitals or as typed.
inline QLineEdit* NewTextEdit(const ControlPlace& place, Latin1Entry::Case letterCase,
                              QWidget* parent) {
  QLineEdit* edit = NewEdit(place, parent);
  edit->setValidator(new Latin1Entry(letterCase, edit));
  return edit;
}

// A check box sized to its caption.
inline QCheckBox* NewCheckBox(const ControlPlace& place, const QString& caption, QWidget* parent) {
  auto* box = Named(new QCheckBox(caption, parent), QString::fromLatin1(place.Name));
  box->move(place.Left, place.Top);
  box->adjustSize();
  return box;
}

// A pick-only list: not editable.
inline QComboBox* NewComboBox(const ControlPlace& place, QWidget* parent) {
  auto* box = Named(new QComboBox(parent), QString::fromLatin1(place.Name));
  box->setGeometry(place.Rect());
  return box;
}
