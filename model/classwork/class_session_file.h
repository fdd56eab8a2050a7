#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "session/session_record.h"

// One file of a class folder read as a session file, or the plain reason why it is none.
struct ClassSessionFile {
  std::unique_ptr<TSessionRecord> Record;  // none when the file is no usable session
  std::string Problem;                     // why not, in plain words
};

// Why a file of a class folder is no session, in the words of the marks and the class view.
constexpr const char* NotAFileProblem = "not a regular file";
// "cannot be read: permission denied"; without the cause when the errno is 0.
std::string UnreadableProblemOf(int error);
constexpr const char* NotASessionProblem =
    "not a Vostrelin session file (another program's, or damaged)";
std::string WrongSizeProblem(std::uint64_t bytes);
std::string OtherSessionProblem(const TSessionRecord& record);

// Reads the file as a session: exactly one 663,188-byte record that carries the program's
// signature, holds every value within its range (a file that needs repairing is damaged) and
// names the session of its own file name (its UTF-8 name or its old one, NamesSession). A larger
// file is refused before anything of it is read.
ClassSessionFile ReadClassSessionFile(const std::filesystem::path& path);

// True when the file is the one its record's session is found by (FoundSessionPath): a session
// kept under both its UTF-8 and its old name is taken once, under the UTF-8 one.
bool IsFoundName(const std::filesystem::path& path, const TSessionRecord& record);
