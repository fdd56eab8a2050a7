#pragma once

#include <string>

// vostrelin-class mark: writes marks.csv and marks.html of the session folder into the output
// folder (the session folder when empty) and lists the files not marked on standard error.
// The exit status: 0 when the marks were written.
int MarkClassCommand(const std::string& sessionFolder, const std::string& outFolder);
