// Renders the screens of the program in their typical states into PNG pictures for the user
// guides: in the aqua appearance into the output folder, then in high contrast into its
// subfolder high-contrast, under the same names. Runs headless; the sessions it creates go to
// temporary folders.
//
// Usage: render_screens OUTPUT_FOLDER

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_form.h"
#include "screenshot_road.h"
#include "session/session_file.h"
#include "session/session_folder.h"

namespace {

QTextStream& Errors() {
  static QTextStream stream(stderr);
  return stream;
}

// No dialog may wait for a user: messages are printed, the file-save dialog names a file in
// the working folder, the process is never ended from inside a screen.
void ReplaceDialogs() {
  Seams().Info = [](const QString& text) { Errors() << "message: " << text << Qt::endl; };
  Seams().Confirm = [](const QString&) { return false; };
  Seams().SaveFileName = [](const SaveFileRequest& request) {
    return QDir::current().absoluteFilePath(request.InitialName + QLatin1Char('.') +
                                            request.DefaultExtension);
  };
  Seams().EndProcess = [](int) {};
  Seams().Note = [](const QString&) {};
}

// Walks the road in a fresh temporary working folder in the appearance, saving each picture
// into the output folder. Returns whether every picture was written.
bool RenderInto(const QDir& output, const Appearance& appearance) {
  const ToolkitLook look(appearance);
  if (!output.exists() && !QDir().mkpath(output.path())) {
    Errors() << "cannot create " << output.path() << Qt::endl;
    return false;
  }
  QTemporaryDir work;
  if (!work.isValid() || !QDir::setCurrent(work.path()) ||
      !QDir().mkdir(QString::fromLatin1(WorkingSessionFolder))) {
    Errors() << "cannot prepare a temporary working folder" << Qt::endl;
    return false;
  }
  bool saved = true;
  const QString failure =
      RunScreenshotRoad(appearance, [&](ScreenForm& screen, const QString& name) {
        const QString path = output.filePath(name + QStringLiteral(".png"));
        if (screen.grab().save(path, "PNG")) {
          Errors() << "wrote " << path << Qt::endl;
        } else {
          Errors() << "cannot write " << path << Qt::endl;
          saved = false;
        }
      });
  if (!failure.isEmpty()) Errors() << "stopped: " << failure << Qt::endl;
  return saved && failure.isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 2) {
    Errors() << "usage: render_screens OUTPUT_FOLDER" << Qt::endl;
    return 2;
  }
  const QDir output(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));

  UseFormFont();
  ReplaceDialogs();
  if (!RenderInto(output, AquaAppearance())) return 1;
  return RenderInto(QDir(output.filePath(QStringLiteral("high-contrast"))),
                    HighContrastAppearance())
             ? 0
             : 1;
}
