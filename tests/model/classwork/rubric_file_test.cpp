/*
 * Checks how rubric.json is written, read back and refused, and how two class-key CSV readers pull
 * contacts and true values from a key. RubricJson writes a Rubric as indented JSON with every
 * field in a fixed order. ReadRubric parses text into a ReadRubricResult whose Read is filled only
 * when no Problem is found. LoadRubric adds file handling and falls back to the Rubric defaults
 * when the file is missing. Each refusal case starts from the default rubric's text and changes
 * one field, so the reported Problem can only come from that field. The file tests write relative
 * names while a ScratchFolder is alive.
 */
#include "model/classwork/rubric_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "model/classwork/class_key.h"
#include "support/scratch_folder.h"

namespace {

// The default rubric's file with one field replaced (or, given no value, removed).
std::string DefaultsWith(const std::string& field, const std::string& value) {
  // ordered_json keeps keys in insertion order, so the dumped text keeps the writer's field order
  // and differs only in the changed field; DefaultsWith("chi_squared_high", "1.2") gives the
  // default text with that one value replaced.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(RubricJson(Rubric{}));
  // An empty value means removal, so an empty JSON string has to be passed as the two-character
  // text "\"\"" instead.
  if (value.empty()) {
    json.erase(field);
  } else {
    // The value is parsed as JSON, so "\"4\"" becomes text, "true" a boolean and "[5]" a list;
    // operator[] adds the key when absent, which is how an unknown field such as
    // points_per_analysis gets in.
    json[field] = nlohmann::ordered_json::parse(value);
  }
  // dump() with no indent gives compact one-line text, so ReadRubric has to accept any layout, not
  // only the written one.
  return json.dump();
}

TEST(RubricFile, TheDefaultsReadBackAsWrittenWithEveryFieldAndItsDefault) {
  const std::string text = RubricJson(Rubric{});
  // The exact text pins the key order, the two-space indent, the ".0" on whole doubles and the
  // final newline; measurements_marked alone is written as an integer.
  EXPECT_EQ(text,
            "{\n"
            "  \"grade_item\": \"Fluorescence lifetime experiment\",\n"
            "  \"grade_maximum\": 100.0,\n"
            "  \"measurements_marked\": 10,\n"
            "  \"points_sample_prepared\": 4.0,\n"
            "  \"points_per_measurement_analysed\": 2.0,\n"
            "  \"points_per_lifetime_near_best_fit\": 1.0,\n"
            "  \"lifetime_tolerance_percent\": 5.0,\n"
            "  \"points_per_chi_squared_in_band\": 1.0,\n"
            "  \"chi_squared_low\": 0.5,\n"
            "  \"chi_squared_high\": 2.0,\n"
            "  \"points_per_temperature_waited_for\": 1.0,\n"
            "  \"points_per_measurement_below_pile_up\": 1.0,\n"
            "  \"points_activation_energy\": 10.0,\n"
            "  \"activation_energy_tolerance_percent\": 10.0\n"
            "}\n");
  const ReadRubricResult read = ReadRubric(text);
  ASSERT_TRUE(read.Read) << read.Problem;
  // Round trip: writing what was read gives back the same bytes.
  EXPECT_EQ(RubricJson(*read.Read), text);

  // An edited rubric keeps its values.
  const ReadRubricResult edited = ReadRubric(DefaultsWith("chi_squared_high", "1.2"));
  ASSERT_TRUE(edited.Read) << edited.Problem;
  // 1.2 still lies above the default chi_squared_low of 0.5, so this edit is accepted and kept
  // exactly.
  EXPECT_EQ(edited.Read->ChiSquaredHigh, 1.2);
}

// One refusal case: the field changed, its new JSON value and the exact Problem expected.
struct Refusal {
  const char* field;
  const char* value;  // JSON; empty: the field removed
  const char* problem;
};

class RubricRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(RubricRefusals, NameTheFieldAndWhatIsWrong) {
  const Refusal& c = GetParam();
  const ReadRubricResult read = ReadRubric(DefaultsWith(c.field, c.value));
  // A refused rubric leaves Read empty, whatever the reason.
  EXPECT_FALSE(read.Read);
  EXPECT_EQ(read.Problem, c.problem);
}

// Every message names the file, then the field, then what is wrong. 2.5 for measurements_marked is
// refused as not whole before any range check, and 11 lies above 10. grade_maximum must be above
// 0, while points may be 0 but not negative. chi_squared_high 0.4 lies below the default low of
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    EachKind, RubricRefusals,
    testing::Values(
        Refusal{"grade_item", "", "rubric.json, grade_item: missing"},
        Refusal{"points_sample_prepared", "\"4\"",
                "rubric.json, points_sample_prepared: a number is needed, not text"},
        Refusal{"chi_squared_low", "true",
                "rubric.json, chi_squared_low: a number is needed, not true or false"},
        Refusal{"grade_item", "12", "rubric.json, grade_item: text is needed, not a number"},
        Refusal{"grade_item", "\"\"", "rubric.json, grade_item: must not be empty"},
        Refusal{"measurements_marked", "2.5",
                "rubric.json, measurements_marked: a whole number is needed, not a number"},
        Refusal{"measurements_marked", "11", "rubric.json, measurements_marked: must lie in 1..10"},
        Refusal{"grade_maximum", "0", "rubric.json, grade_maximum: must be above 0"},
        Refusal{"points_activation_energy", "-1",
                "rubric.json, points_activation_energy: must not be negative"},
        Refusal{"lifetime_tolerance_percent", "[5]",
                "rubric.json, lifetime_tolerance_percent: a number is needed, not a list"},
        Refusal{"chi_squared_high", "0.4",
                "rubric.json, chi_squared_high: must not lie below chi_squared_low"},
        Refusal{"points_per_analysis", "1", "rubric.json, points_per_analysis: unknown field"}),
    [](const testing::TestParamInfo<Refusal>& param) {
      // Names must be unique, and grade_item occurs three times, so the index is appended:
      // "grade_item_0", "grade_item_3", "grade_item_4".
      return param.param.field + std::string("_") + std::to_string(param.index);
    });

TEST(RubricFile, TextThatIsNoRubricObjectIsRefused) {
  // The parse error gives the line of "oops", counting the opening brace's line as 1.
  EXPECT_EQ(ReadRubric("{\n  \"grade_item\": \"x\",\n  oops\n}").Problem,
            "rubric.json: not JSON text (line 3)");
  // Valid JSON that is not an object gets its own refusal naming the kind found.
  EXPECT_EQ(ReadRubric("[1, 2]").Problem, "rubric.json: an object { ... } is needed, not a list");
}

TEST(RubricFile, AMissingFileGivesTheDefaultsAndATooLargeOneIsNotRead) {
  const ScratchFolder folder;
  // A missing file is no problem: Missing is set, Problem stays empty and Used holds the defaults.
  const LoadedRubric missing = LoadRubric("rubric.json");
  EXPECT_TRUE(missing.Missing);
  EXPECT_EQ(missing.Problem, "");
  EXPECT_EQ(RubricJson(missing.Used), RubricJson(Rubric{}));

  // One byte over RubricSizeLimit is refused by size before any parsing; the blank content would
  // otherwise be refused as not JSON.
  std::ofstream("rubric.json") << std::string(RubricSizeLimit + 1, ' ');
  EXPECT_EQ(LoadRubric("rubric.json").Problem, "rubric.json is larger than 1 MB: not read.");
  // trunc replaces the oversized content, and a bad field in a file gives the same message as
  // ReadRubric.
  std::ofstream("rubric.json", std::ios::trunc) << DefaultsWith("grade_maximum", "\"full\"");
  EXPECT_EQ(LoadRubric("rubric.json").Problem,
            "rubric.json, grade_maximum: a number is needed, not text");
  // RubricPathBeside swaps the last path part for rubric.json and keeps the folder.
  EXPECT_EQ(RubricPathBeside("supervisor/class-key.csv"), "supervisor/rubric.json");
}

// A key of the columns it had before the contacts came reads with no contact for anyone.
TEST(ClassKeyContacts, AreReadFromANewKeyAndAnOlderOne) {
  const ScratchFolder folder;
  // Binary mode keeps the \r\n line ends as written; this older key has no email, student_id or
  // section columns.
  std::ofstream("old.csv", std::ios::binary)
      << "reference,name,system,molecular_weight\r\nABC,Ann,1,276.33\r\n";
  const ClassKeyContacts old = ReadClassKeyContacts("old.csv");
  EXPECT_EQ(old.Problem, "");
  ASSERT_EQ(old.ByReference.count("ABC"), 1u);
  // Concatenating the two fields checks both are empty in one comparison.
  EXPECT_EQ(old.ByReference.at("ABC").Email + old.ByReference.at("ABC").StudentId, "");

  // The quoted section keeps its comma, so the reader must honour CSV quotes; the second row ends
  // in three empty cells.
  std::ofstream("new.csv", std::ios::binary)
      << "reference,name,system,email,student_id,section\r\n"
         "ABC,Ann,1,ann@uni.example,s-1,\"Tue, 2\"\r\nDEF,Bo,1,,,\r\n";
  const ClassKeyContacts contacts = ReadClassKeyContacts("new.csv");
  EXPECT_EQ(contacts.ByReference.at("ABC").Email, "ann@uni.example");
  EXPECT_EQ(contacts.ByReference.at("ABC").StudentId, "s-1");
  EXPECT_EQ(contacts.ByReference.at("ABC").Section, "Tue, 2");
  EXPECT_EQ(contacts.ByReference.at("DEF").Email, "");

  // A key that cannot be opened gives a Problem naming its path.
  EXPECT_EQ(ReadClassKeyContacts("none.csv").Problem, "the class key none.csv cannot be read");
}

// The true values a class is marked by: each the very float the key wrote, read back; a cell
// that is no number refuses the key by line and column; no file is told apart from a bad one.
TEST(ClassKeyTruths, ReadBackTheKeysFloatsAndRefuseACellThatIsNoNumber) {
  const ScratchFolder folder;
  const std::string header =
      "reference,name,system,molecular_weight,fluorophore_percent,absorption_scaling,"
      "quantum_yield,lifetime_ns,min_temperature_c,max_temperature_c,activation_energy_kj_mol\r\n";
  std::ofstream("class-key.csv", std::ios::binary)
      << header << "EVE,Eve,2,152.19,1,1,1,17.1,20,60,5.83\r\n";
  const ClassKeyTruths truths = ReadClassKeyTruths("class-key.csv");
  ASSERT_EQ(truths.Problem, "");
  const KeyTruths& eve = truths.ByReference.at("EVE");
  EXPECT_EQ(eve.System, 2);
  // Parameters[5] holds lifetime_ns and Parameters[8] activation_energy_kj_mol, one more than each
  // column's place counted from molecular_weight as 0; the float literals show values are kept as
  // float.
  EXPECT_EQ(eve.Parameters[5], 17.1f);
  EXPECT_EQ(eve.Parameters[8], 5.83f);

  std::ofstream("bad.csv", std::ios::binary) << header
                                             << "EVE,Eve,2,152.19,1,1,1,17.1,20,60,5.83\r\n"
                                                "ZOE,Zoe,1,276.33,1,1,1,5.77,20,60,high\r\n";
  EXPECT_EQ(ReadClassKeyTruths("bad.csv").Problem,
            "the class key bad.csv, line 3: activation_energy_kj_mol is no number");
  const ClassKeyTruths none = ReadClassKeyTruths("none.csv");
  // Missing tells an absent key from a present but bad one, which is refused without Missing.
  EXPECT_TRUE(none.Missing);
  EXPECT_FALSE(ReadClassKeyTruths("bad.csv").Missing);
}

}  // namespace
