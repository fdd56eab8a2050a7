#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/parameter_ranges.h"
#include "session/session_record.h"

// What session creation puts into the header of a new session, beside the supervisor's entries.

// The signature every created session file begins with.
constexpr const char* SessionSignature = "Qelti - Vostrelin Experiment";

// True when a reference can name the session file and the text record inside the Sessions
// folder: not empty, no path separator, not "." or "..", no control character. Blanks count
// as ordinary characters.
bool IsUsableReference(std::string_view reference);

// Copies the spectra of a catalogue system into the record: the solvent's absorption and the
// fluorophore's absorption and emission, 200..800 nm.
void CopySystemSpectra(TSessionRecord& record, int system);

constexpr const char* InvalidFilenameMessage = "Invalid filename.";

// What the supervisor enters for one session, as typed: 8-bit Latin-1 texts, the system's
// number (1..SystemCount) and the eight parameters' texts in order.
struct SessionEntries {
  std::string Reference;  // in full; the record keeps its first 32 characters
  std::string Password;
  std::string StudentNames;
  int SystemNumber = 1;
  OneBased<std::string, ParameterCount> Parameters;
};

// The first entry refused: the reference (entry 0) or a parameter (1..8), with its message.
constexpr int ReferenceEntry = 0;
struct CreationRefusal {
  int Entry;
  const char* Message;
};

// Fills the header of a new session from the entries, in the order the creation screen checks
// them: the signature; the reference ("Invalid filename." unless IsUsableReference); the three
// texts (each cut to 32 characters) and the system; the eight parameters through
// AcceptParameter, stopping at the first one refused; the system's spectra. The fields stored
// before a refusal stay stored. The rest of the record is left as it is.
std::optional<CreationRefusal> FillSessionHeader(TSessionRecord& record,
                                                 const SessionEntries& entries);
