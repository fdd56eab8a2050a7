// Saves under an open session that meet a real fault: a full disk, and a sessions folder that
// drops away (removed, or a file standing in its place) as a network share does. Through the
// real windows: the student is told why, nothing in memory or in the previous file is lost, and
// once the fault is gone a later save keeps the work and every notebook line.
#include <sys/resource.h>

#include <QApplication>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/notebook/notebook_schema.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "support/file_contents.h"
#include "support/notebook_lines.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace fs = std::filesystem;

namespace {

const QString FailedSave = QStringLiteral("File creation failed.\n");
// The child process that saves on a full disk runs this test function when this is set.
const char* const FullDiskChild = "VOSTRELIN_FULL_DISK_CHILD";
// The largest file the child may write: far below the 663,188 bytes of a session file, far above
// a notebook line.
constexpr rlim_t FullDiskBytes = 100'000;

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> NotebookEvents() {
  std::vector<std::string> events;
  for (const auto& line : NotebookLines("ABC")) events.push_back(line.value("event", ""));
  return events;
}

// The student's session in the program of the bench: ABC with its sample prepared, logged in
// through session control.
class OpenSession {
 public:
  explicit OpenSession(ScreenBench& bench) : bench_(bench) {
    auto record = std::make_unique<TSessionRecord>();
    FillPreparedSession(*record);
    WriteSessionFile(*record);
    bench.CreateAllScreens();
    bench.RunStartup();
    QTest::keyClicks(Control()->Edit1, QStringLiteral("ABC"));
    QTest::keyClick(Control()->Edit1, Qt::Key_Return);
    QTest::keyClicks(Control()->Edit2, QStringLiteral("secret"));
    QTest::keyClick(Control()->Edit2, Qt::Key_Return);
  }

  TFRMSC* Control() const { return bench_.program->SessionControl.get(); }

  // Go to the prompt or the decay of measurement 1, load the sample and "Save and Return".
  void RecordCurve(QPushButton* go) {
    QVERIFY(go->isEnabled());
    QTest::mouseClick(go, Qt::LeftButton);
    TFRMTC* tc = bench_.program->DecayMeasurement.get();
    QVERIFY(tc->isVisible());
    QTest::mouseClick(tc->Button1, Qt::LeftButton);  // Load Sample
    QTest::mouseClick(tc->Button5, Qt::LeftButton);  // Save and Return
    QVERIFY(Control()->isVisible());
  }

  // What session control shows after a save that failed for the cause: the message, the
  // recorded step as it stands in memory, and plainly that it is not saved, with the focus on
  // the way to save again.
  void ShowsTheFailure(const QString& cause) {
    QCOMPARE(bench_.recorder.infos.size(), 1);
    QCOMPARE(bench_.recorder.infos.front(), FailedSave + cause);
    QVERIFY(bench_.Session.DecayRecorded[1]);
    QVERIFY(Control()->CheckBox3->isChecked());
    QVERIFY(Control()->Label7->isVisible());
    QCOMPARE(Control()->Label7->text(),
             QStringLiteral("Not saved: the session file\ncould not be written."));
    QVERIFY(Control()->Button13->isVisible());
    QCOMPARE(Control()->Button13->text(), QStringLiteral("Save again"));
    QTRY_VERIFY(Control()->Button13->hasFocus());
    bench_.recorder.infos.clear();
  }

  // "Save again" with the fault gone: saved quietly, the notice gone.
  void SavesAgain() {
    QTest::keyClick(Control()->Button13, Qt::Key_Space);
    QCOMPARE(bench_.recorder.infos, QStringList());
    QVERIFY(!Control()->Label7->isVisible());
    QVERIFY(!Control()->Button13->isVisible());
  }

 private:
  ScreenBench& bench_;
};

// What the disk holds once the work was saved again: the decay in the file, every line in the
// notebook in order, no draft left; the session's lock while a program has it open.
void EverythingIsKept(bool open) {
  QVERIFY(ReadSavedSession("ABC")->DecayRecorded[1]);
  QCOMPARE(NotebookEvents(),
           (std::vector<std::string>{NotebookEvent::PromptSaved, NotebookEvent::DecaySaved}));
  std::vector<std::string> entries{"ABC.notebook", "ABC.qlx"};
  if (open) entries.emplace_back("ABC.qlx.lock");
  QCOMPARE(FolderEntries("Sessions"), entries);
}

}  // namespace

class SaveFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void aFolderThatDropsIsToldAndASaveOnceItIsBackKeepsEverything_data() {
    QTest::addColumn<bool>("fileInItsPlace");
    QTest::addColumn<QString>("cause");
    QTest::newRow("folder removed") << false << "The sessions folder is no longer there.";
    QTest::newRow("file in its place") << true << "The sessions folder takes no new file.";
  }
  void aFolderThatDropsIsToldAndASaveOnceItIsBackKeepsEverything() {
    QFETCH(bool, fileInItsPlace);
    QFETCH(QString, cause);
    ScreenBench bench;
    OpenSession session(bench);
    session.RecordCurve(session.Control()->Button03);
    const std::vector<char> previous = FileBytes("Sessions/ABC.qlx");

    fs::rename("Sessions", "Sessions.away");  // the share drops, its files with it
    if (fileInItsPlace) std::ofstream("Sessions") << "not a folder";
    session.RecordCurve(session.Control()->Button05);
    session.ShowsTheFailure(cause);
    QTest::keyClick(session.Control()->Button13, Qt::Key_Space);  // too soon: told again
    session.ShowsTheFailure(cause);

    fs::remove("Sessions");
    fs::rename("Sessions.away", "Sessions");  // the share is back
    QVERIFY(FileBytes("Sessions/ABC.qlx") == previous);
    session.SavesAgain();
    EverythingIsKept(true);
  }

  // The full disk is a file-size limit on a child process of its own (SIGXFSZ ignored, so a write
  // past it fails with EFBIG): the limit holds from its start until the disk "gets room" again.
  void aFullDiskIsToldAndASaveWithRoomKeepsEverything() {
    ScratchFolder scratch(false);  // the child leaves its Sessions here
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FullDiskChild),
                       QString::fromStdString(scratch.Path().string()));
    child.setProcessEnvironment(environment);
    child.setChildProcessModifier([] {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = FullDiskBytes;
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("savesOnAFullDiskInAChildProcess")});
    QVERIFY(child.waitForFinished(100'000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    EverythingIsKept(true);  // copied while the child had the session open
  }

  // The child's part: a session whose prompt was saved before the disk filled up, its decay
  // saved while full, then again with room. Passes over when run on its own.
  void savesOnAFullDiskInAChildProcess() {
    const QByteArray parentFolder = qgetenv(FullDiskChild);
    if (parentFolder.isEmpty()) QSKIP("run by aFullDiskIsToldAndASaveWithRoomKeepsEverything");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    QCOMPARE(limit.rlim_cur, FullDiskBytes);

    ScreenBench bench;
    {
      // Written before the disk filled up (the limit is lifted for it): the session with its
      // prompt saved, and the line that told of it.
      const rlimit full = limit;
      limit.rlim_cur = limit.rlim_max;
      setrlimit(RLIMIT_FSIZE, &limit);
      OpenSession session(bench);
      session.RecordCurve(session.Control()->Button03);
      setrlimit(RLIMIT_FSIZE, &full);
      const std::vector<char> previous = FileBytes("Sessions/ABC.qlx");

      session.RecordCurve(session.Control()->Button05);
      session.ShowsTheFailure(QStringLiteral("The disk is full."));
      QVERIFY(FileBytes("Sessions/ABC.qlx") == previous);
      QCOMPARE(FolderEntries("Sessions"),
               (std::vector<std::string>{"ABC.notebook", "ABC.qlx", "ABC.qlx.lock"}));  // no draft

      setrlimit(RLIMIT_FSIZE, &limit);  // room again
      session.SavesAgain();
    }
    // The parent reads what is left on the disk.
    fs::copy("Sessions", fs::path(parentFolder.toStdString()) / "Sessions");
  }
};

QTEST_MAIN(SaveFaultsTest)
#include "save_faults_test.moc"
