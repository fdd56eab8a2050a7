/*
 * Replaces every shell seam with a recorder for the life of a test. The constructor points each
 * seam at a lambda that captures this, and the destructor calls RestoreRealSeams. The recorder
 * therefore cannot be copied, and it must outlive every call made through the seams. Each answer
 * field is read when its seam is called, so a test sets the answer before the action that asks for
 * it. Each request is appended to its own list, in call order.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include "screens/shell/dialogs.h"

// Replaces every shell seam with a recorder for the lifetime of a test: message boxes return
// the prepared answer, the process is never ended, notes are kept.
class ShellRecorder {
 public:
  // The wall clock stands at 2026-12-12T20:51:03Z.
  static constexpr std::chrono::system_clock::time_point RecordedNow{
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 12} + std::chrono::hours{20} +
      std::chrono::minutes{51} + std::chrono::seconds{3}};

  ShellRecorder() {
    // Each lambda reads and writes the fields at the moment it is called, so changes the test
    // makes after construction take effect.
    Seams().Info = [this](const QString& text) { infos << text; };
    Seams().Confirm = [this](const QString& text) {
      questions << text;
      return confirmAnswer;
    };
    Seams().SaveFileName = [this](const SaveFileRequest& request) {
      saveRequests.push_back(request);
      return saveFileAnswer;
    };
    Seams().OpenFileName = [this](const OpenFileRequest& request) {
      openRequests.push_back(request);
      return openFileAnswer;
    };
    // Ending the process only records the code; exitCode stays empty until this seam is called.
    Seams().EndProcess = [this](int code) { exitCode = code; };
    Seams().Note = [this](const QString& text) { notes << text; };
    // A fixed tick count and a fixed clock make any output that depends on time repeatable.
    Seams().MillisecondTicks = [] { return 12345u; };
    Seams().Now = [] { return RecordedNow; };
    Seams().FolderName = [this](const QString& caption) {
      folderCaptions << caption;
      return folderAnswer;
    };
    Seams().OpenUrl = [this](const QUrl& url) {
      openedUrls << url;
      // Opening a URL always reports success.
      return true;
    };
    Seams().ChooseLock = [this](const QString& text, bool mayTakeOver) {
      lockQuestions << text;
      takeOverOffered << mayTakeOver;
      return lockAnswer;
    };
  }
  ~ShellRecorder() { RestoreRealSeams(); }
  ShellRecorder(const ShellRecorder&) = delete;
  ShellRecorder& operator=(const ShellRecorder&) = delete;

  QStringList infos;
  QStringList questions;
  QStringList notes;
  QList<SaveFileRequest> saveRequests;
  QList<OpenFileRequest> openRequests;
  std::optional<int> exitCode;
  // Every confirmation is declined unless the test sets this to true.
  bool confirmAnswer = false;
  QString saveFileAnswer;
  QString openFileAnswer;
  QStringList folderCaptions;
  QString folderAnswer;
  QList<QUrl> openedUrls;
  QStringList lockQuestions;  // asked when another program holds the session
  QList<bool> takeOverOffered;
  // Unless a test sets it, every lock question is answered with Cancel.
  LockChoice lockAnswer = LockChoice::Cancel;
};
