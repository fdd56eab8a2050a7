#pragma once

#include <string>
#include <string_view>

// The names of a session's files in a session folder: <folder>/<reference><extension>, the
// reference (the record's Latin-1 text) written in UTF-8. Earlier versions of the program wrote
// the reference's Latin-1 bytes as they stand, which is no UTF-8 once it holds a letter beyond
// ASCII ("MÜLLER" became M, byte 0xDC, LLER); such a session is still found under its old name
// until its first save moves it to the UTF-8 one. For an ASCII reference both names are one.

constexpr std::string_view SessionFileExtension = ".qlx";
constexpr std::string_view TextRecordExtension = ".txt";
constexpr std::string_view NotebookExtension = ".notebook";

enum class NameForm { Utf8, OldLatin1 };

// The path of the reference's file with the extension, its name in the given form.
std::string SessionPath(const std::string& folder, std::string_view reference,
                        std::string_view extension, NameForm form = NameForm::Utf8);

// Where the reference's file with the extension is found: the UTF-8 name, unless the session is
// still kept under its old name (its session file exists under the old name and not under the
// UTF-8 one) and this file does not exist under the UTF-8 name. So a session that has both
// session files is the UTF-8 one, and the files of an old-named session stay together.
std::string FoundSessionPath(const std::string& folder, std::string_view reference,
                             std::string_view extension);

// True when a file name without its extension names the session of the reference: it is the
// reference in UTF-8 (decoded, it is the same text) or the reference's old name.
bool NamesSession(std::string_view fileStem, std::string_view reference);

// Moves the files of a session kept under its old name (FoundSessionPath) to their UTF-8 names:
// the notebook and the text record, where they exist and their UTF-8 names are free, then the
// session file. All or none: when one cannot be moved, those moved already go back and this
// returns false. True when nothing needed moving.
bool MoveToUtf8Names(const std::string& folder, std::string_view reference);
