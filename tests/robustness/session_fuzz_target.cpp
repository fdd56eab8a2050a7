// The session file fuzz target: arbitrary bytes are written where the session loader reads,
// loaded, and every student screen is then shown on the result, for every measurement. A
// damaged or foreign file must neither crash a screen nor make one index outside its arrays.

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

#include "app/program.h"
#include "model/creation/session_creation.h"
#include "robustness/fuzz_application.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/shell/screen_manager.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/created_session.h"
#include "support/scratch_folder.h"
#include "support/shell_recorder.h"

namespace {

constexpr const char* FuzzReference = "FUZZ";

// Everything one run of inputs shares, built once: the screens in a scratch working folder,
// with every dialog and the program's end replaced by a recorder. The application and the
// screens are never destroyed: taking widgets down among Qt's own clean-up at process exit is
// no part of what is tested. The scratch folder is removed at exit.
struct FuzzHarness {
  QApplication& application = OffscreenApplication();
  ScratchFolder folder;
  ShellRecorder recorder;
  Program& program = *new Program(WorkingSessionFolder);
  // The session the student had loaded before: a file the loader refuses leaves it in place.
  std::unique_ptr<TSessionRecord> previous = std::make_unique<TSessionRecord>();

  FuzzHarness() {
    // The start-up sequence is not what is tested; its timer must not show a screen itself.
    program.CreateScreens(QString());
    program.Startup->Timer1->stop();
    FillCreatedSession(*previous, "PREVIOUS");
    CopySystemSpectra(*previous, 1);
  }
};

void WriteSessionFile(const std::uint8_t* data, std::size_t size) {
  std::ofstream file(std::string(WorkingSessionFolder) + "/" + FuzzReference + ".qlx",
                     std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Shows a screen and lets it paint, as the event loop does before the user's next action.
// Without this the show and paint events would pile up from one input to the next.
void Show(Program& program, TScreen screen) {
  program.Manager.ShowScreen(screen);
  QApplication::processEvents();
}

// The measurement screen in one mode; where it records, it also loads the sample, starts
// counting and runs one tick, so the count model meets the loaded parameters.
void MeasureOnce(TFRMTC& screen, TCurve curve) {
  screen.OpenFor(curve);
  QApplication::processEvents();
  if (screen.Button1->isEnabled()) {
    screen.Button1Click();
    screen.Button2Click();
  }
  screen.Timer1Timer();
  QApplication::processEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHarness harness;
  WriteSessionFile(data, size);
  Program& program = harness.program;
  program.Lab.Session = *harness.previous;
  program.Lab.LoadSession(FuzzReference);
  program.State.LoggedIn = true;

  Show(program, TScreen::SessionControl);
  Show(program, TScreen::SamplePreparation);
  program.SamplePreparation->Timer1Timer();
  for (const TCurve curve : {TCurve::Prompt, TCurve::Decay})
    MeasureOnce(*program.DecayMeasurement, curve);

  for (int m = 1; m <= MeasurementCount; ++m) {
    program.Lab.Session.CurrentMeasurement = m;
    Show(program, TScreen::SessionControl);
    for (const TCurve curve : {TCurve::Prompt, TCurve::Decay}) {
      program.DecayMeasurement->OpenFor(curve);
      QApplication::processEvents();
    }
    Show(program, TScreen::DecayAnalysis);
  }
  Show(program, TScreen::Export);
  Show(program, TScreen::Results);
  Show(program, TScreen::AdvancedAnalysis);
  return 0;
}
