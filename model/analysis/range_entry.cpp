#include "model/analysis/range_entry.h"

#include "model/analysis/analysis_ranges.h"
#include "model/text/typed_numbers.h"

void SetRangeBound(TDecayAnalysis& analysis, TRangeBound bound, int channel) {
  switch (bound) {
    case TRangeBound::BackgroundLow:
      SetBackgroundLow(analysis, channel);
      break;
    case TRangeBound::BackgroundHigh:
      SetBackgroundHigh(analysis, channel);
      break;
    case TRangeBound::DecayLow:
      SetDecayLow(analysis, channel);
      break;
    case TRangeBound::DecayHigh:
      SetDecayHigh(analysis, channel);
      break;
  }
}

void EnterRangeBound(TDecayAnalysis& analysis, TRangeBound bound, std::string_view text) {
  if (const std::optional<int> typed = ReadWholeNumber(text)) {
    SetRangeBound(analysis, bound, *typed);
    return;
  }
  switch (bound) {
    case TRangeBound::BackgroundLow:
      analysis.BackgroundLow = 1;
      break;
    case TRangeBound::BackgroundHigh:
      analysis.BackgroundHigh = analysis.BackgroundLow + 1;
      break;
    case TRangeBound::DecayLow:
      analysis.DecayLow = analysis.BackgroundHigh + 1;
      break;
    case TRangeBound::DecayHigh:
      analysis.DecayHigh = analysis.DecayLow + 1;
      break;
  }
}
