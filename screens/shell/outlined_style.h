#pragma once

#include <QColor>
#include <QProxyStyle>

// The toolkit's style with a one-pixel outline around every button, field, list, check box,
// radio button, progress bar, frame and table header section, so that each control's edge stands
// out on a dark form, where the style's own shaded edges vanish.
class OutlinedStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Draws as the named style (the toolkit's own) does, then outlines.
  OutlinedStyle(const QString& baseStyle, QColor outline);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  // Tables draw their grid in the outline colour too.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 private:
  void Outline(const QRect& area, QPainter* painter, bool round = false) const;

  QColor outline_;
};
