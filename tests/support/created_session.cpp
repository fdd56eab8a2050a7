#include "support/created_session.h"

#include "session/session_file.h"
#include "session/session_record.h"

void FillCreatedSession(TSessionRecord& record, const std::string& reference,
                        const std::string& password) {
  record.Signature.Assign("Qelti - Vostrelin Experiment");
  record.SessionReference.Assign(reference);
  record.Password.Assign(password);
  record.StudentNames.Assign("A. Student");
  record.SystemNumber = 1;
  record.MolecularWeight = 276.33f;
  record.FluorophorePercent = 1.0f;
  record.AbsorptionScaling = 1.0f;
  record.QuantumYield = 1.0f;
  record.LifetimeAtMinTemp = 5.77f;
  record.MinTemperature = 20.0f;
  record.MaxTemperature = 60.0f;
  record.ActivationEnergy = 6.21f;
  ResetSession(record);
}

std::unique_ptr<TSessionRecord> CreatedRecord(const std::string& reference,
                                              const std::string& password) {
  auto record = std::make_unique<TSessionRecord>();  // all zero bytes, as at program start
  FillCreatedSession(*record, reference, password);
  return record;
}
