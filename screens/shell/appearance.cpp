#include "screens/shell/appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "screens/shell/outlined_style.h"

namespace {

// The program's own look. The toolkit's palette stays as it is (black text, white fields).
Appearance Aqua() {
  Appearance aqua;
  aqua.Form = QColor(0, 255, 255);
  aqua.PlainForm = QColor(255, 255, 255);
  aqua.Heading = QColor(0, 0, 255);
  // The toolkit's light grey for disabled captions nearly vanishes on the bright form colours;
  // a mid grey keeps "not yet available" readable.
  aqua.DisabledText = QColor(110, 110, 110);
  aqua.Hint = QColor(255, 0, 0);
  aqua.Focus = QColor(0, 0, 128);  // navy: 12.8:1 on aqua, 16.0:1 on white
  aqua.Lamps = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(128, 0, 0), QColor(0, 0, 0)};
  aqua.Chart = {QColor(0, 0, 255), QColor(255, 0, 0)};
  return aqua;
}

// Light text on black forms; the plots stay light, with traces dark enough to stand out
// against the white and against the range bands (ratios in the appearance test).
Appearance HighContrast() {
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  Appearance contrast;
  contrast.Form = black;
  contrast.PlainForm = black;
  contrast.Heading = QColor(255, 255, 0);         // 19.6:1
  contrast.DisabledText = QColor(150, 150, 150);  // 7.1:1, still apart from white
  contrast.Hint = QColor(255, 128, 128);          // 8.7:1 on the black field
  contrast.Focus = QColor(0, 255, 255);           // 16.7:1
  contrast.Lamps = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 128, 128), white};
  const RgbColour darkRed{180, 0, 0};
  const RgbColour darkGreen{0, 110, 0};
  contrast.Plots.Decay = darkRed;
  contrast.Plots.Fluorescence = darkRed;
  contrast.Plots.Fit = darkGreen;
  contrast.Plots.Solvent = darkGreen;
  contrast.Chart = {QColor(0, 0, 255), QColor(180, 0, 0)};
  contrast.Text = white;
  contrast.Field = black;
  contrast.FieldText = white;
  contrast.Button = black;
  contrast.ButtonText = white;
  contrast.Selection = QColor(255, 255, 0);
  contrast.SelectedText = black;
  contrast.Outline = white;
  return contrast;
}

QPalette ToolkitPalette(const Appearance& appearance) {
  QPalette palette;
  palette.setColor(QPalette::Window, appearance.Form);
  palette.setColor(QPalette::WindowText, appearance.Text);
  palette.setColor(QPalette::Base, appearance.Field);
  palette.setColor(QPalette::AlternateBase, appearance.Field);
  palette.setColor(QPalette::Text, appearance.FieldText);
  palette.setColor(QPalette::PlaceholderText, appearance.DisabledText);
  palette.setColor(QPalette::Button, appearance.Button);
  palette.setColor(QPalette::ButtonText, appearance.ButtonText);
  palette.setColor(QPalette::BrightText, appearance.Text);
  palette.setColor(QPalette::Highlight, appearance.Selection);
  palette.setColor(QPalette::HighlightedText, appearance.SelectedText);
  palette.setColor(QPalette::ToolTipBase, appearance.Field);
  palette.setColor(QPalette::ToolTipText, appearance.FieldText);
  // The bevels' and frames' shading lines.
  for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Shadow})
    palette.setColor(role, appearance.Outline);
  for (QPalette::ColorRole role : {QPalette::Mid, QPalette::Dark})
    palette.setColor(role, appearance.DisabledText);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, appearance.DisabledText);
  return palette;
}

const Appearance* current = nullptr;
QString toolkitStyle;  // the style the application had before an appearance replaced it

}  // namespace

const Appearance& AquaAppearance() {
  static const Appearance aqua = Aqua();
  return aqua;
}

const Appearance& HighContrastAppearance() {
  static const Appearance contrast = HighContrast();
  return contrast;
}

void UseAppearance(const Appearance& appearance) {
  if (appearance.SetsToolkitColours()) {
    if (toolkitStyle.isEmpty()) toolkitStyle = QApplication::style()->name();
    QApplication::setStyle(new OutlinedStyle(toolkitStyle, appearance.Outline));
    QApplication::setPalette(ToolkitPalette(appearance));
  } else if (!toolkitStyle.isEmpty()) {  // back from one that did
    QApplication::setStyle(QStyleFactory::create(toolkitStyle));
    QApplication::setPalette(QApplication::style()->standardPalette());
    toolkitStyle.clear();
  }
  current = &appearance;
}

const Appearance& CurrentAppearance() {
  return current != nullptr ? *current : AquaAppearance();
}
