/*
 * Sets the application font to the Tahoma-metric font file when it loads, or else to DejaVu Sans
 * one pixel smaller. FormFont then makes other pixel sizes in whichever family was chosen.
 */
#include "screens/shell/form_font.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace {

constexpr int FormPixelSize = 11;

// Debian's fonts-wine ships a Tahoma-metric font outside fontconfig's path.
const char* const TahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

}  // namespace

void UseFormFont() {
  QString family = QStringLiteral("DejaVu Sans");
  int pixelSize = FormPixelSize - 1;  // the fallback is wider than Tahoma
  if (QFile::exists(QString::fromLatin1(TahomaFile))) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(TahomaFile));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A file that fails to load gives an empty family list, so the fallback stays in force.
    if (!families.isEmpty()) {
      family = families.first();
      pixelSize = FormPixelSize;
    }
  }
  QFont font(family);
  font.setPixelSize(pixelSize);
  QApplication::setFont(font);
}

QFont FormFont(int pixelSize) {
  QFont font(QApplication::font().family());
  font.setPixelSize(pixelSize);
  return font;
}
