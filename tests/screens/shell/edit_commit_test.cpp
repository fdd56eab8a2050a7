#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "screens/shell/edit_commit.h"

// An edit with a button after it in the tab order, and what the edit committed.
struct CommitBench {
  explicit CommitBench(TCommitOn when) {
    auto* layout = new QVBoxLayout(&window);
    edit = new QLineEdit(&window);
    next = new QPushButton(QStringLiteral("Next"), &window);
    layout->addWidget(edit);
    layout->addWidget(next);
    OnCommit(edit, when, [this] { committed << edit->text(); });
    window.show();
  }
  void Type(const QString& text) {
    edit->setFocus();
    QTest::keyClicks(edit, text);
  }
  void LeaveByTab() {
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
  }

  QWidget window;
  QLineEdit* edit = nullptr;
  QPushButton* next = nullptr;
  QStringList committed;
};

class EditCommitTest : public QObject {
  Q_OBJECT

 private slots:
  void enterAndLeavingCommitOnce() {
    CommitBench bench(TCommitOn::EnterOrLeaving);
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    bench.Type(QStringLiteral("12"));
    QTest::keyClick(bench.edit, Qt::Key_Return);
    bench.LeaveByTab();
    QCOMPARE(bench.committed, QStringList{QStringLiteral("12")});

    bench.Type(QStringLiteral("3"));  // typed again: leaving commits the new text
    bench.LeaveByTab();
    bench.edit->setFocus();  // a visit without typing still commits when left
    bench.LeaveByTab();
    QTest::keyClick(bench.edit, Qt::Key_Enter);  // the keypad's Enter
    QCOMPARE(bench.committed, (QStringList{"12", "123", "123", "123"}));
  }

  void focusLostToAnotherWindowCommitsNothing() {
    CommitBench bench(TCommitOn::EnterOrLeaving);
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    bench.Type(QStringLiteral("7"));
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
      QFocusEvent lost(QEvent::FocusOut, reason);  // as when a message box opens
      QApplication::sendEvent(bench.edit, &lost);
    }
    QVERIFY(bench.committed.isEmpty());
    bench.LeaveByTab();
    QCOMPARE(bench.committed, QStringList{QStringLiteral("7")});
  }

  void enterOnlyFieldsIgnoreLeaving() {
    CommitBench bench(TCommitOn::Enter);
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    bench.Type(QStringLiteral("ABC"));
    bench.LeaveByTab();
    QVERIFY(bench.committed.isEmpty());
    bench.edit->setFocus();
    QTest::keyClick(bench.edit, Qt::Key_Return);
    QTest::keyClick(bench.edit, Qt::Key_Return);  // each Enter is an entry of its own
    QCOMPARE(bench.committed, (QStringList{"ABC", "ABC"}));
  }

  void textSetByTheProgramIsNoNewEntry() {
    CommitBench bench(TCommitOn::EnterOrLeaving);
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    bench.Type(QStringLiteral("x"));
    QTest::keyClick(bench.edit, Qt::Key_Return);
    bench.edit->setText(QStringLiteral("Error"));  // what a screen shows for a bad entry
    bench.LeaveByTab();
    QCOMPARE(bench.committed, QStringList{QStringLiteral("x")});
  }
};

QTEST_MAIN(EditCommitTest)
#include "edit_commit_test.moc"
