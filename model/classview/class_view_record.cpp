#include "model/classview/class_view_record.h"

#include <algorithm>
#include <cstddef>
#include <fstream>

#include "model/classwork/class_session_file.h"
#include "model/creation/session_creation.h"
#include "session/session_names.h"

namespace {

struct RecordPart {
  std::size_t Begin;
  std::size_t End;
};

// From the signature to the last progress flag; from the sample's temperature to the last
// chi-squared.
constexpr RecordPart ShownParts[] = {
    {offsetof(TSessionRecord, Signature), offsetof(TSessionRecord, SampleWeight)},
    {offsetof(TSessionRecord, SampleTemperature), offsetof(TSessionRecord, AnaFittedCurve)},
};

}  // namespace

std::string ReadShownParts(const std::filesystem::path& path, TSessionRecord& record) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return UnreadableProblem;
  const auto size = static_cast<std::size_t>(file.tellg());
  if (size != SessionRecordSize) return WrongSizeProblem(size);
  auto* bytes = reinterpret_cast<char*>(&record);
  for (const RecordPart& part : ShownParts) {
    file.seekg(static_cast<std::streamoff>(part.Begin));
    file.read(bytes + part.Begin, static_cast<std::streamsize>(part.End - part.Begin));
    if (!file) return UnreadableProblem;
  }
  if (record.Signature.Text() != SessionSignature) return NotASessionProblem;
  if (!NamesSession(path.stem().string(), record.SessionReference.Text()))
    return OtherSessionProblem(record);
  return {};
}

std::string ShownPartsOf(const TSessionRecord& record) {
  const auto* bytes = reinterpret_cast<const char*>(&record);
  std::string parts;
  for (const RecordPart& part : ShownParts) parts.append(bytes + part.Begin, part.End - part.Begin);
  return parts;
}

void RestoreShownParts(std::string_view parts, TSessionRecord& record) {
  auto* bytes = reinterpret_cast<char*>(&record);
  for (const RecordPart& part : ShownParts) {
    const std::size_t length = part.End - part.Begin;
    parts.substr(0, length).copy(bytes + part.Begin, length);
    parts.remove_prefix(std::min(length, parts.size()));
  }
}
