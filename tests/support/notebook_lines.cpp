#include "support/notebook_lines.h"

#include <fstream>

#include "model/notebook/notebook_file.h"

std::vector<nlohmann::json> NotebookLines(const std::string& reference) {
  std::vector<nlohmann::json> lines;
  std::ifstream file(NotebookFileName(reference).value_or(""));
  for (std::string line; std::getline(file, line);)
    lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}
