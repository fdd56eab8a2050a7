#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/classwork/class_folder.h"
#include "model/classwork/class_key.h"
#include "model/results/notebook_reading.h"
#include "session/session_record.h"

// A class seen while it works: what each session file of the sessions folder shows of the
// student's progress, read without disturbing the student. Only session files are read (never a
// draft or a lock beside them), each only when it is exactly one record long and then only the
// parts shown (ReadShownParts), its notebook through the bounded notebook reader; nothing is
// locked or written. The folder is the class: its session files and those of its subfolders,
// one level down (a folder per student).

// One session file of the folder.
struct ClassViewRow {
  std::string FileName{};  // in the class folder, e.g. "ABC.qlx" or "anna/ABC.qlx"
  // Where the file lies, to open it from: the class folder, or the student's own folder in it.
  std::string SessionFolder{};
  // The session's reference in UTF-8; the file name without ".qlx" when the file is no session.
  std::string Reference{};
  // The record's own reference (Latin-1), to open the session by; empty when the file is none.
  std::string SessionReference{};
  std::string Name{};  // UTF-8
  bool SamplePrepared = false;
  int Prompts = 0;  // measurements with a prompt saved
  int Decays = 0;
  int Analyses = 0;
  std::optional<double> TemperatureC{};         // where the sample stood at the last save
  std::optional<double> ConversionsPerPulse{};  // of the last prompt or decay counted
  // The later of the session file's and its notebook's last writes.
  std::optional<std::chrono::system_clock::time_point> LastActivity{};
  // The results screen's notes, measurement by measurement ("2: Decay not analysed yet.").
  std::string Notes{};
  std::string NotebookFile{};  // the notebook's path, where there is one

  // Why the file, or its notebook, could not be read; empty when both were. A file that is no
  // session has nothing else but its name.
  std::string Problem{};
  // Where the file's true values differ from the class key's, or the key lacks the session
  // (truth_check.h); empty when the view has no key.
  std::vector<std::string> TruthFlags{};
};

struct ClassView {
  std::string FolderProblem;       // the folder itself cannot be listed; empty when fine
  std::vector<ClassViewRow> Rows;  // in the order of the file names
};

// What a rescan asks of the file system: the folder's calls (a listing per folder, a status per
// session file and notebook) and the two readers. A benchmark counts them, a test watches them.
struct ClassViewCalls {
  FolderCalls Folder = FileSystemCalls();
  std::function<std::string(const std::filesystem::path& path, TSessionRecord& record)>
      ReadSessionParts;  // ReadShownParts
  std::function<Notebook(std::string_view folder, std::string_view reference)>
      ReadSessionNotebook;  // ReadNotebook
};

// The calls made on this computer's file system.
ClassViewCalls FileSystemClassViewCalls();

// The class view kept up to date by reading again only what changed. Each rescan lists the
// folders and takes the stamp of each session file and notebook (FileStamp: inode, size,
// modification time in nanoseconds); a file is read again only when its stamp differs from the
// one it had when last read. A session file changed is read with its notebook; a notebook
// changed alone is read without its session file, whose shown parts are kept. Not shared between
// threads: one rescan at a time.
class ClassViewScan {
 public:
  explicit ClassViewScan(ClassViewCalls calls = FileSystemClassViewCalls());
  ClassViewScan(const ClassViewScan&) = delete;
  ClassViewScan& operator=(const ClassViewScan&) = delete;

  // One row per session file of the class, as ReadClassView gives them, checked against the
  // class key when there is one.
  ClassView Rescan(const std::filesystem::path& folder, const ClassKeyTruths* key = nullptr);

 private:
  // What is known of one session file between rescans.
  struct KnownFile {
    FileStamp Session;  // the session file's stamp when it was last read
    std::string Parts;  // its shown parts (ShownPartsOf); empty when it is no session
    bool Shown = true;  // false for the old name of a session that has its UTF-8 name too
    std::optional<FileStamp> Notebook;  // the notebook's stamp when it was last read; none: none
    ClassViewRow Row;
  };

  ClassViewCalls calls_;
  std::map<std::filesystem::path, KnownFile> known_;
  std::unique_ptr<TSessionRecord> record_;  // only the shown parts are ever read into it
};

// One row per session file of the class, each read with the notebook beside it; a session kept
// under both its UTF-8 and its old name is one row, under the UTF-8 one. A file that is no
// session, or whose notebook cannot be read, is too large or damaged, is a row that says so.
// With the class key, each session's true values are checked against it.
ClassView ReadClassView(const std::filesystem::path& folder, const ClassKeyTruths* key = nullptr);
