#pragma once

// The folder that holds the session files and what is kept beside them (text records,
// notebooks) is "Sessions" under the working directory unless the program is told another at
// start; it is never created by the session file code. The program settles it once and hands
// it to what reads and writes sessions.

// The folder's name under the working directory, where the program has always looked first.
constexpr const char* WorkingSessionFolder = "Sessions";
