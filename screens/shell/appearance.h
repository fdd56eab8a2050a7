#pragma once

#include <QColor>
#include <QString>

#include "model/plot/plot_colours.h"

// A status lamp's colours: at rest, the two it blinks between while its setting moves, and the
// ring around it.
struct LampColours {
  QColor Rest;
  QColor Moving;
  QColor MovingAlternate;
  QColor Ring;
};

// The results screen's chart: the points with their error bars, and the fitted line.
struct ChartColours {
  QColor Points;
  QColor Line;
};

// How the program looks: its own aqua forms, or high contrast. One is chosen at start from the
// command line or the environment and holds for the whole run; nothing is remembered. The
// program hands it to its screen manager, from which each screen takes it.
//
// High contrast meets WCAG 2.1's enhanced contrast: every text at least 7:1 against its
// background, traces, control outlines and the focus mark at least 3:1 (contrast ratio
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, L1 the lighter).
struct Appearance {
  QColor Form;       // the screens' background (aqua)
  QColor PlainForm;  // the start-up screen's background (white)
  QColor Heading;    // section titles
  QColor DisabledText;
  QColor Hint;   // the text of session control's hint line
  QColor Focus;  // the mark around the focused control
  LampColours Lamps;
  PlotColours Plots;
  ChartColours Chart;

  // The roles of the toolkit's palette this appearance sets for every control, and the outline
  // drawn around buttons, fields and boxes. Invalid colours leave the toolkit's own look: the
  // aqua appearance sets none of them.
  QColor Text;
  QColor Field;  // the inside of edits, lists and tables
  QColor FieldText;
  QColor Button;
  QColor ButtonText;
  QColor Selection;
  QColor SelectedText;
  QColor Outline;

  bool SetsToolkitColours() const { return Text.isValid(); }
};

const Appearance& AquaAppearance();
const Appearance& HighContrastAppearance();

// Gives the application the appearance's palette and control outlines for as long as it lives,
// and the toolkit's own look back when it ends. Made after the application object exists and
// before the screens; the aqua appearance leaves the application untouched.
class ToolkitLook {
 public:
  explicit ToolkitLook(const Appearance& appearance);
  ~ToolkitLook();
  ToolkitLook(const ToolkitLook&) = delete;
  ToolkitLook& operator=(const ToolkitLook&) = delete;

 private:
  QString toolkitStyle_;  // the style the application had before; empty when left untouched
};
