#pragma once

#include <string>

// What vostrelin-class mark is asked to do.
struct MarkRequest {
  std::string SessionFolder;
  std::string KeyFile;     // empty: ChooseMarksPlace's rule
  std::string OutFolder;   // empty: the class key's folder
  std::string MoodleFile;  // empty: none written
  std::string CanvasFile;
  bool GlobalFit = false;  // each student's global Ea beside the marks, its time on stderr
};

// vostrelin-class mark: reads the rubric beside the class key (the defaults when there is none,
// written there and told on standard output; a rubric refused, or a class key the grade files
// cannot read, stops everything before anything is written), writes marks.csv and marks.html of
// the session folder into the output folder and the Moodle and Canvas grade files asked for.
// Warns when the key or the marks lie in the sessions folder, lists the files not marked and the
// students left out of the grade files, all on standard error; with the global fits, also the
// time they took, added over the students ("global fits: 12.3 s").
// The exit status: 0 when every file asked for was written.
int MarkClassCommand(const MarkRequest& request);
