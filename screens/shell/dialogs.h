#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QFileDialog;
class QMessageBox;

// Everything a screen does that a headless test cannot: message boxes, the file and folder
// dialogs, opening a page in the desktop's browser, ending the process, the activity notes and
// the clock. The program uses the real ones; tests
// replace them through Seams().

struct SaveFileRequest {
  QString DefaultExtension;  // without the dot, e.g. "txt"
  QString InitialName;
  QString Filter;
};

struct OpenFileRequest {
  QString Caption;
  QString Filter;  // e.g. "Rosters (*.csv)"
};

// What the student chooses at log-in when another program holds the session.
enum class LockChoice { Cancel, ReadOnly, TakeOver };

struct ShellSeams {
  std::function<void(const QString& text)> Info;
  std::function<bool(const QString& text)> Confirm;
  std::function<QString(const SaveFileRequest& request)> SaveFileName;  // empty when cancelled
  std::function<QString(const OpenFileRequest& request)> OpenFileName;  // empty when cancelled
  std::function<void(int exitCode)> EndProcess;
  std::function<void(const QString& text)> Note;
  std::function<std::uint32_t()> MillisecondTicks;
  std::function<std::chrono::system_clock::time_point()> Now;  // the wall clock
  std::function<QString(const QString& caption)> FolderName;   // empty when cancelled
  std::function<bool(const QUrl& url)> OpenUrl;                // false when nothing opened it
  std::function<LockChoice(const QString& text, bool mayTakeOver)> ChooseLock;
};

// The seams in use; assign a member to replace it, RestoreRealSeams() to go back.
ShellSeams& Seams();
void RestoreRealSeams();

// Modal information box: caption "Vostrelin", information icon, OK.
void InfoDialog(const QString& text);
// Modal question box: caption "Vostrelin", warning icon, Yes and No; true only for Yes.
bool ConfirmDialog(const QString& text);
// The boxes the two above show, built but not yet shown. A screen reader meets an alert named
// by the caption whose description is the text.
std::unique_ptr<QMessageBox> NewInfoBox(const QString& text);
std::unique_ptr<QMessageBox> NewConfirmBox(const QString& text);
// Modal question box when another program holds the session: caption "Vostrelin", warning
// icon, the text, and the buttons "Open Read-Only", "Take Over" (only when it may be taken over)
// and "Cancel" (also Escape, and the default).
LockChoice LockChoiceDialog(const QString& text, bool mayTakeOver);
// The box it shows, built but not yet shown, with the choice each of its buttons stands for.
struct LockChoiceBox {
  std::unique_ptr<QMessageBox> Box;
  std::vector<std::pair<QAbstractButton*, LockChoice>> Choices;
};
LockChoiceBox NewLockChoiceBox(const QString& text, bool mayTakeOver);
// Modal file-save dialog; the chosen path, or empty when cancelled.
QString SaveFileDialog(const SaveFileRequest& request);
// The dialog it shows, built but not yet shown; its lists are named by their labels.
std::unique_ptr<QFileDialog> NewSaveDialog(const SaveFileRequest& request);
// Modal file-open dialog for an existing file; the chosen path, or empty when cancelled.
QString OpenFileDialog(const OpenFileRequest& request);
// Modal dialog choosing an existing folder; its path, or empty when cancelled.
QString FolderDialog(const QString& caption);
// Opens the URL (a local page) in the desktop's browser; false when that failed.
bool OpenInBrowser(const QUrl& url);
// Activity notes at fixed events. Kept nowhere unless VOSTRELIN_NOTES is set in the
// environment, in which case they are printed to standard error.
void LogNote(const QString& text);
class BeforeTermination;

// The work to do before the program ends at once, which runs no destructor: one list for each
// run of the program, kept by its screen manager.
class TerminationWork {
 public:
  TerminationWork() = default;
  TerminationWork(const TerminationWork&) = delete;
  TerminationWork& operator=(const TerminationWork&) = delete;

  // Ends the program at once with exit code 0. Nothing is saved and nothing is asked; what each
  // living BeforeTermination of this list holds is done first, oldest first.
  void TerminateProgram() const;

 private:
  friend class BeforeTermination;
  std::vector<BeforeTermination*> living_;
};

// Work done when the list's TerminateProgram ends the process, for as long as the object lives:
// the program releases its session's lock there.
class BeforeTermination {
 public:
  BeforeTermination(TerminationWork& list, std::function<void()> work);
  ~BeforeTermination();
  BeforeTermination(const BeforeTermination&) = delete;
  BeforeTermination& operator=(const BeforeTermination&) = delete;

 private:
  friend class TerminationWork;
  TerminationWork& list_;
  std::function<void()> work_;
};
