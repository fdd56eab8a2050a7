/*
 * Writes a class's scored marks as two grade-import CSV texts and lists the students those texts
 * leave out. ContactOf decides who is included: a student counts only when the class key's
 * contacts hold their reference with an email or a student ID. StudentLines walks the marks in
 * order and builds one row per included student through a per-format field function.
 * StudentsWithoutContact lists exactly the students it skips, so the two together cover every
 * student.
 */
#include "model/classwork/grade_exports.h"

#include <functional>

#include "model/classwork/marks_text.h"
#include "model/text/csv_text.h"

namespace {

constexpr int GradeDecimals = 2;

// The student's contact when it holds an email or a student ID; else none.
const StudentContact* ContactOf(const StudentMarks& student, const ClassKeyContacts& contacts) {
  const auto found = contacts.ByReference.find(student.Reference);
  if (found == contacts.ByReference.end()) return nullptr;
  const StudentContact& contact = found->second;
  // A contact with both fields empty counts as none, since neither column could identify the
  // student; the returned pointer points into contacts and is valid only while that map lives.
  return contact.Email.empty() && contact.StudentId.empty() ? nullptr : &contact;
}

std::string GradeText(const StudentMarks& student) {
  // An unscored student keeps their row, with the grade cell empty.
  return student.Score ? DecimalText(student.Score->Grade, GradeDecimals) : std::string();
}

// A line per student who has a contact, in the marks' order.
std::string StudentLines(
    const ClassMarks& marks, const ClassKeyContacts& contacts,
    const std::function<std::vector<std::string>(const StudentMarks&, const StudentContact&)>&
        fields) {
  std::string lines;
  for (const StudentMarks& student : marks.Students)
    if (const StudentContact* contact = ContactOf(student, contacts))
      lines += CsvLine(fields(student, *contact));
  return lines;
}

}  // namespace

std::string MoodleGradesCsv(const ClassMarks& marks, const Rubric& rubric,
                            const ClassKeyContacts& contacts) {
  // The last two titles both come from the rubric's grade item, so the feedback column is paired
  // with the grade column by name.
  return CsvLine({"Email address", "ID number", rubric.GradeItem, rubric.GradeItem + " feedback"}) +
         StudentLines(marks, contacts, [](const StudentMarks& student, const StudentContact& c) {
           return std::vector<std::string>{c.Email, c.StudentId, GradeText(student),
                                           student.Score ? student.Score->Feedback : ""};
         });
}

std::string CanvasGradesCsv(const ClassMarks& marks, const Rubric& rubric,
                            const ClassKeyContacts& contacts) {
  return CsvLine({"Student", "ID", "SIS User ID", "SIS Login ID", "Section", rubric.GradeItem}) +
         CsvLine({"    Points Possible", "", "", "", "",
                  DecimalText(rubric.GradeMaximum, GradeDecimals)}) +
         StudentLines(marks, contacts, [](const StudentMarks& student, const StudentContact& c) {
           return std::vector<std::string>{student.Name, "",        c.StudentId,
                                           c.Email,      c.Section, GradeText(student)};
         });
}

std::vector<std::string> StudentsWithoutContact(const ClassMarks& marks,
                                                const ClassKeyContacts& contacts) {
  std::vector<std::string> students;
  for (const StudentMarks& student : marks.Students)
    if (ContactOf(student, contacts) == nullptr)
      students.push_back(student.Reference + " (" + student.Name + ")");
  return students;
}
