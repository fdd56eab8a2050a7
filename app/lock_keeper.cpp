/*
 * Runs the refresh callback on a thread of its own at an interval that can be changed, and skips
 * it while the window's last answer is older than hungAfter. answered_ is atomic, so the window's
 * thread stamps it without the mutex. interval_ and stopping_ share the mutex and condition
 * variable with Run.
 */
#include "app/lock_keeper.h"

#include <utility>

LockKeeper::LockKeeper(std::function<void()> refresh, BootClock clock,
                       std::chrono::nanoseconds interval, std::chrono::nanoseconds hungAfter)
    : refresh_(std::move(refresh)),
      clock_(std::move(clock)),
      hungAfter_(hungAfter),
      answered_(clock_().count()),
      interval_(interval),
      thread_([this] { Run(); }) {}

LockKeeper::~LockKeeper() {
  Stop();
}

void LockKeeper::Answered() {
  answered_ = clock_().count();
}

void LockKeeper::RefreshEvery(std::chrono::nanoseconds interval) {
  const std::lock_guard guard(mutex_);
  interval_ = interval;
  wake_.notify_all();
}

void LockKeeper::Stop() {
  {
    const std::lock_guard guard(mutex_);
    stopping_ = true;
    wake_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
}

void LockKeeper::Run() {
  std::unique_lock guard(mutex_);
  while (!stopping_) {
    const std::chrono::nanoseconds interval = interval_;
    if (wake_.wait_for(guard, interval, [&] { return stopping_ || interval_ != interval; }))
      continue;  // stopping, or a new interval to wait for
    const bool windowAnswers = clock_() - std::chrono::nanoseconds(answered_) <= hungAfter_;
    if (!windowAnswers) continue;
    guard.unlock();
    refresh_();
    guard.lock();
  }
}
