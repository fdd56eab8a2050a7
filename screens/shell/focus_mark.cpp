/*
 * Draws a ring around whichever control of its form holds the focus. The application's
 * focusChanged signal feeds Follow, which moves this widget's event filter from the old control to
 * the new one. That filter runs Place again whenever the control moves, resizes, shows or hides.
 * Place sets the mark Width pixels beyond the control on each side and raises it above its
 * siblings. Mouse events pass through the mark and it takes no focus.
 */
#include "screens/shell/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

FocusMark::FocusMark(QWidget* form, const QColor& colour) : QWidget(form), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // Focus on the form itself, on the mark or in another window hides the mark.
    const bool onThisForm =
        now != nullptr && now != parentWidget() && now != this && now->window() == parentWidget();
    Follow(onThisForm ? now : nullptr);
  });
}

void FocusMark::Follow(QWidget* focused) {
  if (control_ != nullptr) control_->removeEventFilter(this);
  control_ = focused;
  if (control_ != nullptr) control_->installEventFilter(this);
  Place();
}

// Around the control, over whatever lies next to it.
void FocusMark::Place() {
  if (control_ == nullptr || !control_->isVisible()) {
    hide();
    return;
  }
  // mapTo gives the control's corner in form coordinates even when the control sits inside a
  // group.
  const QRect area(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
  setGeometry(area.adjusted(-Width, -Width, Width, Width));
  raise();
  show();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      Place();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The four bars are the top, bottom, left and right edges, each Width pixels thick; the inside
  // stays unpainted.
  painter.fillRect(0, 0, width(), Width, colour_);
  painter.fillRect(0, height() - Width, width(), Width, colour_);
  painter.fillRect(0, 0, Width, height(), colour_);
  painter.fillRect(width() - Width, 0, Width, height(), colour_);
}
