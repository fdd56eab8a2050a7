// The class roster fuzz target: arbitrary bytes are read as a roster and every row goes through
// the full check, once taking the parameters as given and once drawing those left empty. A
// roster from any spreadsheet or editor must be answered with problems by line, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/classwork/roster.h"
#include "model/classwork/roster_check.h"
#include "session/session_folder.h"
#include "support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty session folder: no row meets an existing session file.
  static const ScratchFolder folder;
  const Roster roster = ReadRoster(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const bool vary : {false, true}) CheckRoster(roster, WorkingSessionFolder, {vary, 1, false});
  return 0;
}
