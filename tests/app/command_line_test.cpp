#include "app/command_line.h"

#include <QtTest>
#include <string>
#include <vector>

namespace {

CommandLine Read(const QStringList& arguments) {
  std::vector<std::string> texts{"vostrelin"};
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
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
    QTest::addColumn<int>("exitStatus");  // -1: the program runs on
    QTest::newRow("nothing") << QStringList{} << "" << false << -1;
    QTest::newRow("supervisor switch") << QStringList{"S"} << "" << false << -1;
    QTest::newRow("supervisor menu entry") << QStringList{"S", "--home"} << "" << true << -1;
    QTest::newRow("folder") << QStringList{"S", "--sessions", "/lab"} << "/lab" << false << -1;
    QTest::newRow("folder with =") << QStringList{"--sessions=/lab"} << "/lab" << false << -1;
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style=fusion"} << ""
                                  << false << -1;
    QTest::newRow("help") << QStringList{"--help"} << "" << false << 0;
    QTest::newRow("version") << QStringList{"S", "--version"} << "" << false << 0;
    QTest::newRow("folder missing its name") << QStringList{"--sessions"} << "" << false << 114;
  }
  static void ReadsItsOptionsAndLetsTheRestThrough() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, sessions);
    QFETCH(bool, home);
    QFETCH(int, exitStatus);
    const CommandLine commandLine = Read(arguments);
    QCOMPARE(QString::fromStdString(commandLine.SessionFolder), sessions);
    QCOMPARE(commandLine.HomeSessions, home);
    QCOMPARE(commandLine.ExitStatus.value_or(-1), exitStatus);
  }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
