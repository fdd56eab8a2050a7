// Two programs on one session, through the real windows: the second is told who holds the
// session and may only read it, a stale lock is taken over, a program whose lock was taken saves
// nothing, and the creation screen does not replace an open session.
#include <QtTest>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/form_font.h"
#include "session/lock_messages.h"
#include "session/session_folder.h"
#include "session/session_lock.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace fs = std::filesystem;
using std::chrono::minutes;

namespace {

const char* const LockFile = "Sessions/ABC.qlx.lock";
const LockClock::time_point Now = ShellRecorder::RecordedNow;  // 20:51:03 UTC

void Click(QWidget* button) {
  QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
  QTest::mouseClick(button, Qt::LeftButton);
}

void TypeAndEnter(QLineEdit* edit, const QString& text) {
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Session ABC with its sample prepared and measurement 1's prompt and decay recorded.
void WriteSessionWithWork() {
  const auto record = CreatedRecord("ABC");
  record->SamplePrepared = true;
  record->CurrentMeasurement = 1;
  record->PromptRecorded[1] = true;
  record->DecayRecorded[1] = true;
  WriteSessionFile(*record);
}

// A program of its own beside the bench's, on the same sessions folder and the same recorded
// dialogs, as a second computer's program would be.
std::unique_ptr<Program> SecondProgram(const QString& firstArgument = QString()) {
  auto program = std::make_unique<Program>(WorkingSessionFolder);
  program->CreateScreens(firstArgument);
  program->Startup->Timer1->stop();
  return program;
}

// Shows the program's session control and logs in to ABC through its fields.
TFRMSC* LogIn(Program& program) {
  program.Startup->show();
  program.Manager.ShowScreen(TScreen::SessionControl);
  TFRMSC* sc = program.SessionControl.get();
  TypeAndEnter(sc->Edit1, QStringLiteral("ABC"));
  TypeAndEnter(sc->Edit2, QStringLiteral("secret"));
  return sc;
}

// The lock file as if its holder had last written it `age` ago (by the folder's clock).
void AgeLock(minutes age) {
  fs::last_write_time(LockFile, fs::file_time_type::clock::now() - age);
}

// This computer and user as a lock names them.
QString ThisComputerAndUser() {
  const LockHolder me = ThisProgram(Now);
  return QString::fromStdString("computer " + me.Computer + " (user " + me.User + ")");
}

}  // namespace

class TwoProgramsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench_;

 private slots:
  void initTestCase() {
    UseFormFont();
    ::setenv("TZ", "UTC", 1);  // the lock's time is told in local time
    ::tzset();
  }

  void init() {
    bench_ = std::make_unique<ScreenBench>();
    bench_->CreateAllScreens();
    WriteSessionWithWork();
  }

  void cleanup() { bench_.reset(); }

  void aSecondProgramIsToldAndOpenedReadOnlySavesNothing() {
    TFRMSC* first = LogIn(*bench_->program);
    QVERIFY(bench_->program->State.LoggedIn);
    QVERIFY(bench_->recorder.lockQuestions.isEmpty());
    const std::vector<char> file = FileBytes(SessionFilePath("ABC"));
    const std::vector<char> lock = FileBytes(LockFile);
    first->hide();

    const auto second = SecondProgram();
    bench_->recorder.lockAnswer = LockChoice::ReadOnly;
    TFRMSC* sc = LogIn(*second);
    QCOMPARE(bench_->recorder.lockQuestions,
             QStringList{QStringLiteral("Session ABC is open on ") + ThisComputerAndUser() +
                         QStringLiteral(" since 20:51.\nYou can open it read-only: nothing you "
                                        "do in it is saved.")});
    QCOMPARE(bench_->recorder.takeOverOffered, QList<bool>{false});
    QVERIFY(second->State.LoggedIn);
    QCOMPARE(sc->Edit3->text(), QStringLiteral("A. Student"));

    // Return on the analysis screen.
    Click(sc->Button07);
    QVERIFY(second->DecayAnalysis->isVisible());
    Click(second->DecayAnalysis->Button1);
    // Save and Return on the measurement screen, for measurement 2.
    QVERIFY(sc->isVisible());
    QTest::keyClick(sc->ComboBox1, Qt::Key_Down);
    Click(sc->Button03);
    TFRMTC* tc = second->DecayMeasurement.get();
    QVERIFY(tc->isVisible());
    Click(tc->Button1);  // the sample loaded
    Click(tc->Button5);
    // Reset, which does not even ask.
    Click(sc->Button10);
    QVERIFY(bench_->recorder.questions.isEmpty());
    // The export writes its report; its notebook line is not written.
    Click(sc->Button09);
    const QString report = QDir::current().absoluteFilePath(QStringLiteral("report.txt"));
    bench_->recorder.saveFileAnswer = report;
    Click(second->Export->Button1);
    QVERIFY(fs::exists(report.toStdString()));

    const QString refusal = QString::fromLatin1(ReadOnlyRefusal);
    QCOMPARE(bench_->recorder.infos, QStringList({refusal, refusal, refusal, refusal}));
    QVERIFY(FileBytes(SessionFilePath("ABC")) == file);
    QVERIFY(FileBytes(LockFile) == lock);
    QVERIFY(!fs::exists("Sessions/ABC.notebook"));
  }

  void aLockOfAnotherComputerIsNamedAndCancelOpensNothing() {
    const LockClock::time_point taken = Now - minutes(11);
    std::ofstream(LockFile) << LockText({"LAB-07", "anna", 4242, taken, Now - minutes(2), "a1"});
    const std::vector<char> lock = FileBytes(LockFile);
    TFRMSC* sc = LogIn(*bench_->program);
    QCOMPARE(bench_->recorder.lockQuestions,
             QStringList{QStringLiteral("Session ABC is open on computer LAB-07 (user anna) since "
                                        "20:40.\nYou can open it read-only: nothing you do in it "
                                        "is saved.")});
    // Cancelled: still at the password, nothing shown, the lock as it was.
    QVERIFY(!bench_->program->State.LoggedIn);
    QVERIFY(sc->Edit2->isEnabled());
    QCOMPARE(sc->Edit3->text(), QString());
    QVERIFY(!sc->Button01->isEnabled() && !sc->Button02->isEnabled());
    QVERIFY(FileBytes(LockFile) == lock);

    // Enter again, when that program has not been heard from for ten minutes (by the folder's
    // clock, its lock file's time): taken over.
    AgeLock(minutes(11));
    bench_->recorder.lockAnswer = LockChoice::TakeOver;
    QTest::keyClick(sc->Edit2, Qt::Key_Return);
    QCOMPARE(bench_->recorder.lockQuestions.size(), 2);
    QVERIFY(bench_->recorder.lockQuestions.last().endsWith(
        QStringLiteral("That program has not been heard from for ten minutes: you can take the "
                       "session over, or open it read-only.")));
    QCOMPARE(bench_->recorder.takeOverOffered, QList<bool>({false, true}));
    QVERIFY(bench_->program->State.LoggedIn);
    QVERIFY(ReadLock(LockFile).Holder.Process == QCoreApplication::applicationPid());
  }

  void aTakenOverProgramSavesNothingAndSaysWhy() {
    LogIn(*bench_->program);
    TFRMSC* first = bench_->program->SessionControl.get();
    first->hide();

    // Eleven minutes later the first program's lock has not been refreshed.
    AgeLock(minutes(11));
    const auto second = SecondProgram();
    bench_->recorder.lockAnswer = LockChoice::TakeOver;
    TFRMSC* sc = LogIn(*second);
    QCOMPARE(bench_->recorder.takeOverOffered, QList<bool>{true});
    QVERIFY(second->State.LoggedIn);
    bench_->recorder.confirmAnswer = true;
    Click(sc->Button10);  // the taker saves: the session is reset on disk
    QVERIFY(bench_->recorder.infos.isEmpty());
    QVERIFY(!ReadSavedSession("ABC")->SamplePrepared);
    const std::vector<char> file = FileBytes(SessionFilePath("ABC"));

    sc->hide();
    bench_->program->Manager.ShowScreen(TScreen::SessionControl);
    Click(first->Button10);
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral("Session ABC was taken over by ") + ThisComputerAndUser() +
                         QStringLiteral(": nothing is saved.")});
    QCOMPARE(bench_->recorder.questions.size(), 1);  // only the taker's Reset asked
    QVERIFY(FileBytes(SessionFilePath("ABC")) == file);
    QVERIFY(first->Button02->isEnabled());  // its work still shown, not erased
  }

  // Something at the lock's name that cannot be removed: the student is told why, tries again
  // (here in vain) and then opens the session read-only, where nothing is saved.
  void aLockThatCannotBeTakenIsToldAndTheSessionOpensReadOnly() {
    fs::create_directory(LockFile);
    std::ofstream(std::string(LockFile) + "/kept") << "someone's";
    const std::vector<char> file = FileBytes(SessionFilePath("ABC"));
    int asked = 0;
    Seams().Confirm = [this, &asked](const QString& text) {
      bench_->recorder.questions << text;
      return ++asked == 1;  // try again once, then open read-only
    };
    TFRMSC* sc = LogIn(*bench_->program);
    const QString question = QStringLiteral(
        "Session ABC cannot be locked for this program. ABC.qlx.lock is a folder that cannot be "
        "removed.\nIt opens read-only: nothing you do in it is saved. Try to lock it again?");
    QCOMPARE(bench_->recorder.questions, QStringList({question, question}));
    QVERIFY(bench_->program->State.LoggedIn);
    QCOMPARE(bench_->program->Lab.Access(), SessionAccess::ReadOnly);
    Click(sc->Button10);  // Reset
    QCOMPARE(bench_->recorder.infos, QStringList{QString::fromLatin1(ReadOnlyRefusal)});
    QVERIFY(FileBytes(SessionFilePath("ABC")) == file);
    QVERIFY(fs::exists(std::string(LockFile) + "/kept"));
  }

  // An empty folder at the lock's name is replaced at once, and said so.
  void aStrayFolderAtTheLocksNameIsReplacedAndNamed() {
    fs::create_directory(LockFile);
    LogIn(*bench_->program);
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral(
                 "ABC.qlx.lock was a folder, not a usable lock: it has been replaced.")});
    QVERIFY(bench_->program->State.LoggedIn);
    QCOMPARE(bench_->program->Lab.Access(), SessionAccess::Locked);
    QVERIFY(ReadLock(LockFile).Holder.Process == QCoreApplication::applicationPid());
  }

  // The session file cannot be read again once the lock is taken (gone since the reference
  // step): the session is not opened, so that the record read before is never saved over a
  // newer file, and the lock is left.
  void aSessionThatCannotBeReadAgainIsNotOpened() {
    bench_->program->Startup->show();
    bench_->program->Manager.ShowScreen(TScreen::SessionControl);
    TFRMSC* sc = bench_->program->SessionControl.get();
    TypeAndEnter(sc->Edit1, QStringLiteral("ABC"));
    fs::rename(SessionFilePath("ABC"), "ABC.elsewhere");
    TypeAndEnter(sc->Edit2, QStringLiteral("secret"));
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral(
                 "Session ABC could not be read again after it was locked: it is not opened.")});
    QVERIFY(!bench_->program->State.LoggedIn);
    QVERIFY(sc->Edit2->isEnabled());
    QVERIFY(!fs::exists(LockFile));
  }

  void theLockIsRefreshedWhileOpenAndReleasedAtExit() {
    TFRMSC* sc = LogIn(*bench_->program);
    const auto refreshedAt = [] {
      return LockClock::to_time_t(ReadLock(LockFile).Holder.Refreshed);
    };
    QCOMPARE(refreshedAt(), LockClock::to_time_t(Now));
    // The program's own keeper, made quick, rewrites it with the time of its refresh.
    bench_->program->Keeper.RefreshEvery(std::chrono::milliseconds(1));
    QTRY_VERIFY(refreshedAt() > LockClock::to_time_t(Now));

    Click(sc->Button11);  // Exit
    QCOMPARE(bench_->recorder.exitCode, std::optional<int>(0));
    QVERIFY(!fs::exists(LockFile));
  }

  void theCreationScreenDoesNotReplaceAnOpenSession() {
    LogIn(*bench_->program);
    bench_->program->SessionControl->hide();
    const std::vector<char> file = FileBytes(SessionFilePath("ABC"));

    const auto supervisor = SecondProgram(SupervisorSwitch);
    supervisor->Startup->show();
    supervisor->Manager.ShowScreen(TScreen::SessionCreation);
    TFRMSU* su = supervisor->SessionCreation.get();
    QTest::keyClicks(su->EditT1, QStringLiteral("ABC"));
    QTest::keyClicks(su->EditT2, QStringLiteral("new"));
    Click(su->Button1);
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral("Session ABC is open on ") + ThisComputerAndUser() +
                         QStringLiteral(" since 20:51: it cannot be replaced while it is open.")});
    QVERIFY(bench_->recorder.questions.isEmpty());
    QVERIFY(FileBytes(SessionFilePath("ABC")) == file);

    // Once that program has ended, the session may be replaced (after the question on its work).
    bench_->program->Lab.ReleaseLock();
    bench_->recorder.confirmAnswer = true;
    Click(su->Button1);
    QCOMPARE(bench_->recorder.questions.size(), 1);
    QVERIFY(!ReadSavedSession("ABC")->SamplePrepared);
  }
};

QTEST_MAIN(TwoProgramsTest)
#include "two_programs_test.moc"
