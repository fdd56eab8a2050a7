/*
 * Turns a roster file's bytes into rows of cells plus a list of problems. LoadRoster reads the
 * file within a size limit and hands its bytes to ReadRoster. ReadRoster strips a byte-order mark,
 * splits the CSV, and stops at the first field that is not UTF-8. It then maps each header name to
 * a member pointer of RosterRow: a text member, or one slot of the parameter, _min or _max arrays.
 * Each later record is copied cell by cell through those destinations; a record whose width
 * differs from the header's is reported and skipped.
 */
#include "model/classwork/roster.h"

#include <filesystem>
#include <map>

#include "model/classwork/csv_reader.h"
#include "model/text/latin1.h"

namespace {

// Compared as raw bytes and removed before the CSV is split, so the first header name is matched
// without the mark in front of it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where each cell of a row goes, by column name.
std::map<std::string, std::string RosterRow::*, std::less<>> TextColumns() {
  // Names match exactly and by case, so a header cell "Name" is an unknown column.
  return {{"reference", &RosterRow::Reference}, {"password", &RosterRow::Password},
          {"name", &RosterRow::Name},           {"system", &RosterRow::System},
          {"email", &RosterRow::Email},         {"student_id", &RosterRow::StudentId},
          {"section", &RosterRow::Section},     {"login", &RosterRow::Login}};
}

struct ParameterColumn {
  OneBased<std::string, ParameterCount> RosterRow::*Cells;
  int Parameter;
};

// Each parameter yields three names, all indexed by the parameter's number into its one-based
// array; for example, parameter 5 gives lifetime_ns, lifetime_ns_min and lifetime_ns_max.
std::map<std::string, ParameterColumn, std::less<>> ParameterColumnsByName() {
  std::map<std::string, ParameterColumn, std::less<>> columns;
  for (int parameter = 1; parameter <= ParameterCount; ++parameter) {
    const std::string name = ParameterColumns[parameter];
    columns[name] = {&RosterRow::Parameters, parameter};
    columns[name + "_min"] = {&RosterRow::DrawLow, parameter};
    columns[name + "_max"] = {&RosterRow::DrawHigh, parameter};
  }
  return columns;
}

// The cell's destination in a row, one per header column (an unknown column has none).
struct Destination {
  // When both pointers stay null, the column is unknown and its cells are dropped.
  std::string RosterRow::*Text = nullptr;
  ParameterColumn Parameter{nullptr, 0};
};

std::vector<Destination> ReadHeader(const std::vector<std::string>& header,
                                    std::vector<RosterProblem>& problems) {
  const auto texts = TextColumns();
  const auto parameters = ParameterColumnsByName();
  std::vector<Destination> destinations;
  std::map<std::string, int, std::less<>> seen;
  for (const std::string& name : header) {
    Destination destination;
    if (const auto text = texts.find(name); text != texts.end()) {
      destination.Text = text->second;
    } else if (const auto parameter = parameters.find(name); parameter != parameters.end()) {
      destination.Parameter = parameter->second;
    } else {
      problems.push_back({1, "unknown column " + name});
    }
    // Reports a repeated name only on its second appearance, so a name given three times gives one
    // problem.
    if (++seen[name] == 2) problems.push_back({1, "column " + name + " appears twice"});
    destinations.push_back(destination);
  }
  for (const char* required : {"reference", "password", "name"})
    if (seen.count(required) == 0)
      problems.push_back({1, std::string("column ") + required + " is missing"});
  return destinations;
}

RosterRow RowOf(const CsvRecord& record, const std::vector<Destination>& destinations) {
  // Keeps the record's line for later problems; every other cell starts empty, which means "not
  // given".
  RosterRow row{record.Line, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  for (std::size_t column = 0; column < destinations.size(); ++column) {
    const Destination& destination = destinations[column];
    // With a repeated column, the later cell overwrites the earlier one.
    if (destination.Text != nullptr) row.*destination.Text = record.Fields[column];
    if (destination.Parameter.Cells != nullptr)
      (row.*destination.Parameter.Cells)[destination.Parameter.Parameter] = record.Fields[column];
  }
  return row;
}

}  // namespace

Roster ReadRoster(std::string_view text) {
  Roster roster;
  if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
    text.remove_prefix(ByteOrderMark.size());
  const CsvText csv = ReadCsv(text);
  // Every field is checked before the header is read; one bad field ends the read with that single
  // problem and no rows.
  for (const CsvRecord& record : csv.Records) {
    for (const std::string& field : record.Fields) {
      if (!DecodeUtf8(field)) {
        roster.Problems.push_back({record.Line, "not UTF-8 text"});
        return roster;
      }
    }
  }
  // With no records, the CSV reader's own problem is preferred over the generic one.
  if (csv.Records.empty()) {
    roster.Problems.push_back(csv.Problem.value_or(RosterProblem{1, "no header row"}));
    return roster;
  }
  const std::vector<Destination> destinations =
      ReadHeader(csv.Records.front().Fields, roster.Problems);
  // Starts at 1 because record 0 is the header.
  for (std::size_t k = 1; k < csv.Records.size(); ++k) {
    const CsvRecord& record = csv.Records[k];
    if (record.Fields.size() != destinations.size()) {
      roster.Problems.push_back({record.Line, std::to_string(record.Fields.size()) +
                                                  " cells where the header has " +
                                                  std::to_string(destinations.size())});
      continue;
    }
    roster.Rows.push_back(RowOf(record, destinations));
  }
  // The CSV problem is added after the row problems. "no student" appears only when nothing else
  // was reported, so a bad header with no rows gives just the header's problems.
  if (csv.Problem) {
    roster.Problems.push_back(*csv.Problem);
  } else if (roster.Rows.empty() && roster.Problems.empty()) {
    roster.Problems.push_back({1, "no student in the roster"});
  }
  return roster;
}

Roster LoadRoster(const std::string& path) {
  const BoundedFile file = ReadFileBounded(path, RosterSizeLimit);
  if (file.State == FileRead::TooLarge) {
    const std::string name = std::filesystem::path(path).filename().string();
    return {{}, {{0, TooLargeMessage(name, RosterSizeLimit)}}};
  }
  // Any other failed read names the full path.
  if (file.State != FileRead::Whole) return {{}, {{0, "cannot read the roster " + path}}};
  return ReadRoster(file.Bytes);
}
