/*
 * Writes CSV text: CsvLine joins CsvField results with commas. Example: a"b becomes "a""b".
 */
#include "model/text/csv_text.h"

#include <cstddef>

std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char character : field) {
    if (character == '"') quoted += '"';
    quoted += character;
  }
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + CsvField(fields[i]);
  // An empty vector gives just a line feed.
  return line + "\n";
}
