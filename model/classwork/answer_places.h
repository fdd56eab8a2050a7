#pragma once

#include <string>
#include <vector>

// Where the supervisor's answers go. The class key (every student's true parameters) and the
// marks are kept in the supervisor's own folder, beside the roster, and readable by the owner
// only; never in the sessions folder, which every student's computer reads when the lab shares
// one. A key or marks that land there all the same are written, with a warning.

// True when the path is the folder or lies anywhere below it. Real paths are compared, so that
// "Sessions/../Sessions/key.csv" or a link to the folder is caught; the part of a path that does
// not exist yet is taken as written.
bool LiesInFolder(const std::string& path, const std::string& folder);

// The warning for a class key kept in the sessions folder; empty when it is kept elsewhere.
std::string KeyPlaceWarning(const std::string& keyPath, const std::string& sessionFolder);

// The name of the class key where none is given: class-key.csv in the working directory when
// marking, beside the roster when creating (DefaultClassKeyPath).
constexpr const char* ClassKeyName = "class-key.csv";

// Where the marks of a class go, and what to warn about.
struct MarksPlace {
  std::string Folder;   // for marks.csv and marks.html
  std::string KeyPath;  // the class key chosen, beside which the rubric is kept
  std::vector<std::string> Warnings;
};

// The output folder when one is given, else the folder of the class key: the key given, else
// class-key.csv in the working directory, else (a class made before the key moved out) the one
// in the sessions folder. Warns when the key or the output folder lies in the sessions folder.
MarksPlace ChooseMarksPlace(const std::string& sessionFolder, const std::string& keyOption,
                            const std::string& outOption);
