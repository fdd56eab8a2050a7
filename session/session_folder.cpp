/*
 * Keeps one process-wide session folder, "Sessions" until UseSessionFolder replaces it;
 * SessionFolder reads it.
 */
#include "session/session_folder.h"

#include <utility>

namespace {

std::string& CurrentSessionFolder() {
  static std::string folder = WorkingSessionFolder;
  return folder;
}

}  // namespace

const std::string& SessionFolder() {
  return CurrentSessionFolder();
}

void UseSessionFolder(std::string folder) {
  CurrentSessionFolder() = std::move(folder);
}
