/*
 * Reads, writes and sets up the rubric file from a single table of fields. RubricJson writes every
 * field in table order. ReadRubric parses the JSON, refuses any name outside the table, then reads
 * every table field through FieldReader, stopping at the first problem; a file must therefore give
 * all fields. LoadRubric adds the size limit and treats a missing file as the defaults.
 * SettleRubric looks beside a key file and, when no rubric is there, writes the defaults for the
 * supervisor to edit.
 */
#include "model/classwork/rubric_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "session/file_replacement.h"

namespace {

using Json = nlohmann::ordered_json;

// Where each field of the file goes in the rubric, and the least value it may hold.
struct NumberField {
  const char* Name;
  double Rubric::*Member;
  // In the table only grade_maximum sets this; 0 is refused there but allowed elsewhere.
  bool Positive;  // above 0, not only at least 0
};
struct WholeField {
  const char* Name;
  int Rubric::*Member;
  // Inclusive bounds; for example, measurements_marked accepts 1 through MeasurementCount.
  int Least;
  int Most;
};
struct TextField {
  const char* Name;
  std::string Rubric::*Member;
};
using Field = std::variant<TextField, NumberField, WholeField>;

const std::vector<Field>& Fields() {
  // Built once. Its order is both the order written and the order checked, so a file lacking two
  // fields reports the earlier one in this list.
  static const std::vector<Field> fields = {
      TextField{"grade_item", &Rubric::GradeItem},
      NumberField{"grade_maximum", &Rubric::GradeMaximum, true},
      WholeField{"measurements_marked", &Rubric::MeasurementsMarked, 1, MeasurementCount},
      NumberField{"points_sample_prepared", &Rubric::SamplePrepared, false},
      NumberField{"points_per_measurement_analysed", &Rubric::MeasurementAnalysed, false},
      NumberField{"points_per_lifetime_near_best_fit", &Rubric::LifetimeNearBestFit, false},
      NumberField{"lifetime_tolerance_percent", &Rubric::LifetimeTolerancePercent, false},
      NumberField{"points_per_chi_squared_in_band", &Rubric::ChiSquaredInBand, false},
      NumberField{"chi_squared_low", &Rubric::ChiSquaredLow, false},
      NumberField{"chi_squared_high", &Rubric::ChiSquaredHigh, false},
      NumberField{"points_per_temperature_waited_for", &Rubric::TemperatureWaitedFor, false},
      NumberField{"points_per_measurement_below_pile_up", &Rubric::BelowPileUp, false},
      NumberField{"points_activation_energy", &Rubric::ActivationEnergy, false},
      NumberField{"activation_energy_tolerance_percent", &Rubric::ActivationEnergyTolerancePercent,
                  false},
  };
  return fields;
}

const char* NameOf(const Field& field) {
  // Works for every alternative because each has a Name member.
  return std::visit([](const auto& each) { return each.Name; }, field);
}

// What a value of the file is, in the words of a problem ("not text").
std::string KindOf(const Json& value) {
  if (value.is_string()) return "text";
  if (value.is_boolean()) return "true or false";
  if (value.is_null()) return "null";
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  // The remaining JSON kinds here are the number kinds.
  return "a number";
}

// Reads one field into the rubric; the problem with its value, or empty.
class FieldReader {
 public:
  FieldReader(const Json& value, Rubric& rubric) : value_(value), rubric_(rubric) {}

  // Each operator returns the message for Refused, or empty after storing the value.
  std::string operator()(const TextField& field) const {
    if (!value_.is_string()) return "text is needed, not " + KindOf(value_);
    if (value_.get_ref<const std::string&>().empty()) return "must not be empty";
    rubric_.*field.Member = value_.get<std::string>();
    return {};
  }

  std::string operator()(const NumberField& field) const {
    // Integers pass too and are converted to double.
    if (!value_.is_number()) return "a number is needed, not " + KindOf(value_);
    const double number = value_.get<double>();
    if (!std::isfinite(number)) return "must be a finite number";
    // Checked before the sign test, so for a positive field both 0 and -1 give "must be above 0".
    if (field.Positive && !(number > 0)) return "must be above 0";
    if (!(number >= 0)) return "must not be negative";
    rubric_.*field.Member = number;
    return {};
  }

  std::string operator()(const WholeField& field) const {
    // A value written as 3.0 is a float in JSON and is refused here.
    if (!value_.is_number_integer()) return "a whole number is needed, not " + KindOf(value_);
    // Compared in 64 bits before narrowing, so a value such as 5000000000 is refused rather than
    // wrapped into int.
    const auto number = value_.get<std::int64_t>();
    if (number < field.Least || number > field.Most)
      return "must lie in " + std::to_string(field.Least) + ".." + std::to_string(field.Most);
    rubric_.*field.Member = static_cast<int>(number);
    return {};
  }

 private:
  const Json& value_;
  Rubric& rubric_;
};

// The line, from 1, of the byte at the position (from 1) in the text.
std::size_t LineOf(std::string_view text, std::size_t position) {
  const std::string_view before = text.substr(0, position == 0 ? 0 : position - 1);
  return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
}

ReadRubricResult Refused(const std::string& field, const std::string& problem) {
  // An empty field leaves out the ", field" part, for problems of the whole file.
  return {std::nullopt,
          std::string(RubricFileName) + (field.empty() ? "" : ", " + field) + ": " + problem};
}

}  // namespace

std::string RubricJson(const Rubric& rubric) {
  Json json = Json::object();
  for (const Field& field : Fields()) {
    // The member pointer's type decides whether a string or a number is written.
    std::visit([&](const auto& each) { json[each.Name] = rubric.*each.Member; }, field);
  }
  // Two-space indent and a final newline, so the file is easy to edit by hand.
  return json.dump(2) + "\n";
}

ReadRubricResult ReadRubric(std::string_view text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    return Refused("", "not JSON text (line " + std::to_string(LineOf(text, error.byte)) + ")");
  }
  if (!json.is_object()) return Refused("", "an object { ... } is needed, not " + KindOf(json));
  // Unknown names are checked before missing ones, so a misspelt field reports its own name rather
  // than the correct name as missing.
  for (const auto& item : json.items()) {
    const std::string& name = item.key();
    const auto known = [&name](const Field& field) { return name == NameOf(field); };
    if (std::none_of(Fields().begin(), Fields().end(), known))
      return Refused(name, "unknown field");
  }
  Rubric rubric;
  for (const Field& field : Fields()) {
    const auto value = json.find(NameOf(field));
    if (value == json.end()) return Refused(NameOf(field), "missing");
    const std::string problem = std::visit(FieldReader(*value, rubric), field);
    if (!problem.empty()) return Refused(NameOf(field), problem);
  }
  // Checked only once both bounds are read; equal bounds are allowed.
  if (rubric.ChiSquaredHigh < rubric.ChiSquaredLow)
    return Refused("chi_squared_high", "must not lie below chi_squared_low");
  return {rubric, {}};
}

LoadedRubric LoadRubric(const std::string& path) {
  const BoundedFile file = ReadFileBounded(path, RubricSizeLimit);
  // Not a problem: the defaults, flagged as missing so the caller can write them.
  if (file.State == FileRead::Missing) return {Rubric{}, true, {}};
  if (file.State == FileRead::TooLarge)
    return {{}, false, TooLargeMessage(RubricFileName, RubricSizeLimit)};
  if (file.State != FileRead::Whole) return {{}, false, "the rubric " + path + " cannot be read"};
  const ReadRubricResult read = ReadRubric(file.Bytes);
  if (!read.Read) return {{}, false, read.Problem};
  return {*read.Read, false, {}};
}

std::string RubricPathBeside(const std::string& keyPath) {
  // A key path with no folder part gives just the file name.
  return (std::filesystem::path(keyPath).parent_path() / RubricFileName).string();
}

SettledRubric SettleRubric(const std::string& keyPath) {
  const std::string path = RubricPathBeside(keyPath);
  const LoadedRubric loaded = LoadRubric(path);
  // A problem means no rubric is returned at all, so marking cannot go on.
  if (!loaded.Problem.empty()) return {std::nullopt, {}, loaded.Problem};
  // An existing, valid file is used as read, with no note.
  if (!loaded.Missing) return {loaded.Used, {}, {}};
  // A failed write does not stop marking; the defaults are still returned, and only the note
  // changes.
  const bool written = static_cast<bool>(
      ReplaceFileWith(path, RubricJson(loaded.Used), RealFileCalls(), OwnerOnlyFileMode));
  return {loaded.Used,
          written ? "No rubric found: marked by the default rubric, now written to " + path +
                        " for you to edit."
                  : "No rubric found: marked by the default rubric (it could not be written to " +
                        path + ").",
          {}};
}
