/*
 * Turns the errno of a failed write into one SaveFailure cause, falling back to the folder's state
 * when the errno is not decisive, and gives each cause its sentence for the user.
 */
#include "session/save_failure.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

SaveFailure FailureOfWriteInto(const std::string& folder, int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveFailure::DiskFull;
    case ENOENT:
      return SaveFailure::FolderGone;
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveFailure::FolderTakesNoFile;
    default:
      break;
  }
  std::error_code unreadable;
  const auto standing = std::filesystem::status(folder, unreadable);
  // This is tested even when status reported an error, because a missing path comes back as
  // not_found together with ENOENT.
  if (standing.type() == std::filesystem::file_type::not_found) return SaveFailure::FolderGone;
  // On any other error the type is none, and is_directory is false for that too, so the error is
  // excluded first.
  if (!unreadable && !std::filesystem::is_directory(standing))
    return SaveFailure::FolderTakesNoFile;
  return SaveFailure::Unknown;
}

const char* SaveFailureText(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::DiskFull:
      return "The disk is full.";
    case SaveFailure::FolderGone:
      return "The sessions folder is no longer there.";
    case SaveFailure::FolderTakesNoFile:
      return "The sessions folder takes no new file.";
    case SaveFailure::None:
    case SaveFailure::Unknown:
    case SaveFailure::Withheld:
      break;
  }
  // A cause without a sentence gives an empty string, never null; callers test the first
  // character.
  return "";
}
