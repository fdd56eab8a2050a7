/*
 * Holds a position clamped to its limits, stepped by two auto-repeating arrow buttons. A click and
 * an arrow key caught by the filter on an arrow both go through Step, which clamps and then emits
 * Clicked. arrows_ keeps each button with its step so NameArrows can name it up or down.
 */
#include "screens/shell/up_down.h"

#include <QKeyEvent>
#include <algorithm>

UpDown::UpDown(Qt::Orientation orientation, int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      orientation_(orientation),
      minimum_(minimum),
      maximum_(maximum),
      position_(minimum) {
  // Built in reading order (left before right, upper before lower), the order Tab takes them.
  if (orientation == Qt::Horizontal) {
    DownArrow = NewArrow(Qt::LeftArrow, -1);
    UpArrow = NewArrow(Qt::RightArrow, +1);
  } else {
    UpArrow = NewArrow(Qt::UpArrow, +1);
    DownArrow = NewArrow(Qt::DownArrow, -1);
  }
}

void UpDown::SetPosition(int position) {
  // At a limit a step holds still: with maximum 10, Step(+1) from 10 stays 10 yet still emits
  // Clicked.
  position_ = std::clamp(position, minimum_, maximum_);
}

QToolButton* UpDown::NewArrow(Qt::ArrowType type, int by) {
  auto* arrow = new QToolButton(this);
  arrow->setArrowType(type);
  arrow->setAutoRepeat(true);
  // Tab focus only, so a mouse press leaves the focus on the control that had it.
  arrow->setFocusPolicy(Qt::TabFocus);
  // Filtering each arrow lets its key presses reach eventFilter before the button handles them.
  arrow->installEventFilter(this);
  connect(arrow, &QToolButton::clicked, this, [this, by] { Step(by); });
  arrows_.emplace_back(arrow, by);
  return arrow;
}

void UpDown::NameArrows() {
  for (const auto& [arrow, by] : arrows_) {
    arrow->setAccessibleName(accessibleName() +
                             (by > 0 ? QStringLiteral(" up") : QStringLiteral(" down")));
    arrow->setAccessibleDescription(accessibleDescription());
  }
}

void UpDown::Step(int by) {
  SetPosition(position_ + by);
  emit Clicked();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Right:
      case Qt::Key_Up:
        Step(+1);
        // Returning true consumes the key, so the button does not also act on it.
        return true;
      case Qt::Key_Left:
      case Qt::Key_Down:
        Step(-1);
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The arrows share the control's length between them; the first one takes the smaller half.
void UpDown::resizeEvent(QResizeEvent* /*event*/) {
  if (orientation_ == Qt::Horizontal) {
    // For example, width 25: half is 12, the down arrow takes 12 and the up arrow 13.
    const int half = width() / 2;
    DownArrow->setGeometry(0, 0, half, height());
    UpArrow->setGeometry(half, 0, width() - half, height());
  } else {
    const int half = height() / 2;
    UpArrow->setGeometry(0, 0, width(), half);
    DownArrow->setGeometry(0, half, width(), height() - half);
  }
}
