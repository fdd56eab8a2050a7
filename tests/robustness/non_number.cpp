#include "robustness/non_number.h"

#include <cctype>
#include <string_view>

namespace {

bool IsLetterAt(const std::string& text, std::size_t at) {
  return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) != 0;
}

}  // namespace

// A word of its own: no letter right before or after it ("infinite", "Final" are no finding).
// Scanned by hand: the record fuzz target checks every input's results at thousands a second.
bool ShowsNonNumber(const std::string& text) {
  for (const std::string_view word : {"nan", "inf"}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const bool letterBefore = at > 0 && IsLetterAt(text, at - 1);
      if (!letterBefore && !IsLetterAt(text, at + word.size())) return true;
    }
  }
  return false;
}
