#include "session/session_file.h"

#include <cstdio>
#include <memory>

#include "session/file_replacement.h"
#include "session/session_record.h"
#include "session/session_repair.h"

namespace {

constexpr std::size_t MaxPathLength = 255;

}  // namespace

bool LeavesSessionFolder(std::string_view reference) {
  return reference == "." || reference == ".." ||
         reference.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
}

bool ReadSessionRecord(const std::string& path, TSessionRecord& record) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const bool complete = std::fread(&record, SessionRecordSize, 1, file) == 1 &&
                        std::fgetc(file) == EOF && !std::ferror(file);
  std::fclose(file);
  return complete;
}

std::optional<std::string> SessionFileName(std::string_view folder, std::string_view reference) {
  if (LeavesSessionFolder(reference)) return std::nullopt;
  std::string path = std::string(folder) + "/" + std::string(reference) + ".qlx";
  if (path.size() > MaxPathLength) path.resize(MaxPathLength);
  return path;
}

bool LoadSession(std::string_view folder, TSessionRecord& record, std::string_view reference,
                 const CatalogueLimits& catalogues) {
  const auto path = SessionFileName(folder, reference);
  if (!path) return false;
  auto loaded = std::make_unique<TSessionRecord>();
  if (!ReadSessionRecord(*path, *loaded)) return false;
  BringIntoRange(*loaded, catalogues);
  record = *loaded;
  return true;
}

bool SaveSession(std::string_view folder, const TSessionRecord& record) {
  const auto path = SessionFileName(folder, record.SessionReference.Text());
  const std::string_view bytes(reinterpret_cast<const char*>(&record), SessionRecordSize);
  return path && ReplaceFileWith(*path, bytes);
}
