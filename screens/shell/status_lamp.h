#pragma once

#include <QColor>
#include <QWidget>

#include "screens/shell/appearance.h"

// A filled circle, 12 by 12 pixels, showing whether a setting is at rest (green) or moving
// (blinking red and maroon), in the given lamp colours (the appearance's).
class StatusLamp : public QWidget {
  Q_OBJECT

 public:
  StatusLamp(const LampColours& colours, QWidget* parent);
  QColor Colour() const { return colour_; }
  void SetColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor ring_;
  QColor colour_;
};
