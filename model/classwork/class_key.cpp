#include "model/classwork/class_key.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>

#include "model/classwork/answer_places.h"
#include "model/classwork/csv_reader.h"
#include "model/classwork/roster.h"
#include "model/text/csv_text.h"
#include "model/text/latin1.h"

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr std::array<const char*, 3> ContactColumns = {"email", "student_id", "section"};

// The column of the header with the name, or none.
std::optional<std::size_t> ColumnOf(const std::vector<std::string>& header, const char* name) {
  const auto found = std::find(header.begin(), header.end(), name);
  if (found == header.end()) return std::nullopt;
  return static_cast<std::size_t>(found - header.begin());
}

std::string ShortestText(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

}  // namespace

std::string DefaultClassKeyPath(const std::string& rosterPath) {
  return (std::filesystem::path(rosterPath).parent_path() / ClassKeyName).string();
}

std::string ClassKeyRow(const TSessionRecord& record, const StudentContact& contact) {
  std::string row = CsvField(record.SessionReference.Utf8()) + "," +
                    CsvField(record.StudentNames.Utf8()) + "," +
                    std::to_string(record.SystemNumber);
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    row += "," + ShortestText(record.*ParameterRanges[parameter].Field);
  for (const std::string* cell : {&contact.Email, &contact.StudentId, &contact.Section})
    row += "," + CsvField(*cell);
  return row + LineEnd;
}

std::string ClassKeyText(const std::vector<std::string>& rows) {
  std::string text = "reference,name,system";
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    text += std::string(",") + ParameterColumns[parameter];
  for (const char* column : ContactColumns) text += std::string(",") + column;
  text += LineEnd;
  for (const std::string& row : rows) text += row;
  return text;
}

ClassKeyContacts ReadClassKeyContacts(const std::string& path) {
  const BoundedFile file = ReadFileBounded(path, ClassKeySizeLimit);
  if (file.State == FileRead::TooLarge)
    return {{},
            TooLargeMessage(std::filesystem::path(path).filename().string(), ClassKeySizeLimit)};
  if (file.State != FileRead::Whole) return {{}, "the class key " + path + " cannot be read"};
  const CsvText csv = ReadCsv(file.Bytes);
  const auto reference =
      csv.Records.empty() ? std::nullopt : ColumnOf(csv.Records.front().Fields, "reference");
  if (csv.Problem || !reference)
    return {{}, "the class key " + path + " is no class key (no reference column, or bad CSV)"};
  std::array<std::optional<std::size_t>, ContactColumns.size()> columns;
  for (std::size_t k = 0; k < ContactColumns.size(); ++k)
    columns[k] = ColumnOf(csv.Records.front().Fields, ContactColumns[k]);

  ClassKeyContacts contacts;
  for (std::size_t row = 1; row < csv.Records.size(); ++row) {
    const std::vector<std::string>& fields = csv.Records[row].Fields;
    const auto cell = [&fields](std::optional<std::size_t> column) {
      return column && *column < fields.size() ? fields[*column] : std::string();
    };
    contacts.ByReference[cell(reference)] = {cell(columns[0]), cell(columns[1]), cell(columns[2])};
  }
  return contacts;
}
