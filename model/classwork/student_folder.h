#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

// A folder of its own for each student in a class folder (vostrelin-class create
// --folder-per-student): the student may read and write it, the supervisors' group read it, and
// nobody else anything, so that no student reads a classmate's session file (its password and
// true values) or notebook. The same holds for every file made in it later: the folder's default
// ACL passes the rights on.
//
// The ACLs are written as the kernel keeps them (the extended attributes
// system.posix_acl_access and system.posix_acl_default, whose layout is the kernel's fixed
// interface), so nothing beyond the C library is needed; a file system that takes no ACL is
// told, with the commands that set the same by hand where it can.

// How the student was given the folder.
enum class StudentFolderAccess {
  Owner,     // the folder is the student's own (its owner changed: run as root)
  AclEntry,  // an ACL entry lets the student read and write it (this user may not give it away)
  Commands,  // neither could be done here: Commands says what to run as root
};

// The accounts of this computer, by name (getpwnam, getgrnam); a test's stand-ins.
struct AccountIds {
  std::function<std::optional<uid_t>(const std::string& login)> User;
  std::function<std::optional<gid_t>(const std::string& group)> Group;
};
AccountIds SystemAccounts();

struct StudentFolder {
  StudentFolderAccess Access = StudentFolderAccess::Commands;
  std::optional<uid_t> Student;  // the login's user id, when known here
  // Commands: why, and the shell lines (run as root) that do it, one a line.
  std::string Why;
  std::string Commands;
};

// Makes the folder (when missing) and gives it to the student with the login: the owner, with
// read, write and search; the supervisors' group read and search through an ACL entry (the mask
// read and search); the folder's own group and others nothing; the same as its default ACL.
// When the owner cannot be changed, the folder keeps this user as its owner and the student
// gets an ACL entry with read, write and search (the mask then lets it write).
StudentFolder MakeStudentFolder(const std::string& folder, const std::string& login,
                                const std::string& supervisors, const AccountIds& accounts);

// Gives a file made in the student's folder to the student, when the folder was theirs to own
// (StudentFolderAccess::Owner); else it keeps its owner, the folder's default ACL letting the
// student at it. False when the owner could not be changed.
bool HandOver(const std::string& file, const StudentFolder& folder);

// What the outcome says, for the tool's output: "Sessions/anna: owned by anna, readable by the
// group supervisors." with the commands after it where they are needed.
std::string StudentFolderText(const std::string& folder, const std::string& login,
                              const std::string& supervisors, const StudentFolder& outcome);
