#pragma once

#include <QObject>
#include <QProgressBar>
#include <QProgressDialog>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "model/classwork/class_marking.h"
#include "model/classwork/rubric.h"

// One "Mark class...": the sessions of a folder are marked on a thread of its own while a
// window-modal progress dialog counts the files and offers Cancel, so the window's thread stays
// free to paint. Once the marking is complete, the window's thread scores it by the rubric,
// writes marks.csv and marks.html into the output folder and opens the report in the browser; a
// cancelled marking writes nothing and says so. The run belongs to the window and deletes itself
// when done.
class ClassMarkingRun : public QObject {
  Q_OBJECT

 public:
  // Starts marking the folder at once (paths in the file system's encoding).
  ClassMarkingRun(std::string folder, std::string outFolder, Rubric rubric, MarkingRequest request,
                  QWidget* window);
  // A marking still under way is stopped and waited for; nothing is written.
  ~ClassMarkingRun() override;

 private:
  // On the window's thread, as the marking threads report.
  void ShowProgress(std::size_t marked, std::size_t total);
  void Finish(ClassMarks marks);

  const std::string folder_;
  const std::string outFolder_;
  const Rubric rubric_;
  QProgressBar* bar_;  // the dialog's
  std::unique_ptr<QProgressDialog> dialog_;
  // Last, so that it is stopped and joined before anything it reports to goes.
  std::jthread worker_;
};
