/*
 * Holds the real implementations of the shell's side effects and the public calls that go through
 * Seams(). RealSeams gathers the real functions into a ShellSeams, which Seams() keeps in a static
 * that tests may overwrite member by member. Each public dialog function looks its seam up at the
 * time of the call, so a replacement takes effect at once. The New… builders return unshown boxes
 * so that tests can inspect them. TerminationWork keeps the registered BeforeTermination objects
 * and runs their work before ending the process.
 */
#include "screens/shell/dialogs.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const QString Caption = QStringLiteral("Vostrelin");

std::unique_ptr<QMessageBox> NewMessageBox(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons) {
  // The box has no parent; the unique_ptr owns it and deletes it when it goes out of scope.
  auto box = std::make_unique<QMessageBox>(icon, Caption, text, buttons);
  box->setAccessibleDescription(text);
  return box;
}

void RealInfo(const QString& text) {
  // The temporary box is deleted as soon as exec returns.
  NewInfoBox(text)->exec();
}

bool RealConfirm(const QString& text) {
  // Only Yes returns true; any other result, such as closing the box, returns false.
  return NewConfirmBox(text)->exec() == QMessageBox::Yes;
}

// The path chosen in the dialog, or empty when cancelled.
QString ChosenPath(QFileDialog& dialog) {
  // selectedFiles is checked for emptiness before first() is called.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// A file dialog whose folder and file type lists a screen reader can name. The toolkit's own
// dialog (used where the desktop offers none) leaves them without a label, and a list is named
// by its label; a desktop's dialog has no such children, and nothing changes.
std::unique_ptr<QFileDialog> NewFileDialog(const QString& caption, const QString& directory,
                                           const QString& filter) {
  auto dialog = std::make_unique<QFileDialog>(nullptr, caption, directory, filter);
  const std::pair<const char*, const char*> labelledLists[] = {{"lookInLabel", "lookInCombo"},
                                                               {"fileTypeLabel", "fileTypeCombo"}};
  for (const auto& [labelName, listName] : labelledLists) {
    auto* label = dialog->findChild<QLabel*>(QLatin1String(labelName));
    auto* list = dialog->findChild<QComboBox*>(QLatin1String(listName));
    if (label != nullptr && list != nullptr) label->setBuddy(list);
  }
  return dialog;
}

QString RealSaveFileName(const SaveFileRequest& request) {
  // The save dialog starts at the request's initial name and has no caption.
  return ChosenPath(*NewSaveDialog(request));
}

QString RealOpenFileName(const OpenFileRequest& request) {
  const auto dialog = NewFileDialog(request.Caption, QString(), request.Filter);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return ChosenPath(*dialog);
}

QString RealFolderName(const QString& caption) {
  const auto dialog = NewFileDialog(caption, QString(), QString());
  dialog->setFileMode(QFileDialog::Directory);
  // Only folders are listed, and the path of the chosen folder is returned.
  dialog->setOption(QFileDialog::ShowDirsOnly);
  return ChosenPath(*dialog);
}

LockChoice RealChooseLock(const QString& text, bool mayTakeOver) {
  const LockChoiceBox choice = NewLockChoiceBox(text, mayTakeOver);
  choice.Box->exec();
  for (const auto& [button, meaning] : choice.Choices)
    if (choice.Box->clickedButton() == button) return meaning;
  return LockChoice::Cancel;
}

bool RealOpenUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

void RealEndProcess(int exitCode) {
  // _Exit does not flush C stdio buffers, so all output streams are flushed first.
  std::fflush(nullptr);
  std::_Exit(exitCode);  // at once: no event loop, no destructors, nothing saved
}

void RealNote(const QString& text) {
  // The environment is read only once, at the first note; later changes to it go unseen.
  static const bool printNotes = std::getenv("VOSTRELIN_NOTES") != nullptr;
  if (printNotes) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

std::uint32_t RealMillisecondTicks() {
  const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
  // The steady clock's milliseconds are truncated to 32 bits, so the value wraps every 2^32 ms,
  // about 49.7 days. Callers can only compare differences between ticks.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

std::chrono::system_clock::time_point RealNow() {
  return std::chrono::system_clock::now();
}

ShellSeams RealSeams() {
  // The initialisation is positional, so this order must match the member order of ShellSeams.
  return {RealInfo,       RealConfirm, RealSaveFileName,     RealOpenFileName,
          RealEndProcess, RealNote,    RealMillisecondTicks, RealNow,
          RealFolderName, RealOpenUrl, RealChooseLock};
}

}  // namespace

std::unique_ptr<QMessageBox> NewInfoBox(const QString& text) {
  return NewMessageBox(QMessageBox::Information, text, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> NewConfirmBox(const QString& text) {
  return NewMessageBox(QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No);
}

LockChoiceBox NewLockChoiceBox(const QString& text, bool mayTakeOver) {
  // NoButton leaves the box with only the buttons added below.
  LockChoiceBox choice{NewMessageBox(QMessageBox::Warning, text, QMessageBox::NoButton), {}};
  QMessageBox& box = *choice.Box;
  choice.Choices.emplace_back(
      box.addButton(QStringLiteral("Open Read-Only"), QMessageBox::AcceptRole),
      LockChoice::ReadOnly);
  if (mayTakeOver)
    choice.Choices.emplace_back(
        box.addButton(QStringLiteral("Take Over"), QMessageBox::DestructiveRole),
        LockChoice::TakeOver);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  // Choices holds Open Read-Only first, then Take Over when it is allowed, and Cancel last.
  choice.Choices.emplace_back(cancel, LockChoice::Cancel);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  return choice;
}

std::unique_ptr<QFileDialog> NewSaveDialog(const SaveFileRequest& request) {
  auto dialog = NewFileDialog(QString(), request.InitialName, request.Filter);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // The suffix is added when the typed name has none.
  dialog->setDefaultSuffix(request.DefaultExtension);
  // Choosing an existing file means replacing it, without a further question.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

ShellSeams& Seams() {
  // The seams are created on first use, and any test assignment lasts for the rest of the run.
  static ShellSeams seams = RealSeams();
  return seams;
}

void RestoreRealSeams() {
  // Every member is replaced, including any that a test did not change.
  Seams() = RealSeams();
}

void InfoDialog(const QString& text) {
  Seams().Info(text);
}

bool ConfirmDialog(const QString& text) {
  return Seams().Confirm(text);
}

LockChoice LockChoiceDialog(const QString& text, bool mayTakeOver) {
  return Seams().ChooseLock(text, mayTakeOver);
}

QString SaveFileDialog(const SaveFileRequest& request) {
  return Seams().SaveFileName(request);
}

QString OpenFileDialog(const OpenFileRequest& request) {
  return Seams().OpenFileName(request);
}

QString FolderDialog(const QString& caption) {
  return Seams().FolderName(caption);
}

bool OpenInBrowser(const QUrl& url) {
  return Seams().OpenUrl(url);
}

void LogNote(const QString& text) {
  Seams().Note(text);
}

void TerminationWork::TerminateProgram() const {
  LogNote(QStringLiteral("Program terminated"));
  // The objects run in the order they were registered, because each constructor appends itself to
  // living_.
  for (BeforeTermination* work : living_) work->work_();
  // With the real seam the process ends here, and no caller code runs after this call.
  Seams().EndProcess(0);
}

BeforeTermination::BeforeTermination(TerminationWork& list, std::function<void()> work)
    : list_(list), work_(std::move(work)) {
  list_.living_.push_back(this);
}

BeforeTermination::~BeforeTermination() {
  // Each object removes itself on destruction, so living_ holds only objects that are still alive.
  std::erase(list_.living_, this);
}
