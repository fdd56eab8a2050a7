// A supervisor who may only read the students' sessions folder marks the class: the class tool
// runs in a child process that has given up root for a user id no account has (setresuid; no
// account is created), so the folder's permissions hold as they do for a real supervisor.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "faults/fault_processes.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds Watchdog{60};

// A user and group id that no account and no group of this computer has.
uid_t UnusedId() {
  for (uid_t id = 47000;; ++id)
    if (::getpwuid(id) == nullptr && ::getgrgid(id) == nullptr) return id;
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

}  // namespace

TEST(ReadOnlyMarking, AClassIsMarkedFromAFolderItMayOnlyRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give up to another user id";
  const ScratchFolder scratch;
  const uid_t supervisor = UnusedId();
  // The students' folder: root's, readable by all, writable by root only.
  const auto record = CreatedRecord("ANN");
  std::ofstream("Sessions/ANN.qlx", std::ios::binary)
      .write(reinterpret_cast<const char*>(record.get()), sizeof(TSessionRecord));
  fs::permissions(scratch.Path(), fs::perms(0755));
  fs::permissions("Sessions", fs::perms(0755));
  const std::set<std::string> before = Names("Sessions");
  // The supervisor's own folder for the marks, and the tool where that user may run it (the
  // build folder may lie where only root can go).
  fs::create_directory("marks");
  ASSERT_EQ(::chown("marks", supervisor, supervisor), 0);
  fs::copy_file(VOSTRELIN_CLASS_TOOL, "vostrelin-class");
  fs::permissions("vostrelin-class", fs::perms(0755));

  const pid_t tool = StartChild([supervisor] {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(supervisor, supervisor, supervisor) != 0 ||
        ::setresuid(supervisor, supervisor, supervisor) != 0)
      ::_exit(2);
    const int output = ::open("marks/output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execl("vostrelin-class", "vostrelin-class", "mark", "--sessions", "Sessions", "--key",
            "marks/class-key.csv", nullptr);
    ::_exit(3);
  });
  const bool marked = ChildSucceededWithin(tool, Watchdog);
  const std::string output = FileText("marks/output.txt");
  ASSERT_TRUE(marked) << output;
  EXPECT_NE(output.find("1 sessions marked"), std::string::npos) << output;
  EXPECT_NE(FileText("marks/marks.csv").find("\nANN,A. Student,"), std::string::npos);
  EXPECT_EQ(Names("Sessions"), before) << "nothing is written in the sessions folder";
}
