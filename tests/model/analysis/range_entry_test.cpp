/*
 * Checks typed entry of the four analysis range bounds, and the last channel covered by a plot
 * column.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "model/analysis/range_entry.h"
#include "model/instrument/channel_columns.h"

namespace {

struct Bounds {
  int BackgroundLow, BackgroundHigh, DecayLow, DecayHigh;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

Bounds Of(const TDecayAnalysis& a) {
  return {a.BackgroundLow, a.BackgroundHigh, a.DecayLow, a.DecayHigh};
}

void PrintTo(const Bounds& b, std::ostream* out) {
  *out << b.BackgroundLow << ", " << b.BackgroundHigh << ", " << b.DecayLow << ", " << b.DecayHigh;
}

}  // namespace

// Each case starts from bounds 100, 200, 300 and 400. Text that is no number sets the bound to one
// above the bound before it, or to 1 for the background's low bound. Numbers, with spaces around
// them allowed, go through the setters, which clamp to 1..4096 and push the other bounds to keep
// their order.
TEST(EnterRangeBound, NumbersGoThroughTheSettersOtherTextFallsBack) {
  const struct {
    TRangeBound Bound;
    const char* Text;
    Bounds After;
  } cases[] = {
      {TRangeBound::BackgroundLow, "X", {1, 200, 300, 400}},
      {TRangeBound::BackgroundHigh, "X", {100, 101, 300, 400}},
      {TRangeBound::DecayLow, "X", {100, 200, 201, 400}},
      {TRangeBound::DecayHigh, "X", {100, 200, 300, 301}},
      {TRangeBound::DecayHigh, "99999999999", {100, 200, 300, 4096}},
      {TRangeBound::BackgroundLow, "99999999999", {4093, 4094, 4095, 4096}},
      {TRangeBound::DecayLow, "-99999999999", {1, 2, 3, 400}},
      {TRangeBound::BackgroundHigh, " 250 ", {100, 250, 300, 400}},
  };
  for (const auto& c : cases) {
    auto analysis = std::make_unique<TDecayAnalysis>();
    analysis->BackgroundLow = 100;
    analysis->BackgroundHigh = 200;
    analysis->DecayLow = 300;
    analysis->DecayHigh = 400;
    EnterRangeBound(*analysis, c.Bound, c.Text);
    EXPECT_EQ(Of(*analysis), c.After) << '"' << c.Text << '"';
  }
}

// Columns hold eight channels each, so column 100 ends at 800. Columns below 1 count as 1, and
// columns above 512 count as 512.
TEST(ColumnLastChannel, LastChannelOfTheColumnWithinThePlot) {
  EXPECT_EQ(ColumnLastChannel(-40), 8);
  EXPECT_EQ(ColumnLastChannel(1), 8);
  EXPECT_EQ(ColumnLastChannel(100), 800);
  EXPECT_EQ(ColumnLastChannel(512), 4096);
  EXPECT_EQ(ColumnLastChannel(513), 4096);
}
