#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "session/session_record.h"

// One line of the lab notebook: a JSON object whose members keep the order they were added
// in, so that every line begins "event", "time", "reference", "program".
using NotebookEntry = nlohmann::ordered_json;
using NotebookTime = std::chrono::system_clock::time_point;

// The time in UTC to the whole second, ISO 8601: "2026-12-12T20:51:03Z".
std::string IsoUtcTime(NotebookTime time);

// The members every entry starts with: the event's name, the time, the record's reference
// (its Latin-1 text as UTF-8) and the program's version.
NotebookEntry BeginEntry(std::string_view event, const TSessionRecord& record, NotebookTime time);

// A 4-byte float as the shortest decimal that reads back as it (12.3f is written 12.3, not
// 12.300000190734863); null when it is no finite number.
NotebookEntry Decimal(float value);

// The value, or null when there is none.
NotebookEntry ValueOrNull(const std::optional<double>& value);
