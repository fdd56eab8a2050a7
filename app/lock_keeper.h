#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Keeps a session's lock alive from a thread of its own, so that a window busy for a while (a
// long fit, a modal box) does not let the lock go stale. A window that has not answered for the
// lock's stale time is taken as hung: the lock is no longer renewed, goes stale, and another
// program may take the session over; this program's saves then find their lock lost and refuse.
class LockKeeper {
 public:
  using BootClock = std::function<std::chrono::nanoseconds()>;

  // Calls `refresh` every `interval` on its own thread, while the window answered within
  // `hungAfter` (both counted on `clock`, which runs through a suspend).
  LockKeeper(std::function<void()> refresh, BootClock clock, std::chrono::nanoseconds interval,
             std::chrono::nanoseconds hungAfter);
  // Stops the thread and waits for it.
  ~LockKeeper();
  LockKeeper(const LockKeeper&) = delete;
  LockKeeper& operator=(const LockKeeper&) = delete;

  // The window answered: called from the window's thread by a timer of its event loop.
  void Answered();
  // A new interval, from the next refresh on (a test makes it quick).
  void RefreshEvery(std::chrono::nanoseconds interval);
  // Ends the refreshing for good, waiting for one under way; the program calls it before it
  // releases the lock.
  void Stop();

 private:
  void Run();

  std::function<void()> refresh_;
  BootClock clock_;
  std::chrono::nanoseconds hungAfter_;
  std::atomic<std::chrono::nanoseconds::rep> answered_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::chrono::nanoseconds interval_;  // guarded by mutex_
  bool stopping_ = false;              // guarded by mutex_
  std::thread thread_;
};
