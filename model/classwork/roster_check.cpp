#include "model/classwork/roster_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "catalogue/fluorophore_catalogue.h"
#include "model/classwork/parameter_variation.h"
#include "model/creation/session_parameters.h"
#include "model/text/latin1.h"
#include "model/text/parameter_text.h"
#include "model/text/typed_numbers.h"
#include "session/lock_messages.h"
#include "session/session_file.h"
#include "session/session_names.h"

namespace {

constexpr char32_t LastLatin1 = 0xFF;

std::string CodePointText(char32_t point) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(point));
  return text;
}

bool IsControl(char character) {
  return static_cast<unsigned char>(character) < 0x20 || character == 0x7F;
}

// name@host.domain: one "@" with text before it, a dot inside the host, no blank, no control
// character, no comma (a learning platform's list would split there).
bool LooksLikeEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  if (at == 0 || at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos)
    return false;
  const std::string_view host = email.substr(at + 1);
  const std::size_t dot = host.find('.');
  if (dot == 0 || dot == std::string_view::npos || host.back() == '.' ||
      host.find("..") != std::string_view::npos)
    return false;
  return std::none_of(email.begin(), email.end(),
                      [](char c) { return c == ' ' || c == ',' || IsControl(c); });
}

// Checks one text cell for the record's String32 and gives it as Latin-1.
class RowChecker {
 public:
  RowChecker(const RosterRow& row, std::vector<RosterProblem>& problems)
      : row_(row), problems_(problems) {}

  // The cell as Latin-1; none when a character lies outside Latin-1. A text too long for the
  // record is reported and given whole.
  std::optional<std::string> Latin1Text(const std::string& utf8, const char* column) {
    std::string latin1;
    for (const char32_t point : DecodeUtf8(utf8).value_or(std::u32string())) {
      if (point > LastLatin1) {
        Report(std::string(column) + " has a character outside Latin-1 (" + CodePointText(point) +
               ")");
        return std::nullopt;
      }
      latin1 += static_cast<char>(point);
    }
    if (latin1.size() > String32::Capacity)
      Report(std::string(column) + " is longer than " + std::to_string(String32::Capacity) +
             " characters");
    return latin1;
  }

  std::optional<int> System() {
    if (row_.System.empty()) return 1;
    const auto system = ReadWholeNumberInIntRange(row_.System);
    if (system && *system >= 1 && *system <= SystemCount()) return system;
    Report("Invalid system.");
    return std::nullopt;
  }

  // The parameter's text: the roster's cell; else, when varying and a range applies, a drawn
  // value; else the system's default as the creation screen shows it.
  std::optional<std::string> ParameterText(int parameter, int system, std::mt19937_64* draws) {
    const std::string& cell = row_.Parameters[parameter];
    if (!cell.empty()) return cell;
    if (draws != nullptr && IsDrawable(parameter)) {
      const Drawing drawing = DrawingOf(parameter, system);
      if (drawing.Refused) return std::nullopt;
      if (drawing.Range) return DrawParameterText(*drawing.Range, *draws);
    }
    return FormatParameter(ParameterRules()[parameter].Default(system));
  }

  // The row's email, student ID and section, each checked; an email or student ID seen on an
  // earlier row (`seen` keeps them, by column) is a problem.
  StudentContact Contact(std::set<std::string>& seen) {
    if (!row_.Email.empty() && !LooksLikeEmail(row_.Email))
      Report("email " + row_.Email + " does not look like an email address");
    for (const auto& [column, cell] :
         {std::pair{"student_id", &row_.StudentId}, std::pair{"section", &row_.Section}}) {
      if (std::any_of(cell->begin(), cell->end(), IsControl))
        Report(std::string(column) + " has a control character");
    }
    for (const auto& [column, cell] :
         {std::pair{"email", &row_.Email}, std::pair{"student_id", &row_.StudentId}}) {
      if (!cell->empty() && !seen.insert(std::string(column) + " " + *cell).second)
        Report(std::string(column) + " " + *cell + " appears twice");
    }
    return {row_.Email, row_.StudentId, row_.Section};
  }

  // The login, when it can name a folder (one that a folder listing reads: not hidden).
  std::string Login() {
    const std::string& login = row_.Login;
    constexpr std::size_t LongestLogin = 32;
    if (!login.empty() && (login.starts_with('.') || login.size() > LongestLogin ||
                           std::any_of(login.begin(), login.end(), [](char c) {
                             return c == '/' || c == '\\' || IsControl(c);
                           }))) {
      Report("login " + login + " cannot name a folder");
      return {};
    }
    return login;
  }

  void Report(std::string message) { problems_.push_back({row_.Line, std::move(message)}); }

 private:
  struct Drawing {
    std::optional<DrawRange> Range;  // none: the parameter is not drawn
    bool Refused = false;
  };

  // The roster's sub-range, a bound it leaves empty taken from the default draw range or,
  // without one, from the valid range; the default draw range when it gives neither bound.
  Drawing DrawingOf(int parameter, int system) {
    const std::string& lowCell = row_.DrawLow[parameter];
    const std::string& highCell = row_.DrawHigh[parameter];
    const auto fallback = DefaultDrawRange(parameter, system);
    if (lowCell.empty() && highCell.empty()) return {fallback};
    const ParameterRange& valid = ParameterRanges[parameter];
    const auto low = lowCell.empty() ? std::optional(fallback ? fallback->Low : valid.Low)
                                     : ReadDecimal(lowCell);
    const auto high = highCell.empty() ? std::optional(fallback ? fallback->High : valid.High)
                                       : ReadDecimal(highCell);
    if (low && high && IsValidDrawRange(parameter, {*low, *high})) return {DrawRange{*low, *high}};
    const std::string column = ParameterColumns[parameter];
    Report(std::string(ParameterRules()[parameter].Message) + " (" + column + "_min, " + column +
           "_max)");
    return {std::nullopt, true};
  }

  const RosterRow& row_;
  std::vector<RosterProblem>& problems_;
};

}  // namespace

CheckedRoster CheckRoster(const Roster& roster, std::string_view sessionFolder,
                          const ClassChoices& choices) {
  CheckedRoster checked{{}, roster.Problems};
  std::mt19937_64 generator(choices.Seed);
  std::mt19937_64* const draws = choices.Vary ? &generator : nullptr;
  const auto scratch = std::make_unique<TSessionRecord>();
  std::set<std::string> sessionFiles;
  std::set<std::string> contacts;

  for (const RosterRow& row : roster.Rows) {
    const std::size_t problemsBefore = checked.Problems.size();
    RowChecker check(row, checked.Problems);
    ClassMember member{row.Line, {}, check.Contact(contacts), {}, check.Login()};
    SessionEntries& entries = member.Entries;
    const auto reference = check.Latin1Text(row.Reference, "reference");
    entries.Reference = reference.value_or("");
    for (char& character : entries.Reference) character = Latin1Capital(character);
    entries.Password = check.Latin1Text(row.Password, "password").value_or("");
    entries.StudentNames = check.Latin1Text(row.Name, "name").value_or("");
    const auto system = check.System();
    bool complete = system.has_value();
    for (int parameter = 1; complete && parameter <= ParameterCount; ++parameter) {
      const auto text = check.ParameterText(parameter, *system, draws);
      complete = text.has_value();
      if (complete) entries.Parameters[parameter] = *text;
    }
    if (!complete || !reference) continue;
    entries.SystemNumber = *system;

    if (const auto refusal = FillSessionHeader(*scratch, entries)) {
      check.Report(refusal->Message);
      continue;
    }
    const std::string stored = scratch->SessionReference.Text();
    if (choices.FolderPerStudent)
      member.Folder = member.Login.empty() ? scratch->SessionReference.Utf8() : member.Login;
    const std::string folder = choices.FolderPerStudent
                                   ? std::string(sessionFolder) + "/" + member.Folder
                                   : std::string(sessionFolder);
    const std::string file = *SessionFileName(folder, stored);
    // A reference names one session of the class, whatever folder it is in.
    if (!sessionFiles.insert(*SessionFileName(sessionFolder, stored)).second) {
      check.Report("reference " + scratch->SessionReference.Utf8() + " appears twice");
    } else if (!choices.Replace && std::filesystem::exists(file)) {
      // Told by its UTF-8 name, even when the file still has its old one.
      check.Report("session file " + SessionPath(folder, stored, SessionFileExtension) +
                   " exists already");
    } else if (const auto holder = OpenHolder(folder, stored, choices.Now)) {
      check.Report("session file " + SessionPath(folder, stored, SessionFileExtension) +
                   " is open " + HolderSince(*holder, choices.Now));
    }
    if (checked.Problems.size() == problemsBefore) checked.Members.push_back(std::move(member));
  }
  std::stable_sort(checked.Problems.begin(), checked.Problems.end(),
                   [](const RosterProblem& a, const RosterProblem& b) { return a.Line < b.Line; });
  return checked;
}
