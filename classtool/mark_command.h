#pragma once

#include <string>

// vostrelin-class mark: writes marks.csv and marks.html of the session folder into the output
// folder (when empty: the class key's folder, ChooseMarksPlace), warns when the key or the marks
// lie in the sessions folder and lists the files not marked, all on standard error.
// The exit status: 0 when the marks were written.
int MarkClassCommand(const std::string& sessionFolder, const std::string& keyFile,
                     const std::string& outFolder);
