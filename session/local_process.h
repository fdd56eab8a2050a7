#pragma once

// Whether a program named in a file (a lock, a draft) by its process id on this computer has
// ended: true only when the system says no such process exists (ESRCH). A process id of 0 or
// below names a group of processes and is never asked about.
bool LocalProcessIsGone(long long process);
