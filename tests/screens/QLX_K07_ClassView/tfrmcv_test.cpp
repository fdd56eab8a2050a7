#include <QApplication>
#include <QHeaderView>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "app/program.h"
#include "model/notebook/notebook_schema.h"
#include "screens/QLX_K07_ClassView/tfrmcv.h"
#include "screens/QLX_K07_ClassView/tfrmcv_layout.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace {

namespace fs = std::filesystem;

constexpr int ReferenceColumn = 0;
constexpr int AnalysesColumn = 5;
constexpr int NotesColumn = 9;

// A session of the class: created, then `analysed` measurements saved and analysed.
std::unique_ptr<TSessionRecord> Worked(const std::string& reference, int analysed) {
  auto record = CreatedRecord(reference);
  record->SamplePrepared = analysed > 0;
  for (int m = 1; m <= analysed; ++m) {
    record->PromptRecorded[m] = record->DecayRecorded[m] = record->AnalysisSaved[m] = true;
    record->AnaLifetime[m] = 4.8f;
    record->AnaChiSquared[m] = 1.0f;
  }
  return record;
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

class ClassViewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench_;
  TFRMSU* su_ = nullptr;
  TFRMCV* cv_ = nullptr;

  QString Cell(int row, int column) const { return cv_->SessionsTable->item(row, column)->text(); }

  // The references down the table.
  QStringList References() const {
    QStringList references;
    for (int row = 0; row < cv_->SessionsTable->rowCount(); ++row)
      references << Cell(row, ReferenceColumn);
    return references;
  }

  int RowOf(const QString& reference) const {
    return static_cast<int>(References().indexOf(reference));
  }

  QString Chosen() const {
    const int row = cv_->SessionsTable->currentRow();
    return row < 0 ? QString() : Cell(row, ReferenceColumn);
  }

  void ClickHeader(int column) {
    QHeaderView* header = cv_->SessionsTable->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
  }

  void Arrive(QWidget* screen) {
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QTRY_VERIFY(screen->isActiveWindow());
  }

  // Until the rescan under way has shown its rows.
  void WaitForRescan() { QTRY_VERIFY(!cv_->Rescans->Busy()); }

  void OpenClassView() {
    QTest::mouseClick(su_->ClassViewButton, Qt::LeftButton);
    Arrive(cv_);
    WaitForRescan();
  }

 private slots:
  void initTestCase() { UseFormFont(); }

  // The program in supervisor mode over a class of three: ANNA with two analyses, BEN with none
  // and CARL with one; a save of ANNA's in progress (its draft) and her lock beside them.
  void init() {
    bench_ = std::make_unique<ScreenBench>();
    WriteSessionFile(*Worked("ANNA", 2));
    WriteSessionFile(*Worked("BEN", 0));
    WriteSessionFile(*Worked("CARL", 1));
    WriteText("Sessions/ANNA.qlx.part-LAB07-4242-9f3a0c1e", std::string(100, 'x'));
    WriteText("Sessions/ANNA.qlx.lock", "LAB07 4242\n");
    bench_->CreateAllScreens(SupervisorSwitch);
    su_ = bench_->program->SessionCreation.get();
    cv_ = bench_->program->ClassView.get();
    bench_->RunStartup();
    Arrive(su_);
  }

  void cleanup() { bench_.reset(); }

  void theFormHasItsCaptionSizeColourAndLayout() {
    OpenClassView();
    QCOMPARE(cv_->windowTitle(), QStringLiteral("Qelti - Vostrelin Experiment - Class View"));
    QCOMPARE(cv_->size(), QSize(800, 600));
    QCOMPARE(cv_->minimumSize(), cv_->maximumSize());
    QCOMPARE(cv_->palette().color(QPalette::Window), QColor(Qt::cyan));
    QCOMPARE(LayoutProblems(*cv_, ClassViewLayout), QStringList());
    QCOMPARE(cv_->SessionsTable->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  // One row per whole session file: the draft and the lock are none.
  void eachSessionFileIsARow() {
    OpenClassView();
    QCOMPARE(References(), (QStringList{"ANNA", "BEN", "CARL"}));
    const int anna = RowOf(QStringLiteral("ANNA"));
    QCOMPARE(Cell(anna, 2), QStringLiteral("yes"));
    QCOMPARE(Cell(anna, AnalysesColumn), QStringLiteral("2"));
    // Nothing in the notebook: the results screen's notes say so.
    QVERIFY(Cell(anna, NotesColumn).startsWith(QStringLiteral("1: Prompt settings not recorded")));
    QCOMPARE(cv_->FolderLabel->text(), QStringLiteral("3 session files in Sessions"));
    QCOMPARE(QApplication::focusWidget(), cv_->SessionsTable);
  }

  void openedByKeyboardAndReturnKeepsWhatWasTyped() {
    su_->EditT1->setFocus();
    QTest::keyClicks(su_->EditT1, QStringLiteral("DORA"));
    su_->EditT3->setFocus();
    QTest::keyClicks(su_->EditT3, QStringLiteral("Dora Vance"));
    su_->MarkClassButton->setFocus();
    QTest::keyClick(su_->MarkClassButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), su_->ClassViewButton);
    QTest::keyClick(su_->ClassViewButton, Qt::Key_Return);
    Arrive(cv_);
    QCOMPARE(VisibleScreens(*bench_->program), QList<ScreenForm*>{cv_});

    QTest::mouseClick(cv_->ReturnButton, Qt::LeftButton);
    Arrive(su_);
    QCOMPARE(su_->EditT1->text(), QStringLiteral("DORA"));
    QCOMPARE(su_->EditT3->text(), QStringLiteral("Dora Vance"));
  }

  // A header click sorts by its column, a second backwards; the list box does it by keys.
  void sortedByEachColumnByMouseAndKeys() {
    OpenClassView();
    ClickHeader(AnalysesColumn);
    QCOMPARE(References(), (QStringList{"BEN", "CARL", "ANNA"}));
    QVERIFY(!cv_->DescendingBox->isChecked());
    ClickHeader(AnalysesColumn);
    QCOMPARE(References(), (QStringList{"ANNA", "CARL", "BEN"}));
    QVERIFY(cv_->DescendingBox->isChecked());

    cv_->SortBox->setFocus();
    QTest::keyClick(cv_->SortBox, Qt::Key_Home);  // the first column: the reference
    QCOMPARE(cv_->SortBox->currentText(), QStringLiteral("Reference"));
    QCOMPARE(References(), (QStringList{"CARL", "BEN", "ANNA"}));
    QTest::keyClick(cv_->SortBox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cv_->DescendingBox);
    QTest::keyClick(cv_->DescendingBox, Qt::Key_Space);
    QCOMPARE(References(), (QStringList{"ANNA", "BEN", "CARL"}));
  }

  // Enter on a row shows that student's results; nothing of the student's is written, and
  // Return comes back to the class view with the row still chosen.
  void aRowOpensTheStudentsResultsReadOnly() {
    const std::vector<char> before = FileBytes(SessionFilePath("CARL"));
    OpenClassView();
    cv_->SessionsTable->setCurrentCell(RowOf(QStringLiteral("CARL")), 0);
    QTest::keyClick(cv_->SessionsTable, Qt::Key_Return);
    TFRMRS* results = bench_->program->StudentResults.get();
    Arrive(results);
    QCOMPARE(results->ResultsTable->rowCount(), 1);               // CARL's one analysed measurement
    QTest::mouseClick(results->SaveTableButton, Qt::LeftButton);  // cancelled: nothing chosen

    QTest::mouseClick(results->ReturnButton, Qt::LeftButton);
    Arrive(cv_);
    WaitForRescan();
    QCOMPARE(Chosen(), QStringLiteral("CARL"));
    QCOMPARE(FileBytes(SessionFilePath("CARL")), before);
    QVERIFY(!fs::exists("Sessions/CARL.qlx.lock"));
    QVERIFY(!fs::exists("Sessions/CARL.notebook"));

    // A double click opens too; the program's own session is untouched by it.
    const QRect anna = cv_->SessionsTable->visualItemRect(
        cv_->SessionsTable->item(RowOf(QStringLiteral("ANNA")), ReferenceColumn));
    QTest::mouseClick(cv_->SessionsTable->viewport(), Qt::LeftButton, {}, anna.center());
    QTest::mouseDClick(cv_->SessionsTable->viewport(), Qt::LeftButton, {}, anna.center());
    Arrive(results);
    QCOMPARE(results->ResultsTable->rowCount(), 2);
    QCOMPARE(bench_->Session.SessionReference.Text(), std::string());
  }

  void aFileThatIsNoSessionIsARowThatCannotBeOpened() {
    WriteText("Sessions/BROKEN.qlx", "not a session");
    OpenClassView();
    cv_->SessionsTable->setCurrentCell(RowOf(QStringLiteral("BROKEN")), 0);
    QCOMPARE(Cell(RowOf(QStringLiteral("BROKEN")), NotesColumn),
             QStringLiteral("wrong size: 13 bytes, a session file has 663188"));
    QTest::mouseClick(cv_->OpenButton, Qt::LeftButton);
    QCOMPARE(bench_->recorder.infos,
             QStringList{"BROKEN.qlx cannot be opened: wrong size: 13 bytes, a session file has "
                         "663188"});
    QCOMPARE(VisibleScreens(*bench_->program), QList<ScreenForm*>{cv_});
  }

  // A student's own folder is read one level down; its session opens from there with the
  // notebook beside it, and nothing is written in that folder. The class folder's sessions
  // open from the class folder again after it.
  void aSessionInAStudentsFolderOpensItsResultsFromThere() {
    fs::create_directory("Sessions/dora");
    WriteSessionFile(*Worked("DORA", 1));
    fs::rename("Sessions/DORA.qlx", "Sessions/dora/DORA.qlx");
    WriteText("Sessions/dora/DORA.notebook",
              NotebookLine(CountedLine{NotebookEvent::PromptSaved, "DORA", 1, 30.0, 30.0}) +
                  NotebookLine(CountedLine{NotebookEvent::DecaySaved, "DORA", 1, 30.0, 30.0}) +
                  NotebookLine(AnalysisLine{1, 4.8, 0.02, "DORA"}));
    const auto studentsFiles = [] {
      std::map<std::string, std::string> files;
      for (const fs::directory_entry& entry : fs::directory_iterator("Sessions/dora"))
        files[entry.path().filename().string()] = FileText(entry.path());
      return files;
    };
    const std::map<std::string, std::string> before = studentsFiles();

    OpenClassView();
    QCOMPARE(References(), (QStringList{"ANNA", "BEN", "CARL", "DORA"}));
    QCOMPARE(Cell(RowOf(QStringLiteral("DORA")), AnalysesColumn), QStringLiteral("1"));
    QVERIFY(cv_->Watcher->directories().contains(QStringLiteral("Sessions/dora")));
    cv_->SessionsTable->setCurrentCell(RowOf(QStringLiteral("DORA")), 0);
    QTest::mouseClick(cv_->OpenButton, Qt::LeftButton);
    TFRMRS* results = bench_->program->StudentResults.get();
    Arrive(results);
    QCOMPARE(bench_->recorder.infos, QStringList());
    QCOMPARE(results->ResultsTable->rowCount(), 1);
    QCOMPARE(results->ResultsTable->item(0, 1)->text(), QStringLiteral("30.00"));  // the notebook's
    QCOMPARE(results->ResultsTable->item(0, 5)->text(), QStringLiteral("4.800 ± 0.020"));
    QCOMPARE(studentsFiles(), before);  // no lock, no draft, no notebook line

    QTest::mouseClick(results->ReturnButton, Qt::LeftButton);
    Arrive(cv_);
    WaitForRescan();
    QCOMPARE(Chosen(), QStringLiteral("DORA"));
    cv_->SessionsTable->setCurrentCell(RowOf(QStringLiteral("CARL")), 0);
    QTest::keyClick(cv_->SessionsTable, Qt::Key_Return);
    Arrive(results);
    QCOMPARE(bench_->recorder.infos, QStringList());
    QCOMPARE(results->ResultsTable->rowCount(), 1);
    QCOMPARE(results->ResultsTable->item(0, 1)->text(), QString());  // CARL has no notebook
    QCOMPARE(studentsFiles(), before);
    QVERIFY(!fs::exists("Sessions/CARL.qlx.lock"));
  }

  // The timed rescan finds a new session and keeps the order and the chosen row.
  void theRescanKeepsTheSortAndTheChosenRow() {
    OpenClassView();
    QCOMPARE(cv_->RescanTimer->interval(), TFRMCV::RescanInterval);
    QVERIFY(cv_->RescanTimer->isActive());
    ClickHeader(AnalysesColumn);
    ClickHeader(AnalysesColumn);  // most analyses first
    cv_->SessionsTable->setCurrentCell(RowOf(QStringLiteral("CARL")), 0);
    WriteSessionFile(*Worked("ABBY", 3));
    cv_->Rescan();  // what the timer calls
    WaitForRescan();
    QCOMPARE(References(), (QStringList{"ABBY", "ANNA", "CARL", "BEN"}));
    QCOMPARE(Chosen(), QStringLiteral("CARL"));

    QTest::mouseClick(cv_->ReturnButton, Qt::LeftButton);  // no following once left
    QVERIFY(!cv_->RescanTimer->isActive());
    QVERIFY(cv_->Watcher->files().isEmpty());
  }

  // A rescan that takes long (a slow share, a file slow to read) never holds the window: while it
  // is held inside its reading, the table answers the keys and sorts, and the rows it finds show
  // once it ends.
  void theWindowNeverWaitsForARescan() {
    OpenClassView();
    QCOMPARE(Chosen(), QStringLiteral("ANNA"));
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto held = std::make_shared<std::atomic<int>>(0);
    ClassViewCalls calls = FileSystemClassViewCalls();
    calls.ReadSessionParts = [released, held, read = calls.ReadSessionParts](
                                 const fs::path& path, TSessionRecord& record) {
      ++*held;
      released.wait_for(std::chrono::seconds(20));  // never for ever, should the test fail
      return read(path, record);
    };
    cv_->Rescans->UseCalls(calls);
    WriteSessionFile(*Worked("ABBY", 3));
    cv_->Rescan();  // returns at once
    QTRY_VERIFY(*held > 0);

    QVERIFY(cv_->Rescans->Busy());
    QTest::keyClick(cv_->SessionsTable, Qt::Key_Down);
    QCOMPARE(Chosen(), QStringLiteral("BEN"));
    ClickHeader(ReferenceColumn);  // the reference backwards
    QCOMPARE(References(), (QStringList{"CARL", "BEN", "ANNA"}));
    QVERIFY(cv_->Rescans->Busy());

    release.set_value();
    WaitForRescan();
    QCOMPARE(References(), (QStringList{"CARL", "BEN", "ANNA", "ABBY"}));
    QCOMPARE(Chosen(), QStringLiteral("BEN"));
  }

  // Through the real windows: another program's saves reach the view by the file system's
  // report alone, the timed rescan stopped, within two seconds on a local disk.
  void aSaveByAnotherProgramIsShownWithinTwoSeconds() {
    OpenClassView();
    cv_->RescanTimer->stop();
    LabSession other("Sessions");
    other.Session = *Worked("DORA", 1);
    QVERIFY(!other.SaveSession().RecordFailed);
    QTRY_COMPARE_WITH_TIMEOUT(RowOf(QStringLiteral("DORA")) >= 0, true, 2000);

    other.Session = *Worked("BEN", 2);
    QVERIFY(!other.SaveSession().RecordFailed);
    QTRY_COMPARE_WITH_TIMEOUT(Cell(RowOf(QStringLiteral("BEN")), AnalysesColumn),
                              QStringLiteral("2"), 2000);

    // A notebook line alone, with no save: the conversion rate of the last counting shows.
    WriteText("Sessions/BEN.notebook", "");
    QTRY_VERIFY_WITH_TIMEOUT(
        cv_->Watcher->files().contains(QStringLiteral("Sessions/BEN.notebook")), 2000);
    std::ofstream("Sessions/BEN.notebook", std::ios::app)
        << NotebookLine(CountedLine{NotebookEvent::PromptSaved, "BEN", 3, 25, 25, 0.031});
    QTRY_COMPARE_WITH_TIMEOUT(Cell(RowOf(QStringLiteral("BEN")), 7), QStringLiteral("0.031"), 2000);
    QVERIFY(!cv_->RescanTimer->isActive());
  }
};

QTEST_MAIN(ClassViewTest)
#include "tfrmcv_test.moc"
