/*
 * Drives the supervisor's session-creation screen through key presses, clicks and scripted dialog
 * answers, and checks what the screen shows and what it writes to the Sessions folder. Before each
 * test, init builds every screen in supervisor mode over a session deliberately left dirty and
 * runs the startup, so the screen under test has already refreshed; cleanup drops the bench.
 * Before a click, tests set the recorder's answers (confirmAnswer, openFileAnswer, folderAnswer),
 * then read back the infos, questions, open requests and opened URLs it collected. Session files
 * are checked byte by byte through At and TextAt. HeldNotebook keeps a class marking running while
 * its progress dialog is examined.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/program.h"
#include "harness/user_input.h"
#include "model/classwork/rubric_file.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_K07_Supervisor/tfrmsu_layout.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/bounded_file.h"
#include "session/session_record.h"
#include "support/created_session.h"
#include "support/file_contents.h"
#include "support/layout_check.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"
#include "support/system1_text_record.h"

namespace {

using Bytes = std::vector<char>;

// Reads a T from the raw bytes at offset, in the machine's own byte order. Copying through memcpy
// into a local makes the read independent of the offset's alignment. The caller keeps offset +
// sizeof(T) within the buffer.
template <typename T>
T At(const Bytes& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Reads a length-prefixed text: the byte at offset gives the character count, and that many
// characters follow it. The cast through unsigned char keeps a count above 127 positive. For "ABC"
// at offset 33, byte 33 holds 3 and bytes 34 to 36 hold the letters.
std::string TextAt(const Bytes& bytes, std::size_t offset) {
  return {bytes.data() + offset + 1, static_cast<unsigned char>(bytes[offset])};
}

// Replaces the field's text by keys: everything selected and erased, then the text typed.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus();
  // Ctrl+A selects everything, so the Backspace erases the whole old text and the typed text
  // replaces it rather than being appended to it.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Backspace);
  // Each character arrives as its own key event, so the screen's handling of keys applies, such as
  // EditT1 turning "abc" into "ABC".
  QTest::keyClicks(field, text);
}

// Replaces the field's text by pasting: the way text no key types gets into a field.
void Paste(QLineEdit* field, const QString& text) {
  // The clipboard is shared with the rest of the desktop session, so this overwrites whatever was
  // on it.
  QGuiApplication::clipboard()->setText(text);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// A session's notebook held by the file server: whoever opens it to read waits until it is let
// go (through the readers' seam: a FIFO no longer holds them).
class HeldNotebook {
 public:
  // Replaces the open call: a path whose file name equals name first waits in Wait and then opens
  // through the real calls, while every other path opens at once. Reads go straight to the real
  // read call.
  explicit HeldNotebook(std::string name)
      : calls_({[this, name = std::move(name)](const char* path, int flags) {
                  if (std::filesystem::path(path).filename() == name) Wait();
                  return RealReadingCalls().Open(path, flags);
                },
                RealReadingCalls().Read}) {}
  // Releases a reader that is still waiting, so the marking thread is not left blocked in Wait
  // after the test ends.
  ~HeldNotebook() { LetGo(); }
  HeldNotebook(const HeldNotebook&) = delete;
  HeldNotebook& operator=(const HeldNotebook&) = delete;

  // Lets a waiting reader go, which then finds no notebook. There may be none: a marking
  // cancelled before it reached this session never opens it.
  void LetGo() {
    // Only a reader that has announced itself is released, and a call with nobody waiting sets
    // nothing. The cancel test repeats LetGo on every QTRY retry, which covers a reader that
    // starts waiting after an earlier call.
    if (waiting_) letGo_ = true;
  }

 private:
  void Wait() {
    // Set before the spin so that LetGo can see a reader is there. exchange(false) takes the
    // release and clears it in one step, so each LetGo frees a single wait, and the next opening
    // of the notebook (the second pass of the cancel test) waits again.
    waiting_ = true;
    while (!letGo_.exchange(false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Cleared once released, so a later LetGo with no reader present has no effect.
    waiting_ = false;
  }

  // Both flags are atomic because the marking thread writes them in Wait while the test thread
  // reads and sets them in LetGo.
  std::atomic<bool> waiting_{false};
  std::atomic<bool> letGo_{false};
  // Declared after the two flags, which the open call reaches through this. Members are built in
  // declaration order and destroyed in reverse, so the flags exist before it and outlive it.
  const ReadingCallsInPlace calls_;
};

// Counts the paint events of the widget it watches.
struct PaintCounter : QObject {
  int count = 0;
  // Returning false lets every event, paint included, still reach the widget, so counting does not
  // stop the painting it counts.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

}  // namespace

// Runs each private slot in declaration order as a separate test, with init before it and cleanup
// after it.
class SessionCreationTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench_;
  // Set by init to the program's session-creation screen. The program inside bench_ owns it, so it
  // is not usable between cleanup and the next init.
  TFRMSU* su_ = nullptr;

  // Button1 is the "Generate session file" button, as controlsStandInTabOrder checks.
  void Generate() { Click(su_->Button1); }

  // The one message shown, with the focus on the field it names; no file was written.
  void ExpectRefused(const QString& message, QWidget* focused) {
    // The whole list is compared, so a second message, even a success message, fails the check.
    QCOMPARE(bench_->recorder.infos, QStringList{message});
    QCOMPARE(QApplication::focusWidget(), focused);
    // is_empty also requires the Sessions folder to exist; an empty folder shows that neither the
    // session file nor the text record was written.
    QVERIFY(std::filesystem::is_empty("Sessions"));
  }

 private slots:
  void initTestCase() { UseFormFont(); }  // the captions are measured in the program's font

  // The program started in supervisor mode, over a session left dirty by earlier work.
  void init() {
    // A fresh bench for every test, so recorder answers and session values set by one test do not
    // reach the next.
    bench_ = std::make_unique<ScreenBench>();
    bench_->CreateAllScreens(SupervisorSwitch);
    su_ = bench_->program->SessionCreation.get();
    // Values that differ from the reset ones (measurement 1, no prompt recorded, zero counts, lamp
    // frequency 1000), so that refreshClearsTheFieldsAndResetsTheSession and the session-file
    // checks can see the reset happen.
    bench_->Session.CurrentMeasurement = 7;
    bench_->Session.PromptRecorded[3] = true;
    bench_->Session.PromptCounts[2][100] = 55;
    bench_->Session.LampFrequency = 20;
    // The startup shows this screen, and showing it refreshes the screen and resets the session.
    bench_->RunStartup();
    // Key clicks and focus checks in the tests need the screen to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(su_));
  }

  void cleanup() { bench_.reset(); }

  void layoutFitsTheWindow() {
    // Each entry describes one control that breaks the layout; they are joined into the failure
    // message so every problem is reported at once.
    const QStringList problems = LayoutProblems(*su_, SessionCreationLayout);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }

  void controlsStandInTabOrder() {
    QWidget* const order[] = {
        su_->EditT1,         su_->EditT2,    su_->EditT3,  su_->ComboBox1,
        su_->EditP1,         su_->EditP2,    su_->EditP3,  su_->EditP4,
        su_->EditP5,         su_->EditP6,    su_->EditP7,  su_->EditP8,
        su_->Button1,        su_->CheckBox1, su_->Button2, su_->CreateClassButton,
        su_->MarkClassButton};
    // Each Tab must move the focus to the next entry. The Tab pressed on MarkClassButton, the last
    // entry, is sent but its destination is not checked.
    su_->EditT1->setFocus();
    for (QWidget* control : order) {
      QCOMPARE(QApplication::focusWidget(), control);
      QTest::keyClick(control, Qt::Key_Tab);
    }
    QCOMPARE(su_->Button1->text(), QStringLiteral("Generate session file"));
    QCOMPARE(su_->CheckBox1->text(), QStringLiteral("Save Text Record"));
    QCOMPARE(su_->Button2->text(), QStringLiteral("Exit"));
    QCOMPARE(su_->CreateClassButton->text(), QStringLiteral("Create class..."));
    QCOMPARE(su_->MarkClassButton->text(), QStringLiteral("Mark class..."));
    QVERIFY(!su_->CheckBox1->isChecked());
    QCOMPARE(su_->EditT2->echoMode(), QLineEdit::Normal);  // the password is shown in clear
  }

  void everyLabelSitsLeftOfItsField() {
    const struct {
      QLabel* label;
      QWidget* field;
      const char* text;
    } expected[] = {
        {su_->Label1, su_->EditT1, "Session reference"},
        {su_->Label2, su_->EditT2, "Password"},
        {su_->Label3, su_->EditT3, "Student name"},
        {su_->Label4, su_->ComboBox1, "System"},
        {su_->Label5, su_->EditP1, "Molecular weight of fluorophore (50.0 - 500.0)"},
        {su_->Label6, su_->EditP2, "Percentage by weight of fluorophore in polymer (0.2 - 2.0)"},
        {su_->Label7, su_->EditP3, "Absorption scaling factor (0.2 - 2.0)"},
        {su_->Label8, su_->EditP4, "Fluorescence quantum yield (0.1 - 1.0)"},
        {su_->Label9, su_->EditP5,
         "Fluorescence lifetime at min. temp. in nanoseconds  (0.5 - 50.0)"},
        {su_->Label10, su_->EditP6, "Minimum temperature in degC (-100.0 - 100.0)"},
        {su_->Label11, su_->EditP7, "Maximum temperature in degC (-100.0 - 100.0)"},
        {su_->Label12, su_->EditP8, "Activation energy in kilojoules / mole (1.0 - 10.0)"},
    };
    for (const auto& e : expected) {
      QCOMPARE(e.label->text(), QString::fromLatin1(e.text));
      // The label's right edge must lie strictly left of the field, and the label's top and bottom
      // must lie within the field's height.
      QVERIFY2(e.label->geometry().right() < e.field->x(), e.text);
      QVERIFY2(e.label->y() >= e.field->y() &&
                   e.label->geometry().bottom() <= e.field->geometry().bottom(),
               e.text);
    }
  }

  void refreshClearsTheFieldsAndResetsTheSession() {
    // Already reset by the startup's refresh: 7 has become 1, 20 has become 1000, and the prompt
    // flag and count set in init are cleared.
    QCOMPARE(bench_->Session.CurrentMeasurement, 1);
    QVERIFY(!bench_->Session.PromptRecorded[3]);
    QCOMPARE(bench_->Session.PromptCounts[2][100], 0);
    QCOMPARE(bench_->Session.LampFrequency, 1000);

    Type(su_->EditT1, QStringLiteral("abc"));
    QCOMPARE(su_->EditT1->text(), QStringLiteral("ABC"));  // typed in capitals
    Type(su_->EditT2, QStringLiteral("Secret"));
    Type(su_->EditT3, QStringLiteral("A. Student"));
    // Picking system 2 also fills the parameter fields with its defaults, which is why EditP1 is
    // typed after the pick.
    Pick(su_->ComboBox1, QStringLiteral("ACE/PMMA in Toluene"));
    QCOMPARE(su_->ComboBox1->currentIndex(), 1);
    Type(su_->EditP1, QStringLiteral("99"));  // after the pick, which shows its defaults
    QVERIFY(SetTicked(su_->CheckBox1, true));
    bench_->program->Manager.ShowScreen(
        TScreen::SessionCreation);  // each showing refreshes the screen
    QCOMPARE(su_->EditT1->text(), QString());
    QCOMPARE(su_->EditT2->text(), QString());
    QCOMPARE(su_->EditT3->text(), QString());
    QCOMPARE(su_->ComboBox1->currentIndex(), 0);
    // Back to system 1's default, although 99 was typed: the refresh reselects the first system
    // and shows its defaults.
    QCOMPARE(su_->EditP1->text(), QStringLiteral("276.33"));
    QVERIFY(su_->CheckBox1->isChecked());  // kept between creations
  }

  void systemListOffersTheCatalogueAndItsDefaults() {
    QCOMPARE(su_->ComboBox1->count(), 2);
    QCOMPARE(su_->ComboBox1->itemText(0), QStringLiteral("AMMA/PMMA in Toluene"));
    QCOMPARE(su_->ComboBox1->itemText(1), QStringLiteral("ACE/PMMA in Toluene"));
    // Each value is shown six characters wide with two decimals, so 1 appears as "  1.00" and 20
    // appears as " 20.00".
    const QStringList system1 = {"276.33", "  1.00", "  1.00", "  1.00",
                                 "  5.77", " 20.00", " 60.00", "  6.21"};
    const QStringList system2 = {"152.19", "  1.00", "  1.00", "  1.00",
                                 " 17.10", " 20.00", " 60.00", "  5.25"};
    const auto shown = [this] {
      QStringList texts;
      for (QLineEdit* field : {su_->EditP1, su_->EditP2, su_->EditP3, su_->EditP4, su_->EditP5,
                               su_->EditP6, su_->EditP7, su_->EditP8})
        texts << field->text();
      return texts;
    };
    QCOMPARE(shown(), system1);
    su_->ComboBox1->setFocus();
    // Moving the selection with a key refills all eight fields at once; no button press is needed.
    QTest::keyClick(su_->ComboBox1, Qt::Key_Down);  // the supervisor picks system 2
    QCOMPARE(su_->ComboBox1->currentIndex(), 1);
    QCOMPARE(shown(), system2);
    // Moving back restores system 1's defaults, so nothing typed over them survives a change of
    // system.
    QTest::keyClick(su_->ComboBox1, Qt::Key_Up);
    QCOMPARE(shown(), system1);
  }

  void defaultsOfSystem1WriteTheSessionFile() {
    Type(su_->EditT1, QStringLiteral("ABC"));
    Type(su_->EditT2, QStringLiteral("secret"));
    Type(su_->EditT3, QStringLiteral("A. Student"));
    Generate();
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    QVERIFY(!std::filesystem::exists("Sessions/ABC.txt"));  // not asked for

    const Bytes file = FileBytes(SessionFilePath("ABC"));
    // The whole session file is always this size; the replace and class tests check the same
    // number.
    QCOMPARE(file.size(), std::size_t{663188});
    QCOMPARE(TextAt(file, 0), std::string("Qelti - Vostrelin Experiment"));
    // The text blocks start 33 bytes apart (0, 33, 66, 99): one length byte followed by room for
    // 32 characters, the limit longReferenceNamesTheFilesDifferently shows.
    QCOMPARE(TextAt(file, 33), std::string("ABC"));
    QCOMPARE(TextAt(file, 66), std::string("secret"));
    QCOMPARE(TextAt(file, 99), std::string("A. Student"));
    // The int right after the fourth text block, at 99 + 33 = 132.
    QCOMPARE(At<std::int32_t>(file, 132), 1);
    const float parameters[] = {276.33f, 1.0f, 1.0f, 1.0f, 5.77f, 20.0f, 60.0f, 6.21f};
    // The eight parameters are floats at 136, 140 and so on up to 164; the next float begins at
    // 136 + 8 × 4 = 168.
    for (std::size_t k = 0; k < std::size(parameters); ++k)
      QCOMPARE(At<float>(file, 136 + 4 * k), parameters[k]);
    QCOMPARE(At<float>(file, 168), 2.0f);                         // solvent at 200 nm
    // Tables indexed from 200 nm at 4 bytes per step: 359 nm is entry 159, at 2572 + 636 = 3208.
    QCOMPARE(At<float>(file, 2572 + (359 - 200) * 4), 32240.0f);  // solute maximum
    // Compared with the session in memory; the next line guards against both sides being zero.
    QCOMPARE(At<float>(file, 4976 + (400 - 200) * 4), bench_->Session.FluorescenceSpectrum[400]);
    QVERIFY(bench_->Session.FluorescenceSpectrum[400] > 0.02f);

    // The reset tail: no sample, measurement 1, no data.
    QCOMPARE(At<std::uint8_t>(file, 7380), std::uint8_t{0});
    QCOMPARE(At<std::int32_t>(file, 7384), 1);
    // Thirty flag bytes, 7388 to 7417, all cleared by the reset.
    for (std::size_t flag = 7388; flag < 7418; ++flag) QCOMPARE(file[flag], '\0');
    // (4096 + 99) × 4 = 16780, so the count is read at 24228. init set this count to 55, so a zero
    // shows that the reset reached the file.
    QCOMPARE(At<std::int32_t>(file, 7448 + (4096 + 99) * 4), 0);  // prompt 2, channel 100
    QCOMPARE(At<std::int32_t>(file, 335128), 2000);
    QCOMPARE(At<std::int32_t>(file, 335196), 1000);
    // Four int arrays of ten entries each, laid out 40 bytes apart from 335208, hold 1, 2, 3 and 4
    // throughout.
    for (std::size_t m = 0; m < 10; ++m) {
      QCOMPARE(At<std::int32_t>(file, 335208 + 4 * m), 1);
      QCOMPARE(At<std::int32_t>(file, 335248 + 4 * m), 2);
      QCOMPARE(At<std::int32_t>(file, 335288 + 4 * m), 3);
      QCOMPARE(At<std::int32_t>(file, 335328 + 4 * m), 4);
    }
    QCOMPARE(At<std::int32_t>(file, 663180), 4);
  }

  void textRecordWhenAskedFor() {
    Type(su_->EditT1, QStringLiteral("ABC"));
    Type(su_->EditT2, QStringLiteral("secret"));
    Type(su_->EditT3, QStringLiteral("A. Student"));
    QVERIFY(SetTicked(su_->CheckBox1, true));
    Generate();
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    const Bytes text = FileBytes("Sessions/ABC.txt");
    // The whole text record must match the expected text exactly, including its line endings.
    QCOMPARE(std::string(text.begin(), text.end()), std::string(System1TextRecord));
    QVERIFY(su_->CheckBox1->isChecked());
  }

  void longReferenceNamesTheFilesDifferently() {
    // Forty characters, eight more than the 32 the session file keeps.
    const QString forty = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ");
    Type(su_->EditT1, forty);
    QVERIFY(SetTicked(su_->CheckBox1, true));
    Generate();
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    // The stored reference is cut to 32 characters and names the session file, while the text
    // record is named by all 40 characters. A count of two shows that no third file was written.
    QCOMPARE(TextOfSessionReference(), forty.left(32));
    QVERIFY(std::filesystem::exists(SessionFilePath(forty.left(32).toStdString())));
    QVERIFY(std::filesystem::exists("Sessions/" + forty.toStdString() + ".txt"));
    QCOMPARE(std::distance(std::filesystem::directory_iterator("Sessions"),
                           std::filesystem::directory_iterator()),
             2);
  }

  void typedParametersAreReshownAndStored() {
    Type(su_->EditT1, QStringLiteral("ABC"));
    Type(su_->EditP1, QStringLiteral("50"));
    Type(su_->EditP4, QStringLiteral("  0.1"));  // a bound typed exactly, leading blanks
    Type(su_->EditP8, QStringLiteral("5"));
    Generate();
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    // After a successful generation each typed value is shown again in the six-wide, two-decimal
    // form, so "50" becomes " 50.00".
    QCOMPARE(su_->EditP1->text(), QStringLiteral(" 50.00"));
    QCOMPARE(su_->EditP4->text(), QStringLiteral("  0.10"));
    QCOMPARE(su_->EditP8->text(), QStringLiteral("  5.00"));
    QCOMPARE(bench_->Session.MolecularWeight, 50.0f);
    // QCOMPARE compares floats fuzzily, so 0.1f read back from the field's text matches.
    QCOMPARE(bench_->Session.QuantumYield, 0.1f);
    QCOMPARE(bench_->Session.ActivationEnergy, 5.0f);
  }

  void anInvalidParameterIsNamedAndFocused_data() {
    // field is a 1-based index into EditP1 to EditP8.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Each row sits just outside a bound or is malformed: 49.99 is below 50.0, 2.01 is above 2.0,
    // 50.5 is above 50.0, a trailing blank is refused (leading blanks are accepted), and 19.99
    // lies below system 1's minimum of 20.
    QTest::newRow("below molecular weight") << 1 << "49.99"
                                            << "Invalid molecular weight.";
    QTest::newRow("percentage") << 2 << "2.01"
                                << "Invalid percentage.";
    QTest::newRow("absorption") << 3 << "0.1"
                                << "Invalid absorption.";
    QTest::newRow("quantum yield") << 4 << "1.01"
                                   << "Invalid quantum yield.";
    QTest::newRow("lifetime") << 5 << "50.5"
                              << "Invalid lifetime.";
    QTest::newRow("letters") << 6 << "twenty"
                             << "Invalid temperature.";
    QTest::newRow("trailing blank") << 6 << "20 "
                                    << "Invalid temperature.";
    QTest::newRow("max below min") << 7 << "19.99"
                                   << "Invalid temperature.";
    QTest::newRow("empty") << 8 << ""
                           << "Invalid activation energy.";
  }
  void anInvalidParameterIsNamedAndFocused() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QLineEdit* const fields[] = {su_->EditP1, su_->EditP2, su_->EditP3, su_->EditP4,
                                 su_->EditP5, su_->EditP6, su_->EditP7, su_->EditP8};
    Type(su_->EditT1, QStringLiteral("ABC"));
    // field - 1 turns the row's 1-based number into the array index.
    Type(fields[field - 1], text);
    Generate();
    ExpectRefused(message, fields[field - 1]);
    QCOMPARE(fields[field - 1]->text(), text);                  // left as typed
    QCOMPARE(TextOfSessionReference(), QStringLiteral("ABC"));  // stored before the checks
  }

  void maximumEqualToMinimumIsAccepted() {
    Type(su_->EditT1, QStringLiteral("ABC"));
    Type(su_->EditP6, QStringLiteral("35"));
    Type(su_->EditP7, QStringLiteral("35.0"));
    Generate();
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    // Equal bounds are accepted; only a maximum below the minimum is refused.
    QCOMPARE(bench_->Session.MinTemperature, bench_->Session.MaxTemperature);
  }

  void onlyTheFirstInvalidFieldIsReported() {
    Type(su_->EditT1, QStringLiteral("ABC"));
    // EditP3 is made invalid before EditP2, yet the check follows field order, so EditP2 is named
    // and EditP3 is left as it was typed.
    Type(su_->EditP3, QStringLiteral("x"));
    Type(su_->EditP2, QStringLiteral("7"));
    Generate();
    ExpectRefused(QStringLiteral("Invalid percentage."), su_->EditP2);
    // An untouched field keeps its default and is not reformatted by a refused generation.
    QCOMPARE(su_->EditP1->text(), QStringLiteral("276.33"));
    QCOMPARE(su_->EditP3->text(), QStringLiteral("x"));
  }

  void unusableReferencesAreRefused_data() {
    QTest::addColumn<QString>("reference");
    // Each reference is refused as a file name: empty, holding either path separator, naming the
    // folder itself or its parent, or holding a control character.
    QTest::newRow("empty") << QString();
    QTest::newRow("separator") << QStringLiteral("A/B");
    QTest::newRow("backslash") << QStringLiteral("A\\B");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("escape") << QStringLiteral("A\x1B");
  }
  void unusableReferencesAreRefused() {
    QFETCH(QString, reference);
    // Known values set beforehand show what a refused generation still stores: the signature
    // changes, the reference does not.
    bench_->Session.SessionReference.Assign("EARLIER");
    bench_->Session.Signature.Assign("");
    Paste(su_->EditT1, reference);
    // Pasting puts the text into the field unchanged, control character included.
    QCOMPARE(su_->EditT1->text(), reference);
    // The focus is moved away, so the focus check in ExpectRefused shows that the screen itself
    // puts it back on EditT1.
    su_->EditP1->setFocus();
    Generate();
    ExpectRefused(QStringLiteral("Invalid filename."), su_->EditT1);
    QCOMPARE(TextOfSessionReference(), QStringLiteral("EARLIER"));  // only the signature stored
    QCOMPARE(QString::fromStdString(bench_->Session.Signature.Text()),
             QStringLiteral("Qelti - Vostrelin Experiment"));
  }

  void aBlankReferenceIsAFileName() {
    // A single blank is not refused and becomes the file name as it is.
    Type(su_->EditT1, QStringLiteral(" "));
    Generate();
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    QVERIFY(std::filesystem::exists(SessionFilePath(" ")));
  }

  void enterWalksTheFocusDownToGenerate() {
    QWidget* const order[] = {su_->EditT1, su_->EditT2, su_->EditT3, su_->ComboBox1, su_->EditP1,
                              su_->EditP2, su_->EditP3, su_->EditP4, su_->EditP5,    su_->EditP6,
                              su_->EditP7, su_->EditP8, su_->Button1};
    su_->EditT1->setFocus();
    // Enter in each control moves the focus to the next control in order, ending on Button1.
    for (std::size_t i = 1; i < std::size(order); ++i) {
      QTest::keyClick(order[i - 1], Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    QVERIFY(bench_->recorder.infos.isEmpty());  // Enter on the way generated nothing
    QVERIFY(std::filesystem::is_empty("Sessions"));
    QTest::keyClick(su_->Button1, Qt::Key_Return);  // and on the button presses it
    // EditT1 is still empty, so pressing the button is refused as an invalid file name.
    ExpectRefused(QStringLiteral("Invalid filename."), su_->EditT1);
  }

  void backspaceInTheSystemListMovesOn() {
    su_->ComboBox1->setFocus();
    // In the system list, Backspace moves the focus on to EditP1 instead of editing.
    QTest::keyClick(su_->ComboBox1, Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), su_->EditP1);
    QTest::keyClick(su_->EditP1, Qt::Key_End);
    QTest::keyClick(su_->EditP1, Qt::Key_Backspace);  // in a field it only edits
    QCOMPARE(QApplication::focusWidget(), su_->EditP1);
    // 276.33 has lost its last character.
    QCOMPARE(su_->EditP1->text(), QStringLiteral("276.3"));
  }

  void withoutSessionsFolderNothingIsCreated() {
    // std::filesystem::remove deletes only an empty folder, and init leaves Sessions empty.
    std::filesystem::remove("Sessions");
    Type(su_->EditT1, QStringLiteral("ABC"));
    QVERIFY(SetTicked(su_->CheckBox1, true));
    Generate();
    // Both writes are attempted and each failure is told, the session file's first.
    QCOMPARE(bench_->recorder.infos,
             (QStringList{QStringLiteral("File creation failed.\n"
                                         "The sessions folder is no longer there."),
                          QStringLiteral("Text record creation failed.")}));
  }

  // A session file holding a student's work is replaced only once the supervisor agrees to lose
  // it. "No" writes nothing, neither file nor text record nor draft, and keeps the checked header
  // in memory; "Yes" replaces both with the new session.
  void replacingAStudentsWorkAsksFirst() {
    // The work added here is what the question counts: the sample, one prompt, two decays and two
    // analyses.
    auto road = CreatedRecord("ROAD");
    road->SamplePrepared = true;
    road->PromptRecorded[1] = true;
    for (const int m : {1, 2}) {
      road->DecayRecorded[m] = true;
      road->AnalysisSaved[m] = true;
    }
    WriteSessionFile(*road);
    // Distinct content, so the comparison at 479 shows the old record was kept.
    std::ofstream("Sessions/ROAD.txt", std::ios::binary) << "The record of the first ROAD\r\n";
    const Bytes file = FileBytes(SessionFilePath("ROAD"));
    const Bytes text = FileBytes("Sessions/ROAD.txt");
    const QString question = QStringLiteral(
        "Session ROAD already holds a student's work: the sample, 1 prompt, 2 decays, 2 analyses. "
        "Replace it?");
    // Typed in lower case but shown in capitals, so it names the existing ROAD files.
    Type(su_->EditT1, QStringLiteral("road"));
    Type(su_->EditT2, QStringLiteral("second"));
    Type(su_->EditP8, QStringLiteral("5"));
    QVERIFY(SetTicked(su_->CheckBox1, true));

    // confirmAnswer has not been set yet, so the question is answered No.
    Generate();  // answered No
    QCOMPARE(bench_->recorder.questions, QStringList{question});
    QVERIFY(bench_->recorder.infos.isEmpty());
    QVERIFY(FileBytes(SessionFilePath("ROAD")) == file);
    QVERIFY(FileBytes("Sessions/ROAD.txt") == text);
    // Only the two original files remain; no draft or other file is left beside them.
    QCOMPARE(SessionsFolderNames(), (QStringList{"ROAD.qlx", "ROAD.txt"}));
    // The new password is stored in memory even though nothing was written.
    QCOMPARE(QString::fromStdString(bench_->Session.Password.Text()), QStringLiteral("second"));
    QCOMPARE(su_->EditP8->text(), QStringLiteral("  5.00"));  // checked and shown as stored

    bench_->recorder.questions.clear();
    bench_->recorder.confirmAnswer = true;
    Generate();
    QCOMPARE(bench_->recorder.questions, QStringList{question});
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    // The session file is read back from disk, so these checks see what was written, not the
    // session in memory.
    const auto replaced = ReadSavedSession("ROAD");
    QCOMPARE(QString::fromStdString(replaced->Password.Text()), QStringLiteral("second"));
    QVERIFY(!replaced->SamplePrepared && !replaced->AnalysisSaved[1]);
    const Bytes record = FileBytes("Sessions/ROAD.txt");
    // The text record was rewritten with the new password, in its labelled-line format ending in
    // CRLF.
    QVERIFY(std::string(record.begin(), record.end())
                .find("Password                             : second\r\n") != std::string::npos);
    QCOMPARE(SessionsFolderNames(), (QStringList{"ROAD.qlx", "ROAD.txt"}));
  }

  // A file of that name without a student's work (as created, empty, or not a whole record) is
  // replaced as before, without a question.
  void aFileWithoutWorkIsReplacedWithoutAQuestion_data() {
    QTest::addColumn<int>("size");  // bytes kept of a session as created; -1 keeps all
    QTest::newRow("as created") << -1;
    QTest::newRow("empty") << 0;
    QTest::newRow("cut short") << 1000;
  }
  void aFileWithoutWorkIsReplacedWithoutAQuestion() {
    QFETCH(int, size);
    WriteSessionFile(*CreatedRecord("ROAD", "first"));
    // Truncating to 0 or 1000 bytes leaves a file too short to hold any work.
    if (size >= 0) std::filesystem::resize_file(SessionFilePath("ROAD"), size);
    Type(su_->EditT1, QStringLiteral("ROAD"));
    Type(su_->EditT2, QStringLiteral("second"));
    Generate();
    QVERIFY(bench_->recorder.questions.isEmpty());
    QCOMPARE(bench_->recorder.infos, QStringList{QStringLiteral("Session file created.")});
    // The replacement is a whole session file again.
    QCOMPARE(FileBytes(SessionFilePath("ROAD")).size(), std::size_t{663188});
    QCOMPARE(QString::fromStdString(ReadSavedSession("ROAD")->Password.Text()),
             QStringLiteral("second"));
  }

  void createClassMakesOneSessionPerRow() {
    // The header row names the columns. "abc" becomes ABC, the quoted name keeps its comma, and
    // the empty system column and the value 2 are both accepted.
    WriteRoster("reference,password,name,system\nabc,pw1,Ann Lee,\nDEF,pw2,\"Lee, Bo\",2\n");
    QVERIFY(SetTicked(su_->CheckBox1, true));  // text records too
    Click(su_->CreateClassButton);
    // A single open-file request: the roster chosen through the dialog.
    QCOMPARE(bench_->recorder.openRequests.size(), 1);
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral("2 session files created.\nThe true parameters are in "
                                        "class-key.csv.")});
    // One session file and one text record per row, named by the capitalised references.
    QCOMPARE(SessionsFolderNames(), (QStringList{"ABC.qlx", "ABC.txt", "DEF.qlx", "DEF.txt"}));
    QCOMPARE(FileBytes(SessionFilePath("DEF")).size(), std::size_t{663188});
    // The key beside the roster, for the supervisor's eyes only.
    QCOMPARE(std::filesystem::status("class-key.csv").permissions(),
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }

  // A roster kept in the sessions folder would put the key beside it, where students read it:
  // the class is made and the message warns.
  void createClassWarnsOfAKeyInTheSessionsFolder() {
    // The roster sits inside Sessions, so the key written beside it lands there too.
    std::ofstream("Sessions/roster.csv", std::ios::binary) << "reference,password,name\nA,p,n\n";
    bench_->recorder.openFileAnswer = QStringLiteral("Sessions/roster.csv");
    Click(su_->CreateClassButton);
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral(
                 "Warning: the class key Sessions/class-key.csv is in the sessions folder "
                 "Sessions, where students can read it. Keep it in a folder of your own.\n"
                 "1 session files created.\nThe true parameters are in Sessions/class-key.csv.")});
  }

  void createClassShowsEveryProblemAtOnceAndWritesNothing() {
    WriteRoster("reference,password,name,min_temperature_c\nA,p,n,\nB/C,p,n,\nD,p,n,hot\nA,p,n,\n");
    Click(su_->CreateClassButton);
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral("line 3: Invalid filename.\nline 4: Invalid "
                                        "temperature.\nline 5: reference A appears twice")});
    QVERIFY(std::filesystem::is_empty("Sessions"));
  }

  void createClassCancelledDoesNothing() {
    // An empty answer is read as a cancelled file dialog.
    bench_->recorder.openFileAnswer.clear();
    Click(su_->CreateClassButton);
    QVERIFY(bench_->recorder.infos.isEmpty());
    QVERIFY(std::filesystem::is_empty("Sessions"));
  }

  void theStartUpInSupervisorModeShowsThisScreenWithTheFocusOnTheReference() {
    QVERIFY(bench_->program->State.SupervisorMode);
    // Only this screen is visible after the startup.
    QCOMPARE(VisibleScreens(*bench_->program), QList<ScreenForm*>{su_});
    QCOMPARE(QApplication::focusWidget(), su_->EditT1);
    QCOMPARE(bench_->Session.CurrentMeasurement, 1);  // refreshed: the session is reset
    QCOMPARE(bench_->recorder.notes, QStringList{QStringLiteral("Supervisor activated")});
  }

  // The class is marked in the folder chosen, the report written beside the class key chosen
  // next and opened in the browser; a cancelled choice does nothing, a folder that cannot be read
  // is told. With no rubric beside the key, the default one is used, written there and told.
  void markClassOpensTheReportOfTheChosenFolder() {
    WriteSessionFile(*CreatedRecord("ONE"));
    const QString folder = QDir(QStringLiteral("Sessions")).absolutePath();
    const QString supervisor = SupervisorFolderWithKey();
    const QString report = supervisor + QStringLiteral("/marks.html");

    Click(su_->MarkClassButton);  // no folder chosen
    // The folder dialog was shown once; with no folder chosen, the key was not asked for.
    QCOMPARE(bench_->recorder.folderCaptions.size(), 1);
    QVERIFY(bench_->recorder.openRequests.isEmpty());
    bench_->recorder.folderAnswer = folder;
    bench_->recorder.openFileAnswer.clear();
    Click(su_->MarkClassButton);  // no key chosen
    QCOMPARE(bench_->recorder.openRequests.size(), 1);
    QCOMPARE(bench_->recorder.openRequests[0].Caption, QStringLiteral("Mark class: the class key"));
    QVERIFY(bench_->recorder.openedUrls.isEmpty());
    // Without a key, no marking starts: no progress dialog and no report.
    QVERIFY(!MarkingDialog());
    QVERIFY(!QFile::exists(report));

    bench_->recorder.openFileAnswer = supervisor + QStringLiteral("/class-key.csv");
    Click(su_->MarkClassButton);
    // QTRY waits because the marking runs off the window's thread and opens the report when it
    // finishes.
    QTRY_COMPARE(bench_->recorder.openedUrls, QList<QUrl>{QUrl::fromLocalFile(report)});
    QTRY_VERIFY(!MarkingDialog());  // closed and gone
    QVERIFY(QFile::exists(supervisor + QStringLiteral("/marks.csv")));
    QCOMPARE(std::filesystem::status(QFile::encodeName(report).toStdString()).permissions(),
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    QFile html(report);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QByteArray page = html.readAll();
    QVERIFY(page.contains("id=\"student-1\""));
    QVERIFY(page.contains("Sample not prepared; 0 of 10 measurements analysed"));  // scored
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral("No rubric found: marked by the default rubric, now "
                                        "written to %1/rubric.json for you to edit.")
                             .arg(supervisor)});
    QVERIFY(QFile::exists(supervisor + QStringLiteral("/rubric.json")));
    // The report goes beside the key, not into the sessions folder being marked.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/marks.html")));

    bench_->recorder.infos.clear();

    // A path that does not exist, so the folder cannot be read.
    bench_->recorder.folderAnswer = QDir::current().absoluteFilePath(QStringLiteral("gone"));
    Click(su_->MarkClassButton);
    QTRY_COMPARE(
        bench_->recorder.infos,
        QStringList{
            QStringLiteral("The folder %1 cannot be read.").arg(bench_->recorder.folderAnswer)});
    // Still only the report from the first marking was opened.
    QCOMPARE(bench_->recorder.openedUrls.size(), 1);
  }

  // A class made before the key moved out keeps its key in the sessions folder: it is still
  // marked there, after a warning that the key and the marks lie where students read them.
  void markClassWarnsOfAKeyInTheSessionsFolder() {
    WriteSessionFile(*CreatedRecord("ONE"));
    // The key is placed inside Sessions itself, so both warnings are given, in one message.
    std::ofstream("Sessions/class-key.csv") << "reference\r\n";
    const QString folder = QDir(QStringLiteral("Sessions")).absolutePath();
    bench_->recorder.folderAnswer = folder;
    bench_->recorder.openFileAnswer = folder + QStringLiteral("/class-key.csv");
    Click(su_->MarkClassButton);
    QCOMPARE(bench_->recorder.infos,
             (QStringList{QStringLiteral("Warning: the class key %1/class-key.csv is in the "
                                         "sessions folder %1, where students can read it. Keep "
                                         "it in a folder of your own.\nWarning: the marks go "
                                         "into the sessions folder %1, where students can read "
                                         "them. Write them to a folder of your own.")
                              .arg(folder),
                          QStringLiteral("No rubric found: marked by the default rubric, now "
                                         "written to %1/rubric.json for you to edit.")
                              .arg(folder)}));
    QTRY_COMPARE(bench_->recorder.openedUrls,
                 QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/marks.html"))});
  }

  // A rubric that is refused is told with its field named, and nothing is marked or written.
  void markClassRefusesAWrongRubricBeforeWritingAnything() {
    WriteSessionFile(*CreatedRecord("ONE"));
    const QString supervisor = SupervisorFolderWithKey();
    // grade_item holds a number where text is needed, so the rubric is refused before any marking
    // begins.
    std::ofstream("supervisor/rubric.json") << R"({"grade_item": 3})";
    bench_->recorder.folderAnswer = QDir(QStringLiteral("Sessions")).absolutePath();
    bench_->recorder.openFileAnswer = supervisor + QStringLiteral("/class-key.csv");
    Click(su_->MarkClassButton);
    QCOMPARE(bench_->recorder.infos,
             QStringList{QStringLiteral("rubric.json, grade_item: text is needed, not a number\n"
                                        "Nothing was marked.")});
    QVERIFY(!MarkingDialog());
    QVERIFY(!QFile::exists(supervisor + QStringLiteral("/marks.csv")));
    QVERIFY(bench_->recorder.openedUrls.isEmpty());
  }

  // While the sessions are marked the window keeps painting under a progress dialog named for
  // assistive technology, in the desktop's colours and with the focus on Cancel; Escape or the
  // Cancel button stops the marking, which writes nothing and says so. The session's notebook is
  // a pipe: its marking waits until the test writes to it.
  void markClassRunsOffTheWindowsThreadAndCanBeCancelled() {
    WriteSessionFile(*CreatedRecord("ONE"));
    const QString folder = QDir(QStringLiteral("Sessions")).absolutePath();
    // Installed before the click, so the marking of ONE blocks when it opens ONE.notebook and the
    // dialog stays up for the checks.
    HeldNotebook notebook("ONE.notebook");
    const QString supervisor = SupervisorFolderWithKey();
    // A default rubric written beside the key, so no "No rubric found" message mixes with the
    // cancellation message.
    std::ofstream("supervisor/rubric.json") << RubricJson(Rubric{});
    bench_->recorder.folderAnswer = folder;
    bench_->recorder.openFileAnswer = supervisor + QStringLiteral("/class-key.csv");
    PaintCounter paints;
    // Counts the screen's paints, to show the window still repaints while the marking runs.
    su_->installEventFilter(&paints);
    // Two passes, cancelling first with Escape and then with Space on the Cancel button; the
    // notebook's wait is set again for the second pass.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Space}) {
      bench_->recorder.infos.clear();
      Click(su_->MarkClassButton);
      const QPointer<QProgressDialog> dialog = MarkingDialog();
      QVERIFY(dialog && dialog->isVisible());
      // Window-modal blocks input to the screen but not its painting.
      QCOMPARE(dialog->windowModality(), Qt::WindowModal);
      QCOMPARE(dialog->accessibleName(), QStringLiteral("Marking the class"));
      QCOMPARE(dialog->findChild<QProgressBar*>()->accessibleName(),
               QStringLiteral("Session files marked"));
      for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        QCOMPARE(dialog->palette().color(role), QApplication::palette(dialog).color(role));
      QVERIFY(QTest::qWaitForWindowActive(dialog));
      paints.count = 0;
      su_->update();
      // A paint after the update request shows the event loop runs while the marking is under way.
      QTRY_VERIFY(paints.count > 0);

      auto* cancel = qobject_cast<QPushButton*>(QApplication::focusWidget());
      QVERIFY(cancel);
      QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
      QCOMPARE(cancel->accessibleName(), QStringLiteral("Cancel marking"));
      QTest::keyClick(cancel, key);  // Space presses the focused button
      // The dialog hides at once on cancel, before the marking has finished, so no message has
      // been shown yet.
      QVERIFY(!dialog->isVisible());
      QVERIFY(bench_->recorder.infos.isEmpty());
      // The marking ends, once its reader (if it got that far) is let go.
      QTRY_VERIFY((notebook.LetGo(), !bench_->recorder.infos.isEmpty()));
      QCOMPARE(bench_->recorder.infos,
               QStringList{QStringLiteral("Marking cancelled. No marks were written.")});
      // The QPointer becomes null once the dialog is deleted after the marking ends.
      QTRY_VERIFY(!dialog);
      QVERIFY(!QFile::exists(supervisor + QStringLiteral("/marks.csv")));
      QVERIFY(!QFile::exists(supervisor + QStringLiteral("/marks.html")));
    }
    // Neither cancelled marking opened a report.
    QVERIFY(bench_->recorder.openedUrls.isEmpty());
  }

  void exitEndsTheProgram() {
    bench_->recorder.notes.clear();
    Click(su_->Button2);
    // Exit ends the program with code 0.
    QCOMPARE(bench_->recorder.exitCode, std::optional<int>(0));
    QCOMPARE(bench_->recorder.notes, QStringList{QStringLiteral("Program terminated")});
  }

 private:
  // The progress dialog of a class marking under way, if any.
  QProgressDialog* MarkingDialog() const { return su_->findChild<QProgressDialog*>(); }

  // The supervisor's own folder, holding a class key; its absolute path.
  static QString SupervisorFolderWithKey() {
    // create_directory does nothing if the folder already exists.
    std::filesystem::create_directory("supervisor");
    // A key holding only its header line.
    std::ofstream("supervisor/class-key.csv") << "reference\r\n";
    return QDir(QStringLiteral("supervisor")).absolutePath();
  }

  // The roster the file-open dialog will choose.
  void WriteRoster(const char* text) {
    // Written in binary mode so the text keeps its bare \n line endings on every platform.
    std::ofstream("roster.csv", std::ios::binary) << text;
    bench_->recorder.openFileAnswer = QStringLiteral("roster.csv");
  }

  // The names of the files in the Sessions folder, sorted.
  static QStringList SessionsFolderNames() {
    QStringList names;
    // Directory iteration order is unspecified, so the names are sorted before being compared.
    for (const auto& entry : std::filesystem::directory_iterator("Sessions"))
      names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
  }

  QString TextOfSessionReference() const {
    return QString::fromStdString(bench_->Session.SessionReference.Text());
  }
};

// QTEST_MAIN creates the application object the screens need and runs the test class.
QTEST_MAIN(SessionCreationTest)
#include "tfrmsu_test.moc"
