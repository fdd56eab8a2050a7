#pragma once

#include <QObject>
#include <QThread>
#include <memory>
#include <optional>
#include <string>

#include "model/classview/class_view.h"

// The class view's rescans, run on a thread of their own so that the window never waits for the
// file system (a class of hundreds, a share that answers slowly, a file that takes long to read).
// One rescan runs at a time; one asked for meanwhile runs once it ends, so a burst of asks costs
// one more rescan. Each result comes back on the window's thread (Done). The scan, with what it
// knows of the files, is used only on the rescan thread.
class BackgroundRescan : public QObject {
  Q_OBJECT

 public:
  explicit BackgroundRescan(QObject* parent = nullptr);
  // Waits for the rescan under way, if any.
  ~BackgroundRescan() override;
  BackgroundRescan(const BackgroundRescan&) = delete;
  BackgroundRescan& operator=(const BackgroundRescan&) = delete;

  // Rescans the class folder, checked against the class key when there is one, now or once the
  // rescan under way has ended.
  void Request(const std::string& folder, const std::optional<ClassKeyTruths>& key = {});
  // True from a request until its result has come back.
  bool Busy() const { return running_; }

  // Rescans from now on through these calls, knowing no file yet (a test's calls).
  void UseCalls(ClassViewCalls calls);

 signals:
  void Done(const ClassView& view);

 private:
  void Start();
  void Finished(const ClassView& view);

  QThread thread_;
  std::unique_ptr<QObject> worker_;      // lives on thread_: what is posted to it runs there
  std::unique_ptr<ClassViewScan> scan_;  // used only on thread_
  bool running_ = false;
  bool again_ = false;
  std::string folder_;                 // the last folder asked for
  std::optional<ClassKeyTruths> key_;  // and the key asked with it
};
