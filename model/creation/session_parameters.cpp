/*
 * Holds each parameter's range, refusal message and catalogue default, in parameter order.
 * AcceptParameter checks typed text against them and stores an accepted value in its record field
 * through the rule's member pointer.
 */
#include "model/creation/session_parameters.h"

#include "catalogue/checked_lookup.h"
#include "catalogue/fluorophore_catalogue.h"
#include "model/text/parameter_text.h"
#include "model/text/typed_numbers.h"

namespace {

const OneBased<ParameterRule, ParameterCount> Rules{{
    {ParameterRanges[1], "Invalid molecular weight.", DefaultMolecularWeight},
    {ParameterRanges[2], "Invalid percentage.", DefaultFluorophorePercent},
    {ParameterRanges[3], "Invalid absorption.", DefaultAbsorptionScaling},
    {ParameterRanges[4], "Invalid quantum yield.", DefaultQuantumYield},
    {ParameterRanges[5], "Invalid lifetime.", DefaultLifetime},
    {ParameterRanges[6], "Invalid temperature.", DefaultMinTemperature},
    {ParameterRanges[7], "Invalid temperature.", DefaultMaxTemperature},
    {ParameterRanges[8], "Invalid activation energy.", DefaultActivationEnergy},
}};

}  // namespace

const OneBased<ParameterRule, ParameterCount>& ParameterRules() {
  return Rules;
}

std::optional<float> AcceptParameter(TSessionRecord& record, int parameter, std::string_view text) {
  // CheckedAt guards the 1..8 index. LowBound gives the low end, which for the maximum temperature
  // comes from the record.
  const ParameterRule& rule = CheckedAt(Rules, parameter, "parameter");
  const std::optional<float> value = ReadDecimal(text);
  if (!value) return std::nullopt;
  // The negated form refuses a NaN, which fails both comparisons.
  if (!(*value >= LowBound(rule, record) && *value <= rule.High)) return std::nullopt;
  // The record changes only here, after both checks have passed.
  record.*rule.Field = *value;
  return value;
}
