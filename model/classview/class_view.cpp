/*
 * Builds the class view's rows from a folder of session files, rereading only what changed since
 * the last scan. Rescan lists the files and compares each stamp with known_. A changed session is
 * reread into the single shared record_ buffer; for an unchanged one, its kept shown parts are
 * restored into that buffer before the key's truths and the notebook are applied. A notebook is
 * reread when its stamp differs or the session changed. known_ is replaced by this scan's files,
 * and an unreadable folder clears it.
 */
#include "model/classview/class_view.h"

#include <algorithm>
#include <system_error>

#include "model/classview/class_view_record.h"
#include "model/classwork/class_session_file.h"
#include "model/classwork/truth_check.h"
#include "model/notebook/notebook_file.h"
#include "model/results/results_text.h"
#include "model/results/session_results.h"

namespace {

using Clock = std::chrono::system_clock;

// ModifiedNs is taken as nanoseconds since the system clock's epoch; duration_cast truncates to
// the clock's tick.
Clock::time_point WrittenAt(const FileStamp& stamp) {
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(stamp.ModifiedNs)));
}

// Counts the measurements whose flag is nonzero.
int Count(const PerMeasurementFlags& flags) {
  return static_cast<int>(std::count_if(flags.begin(), flags.end(), [](Flag8 f) { return f; }));
}

// "2: Decay not analysed yet. 5: ...": each measurement's notes after its number.
std::string NotesOf(const SessionResults& results) {
  std::string text;
  for (const ResultRow& row : results.Rows) {
    const std::string notes = ResultNotesText(row);
    if (notes.empty()) continue;
    // A space separates entries, and none goes before the first.
    text += (text.empty() ? "" : " ") + std::to_string(row.Measurement) + ": " + notes;
  }
  return text;
}

// What the row shows of the record alone.
void ShowRecord(const TSessionRecord& record, ClassViewRow& row) {
  row.Reference = record.SessionReference.Utf8();
  row.SessionReference = record.SessionReference.Text();
  row.Name = record.StudentNames.Utf8();
  row.SamplePrepared = record.SamplePrepared;
  row.Prompts = Count(record.PromptRecorded);
  row.Decays = Count(record.DecayRecorded);
  row.Analyses = Count(record.AnalysisSaved);
  // E.g. a stored 2350 shows as 23.5 °C.
  row.TemperatureC = record.SampleTemperature / 100.0;  // stored in hundredths of a degree
}

// What the row shows of the record with its notebook.
void ShowNotebook(const TSessionRecord& record, const Notebook& notebook, ClassViewRow& row) {
  // Reset first, so a notebook without a latest curve does not keep the value of the previous
  // reading.
  row.ConversionsPerPulse.reset();
  if (notebook.LatestCurve) row.ConversionsPerPulse = notebook.LatestCurve->ConversionsPerPulse;
  row.Notes = NotesOf(ComputeResults(record, notebook));
  row.Problem = notebook.Problem;
}

}  // namespace

ClassViewCalls FileSystemClassViewCalls() {
  return {FileSystemCalls(), ReadShownParts, ReadNotebook};
}

ClassViewScan::ClassViewScan(ClassViewCalls calls)
    : calls_(std::move(calls)), record_(std::make_unique<TSessionRecord>()) {}

ClassView ClassViewScan::Rescan(const std::filesystem::path& folder, const ClassKeyTruths* key) {
  ClassView view;
  const std::optional<std::vector<ListedSessionFile>> files =
      ListClassSessionFiles(folder, calls_.Folder);
  if (!files) {
    view.FolderProblem = "The folder " + folder.string() + " cannot be read.";
    known_.clear();
    return view;
  }

  std::map<std::filesystem::path, KnownFile> known;
  for (const ListedSessionFile& file : *files) {
    const auto before = known_.find(file.Path);
    // A path not seen before or a different stamp counts as a change.
    const bool sessionChanged = before == known_.end() || before->second.Session != file.Stamp;
    KnownFile& now = known[file.Path];
    // Carries the previous state over, row included, so an unchanged file keeps what was read from
    // it before.
    if (before != known_.end()) now = std::move(before->second);

    // The stamp is taken before the file is read: a write in between shows as a change at the
    // next rescan, never as the stamp of what was read.
    if (sessionChanged) {
      // Starts afresh with no notebook stamp, so the notebook test below always rereads the
      // notebook for a changed session.
      now = KnownFile{file.Stamp, {}, true, std::nullopt, {}};
      now.Row.FileName = file.Path.lexically_relative(folder).string();
      now.Row.SessionFolder = file.Path.parent_path().string();
      now.Row.Reference = file.Path.stem().string();
      // An empty problem means the read succeeded. On failure Parts stays empty, so the file later
      // shows only its name and the problem.
      now.Row.Problem = calls_.ReadSessionParts(file.Path, *record_);
      if (now.Row.Problem.empty()) {
        now.Parts = ShownPartsOf(*record_);
        now.Shown = IsFoundName(file.Path, *record_);
        ShowRecord(*record_, now.Row);
      }
    }
    ClassViewRow& row = now.Row;
    // Refreshed on every scan, changed or not, from the stamp just listed.
    row.LastActivity = WrittenAt(file.Stamp);
    if (!now.Shown) continue;
    if (now.Parts.empty()) {  // no session: its name and why
      view.Rows.push_back(row);
      continue;
    }

    // The file's own parts, then the key's true values over them, as marking takes them.
    if (!sessionChanged) RestoreShownParts(now.Parts, *record_);
    row.TruthFlags.clear();
    if (key) row.TruthFlags = TakeTruthsFromKey(*record_, *key, row.FileName);

    const std::optional<std::string> notebookFile =
        NotebookFileName(row.SessionFolder, row.SessionReference);
    const std::optional<FileStamp> notebook =
        notebookFile ? calls_.Folder.Stamp(*notebookFile) : std::nullopt;
    // A notebook that appeared or disappeared also differs from the kept stamp and is reread or
    // cleared.
    if (sessionChanged || notebook != now.Notebook) {
      now.Notebook = notebook;
      ShowNotebook(*record_,
                   notebook ? calls_.ReadSessionNotebook(row.SessionFolder, row.SessionReference)
                            : Notebook{},
                   row);
    }
    row.NotebookFile = notebook ? *notebookFile : std::string();
    // The row's activity is the later of the session's and the notebook's writes.
    if (notebook) row.LastActivity = std::max(*row.LastActivity, WrittenAt(*notebook));
    view.Rows.push_back(row);
  }
  // Files no longer listed drop out of known_ here.
  known_ = std::move(known);
  return view;
}

ClassView ReadClassView(const std::filesystem::path& folder, const ClassKeyTruths* key) {
  // A new scan knows no files, so every session and notebook is read.
  return ClassViewScan().Rescan(folder, key);
}
