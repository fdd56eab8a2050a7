#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <span>

#include "screens/shell/form_controls.h"

// What a layout table cannot say for itself, checked on the built form in the form font: each
// control of the table stands where the table puts it, lies inside its parent, shows its whole
// caption, and overlaps no other control of the same parent (the plain frames excepted: the
// controls lie on them).

namespace layout_checks {

inline bool IsFrame(const QWidget& control) {
  return control.metaObject() == &QFrame::staticMetaObject;
}

// A push button's caption with a little room on either side; a label, box or radio button at
// least as large as its text needs.
inline bool CaptionFits(const QWidget& control) {
  if (const auto* button = qobject_cast<const QPushButton*>(&control))
    return button->fontMetrics().horizontalAdvance(button->text()) + 4 <= button->width();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control))
    return group->fontMetrics().horizontalAdvance(group->title()) <= group->width();
  if (qobject_cast<const QLabel*>(&control) || qobject_cast<const QAbstractButton*>(&control))
    return control.width() >= control.sizeHint().width() &&
           control.height() >= control.sizeHint().height();
  return true;
}

}  // namespace layout_checks

inline void CheckLayout(const QWidget& form, std::span<const ControlPlace> table) {
  using namespace layout_checks;
  QList<const QWidget*> placed;
  for (const ControlPlace& place : table) {
    const auto* control = form.findChild<const QWidget*>(QString::fromLatin1(place.Name));
    QVERIFY2(control != nullptr, place.Name);
    QCOMPARE(control->pos(), QPoint(place.Left, place.Top));
    QVERIFY2(control->width() >= place.Width && control->height() >= place.Height, place.Name);
    QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), place.Name);
    QVERIFY2(CaptionFits(*control), place.Name);
    placed << control;
  }
  for (qsizetype i = 0; i < placed.size(); ++i) {
    for (qsizetype j = i + 1; j < placed.size(); ++j) {
      const QWidget* a = placed[i];
      const QWidget* b = placed[j];
      if (IsFrame(*a) || IsFrame(*b) || a->parentWidget() != b->parentWidget()) continue;
      QVERIFY2(!a->geometry().intersects(b->geometry()),
               qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName()));
    }
  }
}
