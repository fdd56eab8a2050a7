/*
 * Gives each student a folder of their own. MakeStudentFolder creates the folder and looks up the
 * student and the supervisors' group through AccountIds. It writes the access and default ACLs as
 * raw extended-attribute bytes built by AclBytes, then tries to make the student the owner.
 * Failing that, it gives the student a named ACL entry; failing both, it returns root shell
 * commands from CommandsFor. HandOver later changes the owner of files made inside only when the
 * folder became the student's own, and StudentFolderText words the outcome.
 */
#include "model/classwork/student_folder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

// The kernel's ACL in an extended attribute (linux/posix_acl_xattr.h): a version, then entries
// of tag, permissions and id, little-endian, sorted by tag and then id.
constexpr std::uint32_t AclVersion = 2;
enum AclTag : std::uint16_t {
  UserObject = 0x01,
  NamedUser = 0x02,
  GroupObject = 0x04,
  NamedGroup = 0x08,
  Mask = 0x10,
  Other = 0x20,
};
constexpr std::uint32_t NoId = 0xFFFFFFFF;
constexpr std::uint16_t ReadWriteSearch = 7;
constexpr std::uint16_t ReadSearch = 5;
constexpr std::uint16_t Nothing = 0;

// Writes the lowest `size` bytes of value, least significant first: 2 written as 4 bytes gives 02
// 00 00 00.
void Append(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// user::rwx, [user:<student>:rwx,] group::---, group:<supervisors>:r-x, mask, other::---.
std::string AclBytes(std::optional<uid_t> namedStudent, gid_t supervisors) {
  struct Entry {
    std::uint16_t Tag;
    std::uint16_t Permissions;
    std::uint32_t Id;
  };
  // Entries are pushed in ascending tag order to keep the sorted layout; entries that name nobody
  // carry NoId.
  std::vector<Entry> entries{{UserObject, ReadWriteSearch, NoId}};
  if (namedStudent) entries.push_back({NamedUser, ReadWriteSearch, *namedStudent});
  entries.push_back({GroupObject, Nothing, NoId});
  entries.push_back({NamedGroup, ReadSearch, supervisors});
  // The mask bounds every named entry: it lets the student's entry write.
  entries.push_back({Mask, namedStudent ? ReadWriteSearch : ReadSearch, NoId});
  entries.push_back({Other, Nothing, NoId});
  std::string bytes;
  Append(bytes, AclVersion, 4);
  for (const Entry& entry : entries) {
    Append(bytes, entry.Tag, 2);
    Append(bytes, entry.Permissions, 2);
    Append(bytes, entry.Id, 4);
  }
  return bytes;
}

bool SetAcl(const std::string& folder, std::optional<uid_t> namedStudent, gid_t supervisors) {
  const std::string acl = AclBytes(namedStudent, supervisors);
  // The access and default ACLs get the same entries, so folders and files made later inherit
  // them; the first failure returns false, possibly with the access ACL already written.
  for (const char* attribute : {"system.posix_acl_access", "system.posix_acl_default"})
    if (::setxattr(folder.c_str(), attribute, acl.data(), acl.size(), 0) != 0) return false;
  return true;
}

// A word of the shell, quoted.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // Each single quote becomes '\'' (close, escaped quote, reopen): o'neil becomes 'o'\''neil'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string CommandsFor(const std::string& folder, const std::string& login,
                        const std::string& supervisors) {
  // setfacl's capital X gives search only to folders and to files already executable by someone;
  // g::- clears the owning group.
  const std::string rights = "u::rwx,g::-,g:" + supervisors + ":rX,m::rX,o::-";
  return "chown -R " + Quoted(login) + " " + Quoted(folder) + "\n" + "chmod -R go-rwx " +
         Quoted(folder) + "\n" + "setfacl -R -m " + Quoted(rights) + " " + Quoted(folder) + "\n" +
         "setfacl -d -m " + Quoted(rights) + " " + Quoted(folder) + "\n";
}

}  // namespace

AccountIds SystemAccounts() {
  return {[](const std::string& login) -> std::optional<uid_t> {
            const passwd* user = ::getpwnam(login.c_str());
            return user ? std::optional(user->pw_uid) : std::nullopt;
          },
          [](const std::string& name) -> std::optional<gid_t> {
            const group* found = ::getgrnam(name.c_str());
            return found ? std::optional(found->gr_gid) : std::nullopt;
          }};
}

StudentFolder MakeStudentFolder(const std::string& folder, const std::string& login,
                                const std::string& supervisors, const AccountIds& accounts) {
  StudentFolder outcome;
  // An existing folder is accepted, so running again over the same class goes on to the ownership
  // steps.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    outcome.Why = "it cannot be made here";
    outcome.Commands = "mkdir " + Quoted(folder) + "\n" + CommandsFor(folder, login, supervisors);
    return outcome;
  }
  outcome.Student = accounts.User(login);
  const std::optional<gid_t> group = accounts.Group(supervisors);
  if (!outcome.Student || !group) {
    outcome.Why = !outcome.Student ? "this computer knows no user " + login
                                   : "this computer knows no group " + supervisors;
    outcome.Commands = CommandsFor(folder, login, supervisors);
    return outcome;
  }
  // The ACL first: once the folder is the student's, only root may still change it.
  const bool owned = SetAcl(folder, std::nullopt, *group) &&
                     ::chown(folder.c_str(), *outcome.Student, static_cast<gid_t>(-1)) == 0;
  if (owned) {
    outcome.Access = StudentFolderAccess::Owner;
  } else if (SetAcl(folder, outcome.Student, *group)) {
    outcome.Access = StudentFolderAccess::AclEntry;
  } else {
    outcome.Why = "this file system takes no ACL here";
    outcome.Commands = CommandsFor(folder, login, supervisors);
  }
  return outcome;
}

bool HandOver(const std::string& file, const StudentFolder& folder) {
  // With an ACL entry or only commands, nothing is changed and the result is true.
  if (folder.Access != StudentFolderAccess::Owner) return true;
  // Passing -1 as the group leaves the file's group unchanged.
  return ::chown(file.c_str(), *folder.Student, static_cast<gid_t>(-1)) == 0;
}

std::string StudentFolderText(const std::string& folder, const std::string& login,
                              const std::string& supervisors, const StudentFolder& outcome) {
  const std::string readers = ", readable by the group " + supervisors + ".";
  switch (outcome.Access) {
    case StudentFolderAccess::Owner:
      return folder + ": owned by " + login + readers;
    case StudentFolderAccess::AclEntry:
      return folder + ": " + login +
             " may write it through an ACL entry (only root may give it away)" + readers;
    case StudentFolderAccess::Commands:
      break;
  }
  // Reached only for Commands: the reason and the root commands follow the folder name.
  return folder + ": not yet " + login + "'s own (" + outcome.Why + "); run as root:\n" +
         outcome.Commands;
}
