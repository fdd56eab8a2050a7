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
#include <span>
#include <string>
#include <string_view>

#include "screens/shell/latin1_entry.h"
#include "screens/shell/screen_form.h"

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

// Labels stand free: each new text gets the size it needs.
inline void ShowText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

inline void ShowText(QLabel* label, const std::string& text) {
  ShowText(label, QString::fromStdString(text));
}

// A section title on the form in its appearance's heading colour (blue on the aqua forms).
inline QLabel* NewHeading(const char* name, const QString& text, int left, int top,
                          ScreenForm* form) {
  QLabel* label = NewLabel(name, text, left, top, form);
  label->setStyleSheet(QStringLiteral("color: %1").arg(form->Look().Heading.name()));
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

// The same builders without a place, for forms placed from a layout table (PlaceControls).
inline QLabel* NewLabel(const char* name, const QString& text, QWidget* parent) {
  return NewLabel(name, text, 0, 0, parent);
}

inline QLabel* NewHeading(const char* name, const QString& text, ScreenForm* form) {
  return NewHeading(name, text, 0, 0, form);
}

inline QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent) {
  return NewButton(name, caption, QRect(), parent);
}

inline QLineEdit* NewEdit(const char* name, QWidget* parent) {
  return NewEdit(name, QRect(), parent);
}

// One control's place in a form's layout table: pixels from its parent's top left corner. A
// width or height of 0 leaves that side to the control's text; a label is never smaller than
// its text.
struct ControlPlace {
  const char* Name;
  int Left;
  int Top;
  int Width = 0;
  int Height = 0;

  constexpr QRect Rect() const { return {Left, Top, Width, Height}; }
};

// The named control's place in a layout table, for a control placed as it is built (one whose
// children are laid out from its size); an empty place for a name the table lacks.
inline QRect PlaceIn(std::span<const ControlPlace> table, std::string_view name) {
  for (const ControlPlace& place : table)
    if (place.Name == name) return place.Rect();
  return {};
}

inline void PlaceControl(QWidget* control, const ControlPlace& place) {
  control->adjustSize();  // the size its text needs
  const QSize own = control->size();
  const bool fitsItsText = qobject_cast<QLabel*>(control) != nullptr;
  const auto side = [fitsItsText](int table, int text) {
    if (table == 0) return text;
    return fitsItsText ? std::max(table, text) : table;
  };
  control->setGeometry(place.Left, place.Top, side(place.Width, own.width()),
                       side(place.Height, own.height()));
}

// Places every control of the table, found among the form's children by its name. A name the
// form lacks is passed over; the screen's layout test reports it.
inline void PlaceControls(QWidget* form, std::span<const ControlPlace> table) {
  for (const ControlPlace& place : table)
    if (auto* control = form->findChild<QWidget*>(QString::fromLatin1(place.Name)))
      PlaceControl(control, place);
}

inline QFrame* NewBevel(const char* name, QWidget* parent) {
  return Named(NewBevel(QRect(), parent), QString::fromLatin1(name));
}

// A field of the session record's 8-bit text, in capitals or as typed.
inline QLineEdit* NewTextEdit(const char* name, Latin1Entry::Case letterCase, QWidget* parent) {
  QLineEdit* edit = NewEdit(name, parent);
  edit->setValidator(new Latin1Entry(letterCase, edit));
  return edit;
}

inline QCheckBox* NewCheckBox(const char* name, const QString& caption, QWidget* parent) {
  return Named(new QCheckBox(caption, parent), QString::fromLatin1(name));
}

// A pick-only list: not editable.
inline QComboBox* NewComboBox(const char* name, QWidget* parent) {
  return Named(new QComboBox(parent), QString::fromLatin1(name));
}
