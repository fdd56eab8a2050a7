#pragma once

#include <optional>
#include <string_view>

#include "model/analysis/decay_analysis.h"

// The four channel bounds of the analysis ranges, as the screen's edits and spinners name them.
enum class TRangeBound { BackgroundLow, BackgroundHigh, DecayLow, DecayHigh };

// Sets one bound through its range setter.
void SetRangeBound(TDecayAnalysis& analysis, TRangeBound bound, int channel);

// A bound typed by the student: a whole number goes through the bound's setter; other text puts
// the bound just past the one below it (background low to 1), which keeps the order.
void EnterRangeBound(TDecayAnalysis& analysis, TRangeBound bound, std::string_view text);
