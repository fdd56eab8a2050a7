// The notebook fuzz target: arbitrary bytes are written as the notebook of a session whose
// measurements are recorded and analysed, and the results screen is built from it (the table,
// the Arrhenius plot and fit, the fit's summary) as is the saved results table. A damaged,
// edited or foreign notebook must neither crash the results nor stop them from showing, and
// what they show must be numbers a student can use: never "nan" or "inf".

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/program.h"
#include "model/notebook/notebook_file.h"
#include "model/results/notebook_reading.h"
#include "model/results/results_text.h"
#include "model/results/session_results.h"
#include "robustness/fuzz_application.h"
#include "robustness/non_number.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/created_session.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* FuzzReference = "FUZZ";
constexpr int AnalysedMeasurements = 8;

// Measurements 1..8 counted and analysed, 9 counted but not analysed, 10 untouched: every kind
// of row the table has. Lifetimes shorten as the seeds' temperatures rise.
void FillWorkedSession(TSessionRecord& record) {
  FillCreatedSession(record, FuzzReference);
  for (int m = 1; m <= AnalysedMeasurements + 1; ++m) {
    record.PromptRecorded[m] = true;
    record.DecayRecorded[m] = true;
    record.AnalysisSaved[m] = m <= AnalysedMeasurements;
    record.AnaLifetime[m] = 6.0f - 0.4f * static_cast<float>(m);  // ns
    record.AnaChiSquared[m] = 1.05f;
  }
}

// Everything one run of inputs shares, built once: the screens in a scratch working folder and
// the session the notebook belongs to.
struct FuzzHarness {
  QApplication& application = OffscreenApplication();
  ScratchFolder folder;
  Program& program = *new Program(WorkingSessionFolder);
  std::unique_ptr<TSessionRecord> worked = std::make_unique<TSessionRecord>();

  FuzzHarness() {
    // The start-up sequence is not what is tested; its timer must not show a screen itself.
    program.CreateScreens(QString());
    program.Startup->Timer1->stop();
    FillWorkedSession(*worked);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHarness harness;
  std::ofstream(*NotebookFileName(WorkingSessionFolder, FuzzReference),
                std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  TSessionRecord& session = harness.program.Lab.Session;
  session = *harness.worked;
  harness.program.Results->Refresh();
  // The saved table holds every cell of the screen's table and the fit's summary in numbers.
  const SessionResults results =
      ComputeResults(session, ReadNotebook(WorkingSessionFolder, FuzzReference));
  const std::string shown = ResultsCsv(results) + FitSummaryText(results.Fit);
  if (ShowsNonNumber(shown)) {
    std::fprintf(stderr, "the results show a non-number:\n%s\n", shown.c_str());
    std::abort();
  }
  return 0;
}
