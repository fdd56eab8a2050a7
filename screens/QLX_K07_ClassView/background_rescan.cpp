/*
 * Runs class-view rescans on a worker thread one at a time: Request keeps only the latest folder
 * and key, and while a scan runs it just marks another as due. The worker's result is queued back
 * to this object's thread, where Finished emits Done and, if a scan is due, starts one more with
 * the latest arguments.
 */
#include "screens/QLX_K07_ClassView/background_rescan.h"

BackgroundRescan::BackgroundRescan(QObject* parent)
    : QObject(parent),
      worker_(std::make_unique<QObject>()),
      scan_(std::make_unique<ClassViewScan>()) {
  worker_->moveToThread(&thread_);
  thread_.start();
}

BackgroundRescan::~BackgroundRescan() {
  thread_.quit();
  thread_.wait();
}

void BackgroundRescan::Request(const std::string& folder,
                               const std::optional<ClassKeyTruths>& key) {
  folder_ = folder;
  key_ = key;
  if (running_) {
    again_ = true;
    return;
  }
  Start();
}

// Queued on the worker, so the new scan object replaces the old one only between scans, never
// during one.
void BackgroundRescan::UseCalls(ClassViewCalls calls) {
  QMetaObject::invokeMethod(
      worker_.get(),
      [this, calls = std::move(calls)] { scan_ = std::make_unique<ClassViewScan>(calls); },
      Qt::QueuedConnection);
}

void BackgroundRescan::Start() {
  running_ = true;
  QMetaObject::invokeMethod(
      worker_.get(),
      [this, folder = folder_, key = key_] {
        const ClassView view = scan_->Rescan(folder, key ? &*key : nullptr);
        // Dropped unread should this object be gone by then.
        QMetaObject::invokeMethod(
            this, [this, view] { Finished(view); }, Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void BackgroundRescan::Finished(const ClassView& view) {
  running_ = false;
  emit Done(view);
  if (again_) {
    again_ = false;
    Start();
  }
}
