#include "screens/QLX_K07_Supervisor/class_marking_run.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <utility>

#include "model/classwork/class_marks_files.h"
#include "model/classwork/rubric_scoring.h"
#include "screens/shell/dialogs.h"

namespace {

// A separate window: it keeps the desktop's palette (a high-contrast theme included) rather than
// the screen's colours.
std::unique_ptr<QProgressDialog> NewProgressDialog(QWidget* window, QProgressBar* bar) {
  // Busy (an empty range) until the files are counted. No button of its own: a second one would
  // bring a second Escape key, and two of them cancel nothing.
  auto dialog = std::make_unique<QProgressDialog>(QStringLiteral("Reading the folder..."),
                                                  QString(), 0, 0, window);
  dialog->setWindowTitle(QStringLiteral("Vostrelin"));
  dialog->setAccessibleName(QStringLiteral("Marking the class"));
  bar->setAccessibleName(QStringLiteral("Session files marked"));
  dialog->setBar(bar);
  // Escape cancels as well as the button.
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  cancel->setAccessibleName(QStringLiteral("Cancel marking"));
  dialog->setCancelButton(cancel);
  // Shown from the start, closed only by this run: not by its own timer or a full bar.
  dialog->setAutoReset(false);
  dialog->setWindowModality(Qt::WindowModal);
  return dialog;
}

}  // namespace

ClassMarkingRun::ClassMarkingRun(std::string folder, std::string outFolder, Rubric rubric,
                                 MarkingRequest request, QWidget* window)
    : QObject(window),
      folder_(std::move(folder)),
      outFolder_(std::move(outFolder)),
      rubric_(std::move(rubric)),
      bar_(new QProgressBar),
      dialog_(NewProgressDialog(window, bar_)) {
  connect(dialog_.get(), &QProgressDialog::canceled, this, [this] { worker_.request_stop(); });
  dialog_->show();
  // The thread reads only its own copy of the folder; what it finds reaches the window's thread
  // as queued calls, which are dropped should the run be gone first.
  worker_ = std::jthread(
      [this, folder = folder_, request = std::move(request)](const std::stop_token& stop) {
        const auto progress = [this, &stop](std::size_t marked, std::size_t total) {
          QMetaObject::invokeMethod(
              this, [this, marked, total] { ShowProgress(marked, total); }, Qt::QueuedConnection);
          return !stop.stop_requested();
        };
        ClassMarks marks = MarkClass(folder, 0, progress, request);
        QMetaObject::invokeMethod(
            this, [this, marks = std::move(marks)]() mutable { Finish(std::move(marks)); },
            Qt::QueuedConnection);
      });
}

ClassMarkingRun::~ClassMarkingRun() = default;

void ClassMarkingRun::ShowProgress(std::size_t marked, std::size_t total) {
  if (worker_.get_stop_token().stop_requested()) return;  // the dialog is closed
  dialog_->setLabelText(QStringLiteral("%1 of %2 session files marked.").arg(marked).arg(total));
  // Through the bar itself: the dialog's own setValue() would run the event loop here.
  bar_->setRange(0, static_cast<int>(total));
  bar_->setValue(static_cast<int>(marked));
}

void ClassMarkingRun::Finish(ClassMarks marks) {
  dialog_->reset();  // closes it
  // Cancelled after the last file was marked: still nothing is written.
  if (worker_.get_stop_token().stop_requested()) marks.Cancelled = true;
  ScoreClass(marks, rubric_);
  const MarkingOutcome outcome = WriteClassMarks(std::move(marks), outFolder_);
  deleteLater();
  if (!outcome.Problem.empty()) {
    InfoDialog(QString::fromStdString(outcome.Problem));
    return;
  }
  const QString report = QFile::decodeName(outcome.HtmlPath.c_str());
  if (!OpenInBrowser(QUrl::fromLocalFile(report)))
    InfoDialog(QStringLiteral("The marks are in %1.").arg(report));
}
