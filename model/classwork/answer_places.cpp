/*
 * Decides whether a key or marks path lies in the sessions folder, and picks where the marks go.
 * Both paths are made absolute and resolved with weakly_canonical, then IsInside compares them
 * element by element. LiesInFolder underlies both warnings. ChooseMarksPlace chooses the key,
 * derives the output folder from it and collects the warnings.
 */
#include "model/classwork/answer_places.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The path with every link and "." or ".." resolved as far as it exists.
fs::path RealPath(const std::string& path) {
  // If absolute fails, the path is only normalised lexically; if resolving fails, the absolute
  // path is normalised lexically; either way a path is returned.
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error) return fs::path(path).lexically_normal();
  const fs::path real = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : real;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  // A trailing separator leaves an empty last element: not a part of the folder's name.
  auto folderEnd = folder.end();
  // "/srv/Sessions/" iterates as "/", "srv", "Sessions", ""; dropping the empty last element lets
  // "/srv/Sessions/key.csv" match.
  if (!folder.empty() && folder.filename().empty()) --folderEnd;
  const auto [inFolder, inPath] =
      std::mismatch(folder.begin(), folderEnd, path.begin(), path.end());
  // Inside when every folder element matched, which includes the folder itself; whole elements are
  // compared, so "/srv/Sessions2" is not inside "/srv/Sessions".
  return inFolder == folderEnd;
}

std::string MarksPlaceWarning(const std::string& outFolder, const std::string& sessionFolder) {
  if (!LiesInFolder(outFolder, sessionFolder)) return {};
  return "Warning: the marks go into the sessions folder " + sessionFolder +
         ", where students can read them. Write them to a folder of your own.";
}

}  // namespace

bool LiesInFolder(const std::string& path, const std::string& folder) {
  return IsInside(RealPath(path), RealPath(folder));
}

std::string KeyPlaceWarning(const std::string& keyPath, const std::string& sessionFolder) {
  if (!LiesInFolder(keyPath, sessionFolder)) return {};
  return "Warning: the class key " + keyPath + " is in the sessions folder " + sessionFolder +
         ", where students can read it. Keep it in a folder of your own.";
}

MarksPlace ChooseMarksPlace(const std::string& sessionFolder, const std::string& keyOption,
                            const std::string& outOption) {
  std::error_code error;
  std::string key = keyOption.empty() ? ClassKeyName : keyOption;
  const std::string oldKey = (fs::path(sessionFolder) / ClassKeyName).string();
  // Only without a key option: a missing working-directory key gives way to an existing
  // sessions-folder key; if neither exists the working-directory name stays; an error from exists
  // reads as false.
  if (keyOption.empty() && !fs::exists(key, error) && fs::exists(oldKey, error)) key = oldKey;

  MarksPlace place;
  place.KeyPath = key;
  const fs::path keyFolder = fs::path(key).parent_path();
  // The output option wins, else the key's folder; a bare "class-key.csv" has an empty parent,
  // which becomes ".".
  place.Folder = !outOption.empty() ? outOption : keyFolder.empty() ? "." : keyFolder.string();
  for (const std::string& warning :
       {KeyPlaceWarning(key, sessionFolder), MarksPlaceWarning(place.Folder, sessionFolder)}) {
    if (!warning.empty()) place.Warnings.push_back(warning);
  }
  return place;
}
