/*
 * Converts text between the record's 8-bit Latin-1 storage and QString, one byte per character.
 */
#include "screens/shell/latin1_text.h"

#include <string>

QString TextOf(const String32& text) {
  const std::string stored = text.Text();
  return QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
}

std::string Latin1Of(const QString& text) {
  return text.toLatin1().toStdString();
}
