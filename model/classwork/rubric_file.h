#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/classwork/rubric.h"
#include "session/bounded_file.h"

// rubric.json: the rubric as a JSON object, every field required, kept beside the class key in
// the supervisor's own folder and readable by its owner only. The fields, in this order:
//   grade_item (text, not empty), grade_maximum (number > 0), measurements_marked (whole number
//   1..10), points_sample_prepared, points_per_measurement_analysed,
//   points_per_lifetime_near_best_fit, lifetime_tolerance_percent,
//   points_per_chi_squared_in_band, chi_squared_low, chi_squared_high (not below low),
//   points_per_temperature_waited_for, points_per_measurement_below_pile_up,
//   points_activation_energy, activation_energy_tolerance_percent (numbers >= 0).

constexpr const char* RubricFileName = "rubric.json";

// A rubric of a few hundred bytes; a larger file than this is no rubric and is not read.
constexpr std::uint64_t RubricSizeLimit = Megabytes(1);

// The rubric as its file holds it, two-space indented, ending in a line feed.
std::string RubricJson(const Rubric& rubric);

struct ReadRubricResult {
  std::optional<Rubric> Read;
  // "rubric.json, chi_squared_low: a number is needed, not text"; empty when read.
  std::string Problem;
};

// Reads the file's text: a field missing, unknown or of a wrong type or value is a problem
// naming it.
ReadRubricResult ReadRubric(std::string_view text);

struct LoadedRubric {
  Rubric Used;           // the file's, or the defaults when it is missing
  bool Missing = false;  // there was no file: the defaults are to be written there
  std::string Problem;   // the file cannot be read or is refused: mark nothing
};

// The rubric file at the path: read whole within RubricSizeLimit.
LoadedRubric LoadRubric(const std::string& path);

// rubric.json beside the class key.
std::string RubricPathBeside(const std::string& keyPath);

// The rubric to mark a class by, from rubric.json beside the class key.
struct SettledRubric {
  std::optional<Rubric> Used;  // none when the file is refused
  // When there was no file: "No rubric found: marked by the default rubric, now written to
  // supervisor/rubric.json for you to edit." (the defaults are written there, owner-only).
  std::string Note;
  std::string Problem;  // why the file is refused: nothing is to be marked
};
SettledRubric SettleRubric(const std::string& keyPath);
