/*
 * Orders the class view's rows by one column. CompareBy gives a weak ordering for the chosen
 * column, and CompareKnown handles the optional numbers and times. SortClassView turns that
 * ordering into a strict less-than that falls back on the file name, and swaps the comparator's
 * arguments for a descending sort.
 */
#include "model/classview/class_view_order.h"

#include <algorithm>
#include <compare>
#include <tuple>

namespace {

// Compares two optional values, a value not known before any known one.
template <typename T>
std::weak_ordering CompareKnown(const std::optional<T>& a, const std::optional<T>& b) {
  // When exactly one side is known, the unknown one sorts first: an unknown temperature comes
  // before -5.0 ascending and after it descending.
  if (a.has_value() != b.has_value())
    return a.has_value() ? std::weak_ordering::greater : std::weak_ordering::less;
  // Both unknown counts as equal, so the file-name tie-break decides.
  if (!a) return std::weak_ordering::equivalent;
  // Only operator< is used, so T needs nothing more; a NaN compares neither way and is treated as
  // equivalent.
  if (*a < *b) return std::weak_ordering::less;
  if (*b < *a) return std::weak_ordering::greater;
  return std::weak_ordering::equivalent;
}

std::weak_ordering CompareBy(const ClassViewRow& a, const ClassViewRow& b, ClassViewColumn column) {
  switch (column) {
    case ClassViewColumn::Reference:
      return a.Reference <=> b.Reference;
    case ClassViewColumn::Name:
      return a.Name <=> b.Name;
    case ClassViewColumn::Sample:
      return a.SamplePrepared <=> b.SamplePrepared;
    case ClassViewColumn::Prompts:
      return a.Prompts <=> b.Prompts;
    case ClassViewColumn::Decays:
      return a.Decays <=> b.Decays;
    case ClassViewColumn::Analyses:
      return a.Analyses <=> b.Analyses;
    case ClassViewColumn::Temperature:
      return CompareKnown(a.TemperatureC, b.TemperatureC);
    case ClassViewColumn::Conversions:
      return CompareKnown(a.ConversionsPerPulse, b.ConversionsPerPulse);
    case ClassViewColumn::LastActivity:
      return CompareKnown(a.LastActivity, b.LastActivity);
    case ClassViewColumn::Notes:
      // Problem is compared before Notes, so rows with a problem text group together; an empty
      // Problem sorts before any non-empty one.
      return std::tie(a.Problem, a.Notes) <=> std::tie(b.Problem, b.Notes);
  }
  // Reached only when column holds a value named by no case; equivalent leaves the order to the
  // file name.
  return std::weak_ordering::equivalent;
}

}  // namespace

void SortClassView(std::vector<ClassViewRow>& rows, ClassViewColumn column, SortOrder order) {
  const auto before = [column](const ClassViewRow& a, const ClassViewRow& b) {
    const std::weak_ordering by = CompareBy(a, b, column);
    // Falling back on FileName keeps the comparator a strict weak ordering, so std::sort, which is
    // not stable, still gives a repeatable order.
    if (std::is_neq(by)) return std::is_lt(by);
    return a.FileName < b.FileName;
  };
  if (order == SortOrder::Ascending) {
    std::sort(rows.begin(), rows.end(), before);
  } else {
    // Swapping the arguments reverses both the column and the file-name tie-break, so descending
    // is ascending read backwards.
    std::sort(rows.begin(), rows.end(),
              [&before](const ClassViewRow& a, const ClassViewRow& b) { return before(b, a); });
  }
}
