/*
 * Writes and reads the class key CSV. ClassKeyText builds the header line and joins rows that
 * ClassKeyRow made, so the order of the header's columns and each row's fields must agree. Reading
 * goes through ReadKeyTable, which bounds the file's size, parses the CSV and finds the reference
 * column. ReadClassKeyContacts and ReadClassKeyTruths then find their own columns by name in the
 * first record, so a key's column order and any extra columns do not matter. Rows go into a map by
 * their reference cell, so a later row with the same reference replaces an earlier one.
 */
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
#include "model/text/number_text.h"

namespace {

constexpr const char* LineEnd = "\r\n";
// The order matches StudentContact as ClassKeyRow writes it and as ReadClassKeyContacts fills it
// from columns 0, 1 and 2.
constexpr std::array<const char*, 3> ContactColumns = {"email", "student_id", "section"};

// The column of the header with the name, or none.
std::optional<std::size_t> ColumnOf(const std::vector<std::string>& header, const char* name) {
  // Names are compared byte for byte and the first match wins, so "Reference" or "reference " is
  // not found.
  const auto found = std::find(header.begin(), header.end(), name);
  if (found == header.end()) return std::nullopt;
  return static_cast<std::size_t>(found - header.begin());
}

// The key's cells, with the column of its references; or why there are none.
struct KeyTable {
  CsvText Csv;
  std::optional<std::size_t> Reference;
  std::string Problem;
  bool Missing = false;
};

// Problem is non-empty on every failure. Missing is set only when the read reports no file at the
// path.
KeyTable ReadKeyTable(const std::string& path) {
  const BoundedFile file = ReadFileBounded(path, ClassKeySizeLimit);
  if (file.State == FileRead::TooLarge)
    return {{},
            {},
            TooLargeMessage(std::filesystem::path(path).filename().string(), ClassKeySizeLimit)};
  if (file.State == FileRead::Unreadable)
    return {{}, {}, "the class key " + path + " cannot be read: " + ErrorWords(file.Error)};
  if (file.State != FileRead::Whole)
    return {{}, {}, "the class key " + path + " cannot be read", file.State == FileRead::Missing};
  KeyTable key{ReadCsv(file.Bytes), {}, {}};
  // The header is the first record. An empty file has no records, leaves Reference empty and so
  // gets the problem below.
  if (!key.Csv.Records.empty())
    key.Reference = ColumnOf(key.Csv.Records.front().Fields, "reference");
  if (key.Csv.Problem || !key.Reference)
    key.Problem = "the class key " + path + " is no class key (no reference column, or bad CSV)";
  return key;
}

// The row's cell in the column; empty where the row or the header has none.
std::string Cell(const std::vector<std::string>& fields, std::optional<std::size_t> column) {
  // A short row or an absent column gives an empty cell rather than an error.
  return column && *column < fields.size() ? fields[*column] : std::string();
}

}  // namespace

std::string KeyValueText(float value) {
  return ShortestText(value);
}

std::string DefaultClassKeyPath(const std::string& rosterPath) {
  // For a bare "roster.csv" the parent path is empty, so the key path is ClassKeyName alone,
  // relative to the working folder.
  return (std::filesystem::path(rosterPath).parent_path() / ClassKeyName).string();
}

std::string ClassKeyRow(const TSessionRecord& record, const StudentContact& contact) {
  std::string row = CsvField(record.SessionReference.Utf8()) + "," +
                    CsvField(record.StudentNames.Utf8()) + "," +
                    std::to_string(record.SystemNumber);
  // Parameters run 1..ParameterCount as the header loop writes them, so each value lands under its
  // column.
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    row += "," + KeyValueText(record.*ParameterRanges[parameter].Field);
  for (const std::string* cell : {&contact.Email, &contact.StudentId, &contact.Section})
    row += "," + CsvField(*cell);
  return row + LineEnd;
}

// Header names are written unquoted. Each row must already end in LineEnd, as ClassKeyRow's rows
// do.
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
  const KeyTable key = ReadKeyTable(path);
  if (!key.Problem.empty()) return {{}, key.Problem};
  const std::vector<std::string>& header = key.Csv.Records.front().Fields;
  // A column the header lacks stays empty, so every contact field from it reads as empty through
  // Cell.
  std::array<std::optional<std::size_t>, ContactColumns.size()> columns;
  for (std::size_t k = 0; k < ContactColumns.size(); ++k)
    columns[k] = ColumnOf(header, ContactColumns[k]);

  ClassKeyContacts contacts;
  for (std::size_t row = 1; row < key.Csv.Records.size(); ++row) {
    const std::vector<std::string>& fields = key.Csv.Records[row].Fields;
    // operator[] inserts or overwrites, so with duplicate references the last row wins.
    contacts.ByReference[Cell(fields, key.Reference)] = {
        Cell(fields, columns[0]), Cell(fields, columns[1]), Cell(fields, columns[2])};
  }
  return contacts;
}

ClassKeyTruths ReadClassKeyTruths(const std::string& path) {
  const KeyTable key = ReadKeyTable(path);
  if (!key.Problem.empty()) return {{}, key.Problem, key.Missing};
  const std::vector<std::string>& header = key.Csv.Records.front().Fields;
  // Index 0 holds the system column and 1..ParameterCount the parameters, so number()'s index also
  // picks the column name in its message.
  std::optional<std::size_t> columns[ParameterCount + 1] = {ColumnOf(header, "system")};
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    columns[parameter] = ColumnOf(header, ParameterColumns[parameter]);

  ClassKeyTruths truths;
  for (std::size_t row = 1; row < key.Csv.Records.size(); ++row) {
    const CsvRecord& record = key.Csv.Records[row];
    KeyTruths& kept = truths.ByReference[Cell(record.Fields, key.Reference)];
    const auto number = [&](std::size_t column, auto& value) {
      const std::string text = Cell(record.Fields, columns[column]);
      // The whole cell must parse: "1.5 " fails because parsing stops before the space, and an
      // empty cell fails too. A key lacking a parameter column therefore fails on its first row.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return true;
      truths.Problem = "the class key " + path + ", line " + std::to_string(record.Line) + ": " +
                       (column == 0 ? "system" : ParameterColumns[static_cast<int>(column)]) +
                       " is no number";
      return false;
    };
    // The first bad cell ends the read with no truths at all and Missing left false.
    if (!number(0, kept.System)) return {{}, truths.Problem};
    for (int parameter = 1; parameter <= ParameterCount; ++parameter)
      if (!number(static_cast<std::size_t>(parameter), kept.Parameters[parameter]))
        return {{}, truths.Problem};
  }
  return truths;
}
