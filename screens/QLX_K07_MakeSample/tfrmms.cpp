// The sample preparation screen's construction: its controls, placed from its layout table,
// and their wiring.
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/form_wiring.h"

#include <QStringList>
#include <utility>

#include "catalogue/glassware.h"
#include "screens/QLX_K07_MakeSample/tfrmms_layout.h"
#include "screens/QLX_K07_MakeSample/tfrmms_names.h"
#include "session/session_record.h"

namespace {

// The entries of a glassware list, e.g. "25 ml" or "25 \u00B5l".
template <typename Sizes>
QStringList SizeEntries(const Sizes& sizes, const QString& unit) {
  // For sizes {10, 25} and the unit "ml" the entries are "10 ml" and "25 ml". An entry's place in
  // the list is its size's place in the catalogue.
  QStringList entries;
  for (const int size : sizes) entries << QString::number(size) + QLatin1Char(' ') + unit;
  return entries;
}

// Built once, at namespace scope; both flask lists share it.
const QStringList FlaskEntries = SizeEntries(FlaskSizes, QStringLiteral("ml"));
const QStringList AliquotEntries = SizeEntries(AliquotSizes, QStringLiteral("\u00B5l"));

// A pick-only list; the first entry selected.
QComboBox* NewList(const char* name, const QStringList& items, QWidget* parent) {
  // Adding items to an empty list makes the first one current. The lists are filled before
  // ConnectHandlers runs, so that first choice never reaches prep_.
  auto* list = Named(new QComboBox(parent), QString::fromLatin1(name));
  list->addItems(items);
  return list;
}

}  // namespace

// After the frames come the steps, the spectra and the menu buttons, then the tables that place
// and name controls by their names. Timer1 must exist before ConnectHandlers wires it, and
// ResetSampleScreen runs last to give the empty labels their texts.
TFRMMS::TFRMMS(LabSession& session, ScreenManager& screens)
    : SessionScreen(QStringLiteral("Qelti - Vostrelin Experiment - Sample Preparation"), session,
                    screens) {
  // The frames first, so that every control lies above them.
  Bevel1 = NewBevel("Bevel1", this);
  Bevel2 = NewBevel("Bevel2", this);
  Bevel3 = NewBevel("Bevel3", this);
  Bevel4 = NewBevel("Bevel4", this);
  Bevel5 = NewBevel("Bevel5", this);
  CreateStepControls();
  CreateSpectraControls();
  CreateMenuButtons();
  PlaceControls(this, SampleLayout);
  NameControls(this, SampleNames);

  // 500 ms between calls of Timer1Timer; nothing here starts the timer.
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);

  ConnectHandlers();
  SetTabOrder();
  ResetSampleScreen();
}

// The running totals, like the readouts, get their texts from ResetSampleScreen.
void TFRMMS::CreateStepControls() {
  Label1 = NewHeading("Label1", QStringLiteral("Step 1 - Weigh the solute (mg)"), this);
  // NewFlowControls returns the add, stop, total and OK controls in the order of the names, and
  // std::tie hands them to the members.
  std::tie(Button1a, Button1b, Label1a, Button1) =
      NewFlowControls(TPrepStep::Weighing, QStringLiteral("Add solute"),
                      {"Button1a", "Button1b", "Label1a", "Button1"});

  Label2 = NewHeading("Label2", QStringLiteral("Step 2 - Prepare stock solution"), this);
  Label2a = NewLabel("Label2a", QStringLiteral("Flask size"), this);
  ComboBox2a = NewList("ComboBox2a", FlaskEntries, this);
  std::tie(Button2a, Button2b, Label2b, Button2) =
      NewFlowControls(TPrepStep::StockSolution, QStringLiteral("Add solvent"),
                      {"Button2a", "Button2b", "Label2b", "Button2"});

  Label3 = NewHeading("Label3", QStringLiteral("Step 3 - Dilution"), this);
  Label3a = NewLabel("Label3a", QStringLiteral("Volume"), this);
  ComboBox3a = NewList("ComboBox3a", AliquotEntries, this);
  Label3b = NewLabel("Label3b", QStringLiteral("Flask"), this);
  ComboBox3b = NewList("ComboBox3b", FlaskEntries, this);
  std::tie(Button3a, Button3b, Label3c, Button3) =
      NewFlowControls(TPrepStep::Dilution, QStringLiteral("Add solvent"),
                      {"Button3a", "Button3b", "Label3c", "Button3"});
}

// Each row's buttons capture their step by value in the lambdas, so Add, Stop and Accept know
// which of the three steps was clicked. The total label starts with no text.
std::tuple<QPushButton*, QPushButton*, QLabel*, QPushButton*> TFRMMS::NewFlowControls(
    TPrepStep step, const QString& addCaption, const std::array<const char*, 4>& names) {
  QPushButton* add = NewButton(names[0], addCaption, this);
  QPushButton* stop = NewButton(names[1], QStringLiteral("Stop"), this);
  QLabel* total = NewLabel(names[2], QString(), this);
  QPushButton* accept = NewButton(names[3], QStringLiteral("OK"), this);
  connect(add, &QPushButton::clicked, this, [this, step] { Add(step); });
  connect(stop, &QPushButton::clicked, this, [this, step] { Stop(step); });
  connect(accept, &QPushButton::clicked, this, [this, step] { Accept(step); });
  return {add, stop, total, accept};
}

void TFRMMS::CreateSpectraControls() {
  Label4 = NewHeading("Label4",
                      QStringLiteral("Step 4 - Measure absorption and fluorescence spectra"), this);
  Label4a = NewLabel("Label4a",
                     QStringLiteral("Solvent absorption (green). Solute absorption (blue).\n"
                                    "Fluorescence (red) - full scale for quantum yield of 1.\n"
                                    "Click spectra or use arrows to choose wavelength."),
                     this);
  // The three lines read from the top left of the label.
  Label4a->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label4b = NewLabel("Label4b", QString(), this);
  Label4c = NewLabel("Label4c", QString(), this);
  Label4d = NewLabel("Label4d", QString(), this);
  Label4e = NewLabel("Label4e", QString(), this);

  // The radio buttons share the group box as their parent, so only one of them can be checked at a
  // time.
  RadioGroup4 = Named(new QGroupBox(QStringLiteral("Range"), this), "RadioGroup4");
  RadioButton1 = Named(new QRadioButton(QStringLiteral("  0 - 2.0"), RadioGroup4), "RadioButton1");
  RadioButton2 = Named(new QRadioButton(QStringLiteral("  0 - 0.5"), RadioGroup4), "RadioButton2");
  RadioButton3 = Named(new QRadioButton(QStringLiteral("  0 - 0.1"), RadioGroup4), "RadioButton3");

  // The arrows step through FirstWavelength to LastWavelength.
  UpDown4 = Named(new UpDown(Qt::Horizontal, FirstWavelength, LastWavelength, this), "UpDown4");
  // Draws from plot_, a member built before this body runs. The cross cursor marks where a click
  // chooses the wavelength.
  PaintBox1 = Named(new RasterView(plot_, this), "PaintBox1");
  PaintBox1->setCursor(Qt::CrossCursor);
}

void TFRMMS::CreateMenuButtons() {
  // Each button's handler is passed as the last argument of NewButton.
  ButtonM1 = NewButton("ButtonM1", QStringLiteral("Restart"), this, &TFRMMS::ButtonM1Click);
  ButtonM2 = NewButton("ButtonM2", QStringLiteral("Repeat"), this, &TFRMMS::ButtonM2Click);
  ButtonM3 = NewButton("ButtonM3", QStringLiteral("Return"), this, &TFRMMS::ButtonM3Click);
  ButtonM4 = NewButton("ButtonM4", QStringLiteral("Save and Return"), this, &TFRMMS::ButtonM4Click);
}

void TFRMMS::ConnectHandlers() {
  connect(Timer1, &QTimer::timeout, this, &TFRMMS::Timer1Timer);
  connect(PaintBox1, &RasterView::Clicked, this, &TFRMMS::PaintBox1Click);
  // PaintBox1Paint is handed to the view as its BeforePaint callback, not connected to a signal.
  PaintBox1->BeforePaint = [this] { PaintBox1Paint(); };
  connect(UpDown4, &UpDown::Clicked, this, &TFRMMS::UpDown4Click);
  // toggled comes both from the button turned on and from the one turned off, so one change of
  // range reaches two of these handlers.
  connect(RadioButton1, &QRadioButton::toggled, this, &TFRMMS::RadioButton1Change);
  connect(RadioButton2, &QRadioButton::toggled, this, &TFRMMS::RadioButton2Change);
  connect(RadioButton3, &QRadioButton::toggled, this, &TFRMMS::RadioButton3Change);
  // The lists' choices belong to the working state; the next tick fills up to the new flask.
  connect(ComboBox2a, &QComboBox::currentIndexChanged, this,
          [this](int index) { prep_.StockFlaskIndex = index; });
  connect(ComboBox3a, &QComboBox::currentIndexChanged, this,
          [this](int index) { prep_.AliquotIndex = index; });
  connect(ComboBox3b, &QComboBox::currentIndexChanged, this,
          [this](int index) { prep_.DilutionFlaskIndex = index; });
}

// In the order of the steps, then the menu buttons.
void TFRMMS::SetTabOrder() {
  // UpDown4's two arrows join the chain as separate widgets, the down arrow first.
  QWidget* const leftArrow = UpDown4->DownArrow;
  QWidget* const rightArrow = UpDown4->UpArrow;
  // The labels, the range group box and the paint box stay out of this chain.
  QWidget* const order[] = {
      Button1a,     Button1b,   Button1,    ComboBox2a, Button2a, Button2b,     Button2,
      ComboBox3a,   ComboBox3b, Button3a,   Button3b,   Button3,  RadioButton1, RadioButton2,
      RadioButton3, leftArrow,  rightArrow, ButtonM1,   ButtonM2, ButtonM3,     ButtonM4};
  // Links each control to the one after it: 21 controls take 20 setTabOrder calls.
  QWidget* previous = nullptr;
  for (QWidget* control : order) {
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  }
}
