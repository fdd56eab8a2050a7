#include "model/classwork/class_key.h"

#include <charconv>
#include <filesystem>

#include "model/classwork/answer_places.h"
#include "model/classwork/roster.h"
#include "model/text/csv_text.h"
#include "model/text/latin1.h"

namespace {

constexpr const char* LineEnd = "\r\n";

std::string ShortestText(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

}  // namespace

std::string DefaultClassKeyPath(const std::string& rosterPath) {
  return (std::filesystem::path(rosterPath).parent_path() / ClassKeyName).string();
}

std::string ClassKeyRow(const TSessionRecord& record) {
  std::string row = CsvField(record.SessionReference.Utf8()) + "," +
                    CsvField(record.StudentNames.Utf8()) + "," +
                    std::to_string(record.SystemNumber);
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    row += "," + ShortestText(record.*ParameterRanges[parameter].Field);
  return row + LineEnd;
}

std::string ClassKeyText(const std::vector<std::string>& rows) {
  std::string text = "reference,name,system";
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    text += std::string(",") + ParameterColumns[parameter];
  text += LineEnd;
  for (const std::string& row : rows) text += row;
  return text;
}
