/*
 * Paints a circle outlined in the ring colour and filled with the current colour; SetColour stores
 * the colour and schedules a repaint.
 */
#include "screens/shell/status_lamp.h"

#include <QPainter>

StatusLamp::StatusLamp(const LampColours& colours, QWidget* parent)
    : QWidget(parent), ring_(colours.Ring), colour_(colours.Rest) {
  resize(12, 12);
}

void StatusLamp::SetColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void StatusLamp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(ring_);
  painter.setBrush(colour_);
  // The half-pixel inset keeps the antialiased outline inside the widget: at 12 by 12 the circle
  // spans 0.5 to 11.5.
  painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}
