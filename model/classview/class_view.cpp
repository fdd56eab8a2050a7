#include "model/classview/class_view.h"

#include <algorithm>
#include <system_error>

#include "model/classwork/class_session_file.h"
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
  return std::chrono::time_point_cast<Clock::duration>(
      std::chrono::file_clock::to_sys(written));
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

// The file's row; none for the old name of a session that has its UTF-8 name too.
std::optional<ClassViewRow> RowOf(const std::filesystem::path& sessionFile) {
  ClassViewRow row;
  row.FileName = sessionFile.filename().string();
  row.Reference = sessionFile.stem().string();
  row.LastActivity = LastWrite(sessionFile);
  const ClassSessionFile session = ReadClassSessionFile(sessionFile);
  if (!session.Record) {
    row.Problem = session.Problem;
    return row;
  }
  const TSessionRecord& record = *session.Record;
  if (!IsFoundName(sessionFile, record)) return std::nullopt;
  row.Reference = record.SessionReference.Utf8();
  row.SessionReference = record.SessionReference.Text();
  row.Name = record.StudentNames.Utf8();
  row.SamplePrepared = record.SamplePrepared;
  row.Prompts = Count(record.PromptRecorded);
  row.Decays = Count(record.DecayRecorded);
  row.Analyses = Count(record.AnalysisSaved);
  row.TemperatureC = record.SampleTemperature / 100.0;  // stored in hundredths of a degree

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

ClassView ReadClassView(const std::filesystem::path& folder) {
  ClassView view;
  std::error_code error;
  const std::vector<std::filesystem::path> files = ClassSessionFiles(folder, error);
  if (error) {
    view.FolderProblem = "The folder " + folder.string() + " cannot be read.";
    return view;
  }
  for (const std::filesystem::path& file : files) {
    try {
      if (std::optional<ClassViewRow> row = RowOf(file)) view.Rows.push_back(std::move(*row));
    } catch (const std::exception& failure) {  // e.g. out of memory: this file only
      view.Rows.push_back({.FileName = file.filename().string(),
                           .Reference = file.stem().string(),
                           .Problem = std::string("could not be read: ") + failure.what()});
    }
  }
  return view;
}
