#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "app/program.h"
#include "model/common/random.h"
#include "model/control/session_folder_rule.h"
#include "model/control/startup.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_form.h"

int main(int argc, char* argv[]) {
  // --help and --version end here, before any window system is needed.
  const CommandLine commandLine = ReadCommandLine(argc, argv);
  if (commandLine.ExitStatus) return *commandLine.ExitStatus;

  QApplication application(argc, argv);
  UseFormFont();
  InstallScreenAccessibility();
  const Appearance& appearance = WantsHighContrast(commandLine, std::getenv(HighContrastVariable))
                                     ? HighContrastAppearance()
                                     : AquaAppearance();
  const ToolkitLook look(appearance);
  // A missing first argument counts as the empty text; further arguments are ignored.
  const QString firstArgument = QCoreApplication::arguments().value(1);
  // The supervisor works on the whole class: the folder above a student's own ("%u").
  const FolderUse use =
      IsSupervisorSwitch(firstArgument.toStdString()) ? FolderUse::Class : FolderUse::Own;
  // Started from the menu there is no terminal to read: the box says it too.
  const SettledSessionFolder sessions =
      SettleSessionFolder(commandLine.SessionFolder, commandLine.HomeSessions, use);
  if (!sessions.Problem.empty()) {
    std::cerr << "vostrelin: " << sessions.Problem << "\n";
    InfoDialog(QString::fromStdString(sessions.Problem));
    return 1;
  }
  SeedRandom(Seams().MillisecondTicks());

  Program program(sessions.Folder, appearance);
  program.CreateScreens(firstArgument);
  program.Startup->show();
  return QApplication::exec();  // runs until the manager's TerminateProgram ends the process
}
