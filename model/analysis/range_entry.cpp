#include "model/analysis/range_entry.h"

#include <cstddef>

#include "model/analysis/analysis_ranges.h"
#include "model/text/typed_numbers.h"

namespace {

// Each bound's range setter and its field, in the order of TRangeBound.
using TBoundSetter = void (*)(TDecayAnalysis&, int);
constexpr TBoundSetter BoundSetters[] = {SetBackgroundLow, SetBackgroundHigh, SetDecayLow,
                                         SetDecayHigh};
constexpr std::int32_t TDecayAnalysis::*BoundFields[] = {
    &TDecayAnalysis::BackgroundLow, &TDecayAnalysis::BackgroundHigh, &TDecayAnalysis::DecayLow,
    &TDecayAnalysis::DecayHigh};

std::size_t Slot(TRangeBound bound) {
  return static_cast<std::size_t>(bound);
}

}  // namespace

void SetRangeBound(TDecayAnalysis& analysis, TRangeBound bound, int channel) {
  BoundSetters[Slot(bound)](analysis, channel);
}

void EnterRangeBound(TDecayAnalysis& analysis, TRangeBound bound, std::string_view text) {
  if (const std::optional<int> typed = ReadWholeNumber(text)) {
    SetRangeBound(analysis, bound, *typed);
    return;
  }
  // Just past the bound below; the lowest bound falls back to channel 1.
  const std::size_t slot = Slot(bound);
  analysis.*BoundFields[slot] = slot == 0 ? 1 : analysis.*BoundFields[slot - 1] + 1;
}
