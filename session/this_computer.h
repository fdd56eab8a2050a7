#pragma once

#include <chrono>
#include <string>

// Who this program is among the computers that share a sessions folder. Lab computers are often
// clones of one image: they may share a host name and even /etc/machine-id, so a process id
// named in a file (a lock, a draft) is judged only when the file names this computer and this
// boot of it.

struct ComputerIdentity {
  std::string Host;     // the host name, as gethostname gives it ("unknown" when none)
  std::string Machine;  // /etc/machine-id, empty when there is none
  std::string Boot;     // /proc/sys/kernel/random/boot_id, new at every start of the computer
};

// Read once per process.
const ComputerIdentity& ThisComputer();

// A short name for this computer and this boot that fits in a file name: up to 20 letters,
// digits and '-' of the host name ('_' for any other character), '_' and 16 hexadecimal digits
// of a hash of the whole host name, the machine id and the boot id. Two computers whose names
// begin alike, or clones that share a name, get different tags.
const std::string& ThisBootTag();

// Time since the computer started, counted on CLOCK_BOOTTIME: it keeps running while the
// computer sleeps, so a lid closed for ten minutes counts ten minutes.
std::chrono::nanoseconds BootClockNow();
