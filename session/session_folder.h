#pragma once

#include <string>

// The folder that holds the session files and what is kept beside them (text records,
// notebooks). "Sessions" under the working directory unless the program is told another at
// start; it is never created by the session file code.
const std::string& SessionFolder();

// The folder's name under the working directory, where the program has always looked first.
constexpr const char* WorkingSessionFolder = "Sessions";

// Names the session folder for the rest of the run; called once at start, before any screen
// or tool reads or writes a session.
void UseSessionFolder(std::string folder);
