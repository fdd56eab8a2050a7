/*
 * Applies a screen's table of accessible texts to its controls by object name and lists the table
 * entries the form lacks. An empty string in any column means the column is not given.
 */
#include "screens/shell/accessible_names.h"

#include <QLabel>

#include "screens/shell/up_down.h"

namespace {

bool Given(const char* text) {
  return *text != '\0';
}

}  // namespace

void NameControls(QWidget* form, std::span<const AccessibleText> table) {
  for (const AccessibleText& row : table) {
    // findChild searches the whole widget tree below the form, so a control nested in a group box
    // is found too.
    auto* control = form->findChild<QWidget*>(QString::fromLatin1(row.Control));
    if (control == nullptr) continue;
    if (Given(row.Name)) control->setAccessibleName(QString::fromUtf8(row.Name));
    if (Given(row.Description))
      control->setAccessibleDescription(QString::fromUtf8(row.Description));
    if (Given(row.Label))
      if (auto* label = form->findChild<QLabel*>(QString::fromLatin1(row.Label)))
        label->setBuddy(control);
    // The arrows are named after the name set just above, so the control's own name must already
    // be in place.
    if (auto* upDown = qobject_cast<UpDown*>(control)) upDown->NameArrows();
  }
}

QStringList MissingControls(const QWidget& form, std::span<const AccessibleText> table) {
  QStringList missing;
  for (const AccessibleText& row : table) {
    const QString control = QString::fromLatin1(row.Control);
    if (form.findChild<const QWidget*>(control) == nullptr) missing << control;
    const QString label = QString::fromLatin1(row.Label);
    // The label is looked up only when the row gives one; the control is checked for every row.
    if (Given(row.Label) && form.findChild<const QLabel*>(label) == nullptr) missing << label;
  }
  return missing;
}
