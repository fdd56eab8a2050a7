#include "screens/shell/outlined_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

// Base elements are drawn by the style QStyleFactory creates for the name, which the proxy takes
// over.
OutlinedStyle::OutlinedStyle(const QString& baseStyle, QColor outline)
    : QProxyStyle(QStyleFactory::create(baseStyle)), outline_(outline) {}

// Called after the base style has drawn, with the element's whole rectangle as area.
void OutlinedStyle::Outline(const QRect& area, QPainter* painter, bool round) const {
  // Saving and restoring the painter keeps this pen, brush and antialiasing out of any drawing
  // that follows.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, round);
  painter->setPen(QPen(outline_, 1));
  painter->setBrush(Qt::NoBrush);
  // A one-pixel pen draws a QRect one pixel wider and taller than the rect itself, so the edge is
  // shrunk first. For example, a 20 by 10 area gives an edge from (0,0) to (19,9), which stays
  // inside it.
  const QRect edge = area.adjusted(0, 0, -1, -1);
  if (round) {
    // The half-pixel inset puts the antialiased circle's pen on pixel centres, so the circle does
    // not blur across two pixels.
    painter->drawEllipse(QRectF(edge).adjusted(0.5, 0.5, -0.5, -0.5));
  } else {
    painter->drawRect(edge);
  }
  painter->restore();
}

void OutlinedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  // The base style paints first, so the outline lies on top of its shading.
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
    case PE_FrameLineEdit:
    case PE_IndicatorCheckBox:
    case PE_Frame:
      Outline(option->rect, painter);
      break;
    case PE_IndicatorRadioButton:
      Outline(option->rect, painter, true);
      break;
    default:
      break;
  }
}

void OutlinedStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_ProgressBarGroove || element == CE_HeaderSection)
    Outline(option->rect, painter);
}

int OutlinedStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  // The style hint interface returns the colour as an int made from the RGBA value.
  if (hint == SH_Table_GridLineColor) return static_cast<int>(outline_.rgba());
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void OutlinedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // Combo boxes and spin boxes are drawn as complex controls, so drawPrimitive never sees their
  // outer edge.
  if (control == CC_ComboBox || control == CC_SpinBox) Outline(option->rect, painter);
}
