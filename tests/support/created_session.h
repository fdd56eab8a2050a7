#pragma once

#include <memory>
#include <string>

#include "session/session_record.h"

// Fills the record as session creation leaves it: a signature, the given reference and
// password, a student name and the parameters of system 1, with everything else reset.
void FillCreatedSession(TSessionRecord& record, const std::string& reference,
                        const std::string& password = "secret");
// A record as session creation leaves it (as FillCreatedSession fills one), for a test to change
// and write as a session file.
std::unique_ptr<TSessionRecord> CreatedRecord(const std::string& reference,
                                              const std::string& password = "secret");
