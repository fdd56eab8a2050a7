#pragma once

#include <memory>
#include <string>

#include "session/session_record.h"

// Fills the record as session creation leaves it: a signature, the given reference and
// password, a student name and the parameters of system 1, with everything else reset.
void FillCreatedSession(TSessionRecord& record, const std::string& reference,
                        const std::string& password = "secret");
// The same on the program's record, Session.
void FillCreatedSession(const std::string& reference, const std::string& password = "secret");

// A record as session creation leaves it (as FillCreatedSession fills Session), for a test to
// change and write as a session file; Session is left as it was.
std::unique_ptr<TSessionRecord> CreatedRecord(const std::string& reference,
                                              const std::string& password = "secret");
