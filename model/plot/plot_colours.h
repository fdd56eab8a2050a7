#pragma once

#include "model/plot/raster.h"

// The colours the plots are drawn in, as one set, so that an appearance can replace them all.
// The defaults are the program's own look: black frames and cursors on white, blue for the
// prompt and the solute's absorption, red for the decay and the fluorescence, green for the
// solvent's absorption and the fit, sky blue and yellow bands for the analysis ranges.
struct PlotColours {
  RgbColour Background = Colours::White;
  RgbColour Frame = Colours::Black;   // the frames and the residuals' zero line
  RgbColour Cursor = Colours::Black;  // the cursor lines of the spectra and the analyser
  RgbColour Prompt = Colours::Blue;
  RgbColour Decay = Colours::Red;
  RgbColour Fit = Colours::Green;  // the fitted curve and the weighted residuals
  RgbColour Solvent = Colours::Green;
  RgbColour Solute = Colours::Blue;
  RgbColour Fluorescence = Colours::Red;
  RgbColour BackgroundRange{166, 202, 240};  // sky blue
  RgbColour DecayRange{255, 255, 0};         // yellow
};
