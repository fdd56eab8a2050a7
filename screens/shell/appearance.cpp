#include "screens/shell/appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <utility>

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

// Which of the appearance's colours each role of the toolkit's palette takes; the shading
// roles draw the bevels' and frames' lines.
const std::pair<QPalette::ColorRole, QColor Appearance::*> PaletteColours[] = {
    {QPalette::Window, &Appearance::Form},
    {QPalette::WindowText, &Appearance::Text},
    {QPalette::Base, &Appearance::Field},
    {QPalette::AlternateBase, &Appearance::Field},
    {QPalette::Text, &Appearance::FieldText},
    {QPalette::PlaceholderText, &Appearance::DisabledText},
    {QPalette::Button, &Appearance::Button},
    {QPalette::ButtonText, &Appearance::ButtonText},
    {QPalette::BrightText, &Appearance::Text},
    {QPalette::Highlight, &Appearance::Selection},
    {QPalette::HighlightedText, &Appearance::SelectedText},
    {QPalette::ToolTipBase, &Appearance::Field},
    {QPalette::ToolTipText, &Appearance::FieldText},
    {QPalette::Light, &Appearance::Outline},
    {QPalette::Midlight, &Appearance::Outline},
    {QPalette::Shadow, &Appearance::Outline},
    {QPalette::Mid, &Appearance::DisabledText},
    {QPalette::Dark, &Appearance::DisabledText},
};

QPalette ToolkitPalette(const Appearance& appearance) {
  QPalette palette;
  for (const auto& [role, colour] : PaletteColours) palette.setColor(role, appearance.*colour);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, appearance.DisabledText);
  return palette;
}

}  // namespace

const Appearance& AquaAppearance() {
  static const Appearance aqua = Aqua();
  return aqua;
}

const Appearance& HighContrastAppearance() {
  static const Appearance contrast = HighContrast();
  return contrast;
}

ToolkitLook::ToolkitLook(const Appearance& appearance) {
  if (!appearance.SetsToolkitColours()) return;
  toolkitStyle_ = QApplication::style()->name();
  QApplication::setStyle(new OutlinedStyle(toolkitStyle_, appearance.Outline));
  QApplication::setPalette(ToolkitPalette(appearance));
}

ToolkitLook::~ToolkitLook() {
  if (toolkitStyle_.isEmpty()) return;
  QApplication::setStyle(QStyleFactory::create(toolkitStyle_));
  QApplication::setPalette(QApplication::style()->standardPalette());
}
