/*
 * Locates, reads and writes a session's record file. SessionFileName turns a reference into a
 * bounded path inside the folder. ReadSessionRecord copies a file of exactly one record's size
 * into a record, and LoadSession adds the range repair and commits only on success. SaveSession
 * first moves an old-named session to its UTF-8 names, then writes the raw record bytes through
 * ReplaceFileWith.
 */
#include "session/session_file.h"

#include <cstring>
#include <memory>

#include "session/file_replacement.h"
#include "session/session_names.h"
#include "session/session_record.h"
#include "session/session_repair.h"

namespace {

constexpr std::size_t MaxPathLength = 255;

bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

bool LeavesSessionFolder(std::string_view reference) {
  // The three-character view includes the NUL, where a plain literal would end.
  return reference == "." || reference == ".." ||
         reference.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
}

BoundedFile ReadSessionRecord(const std::string& path, TSessionRecord& record) {
  BoundedFile file = ReadFileBounded(path, SessionRecordSize);
  if (IsOneRecord(file)) std::memcpy(&record, file.Bytes.data(), SessionRecordSize);
  // The bytes are dropped, so the returned value carries only the state and the size.
  file.Bytes = {};
  return file;
}

bool IsOneRecord(const BoundedFile& file) {
  return file.State == FileRead::Whole && file.Size == SessionRecordSize;
}

std::optional<std::string> SessionFileName(std::string_view folder, std::string_view reference) {
  if (LeavesSessionFolder(reference)) return std::nullopt;
  std::string path = FoundSessionPath(std::string(folder), reference, SessionFileExtension);
  if (path.size() > MaxPathLength) {
    // Never inside a character: a UTF-8 letter is cut whole.
    std::size_t length = MaxPathLength;
    while (length > 0 && IsUtf8Continuation(path[length])) --length;
    path.resize(length);
  }
  return path;
}

bool LoadSession(std::string_view folder, TSessionRecord& record, std::string_view reference,
                 const CatalogueLimits& catalogues) {
  const auto path = SessionFileName(folder, reference);
  if (!path) return false;
  // Left unset: the file's bytes fill every byte of it, or it is dropped unread.
  auto loaded = std::make_unique_for_overwrite<TSessionRecord>();
  if (!IsOneRecord(ReadSessionRecord(*path, *loaded))) return false;
  BringIntoRange(*loaded, catalogues);
  record = *loaded;
  return true;
}

SaveResult SaveSession(std::string_view folder, const TSessionRecord& record,
                       const FileCalls& calls, const ReplaceOptions& options) {
  const std::string reference = record.SessionReference.Text();
  // An old-named session moves to its UTF-8 names before the first record is written there.
  if (!SessionFileName(folder, reference) || !MoveToUtf8Names(std::string(folder), reference))
    return {SaveFailure::Unknown};
  // The record's in-memory layout is the file layout, so its bytes are written as they stand.
  const std::string_view bytes(reinterpret_cast<const char*>(&record), SessionRecordSize);
  // The name is found again after the move, since MoveToUtf8Names can change which name
  // FoundSessionPath returns.
  return ReplaceFileWith(*SessionFileName(folder, reference), bytes, calls, SharedFileMode,
                         options);
}
