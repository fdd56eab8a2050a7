#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The lines of a reference's notebook as it stands on disk, each parsed as JSON (a line that is
// no JSON is a discarded value); none when there is no notebook.
std::vector<nlohmann::json> NotebookLines(const std::string& reference);
