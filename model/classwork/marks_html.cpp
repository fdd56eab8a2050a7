/*
 * Builds the class's marks page as one HTML string: a head with an embedded stylesheet, a summary
 * line, the class table, the unmarked files, the true-value flags, then a section per student.
 * Text taken from the marks goes through HtmlEscaped on its way into a cell or paragraph, while
 * fixed titles, which carry tags and entities, go in as they are. Optional numbers render through
 * DecimalText, so a missing value leaves its cell empty.
 */
#include "model/classwork/marks_html.h"

#include <cmath>
#include <vector>

#include "model/classwork/arrhenius_svg.h"
#include "model/classwork/marks_text.h"
#include "model/classwork/truth_check.h"
#include "model/common/program_version.h"
#include "model/text/number_text.h"

namespace {

constexpr int PercentDecimals = 1;

// Under print, each student section starts on a new page and the header cells lose their shading.
const char* const Style = R"(<style>
body { font-family: sans-serif; margin: 2em; color: #111; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: right; }
th { background: #e8eef4; }
td.text { text-align: left; }
/* The feedback, a sentence or two, wraps in a column of its own width; the other cells of the
   class table keep to one line, however narrow the window. */
table.class td { white-space: nowrap; }
table.class td.feedback { white-space: normal; min-width: 12em; }
section.student { margin-top: 2.5em; }
.flag { font-weight: bold; }
svg.arrhenius { font-size: 11px; }
svg .frame { fill: none; stroke: #444; }
svg .axis { stroke: #444; }
svg .fitted { stroke: #1f5fbf; stroke-width: 2; }
svg .true { stroke: #c0392b; stroke-width: 2; stroke-dasharray: 6 4; }
svg .point { fill: #1f5fbf; }
.legend .fitted { color: #1f5fbf; }
.legend .true { color: #c0392b; }
@media print {
  body { margin: 0; font-size: 10pt; }
  section.student { break-before: page; }
  th { background: none; }
}
</style>
)";

std::string Cell(const std::string& text) {
  return "<td>" + HtmlEscaped(text) + "</td>";
}
// Plain cells are right-aligned by the stylesheet for numbers; the text class left-aligns words.
std::string TextCell(const std::string& text) {
  return "<td class=\"text\">" + HtmlEscaped(text) + "</td>";
}
// Titles are inserted unescaped because callers pass markup such as sub tags and character
// entities; the optional second list appends the global fit's titles after the fixed ones.
std::string HeaderRow(const std::vector<const char*>& titles,
                      const std::vector<const char*>& more = {}) {
  std::string row = "<tr>";
  for (const char* title : titles) row += std::string("<th>") + title + "</th>";
  for (const char* title : more) row += std::string("<th>") + title + "</th>";
  return row + "</tr>\n";
}

std::string Percent(std::optional<double> fraction) {
  // The fraction is scaled to a percentage before formatting, and the sign is added only to a
  // number: 0.0534 gives "5.3 %", while a missing or non-finite value gives an empty string.
  const std::string text =
      DecimalText(fraction ? std::optional(*fraction * 100) : std::nullopt, PercentDecimals);
  return text.empty() ? text : text + " %";
}

// "40 of 56".
std::string PointsText(const StudentScore& score) {
  // Rounding to hundredths first means 39.999999 points are handed to ShortestText as 40.
  const auto hundredths = [](double points) { return std::round(points * 100) / 100; };
  return ShortestText(hundredths(score.Points)) + " of " + ShortestText(hundredths(score.Possible));
}

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : " ") + note;
  return text;
}

// Anchors count from 1, so index 0 gives "student-1"; ClassTable's links and StudentSection's ids
// must use the same index for a link to land on its section.
std::string Anchor(std::size_t index) {
  return "student-" + std::to_string(index + 1);
}

// The points, their percentage and the feedback; empty cells where the marks were not scored.
std::string ScoreCells(const StudentMarks& s) {
  const std::string feedback = s.Score ? HtmlEscaped(s.Score->Feedback) : std::string();
  const std::string feedbackCell = "<td class=\"text feedback\">" + feedback + "</td>";
  // An unscored student still gets all three cells, so the row stays as wide as the header.
  if (!s.Score) return Cell("") + Cell("") + feedbackCell;
  // Score->Percent is already in percent, so dividing by 100 undoes Percent's scaling: 71.4 gives
  // "71.4 %".
  return Cell(PointsText(*s.Score)) + Cell(Percent(s.Score->Percent / 100)) + feedbackCell;
}

// The 95 % interval "low to high" in kJ/mol; an end the data do not set reads "open".
std::string IntervalText(const GlobalEnergy& global) {
  // A missing end reads "open", so an interval bounded only above reads "open to" followed by the
  // upper end.
  const auto end = [](std::optional<double> value) {
    return value ? DecimalText(value, 2) : std::string("open");
  };
  return end(global.IntervalLow) + " to " + end(global.IntervalHigh);
}

// The global fit's columns of the class table, when the marking asked for it.
const std::vector<const char*> GlobalTitles = {"Global E<sub>a</sub> (kJ/mol)",
                                               "95 % interval (kJ/mol)"};

// The global fit's cells of the class table, when the marking asked for it.
std::string GlobalCells(const ClassMarks& marks, const StudentMarks& s) {
  // Without the global fit this adds no cells at all, which matches the header, since it then has
  // no global titles either.
  if (!marks.GlobalFit) return {};
  // A student without a result still gets two empty cells, keeping the row aligned with the two
  // global titles.
  if (!s.Global || !s.Global->ActivationEnergy) return Cell("") + Cell("");
  // Numbers only: nothing to escape.
  return "<td>" + DecimalText(s.Global->ActivationEnergy, 2) + " &plusmn; " +
         DecimalText(s.Global->Sigma, 2) + "</td>" + Cell(IntervalText(*s.Global));
}

std::string ClassTable(const ClassMarks& marks) {
  std::string html = "<table class=\"class\">\n";
  // The twelve fixed titles must match the cells each row builds: nine written directly, then
  // ScoreCells' three, then GlobalCells' two only when the global titles are added.
  html += HeaderRow(
      {"Reference", "Name", "Sample", "Prompts", "Decays", "Analyses", "E<sub>a</sub> (kJ/mol)",
       "True E<sub>a</sub> (kJ/mol)", "Difference", "Points", "Percent", "Feedback"},
      marks.GlobalFit ? GlobalTitles : std::vector<const char*>{});
  for (std::size_t i = 0; i < marks.Students.size(); ++i) {
    const StudentMarks& s = marks.Students[i];
    // The reference cell links to the student's section by the same index StudentSection receives;
    // Difference is RelativeDifference of the student's and the true Ea, passed through Percent.
    html += R"(<tr><td class="text"><a href="#)" + Anchor(i) + R"(">)" + HtmlEscaped(s.Reference) +
            "</a></td>" + TextCell(s.Name) + TextCell(s.SamplePrepared ? "prepared" : "not yet") +
            Cell(std::to_string(s.Prompts)) + Cell(std::to_string(s.Decays)) +
            Cell(std::to_string(s.Analyses)) + Cell(DecimalText(s.Fit.ActivationEnergy, 2)) +
            Cell(DecimalText(s.TrueActivationEnergy, 2)) +
            Cell(Percent(RelativeDifference(s.Fit.ActivationEnergy, s.TrueActivationEnergy))) +
            ScoreCells(s) + GlobalCells(marks, s) + "</tr>\n";
  }
  return html + "</table>\n";
}

std::string UnreadableList(const ClassMarks& marks) {
  // When every file was read, this writes nothing, not even the heading.
  if (marks.Unreadable.empty()) return {};
  std::string html = "<h2>Files not marked</h2>\n<table class=\"unreadable\">\n";
  html += HeaderRow({"File", "Reason"});
  for (const UnreadableFile& file : marks.Unreadable)
    html += "<tr>" + TextCell(file.FileName) + TextCell(file.Problem) + "</tr>\n";
  return html + "</table>\n";
}

// Every place where a session file's true values differ from the class key's, or the key lacks
// the session; or that the class was marked without a key.
std::string TruthList(const ClassMarks& marks) {
  // Without a class key, a single fixed note replaces the list of flags.
  if (!marks.TruthsFromKey)
    return "<p class=\"flag\">" + HtmlEscaped(TruthsFromFilesNote) + "</p>\n";
  std::string items;
  for (const StudentMarks& s : marks.Students)
    for (const std::string& flag : s.TruthFlags) items += "<li>" + HtmlEscaped(flag) + "</li>\n";
  // With a key but no flags, the whole section is left out.
  if (items.empty()) return {};
  return "<h2>True values that differ from the class key</h2>\n<p>Marked by the class key's "
         "values.</p>\n<ul class=\"flag\">\n" +
         items + "</ul>\n";
}

std::string MeasurementTable(const StudentMarks& s) {
  // A student with no analysed decay gets a sentence instead of an empty table.
  if (s.Measurements.empty()) return "<p>No decay analysed yet.</p>\n";
  std::string html = "<table class=\"measurements\">\n";
  html += HeaderRow({"Measurement", "Temperature (&deg;C)", "Student &tau; (ns)",
                     "Best-fit &tau; (ns)", "True &tau; (ns)", "Student vs true",
                     "Best fit vs true", "Student &chi;&sup2;", "Best &chi;&sup2;", "Notes"});
  for (const MeasurementMarks& m : s.Measurements) {
    // Lifetimes and chi-squared show three decimals here; both percent columns compare a lifetime
    // against the true lifetime.
    html += "<tr>" + Cell(std::to_string(m.Measurement)) + Cell(DecimalText(m.TemperatureC, 2)) +
            Cell(DecimalText(m.StudentLifetimeNs, 3)) + Cell(DecimalText(m.BestFitLifetimeNs, 3)) +
            Cell(DecimalText(m.TrueLifetimeNs, 3)) +
            Cell(Percent(RelativeDifference(m.StudentLifetimeNs, m.TrueLifetimeNs))) +
            Cell(Percent(RelativeDifference(m.BestFitLifetimeNs, m.TrueLifetimeNs))) +
            Cell(DecimalText(m.StudentChiSquared, 3)) + Cell(DecimalText(m.BestChiSquared, 3)) +
            TextCell(Joined(m.Notes)) + "</tr>\n";
  }
  return html + "</table>\n";
}

// The global fit's result or why there is none, then its report: the deviances beside their
// expectations, what a far one means, the decays left out.
std::string GlobalParagraph(const GlobalEnergy& global) {
  const std::string report =
      global.Report.empty() ? std::string() : "<p>" + HtmlEscaped(global.Report) + "</p>\n";
  // Without an energy, the paragraph gives the failure text and then the report.
  if (!global.ActivationEnergy)
    return "<p>Global fit of the decays: " + HtmlEscaped(global.Failure) + "</p>\n" + report;
  return "<p>Global fit of the decays (pile-up in the model): " +
         DecimalText(global.ActivationEnergy, 2) + " &plusmn; " + DecimalText(global.Sigma, 2) +
         " kJ/mol, 95 % interval " + IntervalText(global) + " kJ/mol.</p>\n" + report;
}

std::string StudentSection(const StudentMarks& s, std::size_t index) {
  std::string html = R"(<section class="student" id=")" + Anchor(index) + "\">\n<h2>" +
                     HtmlEscaped(s.Reference) + " &ndash; " + HtmlEscaped(s.Name) + "</h2>\n";
  html += "<p>Sample " + std::string(s.SamplePrepared ? "prepared" : "not prepared") + "; " +
          std::to_string(s.Prompts) + " prompts, " + std::to_string(s.Decays) + " decays, " +
          std::to_string(s.Analyses) + " analyses saved.</p>\n";
  // A missing energy is explained by Fit.Missing, escaped because it is free text; the true value
  // is still printed and reads empty when it is missing.
  html += "<p>Activation energy: " +
          (s.Fit.ActivationEnergy ? DecimalText(s.Fit.ActivationEnergy, 2) + " kJ/mol"
                                  : "not found. " + HtmlEscaped(s.Fit.Missing)) +
          "; true: " + DecimalText(s.TrueActivationEnergy, 2) + " kJ/mol.</p>\n";
  if (s.Score) {
    html += "<p>Points: " + PointsText(*s.Score) + " (" + Percent(s.Score->Percent / 100) +
            "), grade " + DecimalText(s.Score->Grade, 2) + ". " + HtmlEscaped(s.Score->Feedback) +
            "</p>\n";
  }
  // The global paragraph appears only when the student has a global result, which may itself be a
  // failure.
  if (s.Global) html += GlobalParagraph(*s.Global);
  for (const std::string& flag : s.TruthFlags)
    html += "<p class=\"flag\">" + HtmlEscaped(flag) + ".</p>\n";
  // An empty SVG means there is no plot, and then the figure and its legend are left out as well.
  const std::string svg = ArrheniusSvg(s);
  if (!svg.empty()) {
    html += "<figure>\n" + svg +
            "<figcaption class=\"legend\">Points and <span class=\"fitted\">solid line</span>: "
            "the student's lifetimes and their fit; <span class=\"true\">dashed line</span>: "
            "the session's true lifetimes.</figcaption>\n</figure>\n";
  }
  return html + MeasurementTable(s) + "</section>\n";
}

}  // namespace

std::string MarksHtml(const ClassMarks& marks) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Vostrelin: marks of the class</title>\n";
  html += Style;
  // The summary line counts the sessions marked and the files not marked, then gives the program
  // version.
  html += "</head>\n<body>\n<h1>Marks of the class</h1>\n<p>" +
          std::to_string(marks.Students.size()) + " sessions marked, " +
          std::to_string(marks.Unreadable.size()) + " files not marked. vostrelin-class " +
          ProgramVersion + ".</p>\n";
  html += ClassTable(marks) + UnreadableList(marks) + TruthList(marks);
  for (std::size_t i = 0; i < marks.Students.size(); ++i)
    html += StudentSection(marks.Students[i], i);
  return html + "</body>\n</html>\n";
}
