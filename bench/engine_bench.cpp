// One iteration is one 100 ms tick's work of the photon-counting engine, against the plain
// step-by-step oracle on the same set-up.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <utility>

#include "harness/engine_oracle.h"
#include "harness/engine_scenarios.h"
#include "model/common/random.h"
#include "model/instrument/instrument_engine.h"

namespace {

// One set-up for a tick: settings, sample, and the prompt-mode flag passed as EngineTick's second
// argument.
struct Scenario {
  TInstrumentSettings settings;
  TSampleState sample;
  bool promptMode;
};

// The worst case pairs WorstCaseSettings with a scatterer sample and prompt mode on.
Scenario Worst() {
  Scenario s{WorstCaseSettings(), TSampleState{}, true};
  s.sample.SampleKind = SampleScatterer;
  return s;
}

// Scenario s{} already leaves promptMode false; TypicalDecay fills settings and sample together.
Scenario Typical() {
  Scenario s{};
  TypicalDecay(s.settings, s.sample);
  s.promptMode = false;
  return s;
}

// The instrument is kept across iterations, so each timed tick continues the acquisition of the
// one before. Seeding with 1 makes the draws repeat from run to run.
void EngineTickBench(benchmark::State& state, const Scenario& scenario) {
  auto instrument = std::make_unique<TInstrument>();
  instrument->Settings = scenario.settings;
  instrument->Sample = scenario.sample;
  instrument->Acquisition.Acquiring = true;
  SeedRandom(1);
  for (auto _ : state) {
    EngineTick(*instrument, scenario.promptMode);
    benchmark::DoNotOptimize(instrument->Acquisition.McaCounts);
  }
  // Read once after the loop, so the counter shows the carries' dark plus signal events as they
  // stand at the end, widened to 64 bits before the sum.
  state.counters["conversions"] = std::int64_t{instrument->Acquisition.Carries.DarkEvents} +
                                  instrument->Acquisition.Carries.SignalEvents;
}

// The oracle takes its generator explicitly: a std::mt19937 seeded with 1. Its counts keep growing
// across iterations.
void OracleTickBench(benchmark::State& state, const Scenario& scenario) {
  auto model = std::make_unique<TOracleModel>();
  auto table = std::make_unique<TOracleTable>();
  auto counts = std::make_unique<Histogram>();
  TConversionCarries carries;
  std::mt19937 generator(1);
  for (auto _ : state) {
    OracleCountModel(scenario.settings, scenario.sample, scenario.promptMode, *model, carries);
    OracleAccumulate(*model, scenario.settings.LampFrequency, carries, *counts, generator, *table);
    benchmark::DoNotOptimize(*counts);
  }
}

// The model alone from a cleared state, every intermediate recomputed.
void ModelFromScratchBench(benchmark::State& state, const Scenario& scenario) {
  auto model = std::make_unique<TCountModel>();
  TConversionCarries carries;
  for (auto _ : state) {
    *model = TCountModel{};
    UpdateCountModel(scenario.settings, scenario.sample, scenario.promptMode, *model, carries);
    benchmark::DoNotOptimize(model->ChannelResponse);
  }
}

// Starts from the typical set-up, picks the detector by index and switches on every delay line.
Scenario AllLinesOnStart(int detector) {
  Scenario s = Typical();
  s.settings.DetectorIndex = detector;
  for (bool& line : s.settings.DelayLines) line = true;
  return s;
}

void GeneratorBench(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  SeedRandom(1);
  for (auto _ : state) {
    // The loop asks again for whatever the returned span left short of count, so with Arg(4500000)
    // one iteration consumes exactly 4,500,000 draws.
    for (std::size_t done = 0; done < count;) {
      const std::span<const std::uint32_t> draws = RandomDraws(count - done);
      benchmark::DoNotOptimize(draws.data());
      done += draws.size();
    }
  }
}

using TickBench = void (*)(benchmark::State&, const Scenario&);

// One benchmark of a set-up, named "Kind/set-up", timed in milliseconds.
void Register(const std::string& kind, const char* setUp, TickBench bench,
              const Scenario& scenario) {
  benchmark::RegisterBenchmark((kind + "/" + setUp).c_str(), bench, scenario)
      ->Unit(benchmark::kMillisecond);
}

// In this order: the engine against the oracle on the worst and the typical set-up; the
// generator alone, for 4.5 million draws; the model alone on those set-ups and with every delay
// line on for each detector.
[[maybe_unused]] const bool Registered = [] {
  const std::pair<const char*, Scenario> tickSetUps[] = {{"worst", Worst()},
                                                         {"typical", Typical()}};
  for (const auto& [setUp, scenario] : tickSetUps) {
    Register("EngineTick", setUp, EngineTickBench, scenario);
    Register("OracleTick", setUp, OracleTickBench, scenario);
  }
  benchmark::RegisterBenchmark("Generator", GeneratorBench)
      ->Arg(4500000)
      ->Unit(benchmark::kMillisecond);
  const std::pair<const char*, Scenario> modelSetUps[] = {
      {"worst", Worst()},
      {"typical", Typical()},
      {"standard_all_lines_on_start", AllLinesOnStart(1)},
      {"red_pmt_all_lines_on_start", AllLinesOnStart(2)},
      {"mcp_pmt_all_lines_on_start", AllLinesOnStart(3)}};
  for (const auto& [setUp, scenario] : modelSetUps)
    Register("Model", setUp, ModelFromScratchBench, scenario);
  // The lambda runs during static initialisation, so every benchmark is registered before any of
  // them runs.
  return true;
}();

}  // namespace
