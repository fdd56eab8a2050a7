/*
 * Draws the solution's spectra into a raster and computes the values behind them from the session
 * record. Column maps a wavelength to a column. RowAbove maps a height to a row counted up from
 * ZeroRow and caps it at TopRow, so a trace never reaches the frame's top row. DrawSpectra frames
 * and clears the plot first. Only with a prepared solution does it then draw the solvent, solute
 * and fluorescence traces and the cursor, and return readouts from the same public functions the
 * plot texts use.
 */
#include "model/plot/sample_plot.h"

#include "session/session_record.h"

namespace {

constexpr float MostAbsorbance = 2.0f;
constexpr float SmallestPeak = 1e-9f;
constexpr int ZeroRow = 200;
constexpr int TopRow = 1;
constexpr float FullScaleRows = 200.0f;

int Column(int wavelength) {
  // Offsets so that FirstWavelength falls in column 1, the first column inside the frame.
  return wavelength - (FirstWavelength - 1);
}

float Limited(float absorbance) {
  return absorbance > MostAbsorbance ? MostAbsorbance : absorbance;
}

// The row of a height in pixels above the zero row, truncated toward zero and kept off the
// frame's top row.
int RowAbove(float height) {
  const int row = ZeroRow - static_cast<int>(height);
  // Example: a height of 99.7 rows gives row 101; 250 rows would give row -50 and is held at row
  // 1.
  return row < TopRow ? TopRow : row;
}

int AbsorbanceRow(float absorbance, float rangeFactor) {
  const float limited = Limited(absorbance);
  // The height is 200 × factor × absorbance, computed in double. Absorbance 1.0 on the 2.0 range
  // (factor 0.5) is 100 rows, so row 100. Absorbance 0.5 on the 0.1 range (factor 10) is 1000 rows
  // and is held at the top row.
  return RowAbove(static_cast<float>(double{rangeFactor} * limited * FullScaleRows));
}

void DrawTrace(Raster& plot, RgbColour colour, int startRow, auto rowAt) {
  plot.Pen = colour;
  // The pen starts in the first column on startRow, so the first LineTo draws a vertical stroke
  // from there to the first value's row.
  plot.MoveTo(Column(FirstWavelength), startRow);
  for (int wavelength = FirstWavelength; wavelength <= LastWavelength; ++wavelength)
    plot.LineTo(Column(wavelength), rowAt(wavelength));
}

}  // namespace

float RangeFactor(AbsorbanceRange range) {
  switch (range) {
    case AbsorbanceRange::UpTo2:
      return 0.5f;
    case AbsorbanceRange::UpToHalf:
      return 2.0f;
    case AbsorbanceRange::UpToTenth:
      return 10.0f;
  }
  return 0.5f;  // not reached: every range is listed above
}

float SolventAbsorbance(const TSessionRecord& session, int wavelength) {
  return session.SolventAbsorption[wavelength];
}

float SoluteAbsorbance(const TSessionRecord& session, int wavelength) {
  return Limited(
      static_cast<float>(double{session.AbsorptionScaling} * session.SoluteAbsorption[wavelength] *
                         session.SampleConcentration));
}

float FluorescencePeak(const TSessionRecord& session) {
  float peak = SmallestPeak;
  // Starting at SmallestPeak keeps the divisor positive even when the spectrum holds only zeros or
  // negative values.
  for (float value : session.FluorescenceSpectrum)
    if (value > peak) peak = value;
  return peak;
}

float RelativeFluorescence(const TSessionRecord& session, int wavelength, float peak) {
  return static_cast<float>(double{session.QuantumYield} *
                            session.FluorescenceSpectrum[wavelength] / peak);
}

std::optional<SpectraReadouts> DrawSpectra(Raster& plot, const TSessionRecord& session,
                                           AbsorbanceRange range, int cursorWavelength,
                                           const PlotColours& colours) {
  plot.Pen = colours.Frame;
  plot.Brush = colours.Background;
  plot.Rectangle(0, 0, SpectraPlotWidth, SpectraPlotHeight);
  // Without a solution the cleared frame stays empty and no readouts are returned.
  if (session.SampleConcentration == 0.0f) return std::nullopt;

  const float factor = RangeFactor(range);
  DrawTrace(plot, colours.Solvent, TopRow, [&](int wavelength) {
    return AbsorbanceRow(SolventAbsorbance(session, wavelength), factor);
  });
  DrawTrace(plot, colours.Solute, TopRow, [&](int wavelength) {
    return AbsorbanceRow(SoluteAbsorbance(session, wavelength), factor);
  });
  const float peak = FluorescencePeak(session);
  // Fluorescence fills the full 200 rows whatever the absorbance range: a relative value of 1.0
  // reaches the top row.
  DrawTrace(plot, colours.Fluorescence, ZeroRow, [&](int wavelength) {
    return RowAbove(
        static_cast<float>(FullScaleRows * double{session.FluorescenceSpectrum[wavelength]} *
                           session.QuantumYield / peak));
  });

  plot.Pen = colours.Cursor;
  plot.MoveTo(Column(cursorWavelength), ZeroRow);
  plot.LineTo(Column(cursorWavelength), TopRow);

  return SpectraReadouts{SolventAbsorbance(session, cursorWavelength),
                         SoluteAbsorbance(session, cursorWavelength),
                         RelativeFluorescence(session, cursorWavelength, peak)};
}
