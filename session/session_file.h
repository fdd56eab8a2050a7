#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/bounded_file.h"
#include "session/file_replacement.h"
#include "session/save_failure.h"
#include "session/session_repair.h"

// The session file: <reference>.qlx in the session folder (Sessions under the working
// directory unless told otherwise; every function here is handed the folder), named in UTF-8
// (session_names.h), holding the session record as one 663,188-byte block. The folder must
// exist; it is never created here.

constexpr const char* SessionFileFailedMessage = "File creation failed.";

// A reference that would leave the session folder: a path separator, "." or "..", or a NUL
// character.
bool LeavesSessionFolder(std::string_view reference);

// The path a reference's session file is found at in the folder (FoundSessionPath: its UTF-8
// name unless the session is kept under its old name), cut to 255 bytes; none for a reference
// that would leave the session folder.
std::optional<std::string> SessionFileName(std::string_view folder, std::string_view reference);

// Reads the reference's session file over the record and returns true. A file that is
// missing, unreadable or not exactly one record long leaves the record exactly as it was and
// returns false; nothing is reported. Values that a damaged file holds outside their ranges are
// brought into range, entry numbers into the catalogues' sizes.
bool LoadSession(std::string_view folder, TSessionRecord& record, std::string_view reference,
                 const CatalogueLimits& catalogues);

// Reads the file at the path over the record as it is, unchecked and not brought into range,
// when it is exactly one record long (IsOneRecord); else the record stays as it was. A file
// larger than one record is refused before anything of it is read. What was found, as
// ReadFileBounded tells it, without the bytes (they are in the record).
BoundedFile ReadSessionRecord(const std::string& path, TSessionRecord& record);

// The file read was exactly one record.
bool IsOneRecord(const BoundedFile& file);

// Writes the record to the file in the folder named by its SessionReference. A session kept
// under its old name is first moved to its UTF-8 names, its notebook and text record with it
// (MoveToUtf8Names); when that move fails nothing is written and the old files stay. The previous
// file is replaced only once the new one has been written completely. False when it could not be
// written, with the cause when one is known; the caller tells the user "File creation failed.".
// The file calls and the options are ReplaceFileWith's (file_replacement.h).
SaveResult SaveSession(std::string_view folder, const TSessionRecord& record,
                       const FileCalls& calls = RealFileCalls(),
                       const ReplaceOptions& options = {});

// Puts every field from SamplePrepared onwards back to its reset value; the header and the
// padding bytes stay. Writes nothing to disk.
void ResetSession(TSessionRecord& record);
