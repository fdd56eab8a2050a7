#include "model/notebook/notebook_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "model/creation/session_creation.h"
#include "session/file_replacement.h"
#include "session/session_names.h"

namespace {

// Writes all the bytes, going on after a partial write or an interrupting signal.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// True when the file ends inside a line: a crash tore the last write. The next line then starts
// on a line of its own, so that only the torn one is lost.
bool EndsInsideALine(int file) {
  const off_t size = ::lseek(file, 0, SEEK_END);
  char last = '\n';
  return size > 0 && ::pread(file, &last, 1, size - 1) == 1 && last != '\n';
}

}  // namespace

std::optional<std::string> NotebookFileName(std::string_view folder, std::string_view reference) {
  if (!IsUsableReference(reference)) return std::nullopt;
  return FoundSessionPath(std::string(folder), reference, NotebookExtension);
}

bool AppendToNotebook(std::string_view folder, std::string_view reference,
                      const NotebookEntry& entry) {
  try {
    const std::optional<std::string> path = NotebookFileName(folder, reference);
    if (!path) return false;
    // Texts that are not UTF-8 cannot reach here (the entries convert them); should one, it is
    // written with U+FFFD in its place rather than lose the line.
    std::string line =
        entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Made like the session file (0666 less the umask): a group-writable share stays so.
    const int file = ::open(path->c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, SharedFileMode);
    if (file < 0) return false;
    // Another program's line may be reaching the file this moment: its end can then be seen
    // inside that line, which is no torn line. Appenders take turns for the look and the write
    // (on a share without file locks they go on without one).
    ::flock(file, LOCK_EX);
    if (EndsInsideALine(file)) line = "\n" + line;
    const bool appended = WriteAll(file, line);
    ::flock(file, LOCK_UN);
    const bool written = appended && ::fsync(file) == 0;
    const bool closed = ::close(file) == 0;
    return written && closed;
  } catch (...) {  // a line that cannot even be formed (no memory) is a line not written
    return false;
  }
}
