/*
 * Builds the parts every notebook line shares: the UTC time stamp, the four opening members, and
 * the JSON forms of a float and of an optional double. A value that is missing or not finite
 * becomes JSON null, because JSON has no number for it.
 */
#include "model/notebook/notebook_entry.h"

#include <cmath>
#include <cstdio>

#include "model/common/program_version.h"
#include "model/notebook/notebook_schema.h"
#include "model/text/number_text.h"

std::string IsoUtcTime(NotebookTime time) {
  using namespace std::chrono;
  const auto day = floor<days>(time);
  const year_month_day date{day};
  // The time since midnight is floored to whole seconds, so the stamp never rounds up into the
  // next second.
  const hh_mm_ss clock{floor<seconds>(time - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

NotebookEntry BeginEntry(std::string_view event, const TSessionRecord& record, NotebookTime time) {
  NotebookEntry entry;
  entry[NotebookKey::Event] = event;
  entry[NotebookKey::Time] = IsoUtcTime(time);
  entry[NotebookKey::Reference] = record.SessionReference.Utf8();
  entry[NotebookKey::Program] = ProgramVersion;
  return entry;
}

NotebookEntry Decimal(float value) {
  // NaN and the infinities have no JSON number, so they are written as null.
  if (!std::isfinite(value)) return nullptr;
  // The shortest text is parsed back as a JSON number, so the dump writes those digits and not the
  // float widened to double.
  return *ReadNumber(ShortestText(value));
}

NotebookEntry ValueOrNull(const std::optional<double>& value) {
  if (!value) return nullptr;
  return *value;
}
