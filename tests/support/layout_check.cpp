#include "support/layout_check.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

// A sunken box grouping controls: a plain QFrame (labels are frames too, but not plain ones).
bool IsBevel(const QWidget* control) {
  return control->metaObject() == &QFrame::staticMetaObject;
}

// Room a push button's frame and a list's arrow take from their caption, in pixels.
constexpr int ButtonFrame = 4;
constexpr int ListArrow = 20;

bool Fits(const QFontMetrics& metrics, const QString& text, QSize room) {
  const QSize needed = metrics.size(0, text);
  return needed.width() <= room.width() && needed.height() <= room.height();
}

bool CaptionFits(const QWidget* control) {
  if (const auto* list = qobject_cast<const QComboBox*>(control)) {
    const QSize room = list->size() - QSize(ListArrow, 0);
    for (int item = 0; item < list->count(); ++item)
      if (!Fits(list->fontMetrics(), list->itemText(item), room)) return false;
    return true;
  }
  if (qobject_cast<const QPushButton*>(control) != nullptr)
    return Fits(control->fontMetrics(), control->property("text").toString(),
                control->size() - QSize(2 * ButtonFrame, 2 * ButtonFrame));
  // Labels and check boxes: their whole caption (with a check box's box) within their size.
  if (qobject_cast<const QLabel*>(control) != nullptr ||
      qobject_cast<const QCheckBox*>(control) != nullptr) {
    const QSize hint = control->sizeHint();
    return hint.width() <= control->width() && hint.height() <= control->height();
  }
  return true;  // no caption: fields, bevels, progress bars
}

}  // namespace

QStringList LayoutProblems(const QWidget& form, std::span<const ControlPlace> layout) {
  QStringList problems;
  std::vector<const QWidget*> controls;
  for (const ControlPlace& place : layout) {
    const QString name = QString::fromLatin1(place.Name);
    const auto* control = form.findChild<const QWidget*>(name);
    if (control == nullptr) {
      problems << name + QStringLiteral(" is missing");
      continue;
    }
    controls.push_back(control);
    // A side the table leaves at 0 is the caption's; a label may grow to its text.
    const bool placed = control->pos() == QPoint(place.Left, place.Top) &&
                        control->width() >= place.Width && control->height() >= place.Height;
    if (!placed) problems << name + QStringLiteral(" is not where the table puts it");
    if (!control->parentWidget()->rect().contains(control->geometry()))
      problems << name + QStringLiteral(" is outside the window");
    if (!CaptionFits(control)) problems << name + QStringLiteral(": the caption does not fit");
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const QWidget* a = controls[i];
      const QWidget* b = controls[j];
      const QRect areaA = a->geometry();
      const QRect areaB = b->geometry();
      if (a->parentWidget() != b->parentWidget() || !areaA.intersects(areaB)) continue;
      const bool framed = (IsBevel(a) && !IsBevel(b) && areaA.contains(areaB)) ||
                          (IsBevel(b) && !IsBevel(a) && areaB.contains(areaA));
      if (!framed) problems << a->objectName() + QStringLiteral(" overlaps ") + b->objectName();
    }
  }
  return problems;
}
