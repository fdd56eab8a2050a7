#include "model/classview/class_view.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "model/classview/class_view_record.h"
#include "model/classwork/class_session_file.h"
#include "model/classwork/truth_check.h"
#include "model/notebook/notebook_file.h"
#include "model/results/notebook_reading.h"
#include "model/results/results_text.h"
#include "model/results/session_results.h"
#include "session/session_record.h"

namespace {

using Clock = std::chrono::system_clock;

std::optional<Clock::time_point> LastWrite(const std::filesystem::path& path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return std::chrono::time_point_cast<Clock::duration>(std::chrono::file_clock::to_sys(written));
}

std::optional<Clock::time_point> Later(std::optional<Clock::time_point> a,
                                       std::optional<Clock::time_point> b) {
  if (!a) return b;
  if (!b) return a;
  return std::max(*a, *b);
}

int Count(const PerMeasurementFlags& flags) {
  return static_cast<int>(std::count_if(flags.begin(), flags.end(), [](Flag8 f) { return f; }));
}

// "2: Decay not analysed yet. 5: ...": each measurement's notes after its number.
std::string NotesOf(const SessionResults& results) {
  std::string text;
  for (const ResultRow& row : results.Rows) {
    const std::string notes = ResultNotesText(row);
    if (notes.empty()) continue;
    text += (text.empty() ? "" : " ") + std::to_string(row.Measurement) + ": " + notes;
  }
  return text;
}

// The file's row; none for the old name of a session that has its UTF-8 name too. The record
// is read over in part (ReadShownParts): what it held of the file before stays unread.
std::optional<ClassViewRow> RowOf(const std::filesystem::path& sessionFile, TSessionRecord& record,
                                  const ClassKeyTruths* key) {
  ClassViewRow row;
  row.FileName = sessionFile.filename().string();
  row.Reference = sessionFile.stem().string();
  row.LastActivity = LastWrite(sessionFile);
  row.Problem = ReadShownParts(sessionFile, record);
  if (!row.Problem.empty()) return row;
  if (!IsFoundName(sessionFile, record)) return std::nullopt;
  row.Reference = record.SessionReference.Utf8();
  row.SessionReference = record.SessionReference.Text();
  row.Name = record.StudentNames.Utf8();
  row.SamplePrepared = record.SamplePrepared;
  row.Prompts = Count(record.PromptRecorded);
  row.Decays = Count(record.DecayRecorded);
  row.Analyses = Count(record.AnalysisSaved);
  row.TemperatureC = record.SampleTemperature / 100.0;  // stored in hundredths of a degree
  if (key) row.TruthFlags = TakeTruthsFromKey(record, *key, row.FileName);

  const std::string folder = sessionFile.parent_path().string();
  const Notebook notebook = ReadNotebook(folder, row.SessionReference);
  if (notebook.LatestCurve) row.ConversionsPerPulse = notebook.LatestCurve->ConversionsPerPulse;
  if (const auto notebookFile = NotebookFileName(folder, row.SessionReference))
    row.LastActivity = Later(row.LastActivity, LastWrite(*notebookFile));
  row.Notes = NotesOf(ComputeResults(record, notebook));
  row.Problem = notebook.Problem;
  return row;
}

}  // namespace

ClassView ReadClassView(const std::filesystem::path& folder, const ClassKeyTruths* key) {
  ClassView view;
  std::error_code error;
  const std::vector<std::filesystem::path> files = ClassSessionFiles(folder, error);
  if (error) {
    view.FolderProblem = "The folder " + folder.string() + " cannot be read.";
    return view;
  }
  // One record for every file: only the parts shown are read over it, the rest stays zero.
  const auto record = std::make_unique<TSessionRecord>();
  for (const std::filesystem::path& file : files)
    if (std::optional<ClassViewRow> row = RowOf(file, *record, key))
      view.Rows.push_back(std::move(*row));
  return view;
}
