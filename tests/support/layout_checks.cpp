/*
 * Checks a built form against its geometry table in three passes that CheckLayout runs in order:
 * placement, overlap, then caption fit. Placement and overlap look only at the form's direct
 * children and go by the names in the table. Caption fit searches every descendant by class, so
 * controls inside group boxes are measured too. A failing QVERIFY or QCOMPARE returns only from
 * the helper it is in, and CheckLayout still goes on to the next pass.
 */
#include "support/layout_checks.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {

// The room a push button's frame takes beside its caption, in pixels.
constexpr int ButtonMargins = 8;

// Bevels are recognised by the prefix of their object name, not by their class, so a frame with
// any other name is checked for overlap like any control.
bool IsBevel(const QString& name) {
  return name.startsWith(QStringLiteral("Bevel"));
}

// The names are collected so that the second loop can fail on any direct child the table leaves
// out.
void CheckPlaces(const QWidget& form, std::span<const LayoutRow> table) {
  QStringList named;
  for (const auto& [name, place] : table) {
    named << QString::fromLatin1(name);
    const auto* control =
        form.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    // A missing control returns from CheckPlaces at once, so the remaining rows and the check for
    // unnamed children are skipped.
    QVERIFY2(control != nullptr, name);
    // With a width of 0 only the top-left corner is compared, so a label sized to its text passes
    // at any size.
    if (place.width() == 0)
      QCOMPARE(control->pos(), place.topLeft());
    else
      QCOMPARE(control->geometry(), place);
    // Control geometry is in the parent's coordinates, and form.rect() starts at 0,0, so the two
    // compare directly.
    QVERIFY2(form.rect().contains(control->geometry()), name);
  }
  // Any unnamed direct child fails too, since its empty name is not in the list.
  for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    QVERIFY2(named.contains(control->objectName()), qPrintable(control->objectName()));
}

// Each pair is compared once (i < j), so 4 non-bevel controls give 6 checks. Bevels are left out
// entirely, so nothing is checked against their edges.
void CheckNoOverlap(const QWidget& form, std::span<const LayoutRow> table) {
  QList<const QWidget*> controls;
  for (const auto& row : table) {
    const QString name = QString::fromLatin1(row.first);
    if (!IsBevel(name)) controls << form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  }
  for (qsizetype i = 0; i < controls.size(); ++i)
    for (qsizetype j = i + 1; j < controls.size(); ++j)
      QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
               qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
}

// The width the style leaves for a check box's or radio button's caption beside its indicator.
int CaptionRoom(const QAbstractButton& button) {
  // The option is built from the button so the style measures with its font, state and text. The
  // contents rect is what remains beside the indicator.
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  // Any button that is not a radio button is measured as a check box.
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  return button.style()
      ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                       &option, &button)
      .width();
}

void CheckCaptionsFit(const QWidget& form) {
  for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    // Buttons without text, such as icon-only ones, have no caption to fit.
    if (button->text().isEmpty()) continue;
    const int advance = button->fontMetrics().horizontalAdvance(button->text());
    const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
    // For a push button only the width is checked: a button 75 wide leaves 67 for its caption.
    const int room = push ? button->width() - ButtonMargins : CaptionRoom(*button);
    QVERIFY2(advance <= room, qPrintable(button->objectName()));
  }
  for (const QGroupBox* group : form.findChildren<QGroupBox*>()) {
    // The option is filled in as for painting, so the label rect matches where the title is drawn,
    // including its alignment.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    const int advance = group->fontMetrics().horizontalAdvance(group->title());
    // The title must fit its own label rect, and that rect must lie inside the group box.
    QVERIFY2(advance <= title.width() && group->rect().contains(title),
             qPrintable(group->objectName()));
  }
  // Only the width is compared for labels.
  for (const QLabel* label : form.findChildren<QLabel*>())
    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
}

}  // namespace

void CheckLayout(const QWidget& form, std::span<const LayoutRow> table) {
  CheckPlaces(form, table);
  CheckNoOverlap(form, table);
  CheckCaptionsFit(form);
}
