/*
 * Sends keystrokes, through QTest, only to whatever control QApplication reports as focused, and
 * checks that the focus lands where expected. Press, Type and PressUntil work on the current
 * focus; TabTo and BackTabTo repeat Tab or Shift+Tab through the same helper. Each loop stops at
 * the first failure, so one wrong focus gives a single failure message.
 */
#include "e2e/keyboard_only.h"

#include <QApplication>
#include <QtTest>

QWidget* Focused() {
  return QApplication::focusWidget();
}

QString FocusedName() {
  const QWidget* focus = Focused();
  if (focus == nullptr) return QStringLiteral("(nothing)");
  // A named control, or one without a parent, gives its own name, even an empty one.
  if (!focus->objectName().isEmpty() || focus->parentWidget() == nullptr)
    return focus->objectName();
  return focus->parentWidget()->objectName();
}

namespace {

void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = Focused();
  QVERIFY2(focus != nullptr, "no control has the focus");
  QTest::keyClick(focus, key, modifiers);
}

void TabUntil(const QWidget* control, int most, Qt::KeyboardModifiers modifiers) {
  QVERIFY2(control != nullptr, "no control to tab to");
  // The focus is checked before each press, so a control that already has it costs no press.
  for (int press = 0; press < most && Focused() != control; ++press) {
    PressOnFocus(Qt::Key_Tab, modifiers);
    // QVERIFY returns only from PressOnFocus, so the loop itself has to check for the failure and
    // stop.
    if (QTest::currentTestFailed()) return;
  }
  QVERIFY2(Focused() == control, qPrintable(QStringLiteral("%1 not reached in %2 presses; the "
                                                           "focus is on %3")
                                                .arg(control->objectName())
                                                .arg(most)
                                                .arg(FocusedName())));
}

}  // namespace

void Press(Qt::Key key, int times) {
  for (int press = 0; press < times; ++press) {
    PressOnFocus(key, Qt::NoModifier);
    if (QTest::currentTestFailed()) return;
  }
}

void Type(const QString& text) {
  QWidget* focus = Focused();
  QVERIFY2(focus != nullptr, "no control has the focus");
  QTest::keyClicks(focus, text);
}

void PressUntil(Qt::Key key, const std::function<bool()>& reached, int most, const QString& what) {
  for (int press = 0; press < most && !reached(); ++press) {
    PressOnFocus(key, Qt::NoModifier);
    if (QTest::currentTestFailed()) return;
  }
  // The condition is checked once more after the last allowed press.
  QVERIFY2(reached(),
           qPrintable(QStringLiteral("%1 not reached in %2 presses").arg(what).arg(most)));
}

void TabTo(const QWidget* control, int most) {
  TabUntil(control, most, Qt::NoModifier);
}

void BackTabTo(const QWidget* control, int most) {
  TabUntil(control, most, Qt::ShiftModifier);
}
