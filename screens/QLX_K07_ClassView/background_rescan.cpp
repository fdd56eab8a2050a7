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

void BackgroundRescan::Request(const std::string& folder) {
  folder_ = folder;
  if (running_) {
    again_ = true;
    return;
  }
  Start(folder);
}

void BackgroundRescan::UseCalls(ClassViewCalls calls) {
  QMetaObject::invokeMethod(
      worker_.get(),
      [this, calls = std::move(calls)] { scan_ = std::make_unique<ClassViewScan>(calls); },
      Qt::QueuedConnection);
}

void BackgroundRescan::Start(const std::string& folder) {
  running_ = true;
  QMetaObject::invokeMethod(
      worker_.get(),
      [this, folder] {
        const ClassView view = scan_->Rescan(folder);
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
    Start(folder_);
  }
}
