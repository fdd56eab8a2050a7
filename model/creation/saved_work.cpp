/*
 * Summarises a session's saved work from its per-measurement flags, taken either from a record in
 * memory or from a session file loaded as a login loads it. It then words the replace question
 * from that summary, naming only the parts present.
 */
#include "model/creation/saved_work.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "catalogue/catalogue_limits.h"
#include "session/session_file.h"

namespace {

int CountOf(const PerMeasurementFlags& flags) {
  return static_cast<int>(
      std::count_if(flags.begin(), flags.end(), [](bool flag) { return flag; }));
}

// "1 prompt", "2 prompts"; "1 analysis", "2 analyses".
std::string Counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

SavedWork SavedWorkOf(const TSessionRecord& record) {
  return {.Sample = record.SamplePrepared,
          .Prompts = CountOf(record.PromptRecorded),
          .Decays = CountOf(record.DecayRecorded),
          .Analyses = CountOf(record.AnalysisSaved)};
}

SavedWork SavedWorkInSessionFile(std::string_view folder, std::string_view reference) {
  auto stored = std::make_unique<TSessionRecord>();  // 663,188 bytes: kept off the stack
  // A failed load yields the empty SavedWork, so Any() is false and no question is asked.
  if (!LoadSession(folder, *stored, reference, InstalledCatalogueLimits())) return {};
  return SavedWorkOf(*stored);
}

std::string ReplaceWorkQuestion(std::string_view reference, const SavedWork& work) {
  std::vector<std::string> parts;
  if (work.Sample) parts.emplace_back("the sample");
  if (work.Prompts > 0) parts.push_back(Counted(work.Prompts, "prompt", "prompts"));
  if (work.Decays > 0) parts.push_back(Counted(work.Decays, "decay", "decays"));
  if (work.Analyses > 0) parts.push_back(Counted(work.Analyses, "analysis", "analyses"));
  std::string question = "Session " + std::string(reference) + " already holds a student's work: ";
  // Parts are joined by ", " with nothing before the first. With only a sample the result reads
  // "Session X already holds a student's work: the sample. Replace it?".
  for (std::size_t k = 0; k < parts.size(); ++k) question += (k > 0 ? ", " : "") + parts[k];
  return question + ". Replace it?";
}
