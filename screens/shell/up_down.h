#pragma once

#include <QToolButton>
#include <QWidget>
#include <utility>
#include <vector>

// A classic up-down control: two arrow buttons, side by side or stacked, that step a position by
// one per press within the limits and without wrap-around. Holding an arrow repeats it. The
// arrows take the focus only by Tab, so pressing one leaves the focus where it was. With an
// arrow focused, Space presses it and the arrow keys step as on any spin box: right or up steps
// up, left or down steps down.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  // Side by side (Qt::Horizontal): the left arrow steps down, the right one up. Stacked
  // (Qt::Vertical): the upper arrow steps up, the lower one down.
  UpDown(Qt::Orientation orientation, int minimum, int maximum, QWidget* parent);

  int Position() const { return position_; }
  // Sets the position, held within the limits; emits nothing.
  void SetPosition(int position);
  // Names each arrow for assistive technology after the control: "Wavelength up" and
  // "Wavelength down", with the control's description.
  void NameArrows();

  QToolButton* DownArrow;  // the left or lower arrow
  QToolButton* UpArrow;    // the right or upper arrow

 signals:
  // An arrow was pressed; the position has already moved (unless it stood at its limit).
  void Clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The arrow keys on a focused arrow.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // An arrow button that steps the position by `by`.
  QToolButton* NewArrow(Qt::ArrowType type, int by);
  void Step(int by);

  Qt::Orientation orientation_;
  int minimum_;
  int maximum_;
  int position_;
  std::vector<std::pair<QToolButton*, int>> arrows_;  // each with its step
};
