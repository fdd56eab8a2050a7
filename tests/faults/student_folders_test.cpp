// A class with a folder per student on one shared file system: each student reads and writes only
// their own folder, the supervisors' group reads every student's files and writes none, anyone
// else reads nothing. The users are stand-ins: child processes that drop to user and group ids
// no account has (setresuid), so no account is made; the class is created as root, as on a file
// server, and once by a supervisor who may not give folders away.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "faults/fault_processes.h"
#include "model/classwork/class_creation.h"
#include "model/classwork/student_folder.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Ids far above those of real accounts; checked unused before the test runs.
constexpr uid_t Anna = 61001;
constexpr uid_t Ben = 61002;
constexpr uid_t Sue = 61003;  // a supervisor
constexpr uid_t Eve = 61004;  // a student of another class
constexpr gid_t Supervisors = 61010;

AccountIds StandIns() {
  return {[](const std::string& login) -> std::optional<uid_t> {
            if (login == "anna") return Anna;
            if (login == "ben") return Ben;
            return std::nullopt;
          },
          [](const std::string& group) -> std::optional<gid_t> {
            return group == "supervisors" ? std::optional(Supervisors) : std::nullopt;
          }};
}

bool Unused(uid_t id) {
  return ::getpwuid(id) == nullptr && ::getgrgid(id) == nullptr;
}

// Runs the check in a child process as the user (their own group, and the supervisors' when
// asked); true when it held. The child says on standard error what did not.
bool As(uid_t user, bool supervisor, const std::function<bool()>& check) {
  return ChildSucceeded(StartChild([&] {
    const gid_t groups[] = {Supervisors};
    if (::setgroups(supervisor ? 1 : 0, groups) != 0 || ::setresgid(user, user, user) != 0 ||
        ::setresuid(user, user, user) != 0)
      ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }));
}

bool CanRead(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file >= 0) ::close(file);
  return file >= 0;
}

bool CanCreate(const std::string& path) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file >= 0) ::close(file);
  return file >= 0;
}

bool Says(bool held, const char* what) {
  if (!held) std::fprintf(stderr, "did not hold: %s\n", what);
  return held;
}

class StudentFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to act as other users";
    for (const uid_t id : {Anna, Ben, Sue, Eve, Supervisors})
      if (!Unused(id)) GTEST_SKIP() << "id " << id << " belongs to an account here";
    // Every stand-in may pass through the scratch folder to the class.
    fs::permissions(scratch_.Path(), fs::perms(0755));
    fs::create_directory("Sessions");
    fs::permissions("Sessions", fs::perms(0711));
  }

  ScratchFolder scratch_;
};

TEST_F(StudentFolders, EachStudentReadsAndWritesOnlyTheirOwnAndTheSupervisorsReadAll) {
  std::ofstream("roster.csv") << "reference,password,name,login\n"
                                 "ANNA,tulip,Anna,anna\n"
                                 "BEN,maple,Ben,ben\n";
  ClassRequest request;
  request.SessionFolder = "Sessions";
  request.RosterPath = "roster.csv";
  request.FolderPerStudent = true;
  request.Supervisors = "supervisors";
  request.Accounts = StandIns();
  const ClassOutcome outcome = CreateClass(request, {});
  ASSERT_TRUE(outcome.Complete()) << (outcome.Problems.empty() ? "" : outcome.Problems.front());
  EXPECT_EQ(
      outcome.Folders,
      (std::vector<std::string>{"Sessions/anna: owned by anna, readable by the group supervisors.",
                                "Sessions/ben: owned by ben, readable by the group supervisors."}));
  struct stat status {};
  ASSERT_EQ(::stat("Sessions/anna/ANNA.qlx", &status), 0);
  EXPECT_EQ(status.st_uid, Anna);

  // Anna works in her folder: her session file, a notebook and a draft of her own; Ben's is shut.
  EXPECT_TRUE(As(Anna, false, [] {
    return Says(CanRead("Sessions/anna/ANNA.qlx"), "anna reads her session") &&
           Says(CanCreate("Sessions/anna/ANNA.notebook"), "anna makes her notebook") &&
           Says(CanCreate("Sessions/anna/ANNA.qlx.part-x"), "anna makes a draft") &&
           Says(!CanRead("Sessions/ben/BEN.qlx"), "anna cannot read ben's session") &&
           Says(!CanCreate("Sessions/ben/X"), "anna cannot write in ben's folder");
  }));
  // The supervisors read every student's files, those made later too, and write none.
  EXPECT_TRUE(As(Sue, true, [] {
    return Says(CanRead("Sessions/anna/ANNA.qlx"), "sue reads anna's session") &&
           Says(CanRead("Sessions/anna/ANNA.notebook"), "sue reads anna's notebook") &&
           Says(CanRead("Sessions/ben/BEN.qlx"), "sue reads ben's session") &&
           Says(!CanCreate("Sessions/anna/X"), "sue cannot write in anna's folder");
  }));
  // Anyone else reads nothing.
  EXPECT_TRUE(As(Eve, false, [] {
    return Says(!CanRead("Sessions/anna/ANNA.qlx"), "eve cannot read anna's session") &&
           Says(!CanRead("Sessions/anna/ANNA.notebook"), "eve cannot read anna's notebook");
  }));
}

// A supervisor who may not change owners gives the student an ACL entry instead, and says so.
TEST_F(StudentFolders, ASupervisorWhoMayNotGiveFoldersAwayGivesAnAclEntry) {
  fs::create_directory("Sessions/class");
  ASSERT_EQ(::chown("Sessions/class", Sue, Supervisors), 0);
  fs::permissions("Sessions/class", fs::perms(0711));
  EXPECT_TRUE(As(Sue, true, [] {
    const StudentFolder given =
        MakeStudentFolder("Sessions/class/anna", "anna", "supervisors", StandIns());
    return Says(given.Access == StudentFolderAccess::AclEntry, "an ACL entry, not the owner") &&
           Says(StudentFolderText("Sessions/class/anna", "anna", "supervisors", given) ==
                    "Sessions/class/anna: anna may write it through an ACL entry (only root may "
                    "give it away), readable by the group supervisors.",
                "what it says") &&
           Says(CanCreate("Sessions/class/anna/ANNA.qlx"), "sue makes the session file");
  }));
  EXPECT_TRUE(As(Anna, false, [] {
    return Says(CanRead("Sessions/class/anna/ANNA.qlx"), "anna reads her session") &&
           Says(CanCreate("Sessions/class/anna/ANNA.notebook"), "anna makes her notebook");
  }));
  EXPECT_TRUE(As(Eve, false, [] {
    return Says(!CanRead("Sessions/class/anna/ANNA.qlx"), "eve cannot read anna's session");
  }));
}

// Users this computer does not know: the tool names the commands to run as root.
TEST(StudentFolder, UnknownUsersGetTheCommandsToRun) {
  const ScratchFolder scratch;
  const StudentFolder given = MakeStudentFolder("Sessions/zed", "zed", "supervisors", StandIns());
  EXPECT_EQ(given.Access, StudentFolderAccess::Commands);
  EXPECT_EQ(StudentFolderText("Sessions/zed", "zed", "supervisors", given),
            "Sessions/zed: not yet zed's own (this computer knows no user zed); run as root:\n"
            "chown -R 'zed' 'Sessions/zed'\n"
            "chmod -R go-rwx 'Sessions/zed'\n"
            "setfacl -R -m 'u::rwx,g::-,g:supervisors:rX,m::rX,o::-' 'Sessions/zed'\n"
            "setfacl -d -m 'u::rwx,g::-,g:supervisors:rX,m::rX,o::-' 'Sessions/zed'\n");
  EXPECT_TRUE(fs::is_directory("Sessions/zed"));
}

}  // namespace
