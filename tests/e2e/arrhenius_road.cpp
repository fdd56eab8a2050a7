/*
 * Walks one whole experiment through the real screens in two program starts. The first, with the
 * supervisor switch, creates the session and exits. The second logs in, prepares the sample,
 * counts a prompt and a decay at each temperature, analyses and saves each decay, and opens the
 * results. Each STEP stops the walk at the first failed step. The results screen's text is then
 * read back and checked against results recomputed from the saved notebook.
 */
#include "e2e/arrhenius_road.h"

#include <QRegularExpression>
#include <QtTest>

#include "e2e/analysis_steps.h"
#include "e2e/program_run.h"
#include "e2e/road_steps.h"
#include "model/results/notebook_reading.h"
#include "model/results/results_text.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/screen_bench.h"

namespace {

constexpr int PromptTicks = 200;  // some 200,000 counts
constexpr int DecayTicks = 300;   // some 340,000 counts at 1 % of the lamp's pulses

// On failure it returns before clicking Exit, and the caller's STEP sees the failed test.
void CreateTheSession() {
  auto run = StartProgram(QStringLiteral("S"));
  QCOMPARE(VisibleScreen(*run), run->SessionCreation.get());
  CreateRoadSession(*run->SessionCreation);
  if (QTest::currentTestFailed()) return;
  Click(run->SessionCreation->Button2);  // "Exit"
}

// Prompt and decay of each measurement, each decay analysed and saved.
void MeasureAndAnalyse(const Program& run) {
  TFRMSC& sc = *run.SessionControl;
  TFRMTC& tc = *run.DecayMeasurement;
  TFRMDA& da = *run.DecayAnalysis;
  int m = 0;
  for (const int temperature : ArrheniusTemperatures) {
    STEP(ChooseMeasurement(sc, ++m));
    // Button03 leads to the prompt's counting and Button05 to the decay's, both on the decay
    // measurement screen.
    Click(sc.Button03);
    STEP(SetUpPrompt(tc));
    STEP(Count(tc, PromptTicks));
    Click(tc.Button5);  // "Save and Return"
    STEP(Arrive(&sc));
    Click(sc.Button05);
    STEP(SetUpDecay(tc, temperature));  // ticks until the sample stands at the temperature
    STEP(Count(tc, DecayTicks));
    Click(tc.Button5);
    STEP(Arrive(&sc));

    Click(sc.Button07);
    // Only the first analysis types the ranges and calibration; later ones rely on the screen
    // keeping the last used.
    if (m == 1)
      STEP(TypeAnalysisSettings(da, RoadRanges, RoadTimeCalibration));
    else
      STEP(Arrive(&da));  // the settings used last stay
    // The lifetime found is not used here; the results are read later from the notebook.
    double lifetime = 0;
    STEP(AnalyseForLeastChiSquared(da, lifetime));
    Click(da.Button2);  // "Save and Return"
    STEP(Arrive(&sc));
  }
}

void ReadTheResultsScreen(const TSessionRecord& session, const TFRMRS& rs, ArrheniusRoadEnd& end) {
  // The results are computed afresh from the session and the notebook in the working folder,
  // independently of the screen, so the comparison below ties what is shown to the core.
  end.Results =
      ComputeResults(session, ReadNotebook(WorkingSessionFolder, session.SessionReference.Text()));
  end.Summary = rs.FitSummaryLabel->text();
  end.Table.clear();
  for (int row = 0; row < rs.ResultsTable->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < rs.ResultsTable->columnCount(); ++column) {
      const QTableWidgetItem* item = rs.ResultsTable->item(row, column);
      // A missing cell becomes an empty string, so every row keeps the table's column count.
      cells << (item != nullptr ? item->text() : QString());
    }
    end.Table << cells;
  }
  // The full-precision results are the ones the screen shows.
  QCOMPARE(end.Summary, QString::fromStdString(FitSummaryText(end.Results.Fit)));
}

}  // namespace

void WalkToTheActivationEnergy(ScreenBench& bench, std::uint32_t seed, ArrheniusRoadEnd& end) {
  // The seam returns the same seed at every call, so both program starts draw from the same
  // sequence.
  Seams().MillisecondTicks = [seed] { return seed; };
  STEP(CreateTheSession());
  // The first run must have exited with status 0 before the student's run starts.
  QCOMPARE(bench.recorder.exitCode, 0);

  auto run = StartProgram(QString());
  TFRMSC& sc = *run->SessionControl;
  STEP(LogIn(sc));
  Click(sc.Button01);
  STEP(PrepareSample(*run->SamplePreparation));
  STEP(Arrive(&sc));
  STEP(MeasureAndAnalyse(*run));

  QVERIFY(sc.Button12->isEnabled());
  Click(sc.Button12);  // "Results"
  STEP(Arrive(run->Results.get()));
  ReadTheResultsScreen(run->Lab.Session, *run->Results, end);
}

bool ReadShownActivationEnergy(const QString& summary, double& energy, double& sigma) {
  // Anchored at the start. Each \S+ takes one token, and a token that does not read as a number
  // makes the function return false.
  static const QRegularExpression shown(QStringLiteral("^Ea = (\\S+) ± (\\S+) kJ/mol"));
  const QRegularExpressionMatch match = shown.match(summary);
  if (!match.hasMatch()) return false;
  bool energyRead = false;
  bool sigmaRead = false;
  energy = match.captured(1).toDouble(&energyRead);
  sigma = match.captured(2).toDouble(&sigmaRead);
  return energyRead && sigmaRead;
}
