/*
 * Parses CSV text into records of fields in one forward pass over a string_view. ReadAll skips
 * empty lines, and ReadRecord reads fields with ReadField up to a line end or the end of the text.
 * Each record keeps the line it began on, and line_ moves on at line ends and at each LF inside
 * quotes. The first malformed field stops the pass, and the records read before it are kept with
 * the problem.
 */
#include "model/classwork/csv_reader.h"

namespace {

// Walks the text one record at a time, counting lines.
class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text_(text) {}

  CsvText ReadAll() {
    CsvText csv;
    while (position_ < text_.size()) {
      if (SkipEmptyLine()) continue;
      CsvRecord record{line_, {}};
      if (!ReadRecord(record.Fields)) {
        csv.Problem = problem_;
        break;
      }
      csv.Records.push_back(std::move(record));
    }
    return csv;
  }

 private:
  // A lone CR is no line end, so it stays inside the field.
  bool AtLineEnd() const {
    return Peek() == '\n' ||
           (Peek() == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n');
  }
  char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  bool AtEnd() const { return position_ >= text_.size(); }

  // Steps over a line end (CR LF or LF) and counts it.
  void PassLineEnd() {
    // AtLineEnd has already seen either LF or CR LF, so a CR here always has an LF after it.
    position_ += Peek() == '\r' ? 2 : 1;
    ++line_;
  }

  bool SkipEmptyLine() {
    if (!AtLineEnd()) return false;
    PassLineEnd();
    return true;
  }

  bool ReadRecord(std::vector<std::string>& fields) {
    while (true) {
      std::string field;
      if (!ReadField(field)) return false;
      fields.push_back(std::move(field));
      // A text that ends just after a comma still gets its last, empty field: "a," gives "a" and
      // "".
      if (AtEnd()) return true;
      if (AtLineEnd()) {
        PassLineEnd();
        return true;
      }
      ++position_;  // the comma
    }
  }

  bool ReadField(std::string& field) {
    if (Peek() != '"') {
      while (!AtEnd() && Peek() != ',' && !AtLineEnd()) {
        if (Peek() == '"') return Fail("a quote inside a field that does not begin with one");
        field += text_[position_++];
      }
      return true;
    }
    const int opening = line_;
    ++position_;
    while (true) {
      if (AtEnd()) return Fail("a quoted field is not closed", opening);
      if (Peek() == '"') {
        ++position_;
        // A doubled quote consumes the first quote here and adds the second below: "a""b" reads as
        // a"b.
        if (Peek() != '"') break;  // the closing quote
      } else if (Peek() == '\n') {
        ++line_;  // a line end inside the quotes belongs to the field, as written
      }
      field += text_[position_++];
    }
    if (!AtEnd() && Peek() != ',' && !AtLineEnd())
      return Fail("text after the closing quote of a field");
    return true;
  }

  bool Fail(const char* message, int line = 0) {
    problem_ = RosterProblem{line != 0 ? line : line_, message};
    return false;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
  RosterProblem problem_;
};

}  // namespace

CsvText ReadCsv(std::string_view text) {
  return CsvScanner(text).ReadAll();
}
