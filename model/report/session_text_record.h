#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/creation/session_creation.h"
#include "model/creation/session_parameters.h"
#include "session/indexed_array.h"

// The supervisor's plain-text record of a created session: Sessions/<reference>.txt, sixteen
// lines ended by carriage return and line feed, each entry behind a label padded to 37
// characters and ": ". Texts are 8-bit Latin-1, written as they stand.

// A text record the supervisor asked for must not go missing unnoticed.
constexpr const char* TextRecordFailedMessage = "Text record creation failed.";

struct SessionTextRecordEntries {
  std::string Reference;  // in full, even beyond the 32 characters the session file keeps
  std::string Password;
  std::string StudentNames;
  std::string SystemName;
  OneBased<std::string, ParameterCount> Parameters;  // as the fields show them, e.g. "  1.00"
};

// What the text record of a session filled from the entries shows: the texts in full, the
// system's name and each parameter as stored, re-shown in the screen's number format.
SessionTextRecordEntries TextRecordEntries(const SessionEntries& entries,
                                           const TSessionRecord& record);

// The record's text, all sixteen lines.
std::string SessionTextRecordText(const SessionTextRecordEntries& entries);

// <folder>/<reference>.txt, where it is found (FoundSessionPath); none for a reference that
// cannot name a file there.
std::optional<std::string> SessionTextRecordFileName(std::string_view folder,
                                                     std::string_view reference);

// Creates or replaces the text record named by the entries' reference, readable by its owner
// only, never leaving a partly written file; false when it could not be written completely.
bool WriteSessionTextRecord(std::string_view folder, const SessionTextRecordEntries& entries);
