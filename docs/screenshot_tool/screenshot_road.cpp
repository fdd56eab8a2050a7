#include "screenshot_road.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdint>
#include <memory>
#include <utility>

#include "app/program.h"
#include "harness/user_input.h"
#include "model/common/random.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/QLX_K07_ClassView/tfrmcv.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/appearance.h"
#include "session/session_folder.h"

namespace {

// The same pictures on every run.
constexpr std::uint32_t RoadSeed = 20261211;

const QString Reference = QStringLiteral("ABC");
const QString Password = QStringLiteral("secret");
const QString Student = QStringLiteral("A. Student");

// The LED at 360 nm, near the strongest absorption of system 1; its fluorescence is taken at
// 400 nm, its peak. The 100 ns TAC range gives channels of 2 x 0.01132 ns.
constexpr int ExcitationNm = 360;
constexpr int EmissionNm = 400;
const QString TimeCalibration = QStringLiteral("0.02264");

// Channel ranges on the analysis screen: the background well before the prompt, which starts
// near channel 1237 (the detector's 28 ns transit time), the decay from just before the rise
// to where the counts have died away.
const QString BackgroundLow = QStringLiteral("100");
const QString BackgroundHigh = QStringLiteral("1100");
const QString DecayLow = QStringLiteral("1230");
const QString DecayHigh = QStringLiteral("3500");

// The second measurement's decay is counted 20 degrees above the first (the session's lowest),
// so that the results screen has two temperatures to fit a line through.
constexpr int SecondDecayCelsius = 40;

class Road {
 public:
  Road(const Appearance& appearance, TakePicture take)
      : appearance_(appearance), take_(std::move(take)) {}

  QString Run() {
    const bool walked = CreateSession() && LogIn() && PrepareSample() && RecordPrompt() &&
                        RecordDecay() && ShowSessionControl() && Analyse() && Export() &&
                        MeasureSecondTemperature() && ShowResults() && ShowAdvancedAnalysis() &&
                        ShowClassView();
    return walked ? QString() : failure_;
  }

 private:
  // Notes the first thing that was not as a user would see it; false from then on.
  bool Expect(bool seen, const QString& what) {
    if (!seen && failure_.isEmpty()) failure_ = what;
    return failure_.isEmpty();
  }

  // Starts the program as its entry does and gives it its five seconds of start-up ticks.
  bool Start(const QString& firstArgument, bool pictureStartup) {
    program_.reset();
    SeedRandom(RoadSeed);
    program_ = std::make_unique<Program>(WorkingSessionFolder, appearance_);
    program_->CreateScreens(firstArgument);
    TFRMSP& startup = *program_->Startup;
    startup.Timer1->stop();  // the ticks are given below, none by the clock
    startup.show();
    if (!Expect(QTest::qWaitForWindowActive(&startup), QStringLiteral("start-up not shown")))
      return false;
    for (int tick = 1; tick <= TFRMSP::LastTick; ++tick) {
      startup.Timer1Timer();
      if (pictureStartup && tick == TFRMSP::ModeTick) take_(startup, QStringLiteral("startup"));
    }
    return true;
  }

  // The screen a click or the start-up has just shown, active as for a user. Only the
  // ticks given here move the measurement screen, never its clock.
  bool Arrive(ScreenForm& screen, const QString& what) {
    program_->DecayMeasurement->Timer1->stop();
    return Expect(screen.isVisible() && QTest::qWaitForWindowActive(&screen),
                  what + QStringLiteral(" not shown"));
  }

  // Presses a button and waits for the screen it leads to.
  bool Open(QPushButton* button, ScreenForm& screen, const QString& what) {
    Click(button);
    return Arrive(screen, what);
  }

  bool CreateSession() {
    if (!Start(QStringLiteral("S"), true)) return false;
    TFRMSU& su = *program_->SessionCreation;
    if (!Arrive(su, QStringLiteral("session file creation"))) return false;
    TypeAndEnter(su.EditT1, Reference.toLower());
    TypeAndEnter(su.EditT2, Password);
    TypeAndEnter(su.EditT3, Student);
    if (!Expect(SetTicked(su.CheckBox1, true), QStringLiteral("text record box not ticked")))
      return false;
    take_(su, QStringLiteral("session_creation"));
    Click(su.Button1);
    return Expect(QFile::exists(QStringLiteral("Sessions/%1.qlx").arg(Reference)),
                  QStringLiteral("no session file created"));
  }

  bool LogIn() {
    if (!Start(QString(), false)) return false;
    TFRMSC& sc = *program_->SessionControl;
    if (!Arrive(sc, QStringLiteral("session control"))) return false;
    QTest::keyClicks(sc.Edit1, Reference.toLower());
    QTest::keyClick(sc.Edit1, Qt::Key_Return);
    if (!Expect(sc.Edit2->hasFocus(), QStringLiteral("session reference refused"))) return false;
    QTest::keyClicks(sc.Edit2, Password);
    take_(sc, QStringLiteral("session_login"));
    QTest::keyClick(sc.Edit2, Qt::Key_Return);
    return Expect(sc.Edit3->text() == Student, QStringLiteral("password refused"));
  }

  // "Add" pressed the given times, the flow watched until it passes the amount, "Stop", "OK".
  static void Fill(TFRMMS& ms, QPushButton* add, int presses, const float& quantity, float amount,
                   QPushButton* stop, QPushButton* ok) {
    constexpr int Enough = 1000;  // half-second ticks; a flow that does not run stops here
    for (int press = 0; press < presses; ++press) Click(add);
    for (int tick = 0; quantity < amount && tick < Enough; ++tick) ms.Timer1Timer();
    Click(stop);
    Click(ok);
  }

  bool PrepareSample() {
    TFRMMS& ms = *program_->SamplePreparation;
    if (!Open(program_->SessionControl->Button01, ms, QStringLiteral("sample preparation")))
      return false;
    const TSamplePreparation& prep = ms.Preparation();
    Fill(ms, ms.Button1a, 7, prep.CurrentWeight, 95.0f, ms.Button1b, ms.Button1);
    Fill(ms, ms.Button2a, 4, prep.CurrentStockVolume, 4.6f, ms.Button2b, ms.Button2);
    Pick(ms.ComboBox3a, QStringLiteral("200 µl"));
    Fill(ms, ms.Button3a, 4, prep.CurrentDilutionVolume, 4.6f, ms.Button3b, ms.Button3);
    if (!Expect(ms.ButtonM4->isEnabled(), QStringLiteral("sample not prepared"))) return false;
    QTest::mouseClick(ms.PaintBox1, Qt::LeftButton, {}, QPoint(ExcitationNm - 200, 100));
    take_(ms, QStringLiteral("sample_preparation"));
    Click(ms.ButtonM4);
    return Arrive(*program_->SessionControl, QStringLiteral("session control after sample"));
  }

  static void Tick(TFRMTC& tc, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) tc.Timer1Timer();
  }

  static bool AtRest(const TFRMTC& tc) {
    const QColor rest = tc.Look().Lamps.Rest;
    return tc.Shape1->Colour() == rest && tc.Shape2->Colour() == rest &&
           tc.Shape3->Colour() == rest;
  }

  // Ticks until both monochromators and the temperature stand still; a movement typed in
  // starts with the next tick.
  bool Settle(TFRMTC& tc) {
    constexpr int Enough = 10000;  // far beyond the slowest movement of the road
    int ticks = 0;
    do {
      Tick(tc, 1);
    } while (!AtRest(tc) && ++ticks < Enough);
    return Expect(AtRest(tc), QStringLiteral("the instrument does not settle"));
  }

  // "Load Sample", then the LED on the excitation side, lamp and detector on, shutters open.
  bool SetUpSource(TFRMTC& tc) {
    Click(tc.Button1);
    Pick(tc.ComboBox4, QStringLiteral("LED-%1").arg(ExcitationNm));
    const bool ticked = SetTicked(tc.CheckBox4, true) && SetTicked(tc.CheckBox3, true) &&
                        SetTicked(tc.CheckBox1, true) && SetTicked(tc.CheckBox2, true) &&
                        SetTicked(tc.Rg3Button[2], true);  // 100 ns
    Pick(tc.ComboBox5, QStringLiteral("TAC-out"));
    TypeAndEnter(tc.Edit1, QString::number(ExcitationNm));
    return Expect(ticked, QStringLiteral("lamp, detector, shutters or TAC range not set"));
  }

  // The prompt of the current measurement; the picture only of the first.
  bool RecordPrompt(bool picture = true) {
    TFRMTC& tc = *program_->DecayMeasurement;
    if (!Open(program_->SessionControl->Button03, tc, QStringLiteral("prompt measurement")))
      return false;
    if (!SetUpSource(tc)) return false;
    Pick(tc.ComboBox2, QStringLiteral("ND 1.0"));  // the scatterer is bright
    TypeAndEnter(tc.Edit2, QString::number(ExcitationNm));
    if (!Settle(tc)) return false;
    Click(tc.Button2);
    Tick(tc, 50);
    Click(tc.Button2);
    Tick(tc, 1);
    if (picture) take_(tc, QStringLiteral("prompt_measurement"));
    Click(tc.Button5);
    return Arrive(*program_->SessionControl, QStringLiteral("session control after prompt"));
  }

  bool RecordDecay() {
    TFRMTC& tc = *program_->DecayMeasurement;
    if (!Open(program_->SessionControl->Button05, tc, QStringLiteral("decay measurement")))
      return false;
    if (!SetUpSource(tc)) return false;
    Pick(tc.ComboBox2, QStringLiteral("None"));
    if (!Expect(SetTicked(tc.Rg1Button[4], true) && SetTicked(tc.Rg2Button[3], true),
                QStringLiteral("bandpasses not set")))  // 8 nm and 4 nm
      return false;
    TypeAndEnter(tc.Edit2, QString::number(EmissionNm));
    if (!Settle(tc)) return false;
    Click(tc.Button2);
    Tick(tc, 40);
    QTest::mouseClick(tc.PaintBox1, Qt::LeftButton, {}, QPoint(160, 100));  // cursor on the peak
    Tick(tc, 1);
    take_(tc, QStringLiteral("decay_measurement"));
    Tick(tc, 260);
    Click(tc.Button2);
    Click(tc.Button5);
    return Arrive(*program_->SessionControl, QStringLiteral("session control after decay"));
  }

  bool ShowSessionControl() {
    TFRMSC& sc = *program_->SessionControl;
    if (!Expect(sc.Button07->isEnabled(), QStringLiteral("analysis not offered"))) return false;
    sc.Button07->setFocus();
    take_(sc, QStringLiteral("session_control"));
    return true;
  }

  bool Analyse() {
    TFRMDA& da = *program_->DecayAnalysis;
    if (!Open(program_->SessionControl->Button07, da, QStringLiteral("decay analysis")))
      return false;
    // The decay range first: the background range then finds room before it.
    TypeAndEnter(da.Edit5, DecayHigh);
    TypeAndEnter(da.Edit4, DecayLow);
    TypeAndEnter(da.Edit2, BackgroundHigh);
    TypeAndEnter(da.Edit1, BackgroundLow);
    TypeAndEnter(da.Edit3, TimeCalibration);
    Click(da.Button4);  // Auto
    if (!FindBestLifetime(da)) return false;
    take_(da, QStringLiteral("decay_analysis"));
    Click(da.Button2);
    return Arrive(*program_->SessionControl, QStringLiteral("session control after analysis"));
  }

  // Analyses with estimates in steps of 0.01 ns around the automatic one, as a student does
  // by hand, and ends with the one of the lowest chi-squared.
  bool FindBestLifetime(TFRMDA& da) {
    const double automatic = da.Analysis().LifetimeEstimate;
    double best = automatic;
    double lowest = -1;
    for (int step = -30; step <= 30; ++step) {
      const double estimate = automatic + step * 0.01;
      TypeAndEnter(da.Edit6, QString::number(estimate, 'f', 2));
      Click(da.Button3);  // Analyse
      if (!Expect(da.Button2->isEnabled(), QStringLiteral("analysis failed"))) return false;
      if (lowest < 0 || da.Analysis().ChiSquared < lowest) {
        lowest = da.Analysis().ChiSquared;
        best = estimate;
      }
    }
    TypeAndEnter(da.Edit6, QString::number(best, 'f', 2));
    Click(da.Button3);
    return true;
  }

  // Measurement 2: prompt, decay at the second temperature and its analysis with the ranges
  // kept from the first, without pictures.
  bool MeasureSecondTemperature() {
    TFRMSC& sc = *program_->SessionControl;
    Click(program_->Export->Button2);  // Return
    if (!Arrive(sc, QStringLiteral("session control after export"))) return false;
    Pick(sc.ComboBox1, QStringLiteral("02"));
    if (!RecordPrompt(false)) return false;
    TFRMTC& tc = *program_->DecayMeasurement;
    if (!Open(sc.Button05, tc, QStringLiteral("second decay measurement"))) return false;
    if (!SetUpSource(tc)) return false;
    Pick(tc.ComboBox2, QStringLiteral("None"));
    if (!Expect(SetTicked(tc.Rg1Button[4], true) && SetTicked(tc.Rg2Button[3], true),
                QStringLiteral("bandpasses not set")))
      return false;
    TypeAndEnter(tc.Edit2, QString::number(EmissionNm));
    TypeAndEnter(tc.Edit5, QString::number(SecondDecayCelsius));
    if (!Settle(tc)) return false;
    Click(tc.Button2);
    Tick(tc, 300);
    Click(tc.Button2);
    if (!Open(tc.Button5, sc, QStringLiteral("session control after the second decay")))
      return false;

    TFRMDA& da = *program_->DecayAnalysis;
    if (!Open(sc.Button07, da, QStringLiteral("second decay analysis"))) return false;
    Click(da.Button4);  // Auto
    if (!FindBestLifetime(da)) return false;
    Click(da.Button2);
    return Arrive(sc, QStringLiteral("session control after the second analysis"));
  }

  bool ShowResults() {
    TFRMRS& rs = *program_->Results;
    if (!Open(program_->SessionControl->Button12, rs, QStringLiteral("results"))) return false;
    if (!Expect(rs.FitSummaryLabel->text().startsWith(QStringLiteral("Ea = ")),
                QStringLiteral("no activation energy on the results screen")))
      return false;
    take_(rs, QStringLiteral("results"));
    return true;
  }

  bool ShowAdvancedAnalysis() {
    TFRMAA& aa = *program_->AdvancedAnalysis;
    if (!Open(program_->Results->AdvancedButton, aa, QStringLiteral("advanced analysis")))
      return false;
    if (!Expect(aa.GlobalFitLabel->text().startsWith(QStringLiteral("Ea = ")),
                QStringLiteral("no global fit on the advanced analysis screen")))
      return false;
    take_(aa, QStringLiteral("advanced_analysis"));
    return true;
  }

  // The supervisor's view of the folder: the worked session beside a second one just created.
  // Every file is dated at one fixed time, so that the last activity reads the same every run.
  bool ShowClassView() {
    if (!Start(QStringLiteral("S"), false)) return false;
    TFRMSU& su = *program_->SessionCreation;
    if (!Arrive(su, QStringLiteral("session file creation for the class view"))) return false;
    TypeAndEnter(su.EditT1, QStringLiteral("DEF"));
    TypeAndEnter(su.EditT2, Password);
    TypeAndEnter(su.EditT3, QStringLiteral("B. Student"));
    Click(su.Button1);
    const QDateTime fixed(QDate(2026, 12, 12), QTime(14, 30), Qt::UTC);
    const QDir sessions(QString::fromLatin1(WorkingSessionFolder));
    for (const QString& name : sessions.entryList(QDir::Files)) {
      QFile file(sessions.filePath(name));
      if (file.open(QIODevice::ReadWrite))
        file.setFileTime(fixed, QFileDevice::FileModificationTime);
    }
    TFRMCV& cv = *program_->ClassView;
    if (!Open(su.ClassViewButton, cv, QStringLiteral("class view"))) return false;
    // The folder is read off the window's thread: the rows come once it is read.
    if (!Expect(QTest::qWaitFor([&cv] { return !cv.Rescans->Busy(); }),
                QStringLiteral("the class view's folder not read")) ||
        !Expect(cv.SessionsTable->rowCount() == 2,
                QStringLiteral("not two rows in the class view")))
      return false;
    take_(cv, QStringLiteral("class_view"));
    return true;
  }

  bool Export() {
    TFRMEX& ex = *program_->Export;
    if (!Open(program_->SessionControl->Button09, ex, QStringLiteral("export"))) return false;
    Click(ex.ButtonA);  // Select all
    take_(ex, QStringLiteral("export"));
    Click(ex.Button1);
    return Expect(QFile::exists(QStringLiteral("export.txt")), QStringLiteral("no report"));
  }

  const Appearance& appearance_;
  TakePicture take_;
  std::unique_ptr<Program> program_;
  QString failure_;
};

}  // namespace

QString RunScreenshotRoad(const Appearance& appearance, const TakePicture& take) {
  return Road(appearance, take).Run();
}
