/*
 * Draws the multichannel analyser's dot plot into the display's raster and keeps its peak and
 * cursor readouts. DrawHistogram repaints all 512 columns through DrawColumn. DrawColumn erases
 * each column, or draws it as the cursor line, and sets one dot per channel at the row DotRow
 * gives. DrawHistogram then scans every channel for a higher peak, so the peak only grows until
 * ResetPeak. ClearPlot and the cursor placement both set PlotReady.
 */
#include "model/plot/analyser_display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Full-scale counts of the linear scales, indexed like TMcaScale (Log has none).
constexpr std::int64_t FullScales[] = {0, 100, 1000, 10000, 100000, 1000000};

void DrawColumn(TAnalyserDisplay& display, int x, const Histogram& counts, RgbColour trace,
                const PlotColours& colours) {
  Raster& plot = display.Plot;
  // The cursor's column is found from its channel, so the cursor line lands on the column that
  // holds that channel.
  const int cursorColumn = ChannelColumn(display.CursorChannel);
  // Erasing reaches row 1 inclusive, so that no dot just below the frame is left behind.
  plot.Pen = x == cursorColumn ? colours.Cursor : colours.Background;
  plot.MoveTo(x, TAnalyserDisplay::BaselineRow);
  plot.LineTo(x, 0);
  // All the channels of a column are drawn at the same x, so dots of equal height overlap.
  const int first = ColumnFirstChannel(x);
  for (int channel = first; channel < first + ChannelsPerColumn; ++channel)
    plot.SetPixel(x, DotRow(counts[channel], display.Scale), trace);
}

void UpdatePeak(TAnalyserDisplay& display, const Histogram& counts) {
  for (int channel = Histogram::First; channel <= Histogram::Last; ++channel) {
    // The comparison is strictly greater, so the earliest channel keeps a tied peak. A peak found
    // in an earlier drawing survives until ResetPeak.
    if (counts[channel] > display.PeakCount) {
      display.PeakChannel = channel;
      display.PeakCount = counts[channel];
    }
  }
}

}  // namespace

void ClearPlot(TAnalyserDisplay& display, const PlotColours& colours) {
  display.Plot.Pen = colours.Frame;
  display.Plot.Brush = colours.Background;
  display.Plot.Rectangle(0, 0, TAnalyserDisplay::PlotWidth, TAnalyserDisplay::PlotHeight);
  display.PlotReady = true;
}

int DotRow(int count, TMcaScale scale) {
  int height = 0;
  if (scale == TMcaScale::Log) {
    // log10(1) is 0, so a single count sits 10 pixels above the baseline. For 1000 counts,
    // trunc(33.333 × 3 + 10) = 109, which is row 89; no upper limit is applied.
    if (count > 0) height = static_cast<int>(33.333 * std::log10(count) + 10);
  } else {
    const std::int64_t fullScale = FullScales[static_cast<int>(scale)];
    // The count is widened to 64 bits so that a large count times 198 cannot overflow. For
    // example, 500 counts on the 1000 scale give 500 × 198 / 1000 = 99, which is row 99.
    const std::int64_t linear = std::int64_t{count} * TAnalyserDisplay::BaselineRow / fullScale;
    // Counts above full scale are held at height 198, which is row 0.
    height = static_cast<int>(std::min<std::int64_t>(linear, TAnalyserDisplay::BaselineRow));
  }
  return TAnalyserDisplay::BaselineRow - height;
}

void DrawHistogram(TAnalyserDisplay& display, const Histogram& counts, bool promptMode,
                   const PlotColours& colours) {
  const RgbColour trace = promptMode ? colours.Prompt : colours.Decay;
  for (int x = 1; x <= ChannelColumns; ++x) DrawColumn(display, x, counts, trace, colours);
  UpdatePeak(display, counts);
  // The cursor count is read from the new counts, so its readout follows the histogram just drawn.
  display.CursorCount = counts[display.CursorChannel];
}

void ResetPeak(TAnalyserDisplay& display) {
  display.PeakChannel = 1;
  display.PeakCount = 0;
}

void PlaceCursorAtChannel(TAnalyserDisplay& display, int channel, const Histogram& counts) {
  // The channel is clamped to the histogram's range, so the count read on the next line is always
  // in bounds.
  display.CursorChannel = std::clamp(channel, Histogram::First, Histogram::Last);
  display.CursorCount = counts[display.CursorChannel];
  display.PlotReady = true;
}

void PlaceCursorAtColumn(TAnalyserDisplay& display, int x, const Histogram& counts) {
  // A column maps to its last channel; for example, column 1 holds channels 1..8 and gives channel
  // 8.
  PlaceCursorAtChannel(display, ColumnLastChannel(x), counts);
}

std::string PeakReadout(const TAnalyserDisplay& display) {
  return std::to_string(display.PeakChannel) + " / " + std::to_string(display.PeakCount);
}

std::string CursorChannelReadout(const TAnalyserDisplay& display) {
  return std::to_string(display.CursorChannel);
}

std::string CursorCountReadout(const TAnalyserDisplay& display) {
  return std::to_string(display.CursorCount);
}
