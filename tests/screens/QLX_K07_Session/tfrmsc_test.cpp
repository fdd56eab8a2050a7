/*
 * Exercises the session control screen (TFRMSC) of the running program through simulated keys and
 * mouse clicks, and checks the controls it enables, the boxes it ticks, where focus lands, the
 * hint it shows, and what it writes to the session file. Each test function gets a fresh
 * ScreenBench from init and loses it in cleanup, so no form or file outlives a test. A test
 * usually writes a session file with WriteSession first, then shows the screen with
 * ShowSessionControl, logs in by typing reference and password, and compares the screen against
 * the StateA, StateA2, StateB or StateC name lists. Every dialog goes to the bench's recorder
 * instead: info boxes, log notes, questions, the yes/no answer to give and the exit code. The
 * session file has to be on disk before the reference is entered, because the screen looks it up
 * at that moment.
 */
#include <QApplication>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/program.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Session/tfrmsc_layout.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/session_file.h"
#include "session/session_record.h"
#include "support/created_session.h"
#include "support/enabled_names.h"
#include "support/file_contents.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/same_bytes.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace fs = std::filesystem;

namespace {

// The hint shown in Edit4 while Edit1 has focus; several tests compare against it, so it must
// match the form's text exactly, spaces included.
const QString Edit1Hint =
    QStringLiteral("HINT LINE ->   Input session name <Enter>.   <- HINT LINE");
// The one question the recorder should hold after Reset is pressed, whether it is answered yes or
// no.
const QString ResetQuestion = QStringLiteral("This will erase all data.\nAre you sure?");
// Relative to the bench's scratch working directory; WriteSession for reference "ABC" produces
// this file, because files are named after their reference inside Sessions.
const char* const SessionPath = "Sessions/ABC.qlx";

using Adjustment = std::function<void(TSessionRecord&)>;

// Writes a session file as session creation leaves it, changed by the adjustment; Session stays
// as at program start.
void WriteSession(const std::string& reference, const std::string& password,
                  const Adjustment& adjust = {}) {
  // The record starts as the supervisor's session creation would leave it, so a test file differs
  // from a real one only by what the adjustment changes.
  const std::unique_ptr<TSessionRecord> record = CreatedRecord(reference, password);
  // A default-constructed std::function is empty and calling it would throw
  // std::bad_function_call, so an empty adjustment means "write the record unchanged".
  if (adjust) adjust(*record);
  WriteSessionFile(*record);
}

// Return is the key that commits an entry on this form; other keys only edit the field, so every
// login step ends with it.
void TypeAndEnter(QLineEdit* edit, const QString& text) {
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// An empty name when nothing has focus, so a focus comparison fails with a readable value instead
// of dereferencing null.
QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QString() : focus->objectName();
}

// The controls a user could work with, by name, that are enabled (the hint line is left out:
// it is always enabled).
QStringList EnabledControls(const TFRMSC& sc) {
  // The expected lists in the tests name controls in this same order: Button12 comes last here,
  // which is why StateC appends it after Exit.
  return EnabledNames({sc.Edit1,     sc.Edit2,     sc.Edit3,    sc.CheckBox1, sc.CheckBox2,
                       sc.CheckBox3, sc.CheckBox4, sc.Button01, sc.Button02,  sc.ComboBox1,
                       sc.Button03,  sc.Button04,  sc.Button05, sc.Button06,  sc.Button07,
                       sc.Button08,  sc.Button09,  sc.Button10, sc.Button11,  sc.Button12});
}

// The check boxes are display only; their ticks mirror the progress flags of the picked
// measurement.
QStringList TickedBoxes(const TFRMSC& sc) {
  return TickedNames({sc.CheckBox1, sc.CheckBox2, sc.CheckBox3, sc.CheckBox4});
}

// Logged out: only the reference field and Exit can be used.
const QStringList StateA{"Edit1", "Button11"};
// Reference accepted: the password field replaces the reference field.
const QStringList StateA2{"Edit2", "Button11"};
// Logged in with no sample prepared yet: only "Go" of step 1 and Exit.
const QStringList StateB{"Button01", "Button11"};

// State C: "View" of step 1, the measurement box, the given step-2 buttons, "Export", "Reset"
// and "Exit", and "Results" once any measurement is analysed.
QStringList StateC(const QStringList& step2Buttons, bool anyAnalysed = false) {
  // For example StateC({"Button03", "Button05"}) gives Button02, ComboBox1, Button03, Button05,
  // Button09, Button10, Button11; with anyAnalysed true, Button12 is added at the end.
  return QStringList{"Button02", "ComboBox1"} + step2Buttons +
         QStringList{"Button09", "Button10", "Button11"} +
         (anyAnalysed ? QStringList{"Button12"} : QStringList());
}

// A label of the form, found by its name: the form keeps no pointer to its labels.
QLabel* LabelOf(const TFRMSC* sc, const char* name) {
  // findChild searches all descendants by objectName and yields nullptr if none matches; callers
  // dereference the result directly, so a renamed label crashes the test.
  return sc->findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

// Each test runs the real screens in a scratch working directory, from a zeroed Session and
// cleared flags, with every dialog answered by a recorder.
class SessionControlTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench_;

  // Shows session control as the start-up sequence does, without waiting for it.
  TFRMSC* ShowSessionControl() {
    // Mirrors the start-up order: every screen exists, the splash is visible, and then the manager
    // switches to session control.
    bench_->CreateAllScreens();
    bench_->program->Startup->show();
    bench_->program->Manager.ShowScreen(TScreen::SessionControl);
    // The form belongs to the program inside bench_, so the pointer is only valid until cleanup
    // resets the bench.
    return bench_->program->SessionControl.get();
  }

  // Logs in to a session written with the given adjustment.
  TFRMSC* LoggedInTo(const Adjustment& adjust) {
    // Reference "ABC" and password "secret" are the two values typed just below, so the login
    // always succeeds unless the adjustment prevents it.
    WriteSession("ABC", "secret", adjust);
    TFRMSC* sc = ShowSessionControl();
    TypeAndEnter(sc->Edit1, QStringLiteral("ABC"));
    TypeAndEnter(sc->Edit2, QStringLiteral("secret"));
    return sc;
  }

 private slots:
  void initTestCase() { UseFormFont(); }  // captions are measured in the program's font

  // init and cleanup run around every test function and around every data row, so each row starts
  // from a new bench.
  void init() { bench_ = std::make_unique<ScreenBench>(); }

  void cleanup() { bench_.reset(); }

  void layoutFitsTheWindow() {
    TFRMSC* sc = ShowSessionControl();
    // Each problem is a readable sentence; they are joined into the failure message so one run
    // reports all of them.
    const QStringList problems = LayoutProblems(*sc, SessionControlLayout);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // The headings stand inside the bevels of their steps.
    QVERIFY(sc->Bevel2->geometry().contains(LabelOf(sc, "Label5")->geometry()));
    QVERIFY(sc->Bevel3->geometry().contains(LabelOf(sc, "Label6")->geometry()));
  }

  void controlsHaveTheirCaptions() {
    TFRMSC* sc = ShowSessionControl();
    const struct {
      const QWidget* control;
      const char* caption;
    } captions[] = {
        {LabelOf(sc, "Label1"), "Session reference:"},
        {LabelOf(sc, "Label2"), "Password:"},
        {LabelOf(sc, "Label3"), "Student name:"},
        {LabelOf(sc, "Label4"), "Measurement number"},
        {LabelOf(sc, "Label5"), "Step 1 - Sample Preparation"},
        {LabelOf(sc, "Label6"), "Step 2 - Lifetime measurement and analysis (10 measurements)"},
        {sc->CheckBox1, "Sample preparation"},
        {sc->CheckBox2, "Prompt measurement"},
        {sc->CheckBox3, "Decay measurement"},
        {sc->CheckBox4, "Data analysis"},
        {sc->Button01, "Go"},
        {sc->Button02, "View"},
        {sc->Button03, "Go"},
        {sc->Button04, "View"},
        {sc->Button05, "Go"},
        {sc->Button06, "View"},
        {sc->Button07, "Go"},
        {sc->Button08, "View"},
        {sc->Button09, "Export"},
        {sc->Button10, "Reset"},
        {sc->Button11, "Exit"},
        {sc->Button12, "Results"},
    };
    // Labels, check boxes and buttons all have a "text" property, so one loop reads every caption
    // whatever the widget class.
    for (const auto& [control, caption] : captions)
      QCOMPARE(control->property("text").toString(), QString::fromLatin1(caption));

    // Step headings are blue, while an ordinary label keeps the form's own text colour.
    for (const QLabel* heading : {LabelOf(sc, "Label5"), LabelOf(sc, "Label6")})
      QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(LabelOf(sc, "Label1")->palette().color(QPalette::WindowText),
             sc->palette().color(QPalette::WindowText));
    QCOMPARE(sc->Edit2->echoMode(), QLineEdit::Password);
    QVERIFY(sc->Edit4->isReadOnly());
    QCOMPARE(sc->Edit4->alignment(), Qt::AlignCenter);
    QCOMPARE(sc->Edit4->palette().color(QPalette::Text), QColor(Qt::red));
    QVERIFY(!sc->ComboBox1->isEditable());
    // Ten measurements, shown as two-digit numbers "01" to "10"; the box cannot be typed into.
    QCOMPARE(sc->ComboBox1->count(), 10);
    QCOMPARE(sc->ComboBox1->itemText(0), QStringLiteral("01"));
    QCOMPARE(sc->ComboBox1->itemText(9), QStringLiteral("10"));
  }

  // Tab walks the controls in their order and each shows its hint; the hint line, the student
  // name and the check boxes are never reached by tabbing.
  void tabbingShowsEachHintInTabOrder() {
    TFRMSC* sc = ShowSessionControl();
    // Tab navigation and focus only work in the active window, so the test waits for activation
    // before the first key.
    QVERIFY(QTest::qWaitForWindowActive(sc));
    // Qt skips disabled widgets when tabbing; enabling every control lets the walk visit every tab
    // stop, while Edit1 and Button11 are already enabled at start.
    for (QWidget* control : std::initializer_list<QWidget*>{
             sc->Edit2, sc->Button01, sc->Button02, sc->ComboBox1, sc->Button03, sc->Button04,
             sc->Button05, sc->Button06, sc->Button07, sc->Button08, sc->Button12, sc->Button09,
             sc->Button10})
      control->setEnabled(true);
    const struct {
      const char* control;
      const char* hint;
    } walk[] = {
        {"Edit2", "Input your password <Enter>."},
        {"Button01", "Prepare a sample."},
        {"Button02", "View the prepared sample."},
        {"ComboBox1", "Select measurement number."},
        {"Button03", "Measure an instrumental profile."},
        {"Button04", "View the instrumental response."},
        {"Button05", "Measure a fluorescence decay."},
        {"Button06", "View the fluorescence decay."},
        {"Button07", "Analyse the measured data."},
        {"Button08", "View the data analysis."},
        {"Button12", "View the lifetimes and the activation energy."},
        {"Button09", "Export the session to a text file."},
        {"Button10", "Clear all data and start again."},
        {"Button11", "End session?"},
        {"Edit1", "HINT LINE ->   Input session name <Enter>.   <- HINT LINE"},
    };
    // The walk begins at Edit1 and ends back on it after Exit, so the 15 rows cover one full
    // cycle; note Button12 sits between Button08 and Button09 in tab order.
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
    for (const auto& [control, hint] : walk) {
      // The key goes to whichever widget has focus, which is what moves focus on each step.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(FocusName(), QString::fromLatin1(control));
      QCOMPARE(sc->Edit4->text(), QString::fromLatin1(hint));
    }
  }

  void firstShowingIsLoggedOut() {
    TFRMSC* sc = ShowSessionControl();
    QVERIFY(QTest::qWaitForWindowActive(sc));
    QCOMPARE(EnabledControls(*sc), StateA);
    QVERIFY(sc->Edit4->isEnabled());
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
    QCOMPARE(sc->Edit4->text(), Edit1Hint);
    QVERIFY(TickedBoxes(*sc).isEmpty());
    QCOMPARE(sc->ComboBox1->currentText(), QStringLiteral("01"));
    for (const QLineEdit* edit : {sc->Edit1, sc->Edit2, sc->Edit3}) QVERIFY(edit->text().isEmpty());
  }

  void aReferenceTypedInLowerCaseLogsIn() {
    WriteSession("ABC", "secret");
    TFRMSC* sc = ShowSessionControl();
    QVERIFY(QTest::qWaitForWindowActive(sc));
    // Start-up may leave notes; clearing them lets the final comparison see only the notes the
    // login itself produces.
    bench_->recorder.notes.clear();

    QTest::keyClicks(sc->Edit1, QStringLiteral("abc"));
    // Lower-case letters are turned into capitals as they are typed, not when Enter is pressed.
    QCOMPARE(sc->Edit1->text(), QStringLiteral("ABC"));
    QVERIFY(bench_->recorder.notes.isEmpty());  // keys other than Enter only edit the field
    QTest::keyClick(sc->Edit1, Qt::Key_Return);
    QCOMPARE(EnabledControls(*sc), StateA2);
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QCOMPARE(sc->Edit4->text(), QStringLiteral("Input your password <Enter>."));

    QTest::keyClicks(sc->Edit2, QStringLiteral("secret"));
    QVERIFY(!bench_->program->State.LoggedIn);
    QTest::keyClick(sc->Edit2, Qt::Key_Return);
    QVERIFY(bench_->program->State.LoggedIn);
    // The student name is read from the session file written by CreatedRecord, not typed by the
    // user.
    QCOMPARE(sc->Edit3->text(), QStringLiteral("A. Student"));
    QCOMPARE(EnabledControls(*sc), StateB);
    QCOMPARE(FocusName(), QStringLiteral("Button01"));
    QCOMPARE(sc->Edit4->text(), QStringLiteral("Prepare a sample."));
    QVERIFY(bench_->recorder.infos.isEmpty());
    // The notes must appear in exactly this order and with nothing between them.
    QCOMPARE(bench_->recorder.notes, (QStringList{"Session reference = ABC", "Password test passed",
                                                  "Student = A. Student"}));
  }

  // Each row types its characters one at a time into Edit1 and expects the field's text. Letters
  // that have a Latin-1 capital become that capital; ß, ÿ and µ have none, so they stay as typed.
  // The euro sign lies outside Latin-1 and is dropped, so "a€b" shows "AB".
  void referenceEntryKeepsLatin1_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters become capitals") << "abc xyz"
                                             << "ABC XYZ";
    QTest::newRow("accented letters too") << QString::fromUtf8("éàñ") << QString::fromUtf8("ÉÀÑ");
    QTest::newRow("no Latin-1 capital: as typed")
        << QString::fromUtf8("ßÿµ") << QString::fromUtf8("ßÿµ");
    QTest::newRow("outside Latin-1: refused") << QString::fromUtf8("a€b") << "AB";
    QTest::newRow("digits and signs") << "1-_. "
                                      << "1-_. ";
  }
  void referenceEntryKeepsLatin1() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TFRMSC* sc = ShowSessionControl();
    // The key code is unknown, so the character reaches the field only through the event's text,
    // exactly as a typed non-ASCII character would.
    for (const QChar character : typed)  // keyClicks takes ASCII only
      QTest::sendKeyEvent(QTest::Click, sc->Edit1, Qt::Key_unknown, QString(character),
                          Qt::NoModifier);
    QCOMPARE(sc->Edit1->text(), shown);
  }

  void invalidReferences_data() {
    QTest::addColumn<QString>("storedReference");  // of the one session file; null: none
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("typed");
    // Null storedReference: no session file at all.
    QTest::newRow("empty, no files") << QString() << QString() << "";
    // An empty but not null reference still writes a file, which ends up named ".qlx"; the empty
    // entry is refused all the same.
    QTest::newRow("empty, a file .qlx holding an empty reference") << ""
                                                                   << ".qlx"
                                                                   << "";
    QTest::newRow("no such file") << "ABC"
                                  << "ABC.qlx"
                                  << "XYZ";
    // The file name matches the typed reference, but the reference stored inside the file does
    // not.
    QTest::newRow("the file holds another reference") << "ABC"
                                                      << "XYZ.qlx"
                                                      << "XYZ";
  }
  void invalidReferences() {
    QFETCH(QString, storedReference);
    QFETCH(QString, fileName);
    QFETCH(QString, typed);
    // QString() is null while "" is only empty, which is how the first data row is told apart from
    // the second.
    if (!storedReference.isNull()) {
      WriteSession(storedReference.toStdString(), "");
      // WriteSession names the file after its reference; renaming it is what lets the file name
      // and the stored reference disagree.
      fs::rename(fs::path("Sessions") / (storedReference.toStdString() + ".qlx"),
                 fs::path("Sessions") / fileName.toStdString());
    }
    TFRMSC* sc = ShowSessionControl();
    QVERIFY(QTest::qWaitForWindowActive(sc));
    TypeAndEnter(sc->Edit1, typed);

    // Exactly one info box per refused entry.
    QCOMPARE(bench_->recorder.infos, QStringList{"Invalid session."});
    QVERIFY(bench_->recorder.notes.contains("Invalid session reference"));
    QCOMPARE(EnabledControls(*sc), StateA);
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
    // The refused text stays in the field so the user can correct it.
    QCOMPARE(sc->Edit1->text(), typed);
    QVERIFY(!bench_->program->State.LoggedIn);
  }

  // A session file whose stored reference differs from its name is refused; the reference it
  // left in memory must not then match when its own file does not exist.
  void aFailedLoadNeverMatchesAnEarlierLoad() {
    WriteSession("ABC", "secret");
    // Now only XYZ.qlx exists, and it holds reference ABC.
    fs::rename(SessionPath, "Sessions/XYZ.qlx");
    TFRMSC* sc = ShowSessionControl();
    TypeAndEnter(sc->Edit1, QStringLiteral("XYZ"));
    // keyClicks appends to what is already in the field, so the field is emptied before the second
    // entry.
    sc->Edit1->clear();
    TypeAndEnter(sc->Edit1, QStringLiteral("ABC"));
    // ABC is refused too, although it is the reference that was read out of XYZ.qlx by the first
    // attempt.
    QCOMPARE(bench_->recorder.infos, (QStringList{"Invalid session.", "Invalid session."}));
    QCOMPARE(EnabledControls(*sc), StateA);
  }

  void aWrongPasswordMayBeRetriedWithoutLimit() {
    WriteSession("ABC", "secret");
    TFRMSC* sc = ShowSessionControl();
    QVERIFY(QTest::qWaitForWindowActive(sc));
    TypeAndEnter(sc->Edit1, QStringLiteral("ABC"));
    TypeAndEnter(sc->Edit2, QStringLiteral("SECRET"));  // compared case-sensitively
    // Four more Enter presses with the same wrong text make five failures in all; no attempt limit
    // ends the login.
    for (int retry = 0; retry < 4; ++retry) QTest::keyClick(sc->Edit2, Qt::Key_Return);

    // QStringList(5, text) holds five identical entries, one info box per attempt.
    QCOMPARE(bench_->recorder.infos, QStringList(5, QStringLiteral("Invalid password.")));
    QCOMPARE(bench_->recorder.notes.count(QStringLiteral("Password test failed")), 5);
    QCOMPARE(sc->Edit2->text(), QStringLiteral("SECRET"));
    QCOMPARE(FocusName(), QStringLiteral("Edit2"));
    QCOMPARE(EnabledControls(*sc), StateA2);
    QVERIFY(!bench_->program->State.LoggedIn);

    // Cleared first because keyClicks would append to "SECRET".
    sc->Edit2->clear();
    TypeAndEnter(sc->Edit2, QStringLiteral("secret"));
    QVERIFY(bench_->program->State.LoggedIn);
    QCOMPARE(EnabledControls(*sc), StateB);
  }

  void anEmptyPasswordIsEnteredWithEnter() {
    WriteSession("ABC", "");
    TFRMSC* sc = ShowSessionControl();
    TypeAndEnter(sc->Edit1, QStringLiteral("ABC"));
    // Enter on the still-empty field submits an empty password, which matches the empty one stored
    // in the file.
    QTest::keyClick(sc->Edit2, Qt::Key_Return);
    QVERIFY(bench_->program->State.LoggedIn);
    QVERIFY(bench_->recorder.infos.isEmpty());
    QCOMPARE(EnabledControls(*sc), StateB);
  }

  // The record keeps 32 characters of each; what the supervisor typed beyond them is cut off
  // when the session is created, and so it is when the student types it.
  void overlongEntriesAreCutAsWhenTheSessionWasCreated() {
    const QString reference = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const QString password = QStringLiteral("a password of forty characters, exactly!");
    WriteSession(reference.toStdString(), password.toStdString());
    TFRMSC* sc = ShowSessionControl();
    TypeAndEnter(sc->Edit1, reference);
    // The field takes only 32 characters, so the 36-character reference shows as its first 32 and
    // the last four keystrokes are ignored.
    QCOMPARE(sc->Edit1->text(), reference.left(32));
    TypeAndEnter(sc->Edit2, password);
    QVERIFY(bench_->recorder.infos.isEmpty());
    QVERIFY(bench_->program->State.LoggedIn);
  }

  // m becomes the session's CurrentMeasurement, and the three progress flags are set for
  // measurement m only. The remaining columns are the expected enabled controls, ticked boxes and
  // focused control.
  void loggedInStates_data() {
    QTest::addColumn<bool>("samplePrepared");
    QTest::addColumn<int>("m");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("decay");
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("focus");
    // Without a prepared sample the measurement flags are ignored: state B, nothing ticked, focus
    // on "Go" of step 1.
    QTest::newRow("B: no sample, measurements saved")
        << false << 2 << true << true << false << StateB << QStringList() << "Button01";
    QTest::newRow("C: nothing measured")
        << true << 1 << false << false << false << StateC({"Button03", "Button05"})
        << QStringList{"CheckBox1"} << "Button02";
    QTest::newRow("C: measurement 3 with a prompt, no decay")
        << true << 3 << true << false << false << StateC({"Button04", "Button05"})
        << QStringList{"CheckBox1", "CheckBox2"} << "Button02";
    QTest::newRow("C: a decay, no prompt")
        << true << 5 << false << true << false << StateC({"Button03", "Button06"})
        << QStringList{"CheckBox1", "CheckBox3"} << "Button02";
    QTest::newRow("C: both measured, not analysed")
        << true << 7 << true << true << false << StateC({"Button04", "Button06", "Button07"})
        << QStringList{"CheckBox1", "CheckBox2", "CheckBox3"} << "Button02";
    // The "Results" button appears only once some measurement has been analysed.
    QTest::newRow("C: measurement 10 analysed")
        << true << 10 << true << true << true << StateC({"Button04", "Button06", "Button08"}, true)
        << QStringList{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"} << "Button02";
  }
  void loggedInStates() {
    QFETCH(bool, samplePrepared);
    QFETCH(int, m);
    QFETCH(bool, prompt);
    QFETCH(bool, decay);
    QFETCH(bool, analysis);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, ticked);
    QFETCH(QString, focus);
    TFRMSC* sc = LoggedInTo([&](TSessionRecord& record) {
      record.SamplePrepared = samplePrepared;
      record.CurrentMeasurement = m;
      // The flag arrays are indexed by measurement number, so m is used directly, with 10 as a
      // valid index.
      record.PromptRecorded[m] = prompt;
      record.DecayRecorded[m] = decay;
      record.AnalysisSaved[m] = analysis;
    });
    QVERIFY(QTest::qWaitForWindowActive(sc));
    QCOMPARE(EnabledControls(*sc), enabled);
    QCOMPARE(TickedBoxes(*sc), ticked);
    QCOMPARE(FocusName(), focus);
    QCOMPARE(sc->ComboBox1->currentText(),
             QStringLiteral("%1").arg(samplePrepared ? m : 1, 2, 10, QLatin1Char('0')));
  }

  // Each pick sets every row anew, whatever the previous measurement showed.
  void theMeasurementBoxShowsThePickedMeasurement() {
    TFRMSC* sc = LoggedInTo([](TSessionRecord& record) {
      record.SamplePrepared = true;
      // A chained assignment sets all three flags of measurement 1.
      record.PromptRecorded[1] = record.DecayRecorded[1] = record.AnalysisSaved[1] = true;
      record.PromptRecorded[3] = true;
      record.PromptRecorded[4] = record.DecayRecorded[4] = true;
    });
    const struct {
      QStringList enabled;
      QStringList ticked;
    } rows[] = {
        // Measurement 1 is analysed: "Results" stays offered whichever is picked.
        {StateC({"Button03", "Button05"}, true), {"CheckBox1"}},
        {StateC({"Button04", "Button05"}, true), {"CheckBox1", "CheckBox2"}},
        {StateC({"Button04", "Button06", "Button07"}, true),
         {"CheckBox1", "CheckBox2", "CheckBox3"}},
        {StateC({"Button03", "Button05"}, true), {"CheckBox1"}},
    };
    // Starting from "01", each Down picks the next measurement. The rows stand for 2 (nothing), 3
    // (prompt only), 4 (both measured) and 5 (nothing again).
    for (int m = 2; m <= 5; ++m) {
      QTest::keyClick(sc->ComboBox1, Qt::Key_Down);
      QCOMPARE(bench_->Session.CurrentMeasurement, m);
      // "0%1" only fits single-digit m, which the range 2 to 5 keeps to.
      QCOMPARE(sc->ComboBox1->currentText(), QStringLiteral("0%1").arg(m));
      QCOMPARE(EnabledControls(*sc), rows[m - 2].enabled);
      QCOMPARE(TickedBoxes(*sc), rows[m - 2].ticked);
    }
    // Home jumps back to measurement 1, whose flags are all set, so all four boxes are ticked
    // again.
    QTest::keyClick(sc->ComboBox1, Qt::Key_Home);
    QCOMPARE(bench_->Session.CurrentMeasurement, 1);
    QCOMPARE(TickedBoxes(*sc), (QStringList{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}));
  }

  // The measurement screen works on the picked measurement, and coming back shows it again.
  void thePickedMeasurementHoldsAcrossAVisit() {
    TFRMSC* sc = LoggedInTo([](TSessionRecord& record) {
      record.SamplePrepared = true;
      record.PromptRecorded[3] = true;
    });
    // Two Downs move from measurement 1 to 3, whose prompt only is recorded, so "Go" for the decay
    // (Button05) is offered.
    QTest::keyClick(sc->ComboBox1, Qt::Key_Down);
    QTest::keyClick(sc->ComboBox1, Qt::Key_Down);
    QTest::mouseClick(sc->Button05, Qt::LeftButton);
    QCOMPARE(VisibleScreens(*bench_->program),
             QList<ScreenForm*>{bench_->program->DecayMeasurement.get()});
    QCOMPARE(bench_->Session.CurrentMeasurement, 3);
    // One form, DecayMeasurement, serves both the prompt and the decay; Curve tells which one the
    // button chose.
    QCOMPARE(bench_->program->DecayMeasurement->Curve(), TCurve::Decay);

    // Coming back through the manager directly shows the screen again without any action on the
    // measurement screen.
    bench_->program->Manager.ShowScreen(TScreen::SessionControl);
    QCOMPARE(bench_->Session.CurrentMeasurement, 3);
    QCOMPARE(sc->ComboBox1->currentText(), QStringLiteral("03"));
    QCOMPARE(EnabledControls(*sc), StateC({"Button04", "Button05"}));
  }

  void buttonsLeadToTheirScreens_data() {
    QTest::addColumn<bool>("samplePrepared");
    QTest::addColumn<bool>("measured");  // prompt and decay of measurement 1
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<QString>("button");
    // The number ScreenNumber gives for the expected screen; it is turned back into a form below.
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("promptMode");  // -1: left alone
    QTest::newRow("Go: sample") << false << false << false << "Button01" << 4 << -1;
    QTest::newRow("View: sample") << true << false << false << "Button02" << 4 << -1;
    QTest::newRow("Go: prompt") << true << false << false << "Button03" << 5 << 1;
    QTest::newRow("View: prompt") << true << true << false << "Button04" << 5 << 1;
    QTest::newRow("Go: decay") << true << false << false << "Button05" << 5 << 0;
    QTest::newRow("View: decay") << true << true << false << "Button06" << 5 << 0;
    QTest::newRow("Go: analysis") << true << true << false << "Button07" << 7 << -1;
    QTest::newRow("View: analysis") << true << true << true << "Button08" << 7 << -1;
    QTest::newRow("Export") << true << false << false << "Button09" << 8 << -1;
    QTest::newRow("Results") << true << true << true << "Button12" << 9 << -1;
  }
  void buttonsLeadToTheirScreens() {
    QFETCH(bool, samplePrepared);
    QFETCH(bool, measured);
    QFETCH(bool, analysed);
    QFETCH(QString, button);
    QFETCH(int, screen);
    QFETCH(int, promptMode);
    TFRMSC* sc = LoggedInTo([&](TSessionRecord& record) {
      record.SamplePrepared = samplePrepared;
      record.PromptRecorded[1] = record.DecayRecorded[1] = measured;
      record.AnalysisSaved[1] = analysed;
    });
    auto* pressed = sc->findChild<QPushButton*>(button);
    QVERIFY(pressed->isEnabled());
    // The measurement screen last opened on the opposite of what the button must choose.
    const TCurve before = promptMode == 1 ? TCurve::Decay : TCurve::Prompt;
    // The measurement form first opens on the wrong curve, then session control is shown again, so
    // the click must set the curve itself for the test to pass.
    ArriveAtMeasurement(bench_->program->DecayMeasurement.get(), before);
    bench_->ArriveAt(TScreen::SessionControl, sc);
    QTest::mouseClick(pressed, Qt::LeftButton);

    // Prompt and decay buttons both lead to the DecayMeasurement form, so the screen number alone
    // cannot tell them apart; the curve check below does.
    ScreenForm* target = nullptr;
    if (screen == ScreenNumber(TScreen::SamplePreparation))
      target = bench_->program->SamplePreparation.get();
    if (screen == ScreenNumber(TScreen::DecayMeasurement))
      target = bench_->program->DecayMeasurement.get();
    if (screen == ScreenNumber(TScreen::DecayAnalysis))
      target = bench_->program->DecayAnalysis.get();
    if (screen == ScreenNumber(TScreen::Export)) target = bench_->program->Export.get();
    if (screen == ScreenNumber(TScreen::Results)) target = bench_->program->Results.get();
    QCOMPARE(VisibleScreens(*bench_->program), QList<ScreenForm*>{target});
    const TCurve chosen = promptMode == 1 ? TCurve::Prompt : TCurve::Decay;
    // For example, "Go: decay" has promptMode 0, so before is Prompt and chosen is Decay; the
    // Export row has -1, so the curve must still be the Prompt it was left on.
    QCOMPARE(bench_->program->DecayMeasurement->Curve(), promptMode == -1 ? before : chosen);
  }

  void exitAfterPickingMeasurement10LeavesTheFileAlone() {
    TFRMSC* sc = LoggedInTo([](TSessionRecord& record) { record.SamplePrepared = true; });
    const std::vector<char> saved = FileBytes(SessionPath);
    // End jumps to the last entry, measurement 10.
    QTest::keyClick(sc->ComboBox1, Qt::Key_End);
    QCOMPARE(bench_->Session.CurrentMeasurement, 10);
    QTest::mouseClick(sc->Button11, Qt::LeftButton);
    // The recorder keeps the exit code instead of ending the test process.
    QCOMPARE(bench_->recorder.exitCode, std::optional<int>(0));
    QCOMPARE(bench_->recorder.notes.last(), QStringLiteral("Program terminated"));
    QVERIFY(bench_->recorder.questions.isEmpty());
    // Picking a measurement changes only memory; the file's bytes stay identical after Exit.
    QVERIFY(FileBytes(SessionPath) == saved);
  }

  void resetAnsweredYesRewritesTheFileKeepingTheHeader() {
    TFRMSC* sc = LoggedInTo([](TSessionRecord& record) {
      record.SamplePrepared = true;
      record.CurrentMeasurement = 4;
      record.SampleConcentration = 2.5e-6f;
      record.PromptRecorded[4] = record.DecayRecorded[4] = record.AnalysisSaved[4] = true;
      record.DecayCounts[4][100] = 777;
      record.LampOn = true;
    });
    QVERIFY(QTest::qWaitForWindowActive(sc));
    const std::vector<char> before = FileBytes(SessionPath);
    // Makes the recorder answer yes to the reset question.
    bench_->recorder.confirmAnswer = true;
    QTest::mouseClick(sc->Button10, Qt::LeftButton);

    QCOMPARE(bench_->recorder.questions, QStringList{ResetQuestion});
    QVERIFY(bench_->recorder.infos.isEmpty());
    const std::vector<char> after = FileBytes(SessionPath);
    QCOMPARE(after.size(), SessionRecordSize);
    // The header, every byte before FirstProgressOffset, is written back unchanged, while the
    // progress after it is cleared.
    QVERIFY(std::equal(before.begin(), before.begin() + FirstProgressOffset, after.begin()));
    auto onDisk = std::make_unique<TSessionRecord>();
    // The raw bytes are copied straight into a record; the size check just above keeps the copy
    // within the file's data.
    std::memcpy(onDisk.get(), after.data(), SessionRecordSize);
    QVERIFY(!onDisk->SamplePrepared);
    QCOMPARE(onDisk->CurrentMeasurement, 1);
    QVERIFY(!onDisk->PromptRecorded[4] && !onDisk->DecayRecorded[4] && !onDisk->AnalysisSaved[4]);
    QCOMPARE(onDisk->DecayCounts[4][100], 0);
    QCOMPARE(onDisk->SampleConcentration, 0.0f);
    QVERIFY(!onDisk->LampOn);
    // The reset adds exactly one notebook line, and it records the reset event.
    const auto lines = NotebookLines("ABC");
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(lines[0][NotebookKey::Event].get<std::string>(),
             std::string(NotebookEvent::SessionReset));

    QCOMPARE(VisibleScreens(*bench_->program), QList<ScreenForm*>{sc});
    QCOMPARE(EnabledControls(*sc), StateB);
    QVERIFY(TickedBoxes(*sc).isEmpty());
    // Shown anew: the offscreen platform does not activate it again, but its focus is set.
    QCOMPARE(sc->focusWidget(), sc->Button01);
  }

  void resetAnsweredNoChangesNothing() {
    TFRMSC* sc = LoggedInTo([](TSessionRecord& record) {
      record.SamplePrepared = true;
      record.PromptRecorded[1] = true;
    });
    const std::vector<char> file = FileBytes(SessionPath);
    // A copy of the in-memory session taken before the click, for the byte comparison afterwards.
    auto memory = std::make_unique<TSessionRecord>(bench_->Session);
    const QStringList enabled = EnabledControls(*sc);
    QTest::mouseClick(sc->Button10, Qt::LeftButton);

    QCOMPARE(bench_->recorder.questions, QStringList{ResetQuestion});
    QVERIFY(FileBytes(SessionPath) == file);
    QVERIFY(SameBytes(*memory, bench_->Session));
    QCOMPARE(EnabledControls(*sc), enabled);
    QCOMPARE(TickedBoxes(*sc), (QStringList{"CheckBox1", "CheckBox2"}));
  }

  void resetThatCannotBeSavedStaysInMemory() {
    TFRMSC* sc = LoggedInTo([](TSessionRecord& record) { record.SamplePrepared = true; });
    const std::vector<char> file = FileBytes(SessionPath);
    // Removing every write permission makes saving the reset session file fail.
    fs::permissions(SessionPath,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    bench_->recorder.confirmAnswer = true;
    QTest::mouseClick(sc->Button10, Qt::LeftButton);

    QCOMPARE(bench_->recorder.infos, QStringList{"File creation failed."});
    QVERIFY(NotebookLines("ABC").empty());  // the notebook never claims what the file lacks
    QVERIFY(FileBytes(SessionPath) == file);
    // The reset is still applied in memory, so the screen falls back to state B.
    QVERIFY(!bench_->Session.SamplePrepared);
    QCOMPARE(EnabledControls(*sc), StateB);
  }

  void clickingTheHintLinePassesTheFocusOn_data() {
    QTest::addColumn<int>("loginSteps");  // 0: none, 1: reference, 2: both
    QTest::addColumn<bool>("samplePrepared");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("hint");
    QTest::newRow("A: the reference field") << 0 << false << "Edit1" << Edit1Hint;
    QTest::newRow("A2: the password field") << 1 << false << "Edit2"
                                            << "Input your password <Enter>.";
    QTest::newRow("B: the next tab stop") << 2 << false << "Button01"
                                          << "Prepare a sample.";
    QTest::newRow("C: the next enabled tab stop") << 2 << true << "Button02"
                                                  << "View the prepared sample.";
  }
  void clickingTheHintLinePassesTheFocusOn() {
    QFETCH(int, loginSteps);
    QFETCH(bool, samplePrepared);
    QFETCH(QString, focus);
    QFETCH(QString, hint);
    WriteSession("ABC", "secret",
                 [&](TSessionRecord& record) { record.SamplePrepared = samplePrepared; });
    TFRMSC* sc = ShowSessionControl();
    QVERIFY(QTest::qWaitForWindowActive(sc));
    if (loginSteps >= 1) TypeAndEnter(sc->Edit1, QStringLiteral("ABC"));
    if (loginSteps >= 2) TypeAndEnter(sc->Edit2, QStringLiteral("secret"));
    // Focus is moved to Exit first, so the focus seen after the click can only have come from
    // clicking the hint line.
    sc->Button11->setFocus();

    // Clicking the read-only hint line passes focus on; in row C "Go" of step 1 is disabled, so
    // focus goes to "View" instead.
    QTest::mouseClick(sc->Edit4, Qt::LeftButton);
    QCOMPARE(FocusName(), focus);
    QCOMPARE(sc->Edit4->text(), hint);
  }
};

// QTEST_MAIN creates the QApplication and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SessionControlTest)
#include "tfrmsc_test.moc"
