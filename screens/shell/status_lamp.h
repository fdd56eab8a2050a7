#pragma once

#include <QColor>
#include <QWidget>

// A filled circle, 12 by 12 pixels, showing whether a setting is at rest (green) or moving
// (blinking red and maroon), in the appearance's lamp colours.
class StatusLamp : public QWidget {
  Q_OBJECT

 public:
  explicit StatusLamp(QWidget* parent);
  QColor Colour() const { return colour_; }
  void SetColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};
