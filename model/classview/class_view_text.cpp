/*
 * Turns a class view row into display texts, in ClassViewColumn order. Counts and the sample flag
 * are blank for a file that is no session. Unknown numbers and times are blank. The notes cell
 * joins the problem, the truth flags and the notes.
 */
#include "model/classview/class_view_text.h"

#include <ctime>

#include "model/text/fixed_point_text.h"

std::vector<std::string> ClassViewColumnTitles() {
  return {"Reference", "Name",   "Sample",        "Prompts",       "Decays",
          "Analyses",  "T / °C", "Conv. / pulse", "Last activity", "Notes"};
}

std::vector<std::string> ClassViewCells(const ClassViewRow& row) {
  const bool session = !row.SessionReference.empty();  // a file that is no session shows none
  const auto count = [session](int value) { return session ? std::to_string(value) : ""; };
  std::string notes = row.Problem;
  // Joined as Problem, then each truth flag followed by a period, then Notes, with single spaces
  // between; no problem, flag "Ea differs" and notes "2: Decay not analysed yet." give "Ea
  // differs. 2: Decay not analysed yet.".
  for (const std::string& flag : row.TruthFlags) notes += (notes.empty() ? "" : " ") + flag + ".";
  if (!row.Notes.empty()) notes += (notes.empty() ? "" : " ") + row.Notes;
  return {row.Reference,
          row.Name,
          session ? (row.SamplePrepared ? "yes" : "no") : "",
          count(row.Prompts),
          count(row.Decays),
          count(row.Analyses),
          FixedPointText(row.TemperatureC, 2),
          FixedPointText(row.ConversionsPerPulse, 3),
          row.LastActivity ? LocalTimeText(*row.LastActivity) : "",
          notes};
}

std::string LocalTimeText(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // localtime_r, the POSIX reentrant form, writes into local rather than a shared static buffer.
  localtime_r(&seconds, &local);
  char text[32];
  // The format gives 19 characters, so 32 bytes hold it with its terminator.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}
