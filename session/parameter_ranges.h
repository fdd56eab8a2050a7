#pragma once

#include "session/indexed_array.h"
#include "session/session_record.h"

// The eight physical parameters a supervisor sets for a session, numbered 1..8 in the order of
// the session record fields MolecularWeight..ActivationEnergy, and the ranges they must lie in:
// when typed at session creation and when a saved file is loaded.

constexpr int ParameterCount = 8;

struct ParameterRange {
  float TSessionRecord::*Field;  // where the value is stored
  float Low;                     // inclusive bounds, as 4-byte floats
  float High;
  float TSessionRecord::*LowField;  // when set, the lower bound is this field's stored value
};

inline constexpr OneBased<ParameterRange, ParameterCount> ParameterRanges{{
    {&TSessionRecord::MolecularWeight, 50.0f, 500.0f, nullptr},  // g/mol
    {&TSessionRecord::FluorophorePercent, 0.2f, 2.0f, nullptr},  // % by weight
    {&TSessionRecord::AbsorptionScaling, 0.2f, 2.0f, nullptr},
    {&TSessionRecord::QuantumYield, 0.1f, 1.0f, nullptr},
    {&TSessionRecord::LifetimeAtMinTemp, 0.5f, 50.0f, nullptr},   // ns
    {&TSessionRecord::MinTemperature, -100.0f, 100.0f, nullptr},  // degrees Celsius
    {&TSessionRecord::MaxTemperature, -100.0f, 100.0f,
     &TSessionRecord::MinTemperature},                          // never below the minimum
    {&TSessionRecord::ActivationEnergy, 1.0f, 10.0f, nullptr},  // kJ/mol
}};

// The lower bound in force for a record: the range's own, or the value its LowField holds.
constexpr float LowBound(const ParameterRange& range, const TSessionRecord& record) {
  return range.LowField != nullptr ? record.*range.LowField : range.Low;
}
