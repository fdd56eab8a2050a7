/*
 * Reads and writes session files in the working folder as the raw bytes of a TSessionRecord, with
 * no header and no conversion.
 */
#include "support/saved_session.h"

#include <fstream>

#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_names.h"

std::filesystem::path SessionFilePath(const std::string& reference) {
  return SessionPath(WorkingSessionFolder, reference, SessionFileExtension);
}

void WriteSessionFile(const TSessionRecord& record) {
  std::ofstream out(SessionFilePath(record.SessionReference.Text()), std::ios::binary);
  // The file is exactly sizeof(TSessionRecord) bytes of the record as it sits in memory.
  out.write(reinterpret_cast<const char*>(&record), sizeof(TSessionRecord));
}

std::unique_ptr<TSessionRecord> ReadSavedSession(const std::string& reference) {
  auto record = std::make_unique<TSessionRecord>();  // all zero
  std::ifstream in(SessionFilePath(reference), std::ios::binary);
  // A short or missing file stops the read early without reporting an error, and the bytes it did
  // not fill keep their zeros.
  in.read(reinterpret_cast<char*>(record.get()), sizeof(TSessionRecord));
  return record;
}

long long TotalCounts(const Histogram& counts) {
  long long total = 0;
  // The sum is kept in a long long so that many int32 counts together cannot overflow it.
  for (const std::int32_t count : counts) total += count;
  return total;
}
