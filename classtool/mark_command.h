#pragma once

#include <string>

// vostrelin-class mark: writes marks.csv and marks.html of the session folder into the output
// folder (when empty: the class key's folder, ChooseMarksPlace), warns when the key or the marks
// lie in the sessions folder and lists the files not marked, all on standard error. With the
// global fits, also the time they took, added over the students ("global fits: 12.3 s").
// The exit status: 0 when the marks were written.
int MarkClassCommand(const std::string& sessionFolder, const std::string& keyFile,
                     const std::string& outFolder, bool globalFit = false);
