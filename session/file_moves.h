#pragma once

#include <string>
#include <vector>

// Renames that belong together: a set of files that must never be left half under their old
// names and half under their new ones.
struct FileMove {
  std::string From;
  std::string To;
};

// Renames each file in turn. When one cannot be renamed, those renamed before it are renamed
// back, last first, and false is returned: no file is lost, and on failure every file that
// could be put back stands where it stood.
bool MoveFilesTogether(const std::vector<FileMove>& moves);
