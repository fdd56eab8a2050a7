#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A ring two pixels wide just outside the focused control of a form, in the given colour (the
// appearance's focus colour): it stands against the form itself, whatever the control's own style
// shows. Hidden while no control of the form has the focus.
class FocusMark : public QWidget {
  Q_OBJECT

 public:
  FocusMark(QWidget* form, const QColor& colour);

  static constexpr int Width = 2;  // pixels

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  void Place();

  QColor colour_;
  QPointer<QWidget> control_;
};
