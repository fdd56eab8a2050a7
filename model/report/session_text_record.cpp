/*
 * Builds and writes a session's plain-text record. TextRecordEntries gathers the typed texts, the
 * system's name and each parameter read back from the stored record. SessionTextRecordText lays
 * these out in a fixed order. WriteSessionTextRecord resolves the path from the reference first,
 * so an unusable reference stops the write before any text is built.
 */
#include "model/report/session_text_record.h"

#include "catalogue/fluorophore_catalogue.h"
#include "model/text/parameter_text.h"
#include "session/file_replacement.h"
#include "session/session_file.h"
#include "session/session_names.h"

namespace {

constexpr std::size_t LabelWidth = 37;

std::string Line(std::string_view text) {
  return std::string(text) + "\r\n";
}

std::string Entry(std::string_view label, std::string_view value) {
  std::string line(label);
  // resize both pads and cuts, so a label longer than LabelWidth would lose its tail; "Password"
  // (8 characters) gets 29 spaces, giving "Password" + 29 spaces + ": abc\r\n" for the value
  // "abc".
  line.resize(LabelWidth, ' ');
  return Line(line + ": " + std::string(value));
}

// The labels of the parameter lines, in parameter order.
constexpr OneBased<const char*, ParameterCount> ParameterLabels{{
    "Molecular weight",
    "Percentage of fluorophore in polymer",
    "Absorption scaling factor",
    "Fluorescence quantum yield",
    "Fluorescence lifetime in nanoseconds",
    "Minimum temperature in degC",
    "Maximum temperature in degC",
    "Activation energy in kilojoules/mole",
}};

}  // namespace

SessionTextRecordEntries TextRecordEntries(const SessionEntries& entries,
                                           const TSessionRecord& record) {
  SessionTextRecordEntries shown{entries.Reference,
                                 entries.Password,
                                 entries.StudentNames,
                                 SystemName(entries.SystemNumber),
                                 {}};
  // ParameterRanges gives, per parameter number, a pointer to that parameter's field of the
  // record, so each shown value is the one stored in the record, in FormatParameter's text, rather
  // than any value in the entries.
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    shown.Parameters[parameter] = FormatParameter(record.*ParameterRanges[parameter].Field);
  return shown;
}

std::string SessionTextRecordText(const SessionTextRecordEntries& entries) {
  // The signature and a blank line open the record; the later blank lines separate the person
  // entries from the system and parameters, and end the text.
  std::string text = Line(SessionSignature) + Line("");
  text += Entry("Session reference", entries.Reference);
  text += Entry("Password", entries.Password);
  text += Entry("Student names", entries.StudentNames);
  text += Line("");
  text += Entry("System", entries.SystemName);
  for (int parameter = 1; parameter <= ParameterCount; ++parameter)
    text += Entry(ParameterLabels[parameter], entries.Parameters[parameter]);
  return text + Line("");
}

std::optional<std::string> SessionTextRecordFileName(std::string_view folder,
                                                     std::string_view reference) {
  // No path for an unusable reference, so WriteSessionTextRecord returns false without writing
  // anything.
  if (!IsUsableReference(reference)) return std::nullopt;
  return FoundSessionPath(std::string(folder), reference, TextRecordExtension);
}

bool WriteSessionTextRecord(std::string_view folder, const SessionTextRecordEntries& entries) {
  const auto path = SessionTextRecordFileName(folder, entries.Reference);
  if (!path) return false;
  // The record holds the password and the true values: for its owner's eyes only.
  return ReplaceFileWith(*path, SessionTextRecordText(entries), RealFileCalls(), OwnerOnlyFileMode);
}
