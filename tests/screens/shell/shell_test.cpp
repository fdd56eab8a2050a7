/*
 * Tests the shell that runs the program's screens: the startup form, whose timer ticks decide
 * supervisor mode and then show the first screen; the screen manager, which shows one screen at a
 * time, passes a moved window's place on and refreshes a screen as it arrives; window close being
 * refused in favour of ending the program with code 0; each screen's caption and fixed size; and
 * the shell's message boxes. Most tests build a Program with NewProgram and check the notes and
 * exit code a ShellRecorder collects. The dialog tests call RestoreRealSeams, then answer the real
 * box from a zero-delay timer, so the call under test returns only once the box is answered.
 */
#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/QLX_K07_ClassView/tfrmcv.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Splash/tfrmsp_layout.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_commit.h"
#include "session/session_folder.h"
#include "support/layout_check.h"
#include "support/screen_bench.h"
#include "support/shell_recorder.h"

namespace {

// A screen that counts its refreshes.
class CountingScreen : public ScreenForm {
 public:
  // The screen takes the manager it is given, so its look and what closing it ends come from that
  // manager, as eachManagerKeepsItsOwnLookAndTermination checks.
  explicit CountingScreen(ScreenManager& screens)
      : ScreenForm(QStringLiteral("counting"), screens, QSize(200, 100)) {}
  // Counting lets the tests tell a screen refreshed on being shown from one that is returned to
  // without a refresh.
  void Refresh() override { ++refreshes; }
  int refreshes = 0;
};

// A program in the scratch working folder, its screens created as the entry creates them.
std::unique_ptr<Program> NewProgram(const QString& firstArgument) {
  // The program works in the scratch WorkingSessionFolder, so the tests never touch a real session
  // folder.
  auto program = std::make_unique<Program>(WorkingSessionFolder);
  // The argument is what the startup reads at the mode tick; an empty QString stands for starting
  // with no argument.
  program->CreateScreens(firstArgument);
  return program;
}

// Calls Timer1Timer directly LastTick times (ticks 0 to LastTick - 1) instead of waiting on the
// timer, so the startup finishes at once and always the same way.
void RunStartup(const Program& program) {
  for (int tick = 0; tick < TFRMSP::LastTick; ++tick) program.Startup->Timer1Timer();
}

}  // namespace

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  // Only the exact text "S" turns supervisor mode on; a different case, a prefix or a suffix all
  // leave it off.
  void startupDecidesTheModeAtTick30_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("supervisor");
    QTest::newRow("no argument") << QString() << false;
    QTest::newRow("the switch") << QStringLiteral("S") << true;
    QTest::newRow("other case") << QStringLiteral("s") << false;
    QTest::newRow("prefixed") << QStringLiteral("-S") << false;
    QTest::newRow("suffixed") << QStringLiteral("SS") << false;
  }
  void startupDecidesTheModeAtTick30() {
    QFETCH(QString, argument);
    QFETCH(bool, supervisor);
    ShellRecorder recorder;
    const auto screens = NewProgram(argument);
    screens->Startup->show();
    QVERIFY(!screens->State.SupervisorMode && !screens->State.LoggedIn);
    QCOMPARE(screens->DecayMeasurement->Curve(), TCurve::Decay);
    // Starting from the opposite of the expected mode makes any change before the mode tick show
    // up as a mismatch; with "S", the mode starts false and must stay false until the tick.
    screens->State.SupervisorMode = !supervisor;  // only tick 30 may change it
    // Ticks 1 to ModeTick - 1 make ModeTick - 1 calls, so the single call after them is the
    // ModeTick-th.
    for (int tick = 1; tick < TFRMSP::ModeTick; ++tick) screens->Startup->Timer1Timer();
    QCOMPARE(screens->State.SupervisorMode, !supervisor);
    screens->Startup->Timer1Timer();
    QCOMPARE(screens->State.SupervisorMode, supervisor);
    // This loop makes LastTick - ModeTick more calls, LastTick in all, which finishes the startup.
    for (int tick = TFRMSP::ModeTick; tick < TFRMSP::LastTick; ++tick)
      screens->Startup->Timer1Timer();

    // The cast gives both arms of the conditional the common type ScreenForm*.
    ScreenForm* expected = supervisor ? static_cast<ScreenForm*>(screens->SessionCreation.get())
                                      : screens->SessionControl.get();
    QCOMPARE(VisibleScreens(*screens), QList<ScreenForm*>{expected});
  }

  void progressReaches100ExactlyWhenTheFirstScreenShows() {
    ShellRecorder recorder;
    const auto screens = NewProgram(QString());
    screens->Startup->show();
    QCOMPARE(screens->Startup->ProgressBar1->value(), 0);
    QVERIFY(screens->Startup->Timer1->isActive());
    // Before the last tick, the bar stands at twice the tick count, for example 20 after tick 10,
    // with the startup still shown and its timer running.
    for (int tick = 1; tick < TFRMSP::LastTick; ++tick) {
      screens->Startup->Timer1Timer();
      QCOMPARE(screens->Startup->ProgressBar1->value(), 2 * tick);
      QVERIFY(screens->Startup->isVisible());
      QVERIFY(screens->Startup->Timer1->isActive());
    }
    // The LastTick-th call jumps the bar to 100, shows session control alone, stops the timer and
    // records exactly one note.
    screens->Startup->Timer1Timer();
    QCOMPARE(screens->Startup->ProgressBar1->value(), 100);
    QCOMPARE(VisibleScreens(*screens), QList<ScreenForm*>{screens->SessionControl.get()});
    QVERIFY(!screens->Startup->Timer1->isActive());
    QCOMPARE(recorder.notes, QStringList{QStringLiteral("Session control activated")});
  }

  void startupLayoutFitsTheWindow() {
    UseFormFont();  // captions are measured in the program's font
    const auto screens = NewProgram(QString());
    screens->Startup->show();
    // LayoutProblems compares the shown startup form with StartupLayout; any problems found are
    // joined into the failure message.
    const QStringList problems = LayoutProblems(*screens->Startup, StartupLayout);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QCOMPARE(screens->Startup->Label3->palette().color(QPalette::WindowText), QColor(Qt::blue));
  }

  void showScreenIgnoresUnknownIdentifiers() {
    ShellRecorder recorder;
    const auto screens = NewProgram(QString());
    screens->Startup->show();
    RunStartup(*screens);
    const QPoint place = screens->SessionControl->pos();
    // None of these identifiers may move or hide the shown screen, and the note count staying at
    // the startup's one note shows none was taken as an activation.
    for (int id : {0, 1, 2, 13, -1}) {  // numbers a damaged value could hold
      screens->Manager.ShowScreen(static_cast<TScreen>(id));
      QCOMPARE(VisibleScreens(*screens), QList<ScreenForm*>{screens->SessionControl.get()});
      QCOMPARE(screens->SessionControl->pos(), place);
    }
    QCOMPARE(recorder.notes.size(), 1);
  }

  void aMovedWindowPassesItsPlaceToTheNextScreen() {
    ShellRecorder recorder;
    const auto screens = NewProgram(QString());
    screens->Startup->show();
    RunStartup(*screens);
    screens->Lab.ResetSession();  // the measurement screen needs a session's settings
    // Moving session control before switching checks that the next screen opens where the user
    // left the window, not where it was created.
    screens->SessionControl->move(37, 53);
    screens->Manager.ShowScreen(TScreen::DecayAnalysis);
    QCOMPARE(VisibleScreens(*screens), QList<ScreenForm*>{screens->DecayAnalysis.get()});
    QCOMPARE(screens->DecayAnalysis->pos(), QPoint(37, 53));
    QCOMPARE(screens->DecayAnalysis->size(), QSize(528, 516));  // each screen keeps its size
    screens->Manager.ShowScreen(TScreen::DecayMeasurement);
    QCOMPARE(screens->DecayMeasurement->pos(), QPoint(37, 53));
    QCOMPARE(screens->DecayMeasurement->size(), QSize(620, 597));
    QCOMPARE(recorder.notes.last(), QStringLiteral("Photon counter activated"));
  }

  // Nothing of the look or of the ending is kept program-wide: two managers side by side, one
  // in high contrast, give their screens their own appearance, and closing a screen of one
  // does only the work held for that one.
  static void eachManagerKeepsItsOwnLookAndTermination() {
    ShellRecorder recorder;
    // The default manager gets the aqua look, and the second gets the high contrast one handed to
    // its constructor.
    ScreenManager aqua;
    ScreenManager contrast(HighContrastAppearance());
    int aquaWork = 0;
    int contrastWork = 0;
    // Each BeforeTermination hangs its work on one manager's Termination; the two counters show
    // which manager's work ran.
    const BeforeTermination aquaEnding(aqua.Termination(), [&] { ++aquaWork; });
    const BeforeTermination contrastEnding(contrast.Termination(), [&] { ++contrastWork; });
    CountingScreen aquaScreen(aqua);
    CountingScreen contrastScreen(contrast);
    QCOMPARE(aquaScreen.palette().color(QPalette::Window), AquaAppearance().Form);
    QCOMPARE(contrastScreen.palette().color(QPalette::Window), HighContrastAppearance().Form);
    contrastScreen.show();
    // Closing the high contrast screen is refused, records exit code 0 and runs that manager's
    // work once, while the aqua counter stays at 0.
    QVERIFY(!contrastScreen.close());  // refused, and the program ends
    QCOMPARE(recorder.exitCode, std::optional<int>(0));
    QCOMPARE(contrastWork, 1);
    QCOMPARE(aquaWork, 0);
  }

  void exactlyTheShownScreenIsVisibleAndRefreshedOnce() {
    ShellRecorder recorder;
    ScreenManager manager;
    CountingScreen startup(manager);
    std::array<std::unique_ptr<CountingScreen>, 10> forms;
    // Value-initialising the table starts every slot empty before the ten screens fill the slots
    // from ScreenTable::First.
    ScreenTable table{};
    for (std::size_t form = 0; form < forms.size(); ++form) {
      forms[form] = std::make_unique<CountingScreen>(manager);
      table[ScreenTable::First + static_cast<int>(form)] = forms[form].get();
    }
    manager.Register(&startup, table);
    startup.show();
    // Each ShowScreen hides the startup and every other slot, shows only the requested screen and
    // refreshes it; each screen is shown once, so its count is 1.
    for (int id = ScreenTable::First; id <= ScreenTable::Last; ++id) {
      manager.ShowScreen(static_cast<TScreen>(id));
      QVERIFY(!startup.isVisible());
      for (int other = ScreenTable::First; other <= ScreenTable::Last; ++other)
        QCOMPARE(table[other]->isVisible(), other == id);
      QCOMPARE(static_cast<CountingScreen*>(table[id])->refreshes, 1);
    }
    // The startup is only hidden, never refreshed; RefreshScreen refreshes the screen shown last,
    // which raises the last slot's count to 2.
    QCOMPARE(startup.refreshes, 0);
    manager.RefreshScreen();
    QCOMPARE(static_cast<CountingScreen*>(table[ScreenTable::Last])->refreshes, 2);
    // One note is recorded per ShowScreen, in table order from ScreenTable::First.
    QCOMPARE(
        recorder.notes,
        (QStringList{"Session control activated", "Sample preparation activated",
                     "Photon counter activated", "Supervisor activated", "Decay analysis activated",
                     "Export activated", "Results activated", "Advanced analysis activated",
                     "Class view activated", "Student results activated"}));

    // Back to a screen left for a moment: shown alone, as it was left, not refreshed again.
    manager.ReturnToScreen(TScreen::SessionCreation);
    // ReturnToScreen shows the session creation slot alone and records its note, "Supervisor
    // activated", but leaves its refresh count at 1.
    for (int other = ScreenTable::First; other <= ScreenTable::Last; ++other)
      QCOMPARE(table[other]->isVisible(), other == ScreenNumber(TScreen::SessionCreation));
    QCOMPARE(static_cast<CountingScreen*>(table[ScreenNumber(TScreen::SessionCreation)])->refreshes,
             1);
    QCOMPARE(recorder.notes.last(), QStringLiteral("Supervisor activated"));
  }

  void closingAnyWindowEndsTheProgramWithExitCode0() {
    const auto screens = NewProgram(QString());
    // A fresh recorder for each form keeps only that form's close in notes and exitCode.
    for (ScreenForm* form : screens->InCreationOrder()) {
      ShellRecorder recorder;
      form->show();
      // The refused close leaves the form visible, sets exit code 0 and records a single "Program
      // terminated".
      QVERIFY(!form->close());  // the close is refused
      QVERIFY(form->isVisible());
      QCOMPARE(recorder.exitCode, std::optional<int>(0));
      QCOMPARE(recorder.notes, QStringList{QStringLiteral("Program terminated")});
      form->hide();
    }
  }

  void screensHaveTheirCaptionsAndFixedSizes() {
    const auto s = NewProgram(QString());
    const struct {
      ScreenForm* form;
      const char* caption;
      QSize size;
    } expected[] = {
        {s->Startup.get(),
         "Qelti Limited - Vostrelin Temperature Behaviour Experiment",
         {620, 600}},
        {s->SessionControl.get(), "Qelti - Vostrelin Experiment - Session Control", {620, 600}},
        {s->SamplePreparation.get(),
         "Qelti - Vostrelin Experiment - Sample Preparation",
         {620, 600}},
        {s->DecayMeasurement.get(), "Qelti - Lumidor - Decay Measurement", {620, 597}},
        {s->SessionCreation.get(),
         "Qelti - Vostrelin Experiment - Session File Creation",
         {620, 600}},
        {s->DecayAnalysis.get(), "Qelti - Lumidor - Decay Analysis", {528, 516}},
        {s->Export.get(), "Qelti - Vostrelin Experiment - Export", {620, 600}},
        {s->Results.get(), "Qelti - Vostrelin Experiment - Results", {620, 600}},
        {s->AdvancedAnalysis.get(), "Qelti - Vostrelin Experiment - Advanced Analysis", {620, 600}},
        {s->ClassView.get(), "Qelti - Vostrelin Experiment - Class View", {800, 600}},
        {s->StudentResults.get(), "Qelti - Vostrelin Experiment - Results", {620, 600}},
    };
    // Equal minimum and maximum sizes mean the user cannot resize the screen; the present size
    // must match them too.
    for (const auto& e : expected) {
      QCOMPARE(e.form->windowTitle(), QString::fromLatin1(e.caption));
      QCOMPARE(e.form->size(), e.size);
      QCOMPARE(e.form->minimumSize(), e.size);
      QCOMPARE(e.form->maximumSize(), e.size);
    }
  }

  // The real boxes: answer them the way a user would, from inside their own event loop.
  void confirmDialogIsTrueOnlyForYes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << int(Qt::Key_Y) << true;
    QTest::newRow("No") << int(Qt::Key_N) << false;
    QTest::newRow("dismissed") << int(Qt::Key_Escape) << false;
  }
  void confirmDialogIsTrueOnlyForYes() {
    QFETCH(int, key);
    QFETCH(bool, answer);
    // RestoreRealSeams is called so ConfirmDialog shows an actual QMessageBox for the timer to
    // find and answer.
    RestoreRealSeams();
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // A zero-delay single shot runs once the box's own modal loop is processing events, so
    // activeModalWidget is the box by then; a failing QVERIFY here only leaves the lambda.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      caption = box->windowTitle();
      icon = box->icon();
      // Escape dismisses the box without a button, and ConfirmDialog treats that like No.
      if (key == Qt::Key_Escape) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->button(key == Qt::Key_Y ? QMessageBox::Yes : QMessageBox::No)->click();
      }
    });
    QCOMPARE(ConfirmDialog(QStringLiteral("This will erase all data.\nAre you sure?")), answer);
    QCOMPARE(caption, QStringLiteral("Vostrelin"));
    QCOMPARE(icon, QMessageBox::Warning);
  }

  // When another program holds the session: the buttons the student has, by mouse or keys.
  void lockChoiceIsTheButtonPressed_data() {
    QTest::addColumn<bool>("mayTakeOver");
    QTest::addColumn<QString>("pressed");  // a button's text, or a key
    QTest::addColumn<LockChoice>("choice");
    QTest::newRow("read-only") << false << "Open Read-Only" << LockChoice::ReadOnly;
    QTest::newRow("take over") << true << "Take Over" << LockChoice::TakeOver;
    QTest::newRow("cancel") << true << "Cancel" << LockChoice::Cancel;
    QTest::newRow("Escape") << true << "Escape" << LockChoice::Cancel;
    // Enter without take-over gives Cancel, which shows Cancel is the box's default button.
    QTest::newRow("Enter: the default") << false << "Enter" << LockChoice::Cancel;
  }
  void lockChoiceIsTheButtonPressed() {
    QFETCH(bool, mayTakeOver);
    QFETCH(QString, pressed);
    QFETCH(LockChoice, choice);
    RestoreRealSeams();
    QStringList names;
    QString told;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      told = box->text();
      // Names are read through the accessibility interface with '&' removed, as a screen reader
      // would give them; the button whose text matches the pressed column is clicked.
      for (QAbstractButton* button : box->buttons()) {
        names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).remove('&');
        if (button->text().remove('&') == pressed) button->click();
      }
      // The rows named after keys match no button text, so the key is sent to the box instead.
      if (pressed == QStringLiteral("Escape")) QTest::keyClick(box, Qt::Key_Escape);
      if (pressed == QStringLiteral("Enter")) QTest::keyClick(box, Qt::Key_Return);
    });
    const QString text = QStringLiteral("Session ROAD is open on computer LAB-07 (user anna).");
    // Both sides are cast to int, so the choices are compared as numbers.
    QCOMPARE(int(LockChoiceDialog(text, mayTakeOver)), int(choice));
    QCOMPARE(told, text);
    names.sort();
    // Sorting makes the check independent of the box's button order; "Take Over" is offered only
    // when mayTakeOver is true.
    QCOMPARE(names, mayTakeOver ? QStringList({"Cancel", "Open Read-Only", "Take Over"})
                                : QStringList({"Cancel", "Open Read-Only"}));
  }

  void infoDialogIsAnInformationBoxWithOk() {
    RestoreRealSeams();
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->button(QMessageBox::Ok)->click();
    });
    // InfoDialog returns only after the timer clicks OK, and the captured caption, text and icon
    // are then compared.
    InfoDialog(QStringLiteral("File creation failed."));
    QCOMPARE(caption, QStringLiteral("Vostrelin"));
    QCOMPARE(text, QStringLiteral("File creation failed."));
    QCOMPARE(icon, QMessageBox::Information);
  }
  // A failed save is told in the one message box, which reaches a screen reader as an alert
  // carrying the message (and Qt sends the alert event as the box shows).
  void aFailedSaveReachesTheReaderAsAnAlert() {
    RestoreRealSeams();
    QAccessible::Role role = QAccessible::NoRole;
    QString told;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
      role = face->role();
      // A screen reader takes the box's message from the Value text of its accessible interface,
      // which is why Value is read here.
      told = face->text(QAccessible::Value);
      box->button(QMessageBox::Ok)->click();
    });
    // A commit whose record failed makes TellCommit return false after showing the one alert box.
    QVERIFY(!TellCommit(CommitOutcome{.RecordFailed = true}));
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(told, QStringLiteral("File creation failed."));
  }
};

// QTEST_MAIN supplies the application object and main function that run every private slot above.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
