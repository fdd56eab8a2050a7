#include "app/lock_keeper.h"

#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

// The lock's keeper refreshes from its own thread while the window answers, and stops once the
// window has been silent for the stale time (a hung window must let its lock go stale).
class LockKeeperTest : public QObject {
  Q_OBJECT

 private slots:
  static void RefreshesOnlyWhileTheWindowAnswersAndNotAfterStop() {
    std::atomic<int> refreshes = 0;
    std::atomic<std::chrono::nanoseconds::rep> boot = std::chrono::nanoseconds(1h).count();
    LockKeeper keeper([&refreshes] { ++refreshes; },
                      [&boot] { return std::chrono::nanoseconds(boot.load()); }, 1ms, 10min);
    QTRY_VERIFY(refreshes > 2);

    // Ten minutes and a second without an answer from the window: no more refreshes.
    boot += std::chrono::nanoseconds(10min + 1s).count();
    std::this_thread::sleep_for(100ms);  // a refresh under way when the clock moved ends
    const int whileHung = refreshes;
    std::this_thread::sleep_for(50ms);
    QCOMPARE(refreshes.load(), whileHung);

    keeper.Answered();  // the window answers again
    QTRY_VERIFY(refreshes > whileHung + 2);

    keeper.Stop();
    const int stopped = refreshes;
    std::this_thread::sleep_for(50ms);
    QCOMPARE(refreshes.load(), stopped);
  }

  static void WaitsTheIntervalAndTakesANewOneAtOnce() {
    std::atomic<int> refreshes = 0;
    LockKeeper keeper([&refreshes] { ++refreshes; }, [] { return std::chrono::nanoseconds(0); }, 1h,
                      10min);
    std::this_thread::sleep_for(50ms);
    QCOMPARE(refreshes.load(), 0);
    keeper.RefreshEvery(1ms);
    QTRY_VERIFY(refreshes > 0);
  }
};

QTEST_GUILESS_MAIN(LockKeeperTest)
#include "lock_keeper_test.moc"
