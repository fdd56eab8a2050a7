#include "robustness/fuzz_application.h"

#include <cstdio>

namespace {

// The offscreen platform cannot raise a window; saying so at every screen change would bury
// the fuzzer's own output.
void QuietRaiseWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.contains(QStringLiteral("does not support raise()"))) return;
  std::fprintf(stderr, "Qt %d: %s\n", static_cast<int>(type), qPrintable(message));
}

}  // namespace

QApplication& OffscreenApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietRaiseWarnings);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static auto* application = new QApplication(argc, argv);
  return *application;
}
