// What a screen reader meets on every screen: each screen a window carrying its caption, each
// visible control the student works with a name, each message box its text.
#include <QAccessible>
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>
#include <memory>
#include <span>

#include "app/program.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa_names.h"
#include "screens/QLX_K07_ClassView/tfrmcv.h"
#include "screens/QLX_K07_ClassView/tfrmcv_names.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_Export/tfrmex_names.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_MakeSample/tfrmms_names.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Results/tfrmrs_names.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Session/tfrmsc_names.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Splash/tfrmsp_names.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_K07_Supervisor/tfrmsu_names.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC/tfrmtc_names.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda_names.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/form_font.h"
#include "support/screen_bench.h"

namespace {

// The roles of controls a student works; each needs a name a screen reader can say.
bool Interactive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::PageTab:
      return true;
    default:
      return false;
  }
}

// What a screen reader says as the control's name. On Linux the toolkit names a drop-down list
// by its current entry, so the reader takes the name from the label that labels it.
QString SpokenName(QAccessibleInterface* control) {
  if (control->role() == QAccessible::ComboBox) {
    const auto labels = control->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name).trimmed();
  }
  return control->text(QAccessible::Name).trimmed();
}

QString Identify(QAccessibleInterface* control) {
  const QObject* object = control->object();
  const QString name =
      object != nullptr && !object->objectName().isEmpty()
          ? object->objectName()
          : QString::fromLatin1(object != nullptr ? object->metaObject()->className() : "an item");
  return QStringLiteral("%1 (role %2)").arg(name).arg(static_cast<int>(control->role()));
}

// Walks the tree below the node child by child; every visible interactive control without a
// name is a problem. What is hidden is not met, nor anything inside it.
void CollectUnnamed(QAccessibleInterface* node, QStringList& problems) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (child == nullptr || child->state().invisible) continue;
    if (Interactive(child->role()) && SpokenName(child).isEmpty())
      problems << Identify(child) + QStringLiteral(" has no name");
    CollectUnnamed(child, problems);
  }
}

// The problems a screen reader meets on the shown window: a window that is no window or not
// named by its caption, and the unnamed controls in it.
QStringList ReaderProblems(QWidget* window) {
  QAccessibleInterface* form = QAccessible::queryAccessibleInterface(window);
  if (form == nullptr) return {QStringLiteral("no accessible interface")};
  QStringList problems;
  if (form->role() != QAccessible::Window)
    problems << QStringLiteral("role %1, not a window").arg(static_cast<int>(form->role()));
  if (form->text(QAccessible::Name) != window->windowTitle())
    problems
        << QStringLiteral("named \"%1\", not by its caption").arg(form->text(QAccessible::Name));
  CollectUnnamed(form, problems);
  return problems;
}

// A state of the program a user reaches, with the screen it shows.
struct Visit {
  const char* Name;
  ScreenForm* (*Reach)(ScreenBench& bench);
};

// A session whose sample is prepared and whose measurement 1 holds a prompt.
void PreparedSession(ScreenBench& bench) {
  FillPreparedSession(bench.Session);
  bench.Session.PromptRecorded[1] = true;
  bench.CreateAllScreens();
}

template <typename Screen>
ScreenForm* Arrive(ScreenBench& bench, TScreen id, const std::unique_ptr<Screen>& screen) {
  bench.ArriveAt(id, screen.get());
  return screen.get();
}

// Logged in to the prepared session (the start-up clears the flag as the screens are created).
TFRMSC* LoggedIn(ScreenBench& bench) {
  PreparedSession(bench);
  bench.program->State.LoggedIn = true;
  Arrive(bench, TScreen::SessionControl, bench.program->SessionControl);
  return bench.program->SessionControl.get();
}

const Visit Visits[] = {
    {"start-up",
     [](ScreenBench& bench) -> ScreenForm* {
       bench.CreateAllScreens();
       bench.program->Startup->show();
       return bench.program->Startup.get();
     }},
    {"session control, logged out",
     [](ScreenBench& bench) -> ScreenForm* {
       bench.CreateAllScreens();
       bench.RunStartup();
       return bench.program->SessionControl.get();
     }},
    {"session control, logged in",
     [](ScreenBench& bench) -> ScreenForm* { return LoggedIn(bench); }},
    {"session file creation",
     [](ScreenBench& bench) -> ScreenForm* {
       bench.CreateAllScreens(SupervisorSwitch);
       bench.RunStartup();
       return bench.program->SessionCreation.get();
     }},
    {"sample preparation",
     [](ScreenBench& bench) {
       PreparedSession(bench);
       return Arrive(bench, TScreen::SamplePreparation, bench.program->SamplePreparation);
     }},
    {"decay measurement",
     [](ScreenBench& bench) -> ScreenForm* {
       PreparedSession(bench);
       ArriveAtMeasurement(bench.program->DecayMeasurement.get(), TCurve::Decay);
       return bench.program->DecayMeasurement.get();
     }},
    {"decay analysis",
     [](ScreenBench& bench) {
       PreparedSession(bench);
       return Arrive(bench, TScreen::DecayAnalysis, bench.program->DecayAnalysis);
     }},
    {"export",
     [](ScreenBench& bench) {
       PreparedSession(bench);
       return Arrive(bench, TScreen::Export, bench.program->Export);
     }},
    {"results",
     [](ScreenBench& bench) {
       PreparedSession(bench);
       return Arrive(bench, TScreen::Results, bench.program->Results);
     }},
    {"advanced analysis",
     [](ScreenBench& bench) {
       PreparedSession(bench);
       return Arrive(bench, TScreen::AdvancedAnalysis, bench.program->AdvancedAnalysis);
     }},
    {"class view",
     [](ScreenBench& bench) {
       PreparedSession(bench);
       return Arrive(bench, TScreen::ClassView, bench.program->ClassView);
     }},
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench_;

 private slots:
  void initTestCase() { UseFormFont(); }
  void init() { bench_ = std::make_unique<ScreenBench>(); }
  void cleanup() { bench_.reset(); }

  // A row of a names table that names no control would leave that control silent unseen.
  void everyRowOfTheNamesTablesNamesAControl() {
    bench_->CreateAllScreens();
    const Program& p = *bench_->program;
    const std::pair<const QWidget*, std::span<const AccessibleText>> tables[] = {
        {p.Startup.get(), StartupNames},
        {p.SessionCreation.get(), SessionCreationNames},
        {p.SessionControl.get(), SessionControlNames},
        {p.SamplePreparation.get(), SampleNames},
        {p.Export.get(), ExportNames},
        {p.DecayMeasurement.get(), MeasurementNames},
        {p.DecayAnalysis.get(), DecayAnalysisNames},
        {p.Results.get(), ResultsNames},
        {p.AdvancedAnalysis.get(), AdvancedAnalysisNames},

        {p.ClassView.get(), ClassViewNames},
        {p.StudentResults.get(), ResultsNames}};
    for (const auto& [screen, table] : tables) {
      const QStringList missing = MissingControls(*screen, table);
      QVERIFY2(missing.isEmpty(), qPrintable(screen->windowTitle() + QStringLiteral(" lacks ") +
                                             missing.join(QStringLiteral(", "))));
    }
  }

  void everyScreenReadsAsANamedWindowOfNamedControls_data() {
    QTest::addColumn<int>("visit");
    for (int i = 0; i < static_cast<int>(std::size(Visits)); ++i)
      QTest::newRow(Visits[i].Name) << i;
  }

  void everyScreenReadsAsANamedWindowOfNamedControls() {
    QFETCH(int, visit);
    ScreenForm* screen = Visits[visit].Reach(*bench_);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    const QStringList problems = ReaderProblems(screen);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }

  // The disabled boxes that show what is done are passed by Tab; the step's buttons tell it.
  void theStepButtonsTellWhetherTheStepIsDone() {
    TFRMSC* sc = LoggedIn(*bench_);
    QCOMPARE(sc->Button02->accessibleDescription(), QStringLiteral("Sample preparation done."));
    QCOMPARE(sc->Button04->accessibleDescription(),
             QStringLiteral("Measurement 1: prompt measurement done."));
    QCOMPARE(sc->Button05->accessibleDescription(),
             QStringLiteral("Measurement 1: decay measurement not done yet."));
    QCOMPARE(sc->Button07->accessibleDescription(),
             QStringLiteral("Measurement 1: data analysis not done yet."));

    // Another measurement picked from the keyboard: the buttons tell its steps.
    sc->ComboBox1->setFocus();
    QTest::keyClick(sc->ComboBox1, Qt::Key_Down);
    QCOMPARE(sc->Button03->accessibleDescription(),
             QStringLiteral("Measurement 2: prompt measurement not done yet."));
    QCOMPARE(sc->Button03->accessibleDescription(), sc->Button04->accessibleDescription());
  }

  void theMessageBoxesSayTheirCaptionAndText() {
    for (const auto& box :
         {NewInfoBox(QStringLiteral("Invalid session.")),
          NewConfirmBox(QStringLiteral("This will erase all data.\nAre you sure?"))}) {
      box->show();
      QVERIFY(QTest::qWaitForWindowExposed(box.get()));
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box.get());
      QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Vostrelin"));
      QCOMPARE(reader->text(QAccessible::Description), box->text());
      QStringList problems;
      CollectUnnamed(reader, problems);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
  }

  // Where the desktop offers no file dialog of its own, the toolkit's is shown.
  void theSaveDialogIsNamedAndSoAreItsControls() {
    const auto dialog = NewSaveDialog(
        {QStringLiteral("txt"), QStringLiteral("export"), QStringLiteral("Text file (*.txt)")});
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(dialog.get());
    QVERIFY(!reader->text(QAccessible::Name).isEmpty());
    QStringList problems;
    CollectUnnamed(reader, problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
