/*
 * Fills a TConversionTable in two passes and then indexes it. The first pass sets each channel's
 * probability and the total c. The second sets the normalised cumulative F and its 32-bit
 * thresholds. BuildGuide then maps each group of draws that share their top 14 bits to a starting
 * channel for ConversionSlot.
 */
#include "model/instrument/conversion_table.h"

#include <cmath>

namespace {

constexpr double TwoToThe32 = 4294967296.0;
constexpr std::uint32_t LargestDraw = 0xffffffffu;

// Thresholds never fall as the channel rises, so each group's scan resumes at the previous group's
// channel. The scan stops at channel 4096 at the latest, because that threshold is the largest
// draw.
void BuildGuide(TConversionTable& table) {
  constexpr int Shift = 32 - TConversionTable::GuideBits;
  constexpr std::uint32_t GroupSpan = (std::uint32_t{1} << Shift) - 1;
  int channel = 1;
  for (std::size_t g = 0; g < table.Guide.size(); ++g) {
    const auto lowestDraw = static_cast<std::uint32_t>(g << Shift);
    while (table.Threshold[channel] < lowestDraw) ++channel;
    // A group is settled when its largest draw, lowestDraw + 2^18 − 1, is still at or below this
    // channel's threshold, so every draw in the group maps here.
    const bool settled = table.Threshold[channel] >= lowestDraw + GroupSpan;
    table.Guide[g] =
        static_cast<std::uint16_t>((channel - 1) | (settled ? 0 : TConversionTable::Unsettled));
  }
}

}  // namespace

bool BuildConversionTable(const TCountModel& model, int lampFrequency, TConversionTable& table) {
  const double sum = model.ResponseSum;
  const double a = sum > 0.0 ? model.SignalTacRate / (lampFrequency * sum * 1000.0) : 0.0;
  const double b = model.DarkTacRate / (lampFrequency * double{ChannelCount} * 1000.0);
  double c = 0.0;
  for (int i = 1; i <= ChannelCount; ++i) {
    // p is stored as a float and every later use (c, F) takes the stored value.
    const auto p = static_cast<float>((a * model.ChannelResponse[i] + b) * (1.0 - c));
    table.Probability[i] = p;
    c += p;
    if (c > 1.0) c = 1.0;
  }
  if (c <= 0.0) return false;
  double prefix = 0.0;
  for (int i = 1; i <= ChannelCount; ++i) {
    prefix += table.Probability[i];
    const double f = prefix / c;
    table.Cumulative[i] = f;
    table.Threshold[i] =
        f >= 1.0 ? LargestDraw : static_cast<std::uint32_t>(std::floor(f * TwoToThe32));
  }
  // This is set after the loop, so rounding that leaves F[4096] just under 1 cannot leave top
  // draws without a channel. BuildGuide's scan depends on it.
  table.Threshold[ChannelCount] = LargestDraw;
  BuildGuide(table);
  return true;
}
