#include "model/results/notebook_reading.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/scratch_folder.h"

namespace {

// Notebook lines as the program appends them, written out in full.
std::string Counted(const char* event, int m, double temperatureC, const char* reference = "ABC") {
  const std::string t = std::to_string(temperatureC);
  return std::string(R"({"event":")") + event + R"(","time":"2026-12-12T20:51:03Z","reference":")" +
         reference + R"(","program":"1.1.0","measurement":)" + std::to_string(m) +
         R"(,"excitation_nm":340.0,"emission_nm":420.0,"excitation_bandpass_nm":8,)"
         R"("emission_bandpass_nm":8,"excitation_filter":"none","emission_filter":"none",)"
         R"("lamp":"LED 340","lamp_frequency_khz":1000,"detector":"PMT","tac_range_ns":50,)"
         R"("multiplier":1,"delay_side":"start","delay_ns":8,"counting_s":30.2,)"
         R"("total_counts":120000,"peak_channel":812,"peak_counts":4000,)"
         R"("conversions_per_pulse":0.012,"temperature_set_c":)" +
         t + R"(,"temperature_start_c":)" + t + R"(,"temperature_end_c":)" + t +
         R"(,"temperature_min_c":)" + t + R"(,"temperature_max_c":)" + t + "}\n";
}

std::string Decay(int m, double temperatureC, const char* reference = "ABC") {
  return Counted("decay_saved", m, temperatureC, reference);
}

std::string Analysis(int m) {
  return R"({"event":"analysis_saved","time":"2026-12-12T21:02:44Z","reference":"ABC",)"
         R"("program":"1.1.0","measurement":)" +
         std::to_string(m) +
         R"(,"background_channels":[1,700],"decay_channels":[790,3500],)"
         R"("time_calibration_ns":0.0122,"lifetime_ns":4.81,"chi_squared":1.07,)"
         R"("decay_counts":98000,"lifetime_sigma_ns":0.016})"
         "\n";
}

std::string Reset(const char* reference = "ABC") {
  return std::string(R"({"event":"session_reset","time":"2026-12-12T22:00:00Z","reference":")") +
         reference + R"(","program":"1.1.0"})" + "\n";
}

// What the notebook holds, one word per event kept: P3 (prompt 3), D3@25 (decay 3 counted at
// 25 °C), A3 (analysis 3).
std::string Summary(const Notebook& notebook) {
  std::string summary;
  for (int m = 1; m <= MeasurementCount; ++m) {
    const NotebookMeasurement& kept = notebook.Measurements[m];
    const std::string number = std::to_string(m);
    if (kept.Prompt) summary += " P" + number;
    if (kept.Decay)
      summary += " D" + number + "@" +
                 (kept.Decay->TemperatureMinC
                      ? std::to_string(static_cast<int>(*kept.Decay->TemperatureMinC))
                      : std::string("?"));
    if (kept.Analysis) summary += " A" + number;
  }
  return summary.empty() ? summary : summary.substr(1);
}

// Each line feed preceded by a carriage return, and the last one left off.
std::string WithCarriageReturns(const std::string& lines) {
  std::string text;
  for (char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return text.substr(0, text.size() - 2);
}

void WriteNotebook(const std::string& text) {
  std::ofstream("Sessions/ABC.notebook", std::ios::binary) << text;
}

}  // namespace

TEST(ReadNotebook, DamagedNotebooksKeepWhatIsWhole) {
  const std::string torn = Decay(3, 40);
  const struct {
    const char* name;
    std::optional<std::string> text;  // none: no file
    const char* kept;
  } cases[] = {
      {"whole", Counted("prompt_saved", 1, 20) + Decay(1, 20) + Analysis(1), "P1 D1@20 A1"},
      {"missing file", std::nullopt, ""},
      {"empty file", "", ""},
      {"torn last line", Decay(3, 25) + torn.substr(0, torn.size() / 2), "D3@25"},
      {"garbage between lines",
       Decay(2, 30) + "hello\n\n[1,2]\n42\n\"decay_saved\"\n{\"event\":\n\x01\xff\n" + Analysis(2),
       "D2@30 A2"},
      {"other reference", Decay(3, 25) + Decay(3, 40, "ABD") + Decay(4, 40, "AB"), "D3@25"},
      {"unknown fields",
       R"({"colour":"blue","event":"decay_saved","reference":"ABC","nested":{"a":[1]},)"
       R"("measurement":5,"temperature_min_c":31,"temperature_max_c":31,"future":null})"
       "\n",
       "D5@31"},
      {"latest event counts", Decay(3, 25) + Decay(3, 35) + Decay(4, 22), "D3@35 D4@22"},
      {"reset in the middle", Decay(1, 20) + Analysis(1) + Reset() + Decay(2, 30), "D2@30"},
      {"reset of another session", Decay(1, 20) + Reset("ABD"), "D1@20"},
      {"carriage returns and no last line feed", WithCarriageReturns(Decay(6, 45) + Analysis(6)),
       "D6@45 A6"},
      {"measurement outside 1..10 or not a whole number",
       R"({"event":"decay_saved","reference":"ABC","measurement":0,"temperature_min_c":1})"
       "\n"
       R"({"event":"decay_saved","reference":"ABC","measurement":11,"temperature_min_c":1})"
       "\n"
       R"({"event":"decay_saved","reference":"ABC","measurement":"3","temperature_min_c":1})"
       "\n"
       R"({"event":"decay_saved","reference":"ABC","measurement":3.5,"temperature_min_c":1})"
       "\n",
       ""},
      {"a value of the wrong kind reads as not recorded",
       R"({"event":"decay_saved","reference":"ABC","measurement":7,"temperature_min_c":"25"})"
       "\n",
       "D7@?"},
  };
  for (const auto& c : cases) {
    const ScratchFolder folder;
    if (c.text) WriteNotebook(*c.text);
    EXPECT_EQ(Summary(ReadNotebook("ABC")), c.kept) << c.name;
  }
}

TEST(ReadNotebook, KeepsTheValuesOfEachEventInTheirUnits) {
  const Notebook notebook =
      ParseNotebook(Counted("prompt_saved", 2, 20) + Decay(2, 37.5) + Analysis(2), "ABC");
  const NotebookMeasurement& m = notebook.Measurements[2];
  ASSERT_TRUE(m.Prompt && m.Decay && m.Analysis);
  EXPECT_EQ(m.Decay->ExcitationNm, 340.0);
  EXPECT_EQ(m.Decay->EmissionNm, 420.0);
  EXPECT_EQ(m.Decay->TacRangeNs, 50.0);
  EXPECT_EQ(m.Decay->Multiplier, 1.0);
  EXPECT_EQ(m.Decay->DelaySide, "start");
  EXPECT_EQ(m.Decay->DelayNs, 8.0);
  EXPECT_EQ(m.Decay->ConversionsPerPulse, 0.012);
  EXPECT_EQ(m.Decay->TemperatureMinC, 37.5);
  EXPECT_EQ(m.Decay->TemperatureMaxC, 37.5);
  EXPECT_EQ(m.Prompt->TemperatureMinC, 20.0);
  EXPECT_EQ(m.Analysis->LifetimeNs, 4.81);
  EXPECT_EQ(m.Analysis->LifetimeSigmaNs, 0.016);
  EXPECT_EQ(m.Analysis->ChiSquared, 1.07);
  EXPECT_EQ(m.Analysis->DecayCounts, 98000.0);
}
