#include "model/classwork/class_marking.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "model/classwork/class_folder.h"
#include "model/classwork/class_session_file.h"
#include "model/classwork/truth_check.h"
#include "model/results/notebook_reading.h"
#include "session/session_names.h"

namespace {

struct FileMarks {
  std::optional<StudentMarks> Student;
  std::string Problem;
  bool OldTwin = false;  // the old name of a session that has its UTF-8 name too: passed over
};

FileMarks MarkFile(const std::filesystem::path& path, const MarkingRequest& request) {
  try {
    ClassSessionFile session = ReadClassSessionFile(path);
    if (!session.Record) return {std::nullopt, session.Problem};
    // A session is marked once, under the name it is found by.
    if (!IsFoundName(path, *session.Record)) return {std::nullopt, {}, true};
    const std::string folder = path.parent_path().string();
    const std::string reference = session.Record->SessionReference.Text();
    const NotebookText notebook =
        ReadNotebookText(FoundSessionPath(folder, reference, NotebookExtension));
    // A notebook that cannot be read, too large or damaged is told: marked without it, the
    // session would lose its temperatures unseen.
    if (!notebook.Problem.empty()) return {std::nullopt, notebook.Problem};
    std::vector<std::string> truthFlags;
    if (request.Key)
      truthFlags = TakeTruthsFromKey(*session.Record, *request.Key, path.filename().string());
    StudentMarks marks = MarkStudent(*session.Record, notebook.Text, request.GlobalFit);
    marks.TruthFlags = std::move(truthFlags);
    return {std::move(marks), {}};
  } catch (const std::exception& failure) {  // e.g. out of memory: this file only
    return {std::nullopt, std::string("could not be marked: ") + failure.what()};
  }
}

unsigned WorkerCount(unsigned asked, std::size_t files) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned wanted = asked == 0 ? cores : asked;
  return static_cast<unsigned>(std::clamp<std::size_t>(files, 1, wanted));
}

}  // namespace

ClassMarks MarkClass(const std::filesystem::path& folder, unsigned workers,
                     const MarkingProgress& progress, const MarkingRequest& request) {
  ClassMarks marks;
  marks.GlobalFit = request.GlobalFit;
  marks.TruthsFromKey = request.Key.has_value();
  std::error_code error;
  const std::vector<std::filesystem::path> files = ClassSessionFiles(folder, error);
  if (error) {
    marks.FolderProblem = "The folder " + folder.string() + " cannot be read.";
    return marks;
  }

  // The progress is told one file at a time; once it asks to stop, no file is started.
  std::mutex progressLock;
  std::size_t marked = 0;
  std::atomic<bool> stopped{false};
  auto tell = [&](std::size_t more) {
    const std::scoped_lock lock(progressLock);
    marked += more;
    if (progress && !progress(marked, files.size())) stopped = true;
  };
  tell(0);

  // Each worker takes the next file not yet taken; each result has its own slot.
  std::vector<FileMarks> results(files.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < files.size() && !stopped; i = next++) {
      results[i] = MarkFile(files[i], request);
      tell(1);
    }
  };
  std::vector<std::jthread> threads;
  try {
    for (unsigned n = 1; n < WorkerCount(workers, files.size()); ++n) threads.emplace_back(work);
  } catch (const std::system_error&) {  // no more threads to be had: fewer workers
  }
  work();
  threads.clear();  // joins

  if (stopped) {
    marks.Cancelled = true;
    return marks;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (results[i].Student) {
      marks.Students.push_back(std::move(*results[i].Student));
    } else if (!results[i].OldTwin) {
      // Named within the class folder: a student's own folder is part of the name.
      marks.Unreadable.push_back(
          {files[i].lexically_relative(folder).string(), results[i].Problem});
    }
  }
  return marks;
}
