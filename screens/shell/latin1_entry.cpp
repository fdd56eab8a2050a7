#include "screens/shell/latin1_entry.h"

#include "model/text/latin1.h"

namespace {

constexpr char16_t LastLatin1 = 0xFF;

}  // namespace

Latin1Entry::Latin1Entry(Case letterCase, QObject* parent)
    : QValidator(parent), letterCase_(letterCase) {}

QValidator::State Latin1Entry::validate(QString& input, int& /*position*/) const {
  for (QChar& character : input) {
    if (character.unicode() > LastLatin1) return Invalid;
    if (letterCase_ == Case::Upper)
      character = QChar(static_cast<unsigned char>(
          Latin1Capital(static_cast<char>(static_cast<unsigned char>(character.unicode())))));
  }
  return Acceptable;  // also when empty: Enter in an empty field is a valid entry
}
