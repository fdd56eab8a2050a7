#include "model/notebook/notebook_file.h"

#include "model/creation/session_creation.h"
#include "session/session_folder.h"

std::optional<std::string> NotebookFileName(std::string_view reference) {
  if (!IsUsableReference(reference)) return std::nullopt;
  return SessionFolder() + "/" + std::string(reference) + ".notebook";
}
