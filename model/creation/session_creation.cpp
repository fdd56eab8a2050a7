/*
 * Checks a new session's reference and fills its header: signature, texts, system and eight
 * parameters, then the system's catalogue spectra. FillSessionHeader stops at the first refused
 * entry and reports its number and message. The fields it has already stored stay in the record.
 */
#include "model/creation/session_creation.h"

#include <algorithm>

#include "catalogue/fluorophore_catalogue.h"
#include "model/creation/session_parameters.h"
#include "session/session_file.h"
#include "session/session_record.h"

namespace {

// C0 and C1 controls and DEL, in 8-bit Latin-1 text.
bool IsControlCharacter(char character) {
  const auto code = static_cast<unsigned char>(character);
  // Refuses 0x00 to 0x1F, DEL and 0x80 to 0x9F, while Latin-1 characters from 0xA0 up pass. The
  // unsigned cast makes high bytes compare as 128 to 255 even where char is signed.
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

bool IsUsableReference(std::string_view reference) {
  return !reference.empty() && !LeavesSessionFolder(reference) &&
         std::none_of(reference.begin(), reference.end(), IsControlCharacter);
}

void CopySystemSpectra(TSessionRecord& record, int system) {
  const int fluorophore = SystemFluorophore(system);
  const int solvent = SystemSolvent(system);
  for (int wavelength = FirstWavelength; wavelength <= LastWavelength; ++wavelength) {
    record.SolventAbsorption[wavelength] = SolventSpectrum(solvent, wavelength);
    record.SoluteAbsorption[wavelength] = FluorophoreAbsorption(fluorophore, wavelength);
    record.FluorescenceSpectrum[wavelength] = FluorophoreEmission(fluorophore, wavelength);
  }
}

std::optional<CreationRefusal> FillSessionHeader(TSessionRecord& record,
                                                 const SessionEntries& entries) {
  // The signature is written before any check, so even a refused record carries it.
  record.Signature.Assign(SessionSignature);
  if (!IsUsableReference(entries.Reference))
    return CreationRefusal{ReferenceEntry, InvalidFilenameMessage};
  record.SessionReference.Assign(entries.Reference);
  record.Password.Assign(entries.Password);
  record.StudentNames.Assign(entries.StudentNames);
  record.SystemNumber = entries.SystemNumber;
  for (int parameter = 1; parameter <= ParameterCount; ++parameter) {
    // Parameters are accepted in order, so the maximum temperature (7) is checked against the
    // minimum (6) stored just before it.
    if (!AcceptParameter(record, parameter, entries.Parameters[parameter]))
      return CreationRefusal{parameter, ParameterRules()[parameter].Message};
  }
  // Spectra are copied only once all eight parameters have passed.
  CopySystemSpectra(record, record.SystemNumber);
  return std::nullopt;
}
