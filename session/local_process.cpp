#include "session/local_process.h"

#include <sys/types.h>

#include <cerrno>
#include <csignal>

bool LocalProcessIsGone(long long process) {
  // Signal 0 is never sent: kill only asks whether the process is there.
  return process > 0 && ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}
