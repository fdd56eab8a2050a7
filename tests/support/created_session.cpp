/*
 * Builds a session record as session creation leaves it. The signature, reference, password and a
 * student name are written, and each parameter takes its rule's default for system 1 before
 * ResetSession runs. CreatedRecord does the same on a new heap record.
 */
#include "support/created_session.h"

#include "model/creation/session_creation.h"
#include "model/creation/session_parameters.h"
#include "session/session_file.h"
#include "session/session_record.h"

void FillCreatedSession(TSessionRecord& record, const std::string& reference,
                        const std::string& password) {
  constexpr int System = 1;
  record.Signature.Assign(SessionSignature);
  record.SessionReference.Assign(reference);
  record.Password.Assign(password);
  record.StudentNames.Assign("A. Student");
  record.SystemNumber = System;
  // The parameters as the creation screen proposes them for the system.
  for (const ParameterRule& rule : ParameterRules()) record.*rule.Field = rule.Default(System);
  // Runs last, on a record whose parameters are already in place.
  ResetSession(record);
}

std::unique_ptr<TSessionRecord> CreatedRecord(const std::string& reference,
                                              const std::string& password) {
  auto record = std::make_unique<TSessionRecord>();  // all zero bytes, as at program start
  FillCreatedSession(*record, reference, password);
  return record;
}
