/*
 * Checks the session notebook, a file of one JSON object per line under
 * `Sessions/<reference>.notebook`. Entry builders turn a session record, and for curves a counting
 * watch, into a `NotebookEntry`. `AppendToNotebook` writes each entry as one line, and
 * `ReadNotebook` gathers the lines back per measurement. `WorkedRecord` and `WatchedCounting`
 * supply known inputs, and the `EventCases` table pairs each event with its exact expected fields
 * for both the writing and the reading tests. Other tests cover null values, UTC times, UTF-8
 * references, appending, file permissions, torn lines and failed writes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "model/common/program_version.h"
#include "model/notebook/curve_entry.h"
#include "model/notebook/notebook_events.h"
#include "model/notebook/notebook_file.h"
#include "model/results/notebook_reading.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"

namespace {

using namespace std::chrono;
using Json = nlohmann::json;

// A whole-second instant, so every written `time` field has one known text.
const NotebookTime SavedAt = sys_days{2026y / 12 / 12} + 20h + 51min + 3s;

// `getline` drops each newline, so a file ending in a newline gives no empty last element, while a
// partial last line still counts as one element.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Session ABC with measurement 3 current, a sample, a prompt counted under known settings and a
// decay analysed over 1000 channels of 0.01 ns (T = 5τ for τ = 2 ns) holding 10000 counts above a
// background of 4 per channel.
std::unique_ptr<TSessionRecord> WorkedRecord() {
  auto r = CreatedRecord("ABC");
  r->CurrentMeasurement = 3;
  r->SampleWeight = 12.3f;
  r->StockFlaskIndex = 2;  // 25 ml
  r->StockVolume = 20.5f;
  r->AliquotIndex = 3;        // 100 µl
  r->DilutionFlaskIndex = 3;  // 50 ml
  r->DilutionVolume = 45.5f;
  r->SampleConcentration = 1.5e-5f;

  // Wavelengths are held in tenths of a nanometre: 3100 and 4505 are expected as 310.0 and 450.5.
  r->ExcitationWavelength = 3100;
  r->EmissionWavelength = 4505;
  r->ExcitationBandpass = 3;
  r->EmissionBandpass = 6;
  r->ExcitationFilter = 2;
  r->EmissionFilter = 5;
  r->LampIndex = 2;
  r->LampFrequency = 500;
  r->DetectorIndex = 3;
  r->TacRange = 2;
  r->RangeMultiplier = 3;
  r->DelaySide = 2;
  r->DelayLines[1] = true;
  r->DelayLines[4] = true;
  // The prompt total is 50 + 80 + 80 = 210. Channels 101 and 200 tie at 80, and the expected peak
  // is the earlier channel, 101.
  r->PromptCounts[3][100] = 50;
  r->PromptCounts[3][101] = 80;
  r->PromptCounts[3][200] = 80;

  Histogram& decay = r->DecayCounts[3];
  // Channels 101..1100 hold 14 and the rest hold 4. The total is 4096 × 4 + 1000 × 10, and the
  // background from channels 1..100 averages 4, leaving 1000 × 10 = 10000 above it.
  for (int i = 1; i <= ChannelCount; ++i) decay[i] = i >= 101 && i <= 1100 ? 14 : 4;
  r->AnaBackgroundLow[3] = 1;
  r->AnaBackgroundHigh[3] = 100;
  r->AnaDecayLow[3] = 101;
  r->AnaDecayHigh[3] = 1100;
  // 1000 channels of 0.01 ns make a 10 ns window, five times the 2 ns lifetime.
  r->AnaTimeCalibration[3] = 0.01f;
  r->AnaLifetime[3] = 2.0f;
  r->AnaChiSquared[3] = 1.05f;
  return r;
}

// Three ticks at 500 kHz (50000 pulses each) with 100 conversions each, the sample warming
// toward 21 °C.
TCountingWatch WatchedCounting() {
  // The three ticks hold 300 conversions over 150000 pulses, which is 0.002 per pulse. The
  // temperatures run from 20.00 to 20.05 °C, with a minimum of 20.00 and a maximum of 20.10.
  TCountingWatch watch;
  for (const std::int32_t hundredths : {2000, 2010, 2005})
    WatchTick(watch, {.Conversions = 100,
                      .LampPulses = 50000,
                      .SampleTemperature = hundredths,
                      .TemperatureTarget = 2100});
  return watch;
}

// The record's instrument selections as the curve events must write them, in physical units and
// names.
const Json SettingsWritten = {{"excitation_nm", 310.0},
                              {"emission_nm", 450.5},
                              {"excitation_bandpass_nm", 4},
                              {"emission_bandpass_nm", 32},
                              {"excitation_filter", "ND 0.3"},
                              {"emission_filter", "Pass 350"},
                              {"lamp", "LED-310"},
                              {"lamp_frequency_khz", 500},
                              {"detector", "MCP-PMT"},
                              {"tac_range_ns", 100},
                              {"multiplier", 100},
                              {"delay_side", "stop"},
                              {"delay_ns", 9}};

// `update` replaces any key already present, so the fields of a later argument win.
Json With(Json fields, const Json& more) {
  fields.update(more);
  return fields;
}

// One row of the event table: the event name, a builder from a record, and the exact extra members
// expected.
struct EventCase {
  const char* Event;
  std::function<NotebookEntry(const TSessionRecord&)> Build;
  Json Fields;  // every member beyond event, time, reference and program, with its value
};

std::vector<EventCase> EventCases() {
  const TCountingWatch watch = WatchedCounting();
  const Json counting = {{"counting_s", 0.3},          {"conversions_per_pulse", 0.002},
                         {"temperature_set_c", 21.0},  {"temperature_start_c", 20.0},
                         {"temperature_end_c", 20.05}, {"temperature_min_c", 20.0},
                         {"temperature_max_c", 20.1}};
  // The first test matches file lines to cases by index, so this order is also the order of
  // writing.
  return {
      {"sample_saved",
       [](const TSessionRecord& r) { return SampleSavedEntry(r, SavedAt); },
       {{"weight_mg", 12.3},
        {"stock_flask_ml", 25},
        {"stock_volume_ml", 20.5},
        {"aliquot_ul", 100},
        {"dilution_flask_ml", 50},
        {"dilution_volume_ml", 45.5},
        {"concentration_mol_per_l", 1.5e-5}}},
      {"prompt_saved",
       [watch](const TSessionRecord& r) {
         // The watch is captured by value, so the builder stays usable after `EventCases` returns.
         return CurveSavedEntry(r, TCurve::Prompt, watch, SavedAt);
       },
       With(With(SettingsWritten, counting), {{"measurement", 3},
                                              {"total_counts", 210},
                                              {"peak_channel", 101},
                                              {"peak_counts", 80}})},
      {"decay_saved",
       [watch](const TSessionRecord& r) {
         return CurveSavedEntry(r, TCurve::Decay, watch, SavedAt);
       },
       With(With(SettingsWritten, counting), {{"measurement", 3},
                                              {"total_counts", 4096 * 4 + 10000},
                                              {"peak_channel", 101},
                                              {"peak_counts", 14}})},
      {"analysis_saved",
       [](const TSessionRecord& r) { return AnalysisSavedEntry(r, SavedAt); },
       // σ = τ F / √N = 2 ns × 1.0981 / 100 for T = 5τ (Köllner and Wolfrum's factor).
       {{"measurement", 3},
        {"background_channels", {1, 100}},
        {"decay_channels", {101, 1100}},
        {"time_calibration_ns", 0.01},
        {"lifetime_ns", 2.0},
        {"chi_squared", 1.05},
        {"decay_counts", 10000.0},
        {"lifetime_sigma_ns", 0.0219627}}},
      {"session_reset", [](const TSessionRecord& r) { return SessionResetEntry(r, SavedAt); },
       Json::object()},
      {"report_exported", [](const TSessionRecord& r) { return ReportExportedEntry(r, SavedAt); },
       Json::object()},
  };
}

// Each case's entry is appended in turn. Each line must then parse alone and carry the four common
// members plus exactly its case's fields.
TEST(NotebookFile, EveryEventIsOneLineOfJsonWithItsNamedFieldsAndNothingElse) {
  const ScratchFolder folder;
  const auto record = WorkedRecord();
  const std::vector<EventCase> cases = EventCases();
  for (const EventCase& c : cases)
    ASSERT_TRUE(AppendToNotebook(WorkingSessionFolder, "ABC", c.Build(*record)));

  const std::vector<std::string> lines = Lines(FileText("Sessions/ABC.notebook"));
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const EventCase& c = cases[i];
    SCOPED_TRACE(c.Event);
    const Json line = Json::parse(lines[i]);
    EXPECT_EQ(line["event"], c.Event);
    EXPECT_EQ(line["time"], "2026-12-12T20:51:03Z");
    EXPECT_EQ(line["reference"], "ABC");
    EXPECT_EQ(line["program"], ProgramVersion);
    EXPECT_EQ(line.size(), c.Fields.size() + 4);  // no member beyond those named
    for (const auto& [name, value] : c.Fields.items()) {
      ASSERT_TRUE(line.contains(name)) << name;
      // Record values such as 12.3f are floats, so they widen to doubles that differ slightly from
      // the literal; a relative tolerance absorbs this.
      if (value.is_number_float())
        EXPECT_NEAR(line[name].get<double>(), value.get<double>(), 1e-5 * value.get<double>())
            << name;
      else
        EXPECT_EQ(line[name], value) << name;
    }
  }
}

// The writer and the results' reader share the notebook's names: every event the program writes
// is read back with the values the record and the counting held, and a reset written after them
// forgets them all.
TEST(NotebookFile, TheResultsReadBackEveryEventTheProgramWrites) {
  const ScratchFolder folder;
  const auto record = WorkedRecord();
  for (const EventCase& c : EventCases()) {
    // The reset is held back here because it would clear the measurement before it is read. It is
    // appended at the end to check that clearing.
    if (std::string(c.Event) != "session_reset") {
      ASSERT_TRUE(AppendToNotebook(WorkingSessionFolder, "ABC", c.Build(*record)));
    }
  }

  // `Measurements` is indexed by measurement number, matching `CurrentMeasurement = 3` in the
  // worked record.
  const NotebookMeasurement read = ReadNotebook(WorkingSessionFolder, "ABC").Measurements[3];
  for (const auto& curve : {read.Prompt, read.Decay}) {
    ASSERT_TRUE(curve.has_value());
    EXPECT_EQ(curve->ExcitationNm, 310.0);
    EXPECT_EQ(curve->EmissionNm, 450.5);
    EXPECT_EQ(curve->TacRangeNs, 100.0);
    EXPECT_EQ(curve->Multiplier, 100.0);
    EXPECT_EQ(curve->DelaySide, "stop");
    EXPECT_EQ(curve->DelayNs, 9.0);
    EXPECT_NEAR(curve->ConversionsPerPulse.value_or(0.0), 0.002, 1e-12);
    EXPECT_NEAR(curve->TemperatureMinC.value_or(0.0), 20.0, 1e-9);
    EXPECT_NEAR(curve->TemperatureMaxC.value_or(0.0), 20.1, 1e-9);
  }
  ASSERT_TRUE(read.Analysis.has_value());
  EXPECT_EQ(read.Analysis->LifetimeNs, 2.0);
  EXPECT_NEAR(read.Analysis->ChiSquared.value_or(0.0), 1.05, 1e-6);
  EXPECT_EQ(read.Analysis->DecayCounts, 10000.0);
  // σ = τ F / √N as above.
  EXPECT_NEAR(read.Analysis->LifetimeSigmaNs.value_or(0.0), 0.0219627, 1e-6);

  // A reset written after the curves and analysis leaves the measurement with none of them.
  ASSERT_TRUE(AppendToNotebook(WorkingSessionFolder, "ABC", SessionResetEntry(*record, SavedAt)));
  const NotebookMeasurement afterReset = ReadNotebook(WorkingSessionFolder, "ABC").Measurements[3];
  EXPECT_FALSE(afterReset.Prompt || afterReset.Decay || afterReset.Analysis);
}

TEST(NotebookFile, ValuesNotMeasuredAreNull) {
  // Saved without a counted tick, and with selections a damaged record holds out of range.
  auto record = WorkedRecord();
  // A lamp index of 0 and a TAC range of 9 fall outside their tables, so the lamp and the TAC
  // range must be null.
  record->LampIndex = 0;
  record->TacRange = 9;
  // An empty watch leaves every temperature and the ratio null, yet the counted time is written as
  // 0.0 and not null.
  const NotebookEntry entry = CurveSavedEntry(*record, TCurve::Decay, TCountingWatch{}, SavedAt);
  for (const char* name :
       {"conversions_per_pulse", "temperature_set_c", "temperature_start_c", "temperature_end_c",
        "temperature_min_c", "temperature_max_c", "lamp", "tac_range_ns"})
    EXPECT_TRUE(entry[name].is_null()) << name;
  EXPECT_EQ(entry["counting_s"], 0.0);
}

TEST(NotebookFile, TimesAreUtcToTheSecond) {
  // The 999 ms are cut off, not rounded up to the next second.
  EXPECT_EQ(IsoUtcTime(SavedAt + 999ms), "2026-12-12T20:51:03Z");
  EXPECT_EQ(IsoUtcTime(sys_days{2024y / 2 / 29} + 23h + 59min + 59s), "2024-02-29T23:59:59Z");
  EXPECT_EQ(IsoUtcTime(sys_days{2030y / 1 / 1}), "2030-01-01T00:00:00Z");
}

TEST(NotebookFile, ALatin1ReferenceIsWrittenAsUtf8InTheLineAndTheFileName) {
  const ScratchFolder folder;
  // The record's reference is in Latin-1, while the file name and the `reference` member are
  // expected as its UTF-8 bytes `\xC3\x84Z`.
  const auto record = CreatedRecord("\xC4Z");  // "ÄZ" in Latin-1
  ASSERT_TRUE(AppendToNotebook(WorkingSessionFolder, "\xC4Z", SessionResetEntry(*record, SavedAt)));
  // The whole file is parsed as one JSON value, which holds only if the single entry is one line.
  const Json line = Json::parse(FileText("Sessions/\xC3\x84Z.notebook"));
  EXPECT_EQ(line["reference"], "\xC3\x84Z");
  // Read back under the record's own reference.
  ASSERT_TRUE(
      AppendToNotebook(WorkingSessionFolder, "\xC4Z", AnalysisSavedEntry(*record, SavedAt)));
  // Reading with the Latin-1 reference finds the UTF-8 file, so the reader converts the reference
  // the same way as the writer.
  EXPECT_TRUE(ReadNotebook(WorkingSessionFolder, "\xC4Z")
                  .Measurements[record->CurrentMeasurement]
                  .Analysis.has_value());
}

TEST(NotebookFile, AppendingKeepsEveryEarlierLineAsItWas) {
  const ScratchFolder folder;
  const auto record = WorkedRecord();
  ASSERT_TRUE(AppendToNotebook(WorkingSessionFolder, "ABC", SampleSavedEntry(*record, SavedAt)));
  const std::string first = FileText("Sessions/ABC.notebook");
  ASSERT_TRUE(
      AppendToNotebook(WorkingSessionFolder, "ABC", SessionResetEntry(*record, SavedAt + 1s)));
  const std::string both = FileText("Sessions/ABC.notebook");
  // The first line's bytes are unchanged at the start of the file, and the file still ends in a
  // newline.
  EXPECT_EQ(both.substr(0, first.size()), first);
  EXPECT_EQ(Lines(both).size(), 2u);
  EXPECT_EQ(both.back(), '\n');
}

// A notebook is made as the session file is, 0666 less the umask: with the group-writable umask
// of a shared folder, a partner's account can append to it.
TEST(NotebookFile, ANewNotebookTakesTheUmaskLikeTheSessionFile) {
  const ScratchFolder folder;
  // The umask is restored before any assertion, so a failure cannot leave the process umask
  // changed. Then 0666 & ~002 = 0664.
  const mode_t umaskBefore = ::umask(002);
  const bool appended =
      AppendToNotebook(WorkingSessionFolder, "ABC", SessionResetEntry(*WorkedRecord(), SavedAt));
  ::umask(umaskBefore);
  ASSERT_TRUE(appended);
  EXPECT_EQ(std::filesystem::status("Sessions/ABC.notebook").permissions(),
            std::filesystem::perms(0664));
}

TEST(NotebookFile, ALineTornByACrashCostsOnlyItself) {
  const ScratchFolder folder;
  const auto record = WorkedRecord();
  // Leaves a partial line with no newline, as a crash during a write would.
  std::ofstream("Sessions/ABC.notebook", std::ios::binary) << R"({"event":"sample_sa)";
  ASSERT_TRUE(AppendToNotebook(WorkingSessionFolder, "ABC", SessionResetEntry(*record, SavedAt)));
  const std::vector<std::string> lines = Lines(FileText("Sessions/ABC.notebook"));
  // Two lines mean the new entry began on a fresh line instead of joining the torn text.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Json::parse(lines[1])["event"], "session_reset");
}

TEST(NotebookFile, AFailedWriteIsReportedAndNeverThrows) {
  const auto record = WorkedRecord();
  const NotebookEntry entry = SessionResetEntry(*record, SavedAt);
  {
    // The scratch folder here is named for having no Sessions folder to create the file in.
    const ScratchFolder noSessionsFolder(false);
    EXPECT_NO_THROW(EXPECT_FALSE(AppendToNotebook(WorkingSessionFolder, "ABC", entry)));
  }
  {
    const ScratchFolder folder;
    // A directory occupying the notebook's path makes opening it as a file fail.
    std::filesystem::create_directory("Sessions/ABC.notebook");
    EXPECT_NO_THROW(EXPECT_FALSE(AppendToNotebook(WorkingSessionFolder, "ABC", entry)));
    // An empty reference or ".." is refused with false instead of writing a file.
    EXPECT_FALSE(AppendToNotebook(WorkingSessionFolder, "", entry));
    EXPECT_FALSE(AppendToNotebook(WorkingSessionFolder, "..", entry));
  }
}

}  // namespace
