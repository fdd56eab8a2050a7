/*
 * Drives ReadCommandLine with argument lists built as a real start would pass them. It checks the
 * session folder, home and high-contrast fields and any exit status in a table of cases, and
 * separately checks WantsHighContrast against the environment variable's value or absence. Read
 * turns each case's QStringList into a C-style argv before each check.
 */
#include "app/command_line.h"

#include <QtTest>
#include <string>
#include <vector>

namespace {

CommandLine Read(const QStringList& arguments) {
  // The program name goes first as argv[0], so the test's arguments start at index 1 as in a real
  // start.
  std::vector<std::string> texts{"vostrelin"};
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
  // The pointers point into `texts`, which is not touched again and outlives the call, so they
  // stay valid while ReadCommandLine reads them.
  std::vector<const char*> argv;
  argv.reserve(texts.size());
  for (const std::string& text : texts) argv.push_back(text.c_str());
  return ReadCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

// The program's own options are read before any window exists; the supervisor switch and Qt's
// options pass through to the start-up screen and to Qt.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  static void ReadsItsOptionsAndLetsTheRestThrough_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sessions");
    QTest::addColumn<bool>("home");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<int>("exitStatus");  // -1: the program runs on
    QTest::newRow("nothing") << QStringList{} << "" << false << false << -1;
    QTest::newRow("supervisor switch") << QStringList{"S"} << "" << false << false << -1;
    QTest::newRow("supervisor menu entry")
        << QStringList{"S", "--home"} << "" << true << false << -1;
    QTest::newRow("folder") << QStringList{"S", "--sessions", "/lab"} << "/lab" << false << false
                            << -1;
    QTest::newRow("folder with =")
        << QStringList{"--sessions=/lab"} << "/lab" << false << false << -1;
    // Qt's own options, with or without '=', leave every field at its default and do not end the
    // program.
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style=fusion"} << ""
                                  << false << false << -1;
    QTest::newRow("high contrast alone")
        << QStringList{"--high-contrast"} << "" << false << true << -1;
    QTest::newRow("high contrast after the switch")
        << QStringList{"S", "--high-contrast", "--home"} << "" << true << true << -1;
    // --help and --version end the program with status 0, and --version does so even after the
    // supervisor switch.
    QTest::newRow("help") << QStringList{"--help"} << "" << false << false << 0;
    QTest::newRow("version") << QStringList{"S", "--version"} << "" << false << false << 0;
    // --sessions as the last argument, with no folder after it, ends the program with status 114
    // and leaves the folder empty.
    QTest::newRow("folder missing its name")
        << QStringList{"--sessions"} << "" << false << false << 114;
  }
  static void ReadsItsOptionsAndLetsTheRestThrough() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, sessions);
    QFETCH(bool, home);
    QFETCH(bool, highContrast);
    QFETCH(int, exitStatus);
    const CommandLine commandLine = Read(arguments);
    QCOMPARE(QString::fromStdString(commandLine.SessionFolder), sessions);
    QCOMPARE(commandLine.HomeSessions, home);
    QCOMPARE(commandLine.HighContrast, highContrast);
    // No exit status becomes -1, the column's mark for a program that runs on.
    QCOMPARE(commandLine.ExitStatus.value_or(-1), exitStatus);
  }

  // The switch on the command line, or the environment variable set to anything but "0".
  static void ChoosesHighContrastFromTheSwitchOrTheEnvironment_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("variable");  // a null array: not set
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("neither") << QStringList{"S"} << QByteArray() << false;
    QTest::newRow("switch") << QStringList{"S", "--high-contrast"} << QByteArray() << true;
    QTest::newRow("variable 1") << QStringList{} << QByteArray("1") << true;
    QTest::newRow("variable yes") << QStringList{"S"} << QByteArray("yes") << true;
    // Only the value "0" turns the variable off; even an empty value turns it on.
    QTest::newRow("variable empty") << QStringList{} << QByteArray("") << true;
    QTest::newRow("variable 0") << QStringList{} << QByteArray("0") << false;
    QTest::newRow("switch beats 0") << QStringList{"--high-contrast"} << QByteArray("0") << true;
  }
  static void ChoosesHighContrastFromTheSwitchOrTheEnvironment() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, variable);
    QFETCH(bool, highContrast);
    // A null array passes nullptr, so an unset variable stays distinct from the empty one in the
    // "variable empty" row.
    QCOMPARE(WantsHighContrast(Read(arguments), variable.isNull() ? nullptr : variable.constData()),
             highContrast);
  }
};

// No application object is made, matching options that are read before any window exists.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
