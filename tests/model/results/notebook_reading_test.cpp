/*
 * Checks how a session notebook, one JSON event per line, is read back into the prompt, decay and
 * analysis kept for each measurement of one reference. The helpers build lines with the support
 * writers, and Summary turns a Notebook into a short word list, so each case states only what must
 * survive damage, other references, resets and repeated events. ReadNotebook reads the file from
 * the working session folder and ParseNotebook takes the text directly. The last test shows the
 * two limits: line length and nesting.
 */
#include "model/results/notebook_reading.h"
#include "session/session_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/notebook_lines.h"
#include "support/scratch_folder.h"

namespace {

// Min and max are set equal so Summary can show the temperature; a reference can be passed to test
// lines of other sessions.
std::string Decay(int m, double temperatureC, const char* reference = "ABC") {
  CountedLine line;
  line.Reference = reference;
  line.Measurement = m;
  line.TemperatureMinC = line.TemperatureMaxC = temperatureC;
  return NotebookLine(line);
}

std::string Prompt(int m, double temperatureC) {
  CountedLine line;
  line.Event = NotebookEvent::PromptSaved;
  line.Measurement = m;
  line.TemperatureMinC = line.TemperatureMaxC = temperatureC;
  return NotebookLine(line);
}

std::string Analysis(int m) {
  return NotebookLine(AnalysisLine{m});
}

std::string Reset(const char* reference = "ABC") {
  return ResetLine(reference);
}

// What the notebook holds, one word per event kept: P3 (prompt 3), D3@25 (decay 3 counted at
// 25 °C), A3 (analysis 3).
std::string Summary(const Notebook& notebook) {
  std::string summary;
  // Measurements is indexed from 1 to MeasurementCount, so index 0 is never read.
  for (int m = 1; m <= MeasurementCount; ++m) {
    const NotebookMeasurement& kept = notebook.Measurements[m];
    const std::string number = std::to_string(m);
    if (kept.Prompt) summary += " P" + number;
    // A decay with no minimum temperature still shows, as D7@?; the cast cuts the fraction, so
    // 37.5 would show as 37.
    if (kept.Decay)
      summary += " D" + number + "@" +
                 (kept.Decay->TemperatureMinC
                      ? std::to_string(static_cast<int>(*kept.Decay->TemperatureMinC))
                      : std::string("?"));
    if (kept.Analysis) summary += " A" + number;
  }
  // Every word is added after a space, so the first space is dropped; an empty notebook gives an
  // empty string.
  return summary.empty() ? summary : summary.substr(1);
}

// Each line feed preceded by a carriage return, and the last one left off.
std::string WithCarriageReturns(const std::string& lines) {
  std::string text;
  for (char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Each line ends in a line feed, so the last two characters are the final \r\n; "a\nb\n" becomes
  // "a\r\nb\r\n", then "a\r\nb".
  return text.substr(0, text.size() - 2);
}

}  // namespace

TEST(ReadNotebook, DamagedNotebooksKeepWhatIsWhole) {
  // Cut at half its length below, this gives a last line with no end, which must be ignored.
  const std::string torn = Decay(3, 40);
  // Each case gives the file text and the words Summary must return. Lines of another reference
  // are dropped, even a prefix like AB. A later event for a measurement replaces an earlier one. A
  // reset of ABC clears everything before it.
  const struct {
    const char* name;
    std::optional<std::string> text;  // none: no file
    const char* kept;
  } cases[] = {
      {"whole", Prompt(1, 20) + Decay(1, 20) + Analysis(1), "P1 D1@20 A1"},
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
    // Each case gets a fresh folder; with no text the notebook is never written, for the
    // missing-file case.
    if (c.text) WriteNotebookOfABC(*c.text);
    EXPECT_EQ(Summary(ReadNotebook(WorkingSessionFolder, "ABC")), c.kept) << c.name;
  }
}

TEST(ReadNotebook, KeepsTheValuesOfEachEventInTheirUnits) {
  // Only temperatures are set here, so the other expected values are those NotebookLine writes
  // into every line.
  const Notebook notebook = ParseNotebook(Prompt(2, 20) + Decay(2, 37.5) + Analysis(2), "ABC");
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

// A line far longer than any the program writes damages the notebook, by its number; nesting
// deeper than a notebook line has is passed over like any other garbage, in bounded time.
TEST(ReadNotebook, ALineBeyondItsLimitIsDamageAndDeepNestingIsPassedOver) {
  const ScratchFolder folder;
  const std::string longLine(NotebookLineLimit + 1, ' ');
  WriteNotebookOfABC(Decay(1, 20) + longLine + "\n" + Decay(2, 30));
  const Notebook damaged = ReadNotebook(WorkingSessionFolder, "ABC");
  EXPECT_EQ(damaged.Problem, "ABC.notebook is damaged: line 2 is longer than 64 KB.");
  EXPECT_EQ(Summary(damaged), "");

  // Just within the limit: read, the long line passed over.
  WriteNotebookOfABC(Decay(1, 20) + std::string(NotebookLineLimit, ' ') + "\n" + Decay(2, 30));
  EXPECT_EQ(Summary(ReadNotebook(WorkingSessionFolder, "ABC")), "D1@20 D2@30");

  // Half the limit in opening brackets stays within the line limit but never closes.
  const std::string deep = std::string(NotebookLineLimit / 2, '[') + "\n";
  // A valid decay for measurement 3, yet its extra field nests deeper than a notebook line has, so
  // it is passed over too, and D3 is absent from the expected summary.
  const std::string nested = R"({"event":"decay_saved","reference":"ABC","measurement":3,)"
                             R"("temperature_min_c":25,"x":[[[[[[[[[[1]]]]]]]]]]})"
                             "\n";
  EXPECT_EQ(Summary(ParseNotebook(Decay(1, 20) + deep + nested + Decay(2, 30), "ABC")),
            "D1@20 D2@30");
}
