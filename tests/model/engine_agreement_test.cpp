// The engine against the plain step-by-step oracle: the model bit for bit, the channel of
// every draw, and whole runs of counting from the same seed.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "harness/engine_oracle.h"
#include "harness/engine_scenarios.h"
#include "model/common/random.h"
#include "model/instrument/instrument_engine.h"

namespace {

// Index of the first element whose bits differ, or 0 when all agree.
template <typename A, typename B>
int FirstDifference(const A& engine, const B& oracle, int first, int last) {
  // The byte comparison needs elements of equal size; their types may differ as long as their bits
  // line up.
  static_assert(sizeof engine[first] == sizeof oracle[first]);
  // Both arrays are read as raw bytes from element first on, which needs contiguous elements.
  // Comparing bits tells apart values that == treats as equal, such as 0.0 and -0.0, and lets NaNs
  // compare.
  const auto* engineBytes = reinterpret_cast<const unsigned char*>(&engine[first]);
  const auto* oracleBytes = reinterpret_cast<const unsigned char*>(&oracle[first]);
  constexpr std::size_t size = sizeof engine[first];
  for (int i = first; i <= last; ++i) {
    // The offset counts from element first, so element first itself sits at offset 0.
    const std::size_t offset = static_cast<std::size_t>(i - first) * size;
    if (std::memcmp(engineBytes + offset, oracleBytes + offset, size) != 0) return i;
  }
  // Returning 0 can mean "no difference" only because every range compared here starts at index 1.
  return 0;
}

void ExpectSameModel(const TCountModel& engine, const TOracleModel& oracle,
                     const std::string& where) {
  SCOPED_TRACE(where);
  // Scalars are compared with ==, while each array goes through FirstDifference bit for bit.
  EXPECT_EQ(engine.TimeScale, oracle.TimeScale);
  EXPECT_EQ(FirstDifference(engine.DecayShape, oracle.DecayShape, 1, DecayShapeLength), 0);
  EXPECT_EQ(FirstDifference(engine.LampProfile, oracle.LampProfile, 1, PulseSteps), 0);
  EXPECT_EQ(FirstDifference(engine.DetectorProfile, oracle.DetectorProfile, 1, ResponseSteps), 0);
  EXPECT_EQ(FirstDifference(engine.ChannelResponse, oracle.ChannelResponse, 1, ChannelCount), 0);
  EXPECT_EQ(engine.DarkRate, oracle.DarkRate);
  EXPECT_EQ(engine.DarkTacRate, oracle.DarkTacRate);
  EXPECT_EQ(engine.PhotonRate, oracle.PhotonRate);
  EXPECT_EQ(engine.SignalTacRate, oracle.SignalTacRate);
}

// One set-up, told as changes to the typical decay set-up.
struct InstrumentCase {
  const char* name;
  // The change gets copies of the typical settings and sample and may turn on prompt mode; a
  // change that does nothing is the typical decay itself.
  void (*change)(TInstrumentSettings&, TSampleState&, bool& promptMode);
};

void AllLines(TInstrumentSettings& s) {
  for (bool& line : s.DelayLines) line = true;
}

// The cases move the model through different branches: prompt and no sample, a high temperature,
// wider TAC ranges and multipliers, delays on either side including past the window, other
// detectors and the laser with filters, closed shutter, lamp or detector off, and monochromator
// windows at their edges.
const InstrumentCase InstrumentCases[] = {
    {"typical decay", [](TInstrumentSettings&, TSampleState&, bool&) {}},
    {"prompt",
     [](TInstrumentSettings&, TSampleState& x, bool& p) {
       x.SampleKind = SampleScatterer;
       p = true;
     }},
    {"no sample", [](TInstrumentSettings&, TSampleState& x, bool&) { x.SampleKind = SampleNone; }},
    {"hot", [](TInstrumentSettings& s, TSampleState&, bool&) { s.SampleTemperature = 5999; }},
    {"100 ns x10",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.TacRange = 2;
       s.RangeMultiplier = 2;
     }},
    {"200 ns x100",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.TacRange = 3;
       s.RangeMultiplier = 3;
     }},
    {"50 ns x100", [](TInstrumentSettings& s, TSampleState&, bool&) { s.RangeMultiplier = 3; }},
    {"Red-PMT, 16+8 ns on stop",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.DetectorIndex = 2;
       s.DelaySide = TDelaySide::Stop;
       s.DelayLines[4] = s.DelayLines[5] = true;
     }},
    {"past the window",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.DelaySide = TDelaySide::Stop;
       s.DelayLines[5] = s.DelayLines[6] = true;
     }},
    {"Standard, all lines on start",
     [](TInstrumentSettings& s, TSampleState&, bool&) { AllLines(s); }},
    {"Red-PMT, all lines on start",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.DetectorIndex = 2;
       AllLines(s);
     }},
    {"MCP-PMT, all lines on start: shift below -4095",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.DetectorIndex = 3;
       AllLines(s);
     }},
    {"MCP-PMT, 32+16+8 ns on start, 100 ns",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.DetectorIndex = 3;
       s.TacRange = 2;
       s.DelayLines[4] = s.DelayLines[5] = s.DelayLines[6] = true;
     }},
    {"MCP-PMT prompt, all lines on start",
     [](TInstrumentSettings& s, TSampleState& x, bool& p) {
       s.DetectorIndex = 3;
       AllLines(s);
       x.SampleKind = SampleScatterer;
       p = true;
     }},
    {"laser, filters, 32 nm",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.LampIndex = 8;
       s.LampFrequency = 4000;
       s.Excitation.Wavelength = 3990;
       s.Excitation.Bandpass = s.Emission.Bandpass = 6;
       s.Excitation.Filter = 3;
       s.Emission.Filter = 5;
     }},
    {"shutter closed",
     [](TInstrumentSettings& s, TSampleState&, bool&) { s.Excitation.ShutterOpen = false; }},
    {"lamp off", [](TInstrumentSettings& s, TSampleState&, bool&) { s.LampOn = false; }},
    {"detector off", [](TInstrumentSettings& s, TSampleState&, bool&) { s.DetectorOn = false; }},
    {"edge windows",
     [](TInstrumentSettings& s, TSampleState&, bool&) {
       s.Excitation.Wavelength = 2000;
       s.Emission.Wavelength = 8000;
       s.Excitation.Bandpass = s.Emission.Bandpass = 6;
     }},
};

class EngineAgreementTest : public ::testing::Test {
 protected:
  // TypicalDecay fills the starting settings and sample once; every case starts again from copies
  // of them.
  EngineAgreementTest() { TypicalDecay(typicalSettings, typicalSample); }

  void Apply(const InstrumentCase& setup, TInstrumentSettings& s, TSampleState& x,
             bool& prompt) const {
    // Resetting all three before each change keeps the cases independent when the caller reuses
    // its variables.
    s = typicalSettings;
    x = typicalSample;
    prompt = false;
    setup.change(s, x, prompt);
  }

  void ExpectAgreement(const TInstrumentSettings& s, const TSampleState& x, bool prompt,
                       TCountModel& engine, const std::string& where) {
    // Both sides start from fresh carries, and the carries are not compared here, only the models.
    TConversionCarries engineCarries;
    TConversionCarries oracleCarries;
    UpdateCountModel(s, x, prompt, engine, engineCarries);
    OracleCountModel(s, x, prompt, *oracle, oracleCarries);
    ExpectSameModel(engine, *oracle, where);
  }

  TInstrumentSettings typicalSettings;
  TSampleState typicalSample;
  std::unique_ptr<TOracleModel> oracle = std::make_unique<TOracleModel>();
};

TEST_F(EngineAgreementTest, FreshModelMatchesTheOracleBitForBit) {
  for (const InstrumentCase& setup : InstrumentCases) {
    TInstrumentSettings s;
    TSampleState x;
    bool prompt = false;
    Apply(setup, s, x, prompt);
    // Each case gets a new engine model, so nothing is kept from an earlier evaluation; the next
    // test covers a model that is kept.
    auto engine = std::make_unique<TCountModel>();
    ExpectAgreement(s, x, prompt, *engine, setup.name);
  }
}

// One model object carried through every change, as on the screen: what it keeps from the
// previous evaluation must never show.
TEST_F(EngineAgreementTest, ModelKeptAcrossChangesMatchesTheOracle) {
  auto engine = std::make_unique<TCountModel>();
  for (const InstrumentCase& setup : InstrumentCases) {
    TInstrumentSettings s;
    TSampleState x;
    bool prompt = false;
    Apply(setup, s, x, prompt);
    ExpectAgreement(s, x, prompt, *engine, setup.name);
  }
  // A fixed seed makes the 30 steps the same on every run, so a failure can be replayed.
  std::mt19937 pick(99);
  // The walk starts from the typical set-up, not from the last case above, and its changes pile up
  // from step to step.
  TInstrumentSettings s = typicalSettings;
  TSampleState x = typicalSample;
  for (int step = 0; step < 30; ++step) {
    switch (pick() % 8) {
      case 0:
        s.LampIndex = 1 + static_cast<int>(pick() % 8);
        break;
      case 1:
        s.DetectorIndex = 1 + static_cast<int>(pick() % 3);
        break;
      case 2:
        s.TacRange = 1 + static_cast<int>(pick() % 3);
        break;
      case 3:
        s.RangeMultiplier = 1 + static_cast<int>(pick() % 3);
        break;
      case 4: {
        bool& line = s.DelayLines[1 + static_cast<int>(pick() % 6)];
        line = !line;
        break;
      }
      case 5:
        s.DelaySide = s.DelaySide == TDelaySide::Start ? TDelaySide::Stop : TDelaySide::Start;
        break;
      case 6:
        s.SampleTemperature = 2000 + static_cast<int>(pick() % 4000);
        break;
      default:
        s.Emission.ShutterOpen = !s.Emission.ShutterOpen;
        break;
    }
    // Prompt mode stays off and the sample stays typical for the whole walk.
    ExpectAgreement(s, x, false, *engine, "random step " + std::to_string(step));
  }
}

TEST_F(EngineAgreementTest, EveryDrawFallsInTheOraclesChannel) {
  std::mt19937 draws(5);
  auto engineTable = std::make_unique<TConversionTable>();
  auto oracleTable = std::make_unique<TOracleTable>();
  for (const InstrumentCase& setup : InstrumentCases) {
    SCOPED_TRACE(setup.name);
    TInstrumentSettings s;
    TSampleState x;
    bool prompt = false;
    Apply(setup, s, x, prompt);
    auto engine = std::make_unique<TCountModel>();
    TConversionCarries carries;
    UpdateCountModel(s, x, prompt, *engine, carries);
    OracleCountModel(s, x, prompt, *oracle, carries);
    OracleConversionTable(*oracle, s.LampFrequency, *oracleTable);
    // Engine and oracle must agree on whether a table can be built at all, and set-ups without one
    // are skipped.
    ASSERT_EQ(BuildConversionTable(*engine, s.LampFrequency, *engineTable), oracleTable->Usable);
    if (!oracleTable->Usable) continue;
    EXPECT_EQ(FirstDifference(engineTable->Cumulative, oracleTable->Cumulative, 1, ChannelCount),
              0);
    auto expectSameChannel = [&](std::uint64_t m) {
      // A threshold near the top can put t + 1 past 32 bits, and t - 1 with t = 0 wraps to 2^64 -
      // 1; both are dropped rather than cut down to a wrong draw.
      if (m > 0xffffffffu) return;
      const auto draw = static_cast<std::uint32_t>(m);
      // The oracle gets the draw scaled into [0, 1) by 1/2^32, so draw 2^31 becomes 0.5, while the
      // engine looks up the integer draw itself.
      ASSERT_EQ(ConversionChannel(*engineTable, draw),
                OracleChannel(*oracleTable, draw * (1.0 / 4294967296.0)))
          << "draw " << draw;
    };
    // Both sides of every step of the table, and many draws at random.
    for (int i = 1; i <= ChannelCount; ++i) {
      // Draws just below, at and just above each threshold test both sides of every channel
      // boundary, where integer and floating comparisons could part.
      const std::uint64_t t = engineTable->Threshold[i];
      for (const std::uint64_t m : {t - 1, t, t + 1}) expectSameChannel(m);
    }
    // Random draws, 200000 for each case, also cover the inside of each step.
    for (int n = 0; n < 200000; ++n) expectSameChannel(draws());
  }
}

// Whole ticks of counting from the same seed: the engine with the shared generator, the oracle
// with std::mt19937 itself.
TEST_F(EngineAgreementTest, CountingRunsMatchTheOracleFromTheSameSeed) {
  struct Run {
    const char* name;
    TInstrumentSettings settings;
    TSampleState sample;
    bool prompt;
    int ticks;
  };
  // The worst-case settings with the lamp frequency lowered to 50 give a laser prompt at a low
  // pulse rate.
  TInstrumentSettings weakLaser = WorstCaseSettings();
  weakLaser.LampFrequency = 50;
  TInstrumentSettings dark = typicalSettings;
  dark.Emission.ShutterOpen = false;
  // With the emission shutter closed and the widest range and multiplier, only dark conversions
  // are left.
  dark.TacRange = dark.RangeMultiplier = 3;
  TSampleState scatterer;
  scatterer.SampleKind = SampleScatterer;
  // The worst case runs only one tick.
  const Run runs[] = {
      {"typical decay", typicalSettings, typicalSample, false, 5},
      {"laser prompt at 50 kHz", weakLaser, scatterer, true, 5},
      {"dark counts", dark, typicalSample, false, 5},
      {"worst case", WorstCaseSettings(), scatterer, true, 1},
  };
  // Each run takes its own seed, 17 to 20, and both generators start from it.
  std::uint32_t seed = 17;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    auto engine = std::make_unique<TInstrument>();
    engine->Settings = run.settings;
    engine->Sample = run.sample;
    engine->Acquisition.Acquiring = true;
    // SeedRandom seeds the engine's shared generator; the oracle has its own std::mt19937 with the
    // same seed, so the counts agree only if the engine draws the same sequence in the same order.
    SeedRandom(seed);

    std::mt19937 generator(seed);
    TConversionCarries carries;
    auto counts = std::make_unique<Histogram>();
    auto table = std::make_unique<TOracleTable>();
    std::fill(counts->begin(), counts->end(), 0);

    for (int tick = 0; tick < run.ticks; ++tick) {
      // The engine updates its model and counts in one tick call, while the oracle rebuilds its
      // model and then accumulates, with the run's fixed settings each tick.
      EngineTick(*engine, run.prompt);
      OracleCountModel(run.settings, run.sample, run.prompt, *oracle, carries);
      OracleAccumulate(*oracle, run.settings.LampFrequency, carries, *counts, generator, *table);
    }
    // Makes sure the run counted something and so cannot agree trivially; the sum is widened to 64
    // bits first.
    EXPECT_GT(std::int64_t{carries.DarkEvents} + carries.SignalEvents, 0);
    EXPECT_EQ(FirstDifference(engine->Acquisition.McaCounts, *counts, 1, ChannelCount), 0);
    // The signal carry must match too, so the fraction of a conversion left over for the next tick
    // agrees, not only the counts.
    EXPECT_EQ(engine->Acquisition.Carries.SignalCarry, carries.SignalCarry);
    ++seed;
  }
}

}  // namespace
