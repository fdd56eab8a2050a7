// One iteration is the whole global fit of a session: ten decays of 4096 channels recorded
// through the photon-counting engine and analysed, linked by the temperature law, with the
// pile-up in the model, Ea's standard error and its 95 % profile-likelihood interval.

#include <benchmark/benchmark.h>

#include <vector>

#include "harness/recorded_class.h"
#include "model/advanced/global_fit.h"
#include "model/advanced/session_decays.h"
#include "model/results/notebook_reading.h"

namespace {

constexpr int Ticks = 200;               // 20 s of counting for each curve
constexpr double PulsesPerTick = 100.0;  // per kHz of the lamp: 0.1 s

std::vector<MeasuredDecay> RecordedDecays() {
  const RecordedSession session = RecordSession("BENCH", "Bench", MeasurementCount, Ticks);
  const Notebook notebook = ParseNotebook(session.Notebook, "BENCH");
  std::vector<MeasuredDecay> decays = LinkedDecays(*session.Record, notebook).Decays;
  for (MeasuredDecay& decay : decays)
    decay.LampPulses = decay.PromptLampPulses =
        Ticks * PulsesPerTick * session.Record->LampFrequency;
  return decays;
}

void BM_GlobalFitOfTenDecays(benchmark::State& state) {
  const std::vector<MeasuredDecay> decays = RecordedDecays();
  if (decays.size() != MeasurementCount || !FitGlobally(decays, true).Fit)
    state.SkipWithError("the recorded session cannot be fitted");
  for (auto _ : state) benchmark::DoNotOptimize(FitGlobally(decays, true));
}
BENCHMARK(BM_GlobalFitOfTenDecays)->Unit(benchmark::kMillisecond);

}  // namespace
