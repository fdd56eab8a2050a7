/*
 * Makes marking use the class key's true values. TakeTruthsFromKey finds the session by its
 * reference and overwrites the record's system number and parameters with the key's. It returns
 * one line for each value that differed. SettleMarkingKey reads the key and returns it, a note
 * that it is missing, or its problem.
 */
#include "model/classwork/truth_check.h"

#include <utility>

#include "session/indexed_array.h"
#include "session/parameter_ranges.h"

namespace {

// Each parameter in words, in the order of ParameterRanges.
constexpr OneBased<const char*, ParameterCount> ParameterWords{{
    "the molecular weight",
    "the percentage of fluorophore",
    "the absorption scaling factor",
    "the quantum yield",
    "the lifetime at the minimum temperature",
    "the minimum temperature",
    "the maximum temperature",
    "the activation energy",
}};

std::string Difference(std::string_view fileName, const char* field, const std::string& inFile,
                       const std::string& inKey) {
  return std::string(fileName) + ": " + field + " in the file (" + inFile +
         ") differs from the class key (" + inKey + ")";
}

}  // namespace

std::vector<std::string> TakeTruthsFromKey(TSessionRecord& record, const ClassKeyTruths& key,
                                           std::string_view fileName) {
  const auto row = key.ByReference.find(record.SessionReference.Utf8());
  // A session missing from the key keeps the file's values and gets a single flag.
  if (row == key.ByReference.end())
    return {std::string(fileName) +
            ": not in the class key: the true values were taken from the "
            "file"};
  const KeyTruths& truths = row->second;
  std::vector<std::string> differences;
  if (record.SystemNumber != truths.System) {
    differences.push_back(Difference(fileName, "the system", std::to_string(record.SystemNumber),
                                     std::to_string(truths.System)));
    // The record is changed as well as reported, so the marking that follows uses the key's value.
    record.SystemNumber = static_cast<decltype(record.SystemNumber)>(truths.System);
  }
  for (int parameter = 1; parameter <= ParameterCount; ++parameter) {
    // The member pointer from ParameterRanges reaches the record's float for this parameter, so
    // the assignment below writes into the record.
    float& inFile = record.*ParameterRanges[parameter].Field;
    const float inKey = truths.Parameters[parameter];
    // Bit for bit: the key holds the very float the file was made with.
    if (inFile == inKey) continue;
    differences.push_back(
        Difference(fileName, ParameterWords[parameter], KeyValueText(inFile), KeyValueText(inKey)));
    inFile = inKey;
  }
  return differences;
}

MarkingKey SettleMarkingKey(const std::string& keyPath) {
  ClassKeyTruths key = ReadClassKeyTruths(keyPath);
  // A missing key gives only the note, and a key with a problem gives only the problem; in both
  // cases there is no key.
  if (key.Missing) return {std::nullopt, TruthsFromFilesNote, {}};
  if (!key.Problem.empty()) return {std::nullopt, {}, key.Problem};
  return {std::move(key), {}, {}};
}
