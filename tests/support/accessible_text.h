#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

// What a screen reader is told of a widget: its accessible name and description, as the
// accessibility interface gives them.
inline QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(text) : QString();
}
inline QString AccessibleName(QWidget* widget) {
  return AccessibleText(widget, QAccessible::Name);
}
inline QString AccessibleDescription(QWidget* widget) {
  return AccessibleText(widget, QAccessible::Description);
}
