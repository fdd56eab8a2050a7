#include "support/file_contents.h"

#include <fstream>
#include <sstream>
#include <utility>

// Whole buffers at a time: a character at a time, a record read a thousand times in the fault
// suite costs minutes under the sanitizers.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<char> FileBytes(const std::filesystem::path& path) {
  const std::string text = FileText(path);
  return {text.begin(), text.end()};
}
