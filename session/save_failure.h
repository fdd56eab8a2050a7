#pragma once

#include <string>

// Why a file could not be written, in the terms the user is told. The one home of the rule that
// turns what the system reported (an errno, the state of the folder) into a cause.
enum class SaveFailure {
  None,               // written
  DiskFull,           // no room left: the disk, the user's quota, or the largest file allowed
  FolderGone,         // the folder is no longer there (a share that dropped, a folder removed)
  FolderTakesNoFile,  // the folder is there but takes no new file (a file in its place, no right)
  Unknown,            // any other failure: told without a cause
  Withheld,           // the writer's own check before the rename said no: it tells why itself
};

// The outcome of writing a file: true when the file now holds the bytes.
struct SaveResult {
  SaveFailure Failure = SaveFailure::None;
  operator bool() const { return Failure == SaveFailure::None; }  // reads as "saved"
};

// The cause of a failed write into the folder: first from the errno of the call that failed
// (ENOSPC, EDQUOT, EFBIG: full; ENOENT: gone; ENOTDIR, EACCES, EPERM, EROFS: takes no file),
// else from what stands at the folder's path now (nothing: gone; no folder: takes no file), as
// when a share that drops answers EIO or ESTALE.
SaveFailure FailureOfWriteInto(const std::string& folder, int error);

// The second line of "File creation failed." for the cause ("The disk is full."); empty when
// there is no cause to tell.
const char* SaveFailureText(SaveFailure failure);
