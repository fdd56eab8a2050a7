#include "session/file_replacement.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

bool IsReadOnly(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return false;
  return (status.permissions() & std::filesystem::perms::owner_write) ==
         std::filesystem::perms::none;
}

// A new file beside the target that did not exist before (so no file of the user's is ever
// overwritten by the draft); its name is returned through `draftPath`.
std::FILE* CreateDraft(const std::string& path, std::string& draftPath) {
  constexpr int Attempts = 100;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    draftPath = path + ".part" + (attempt == 0 ? std::string() : std::to_string(attempt));
    if (std::FILE* file = std::fopen(draftPath.c_str(), "wbx")) return file;
    std::error_code error;
    if (!std::filesystem::exists(draftPath, error)) return nullptr;  // the folder refuses it
  }
  return nullptr;
}

}  // namespace

bool ReplaceFileWith(const std::string& path, std::string_view bytes) {
  if (path.empty() || IsReadOnly(path)) return false;
  std::string draftPath;
  std::FILE* draft = CreateDraft(path, draftPath);
  if (draft == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), draft) == bytes.size();
  const bool closed = std::fclose(draft) == 0;
  if (!written || !closed || std::rename(draftPath.c_str(), path.c_str()) != 0) {
    std::remove(draftPath.c_str());
    return false;
  }
  return true;
}
