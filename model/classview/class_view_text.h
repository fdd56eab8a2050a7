#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "model/classview/class_view.h"

// The class view as text: the results' number rule (FixedPointText), a value not known is an
// empty text.

// The column titles and one row's cells, in the order of ClassViewColumn.
std::vector<std::string> ClassViewColumnTitles();
std::vector<std::string> ClassViewCells(const ClassViewRow& row);

// The time in this computer's time zone, "2026-12-12 21:51:03".
std::string LocalTimeText(std::chrono::system_clock::time_point time);
