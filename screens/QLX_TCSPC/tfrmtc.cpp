/*
 * Builds the decay measurement screen in code and wires its controls to the instrument model. The
 * constructor runs in a fixed order: it creates every widget into the member pointers, sizes them
 * from TfrmtcLayout, names them for screen readers, connects the handlers, sets the tab order and
 * fills the lists, and only then starts the 100 ms timer. Radio buttons, check boxes and shutters
 * write their state straight into instrument_.Settings as they change. Edits, lists, the plot and
 * the up-down go through the screen's slots. The two monochromator columns share one builder and
 * one wiring loop through MonochromatorControls, whose members are references to this form's own
 * pointer fields.
 */
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/form_wiring.h"

#include <QButtonGroup>
#include <QStringList>
#include <string>
#include <utility>

#include "catalogue/instrument_catalogue.h"
#include "model/instrument/settings_record.h"
#include "screens/QLX_TCSPC/tfrmtc_layout.h"
#include "screens/QLX_TCSPC/tfrmtc_names.h"
#include "session/switch_scales.h"

namespace {

// A switch's captions: each position's value on its scale, followed by the unit.
template <std::size_t Size>
QStringList ScaleCaptions(const std::array<int, Size>& scale, const QString& unit = {}) {
  // Each value is printed plainly with the unit appended and no space between them, so a scale of
  // {50, 100} with "ns" gives "50ns" and "100ns".
  QStringList captions;
  for (const int value : scale) captions << QString::number(value) + unit;
  return captions;
}

// The control's place in the screen's layout table; the radio groups share their height out
// among their buttons.
QRect Place(const char* name) {
  // The rectangle is looked up by the control's name, so a name missing from TfrmtcLayout gives no
  // usable geometry.
  return PlaceIn(TfrmtcLayout, name);
}

QComboBox* NewList(const char* name, QWidget* parent) {
  return Named(new QComboBox(parent), QString::fromLatin1(name));
}

// The lamp takes its colours from the form's look.
StatusLamp* NewLamp(const char* name, ScreenForm* form) {
  return Named(new StatusLamp(form->Look().Lamps, form), QString::fromLatin1(name));
}

// A titled group of radio buttons in one column, named prefix1, prefix2, ...
template <int Size>
QGroupBox* NewRadioGroup(const char* name, const QString& title, const QStringList& items,
                         const QString& prefix, OneBased<QRadioButton*, Size>& buttons,
                         QWidget* parent) {
  // The group's own rectangle is read first, so the buttons can be sized to fit inside it.
  const QRect place = Place(name);
  auto* group = Named(new QGroupBox(title, parent), QString::fromLatin1(name));
  // The group keeps 20 pixels for its title and margins, and the rest is split evenly among the
  // buttons. For example, a 140-pixel group of 6 gives rows of 20 pixels, with tops at 16, 36, 56
  // and so on. Any remainder from the integer division is left at the bottom.
  const int rowHeight = (place.height() - 20) / Size;
  for (int i = 1; i <= Size; ++i) {
    // Captions are taken from items[0] to items[Size-1], so items must hold at least Size entries.
    buttons[i] = Named(new QRadioButton(items[i - 1], group), prefix + QString::number(i));
    buttons[i]->setGeometry(8, 16 + (i - 1) * rowHeight, place.width() - 12, rowHeight);
  }
  return group;
}

// Makes the buttons one exclusive group, each known by its 1-based position, and hands every
// newly checked position to `chosen` at once, whether a click, a key or the program checked it.
template <int Size, typename Chosen>
void OnChosen(const OneBased<QRadioButton*, Size>& buttons, QObject* owner, Chosen chosen) {
  // QButtonGroup is exclusive by default, and each button's id is its 1-based position, so the id
  // can be handed on unchanged.
  auto* group = new QButtonGroup(owner);
  for (int i = 1; i <= Size; ++i) group->addButton(buttons[i], i);
  // idToggled fires for both the button that was unchecked and the one that was checked, so
  // filtering on checked passes each change on exactly once.
  QObject::connect(group, &QButtonGroup::idToggled, owner, [chosen](int position, bool checked) {
    if (checked) chosen(position);
  });
}

}  // namespace

// excitation_ and emission_ bind references to member pointers that are still null here.
// CreateMonochromator later assigns the new widgets through these references.
TFRMTC::TFRMTC(LabSession& session, ScreenManager& screens)
    : SessionScreen(QStringLiteral("Qelti - Lumidor - Decay Measurement"), session, screens,
                    QSize(620, 597)),
      excitation_{&TInstrumentSettings::Excitation,
                  Label01,
                  Label02,
                  Edit1,
                  Shape1,
                  RadioGroup1,
                  Rg1Button,
                  Label03,
                  ComboBox1,
                  CheckBox1},
      emission_{&TInstrumentSettings::Emission,
                Label04,
                Label05,
                Edit2,
                Shape2,
                RadioGroup2,
                Rg2Button,
                Label06,
                ComboBox2,
                CheckBox2} {
  // The frames first, so that every control lies above them.
  for (const char* bevel :
       {"Bevel1", "Bevel2", "Bevel3", "Bevel4", "Bevel5", "Bevel6", "Bevel7", "Bevel8"})
    NewBevel(bevel, this);

  Button1 = NewButton("Button1", QStringLiteral("Load Sample"), this, &TFRMTC::Button1Click);
  Button2 = NewButton("Button2", QStringLiteral("Start"), this, &TFRMTC::Button2Click);
  Button3 = NewButton("Button3", QStringLiteral("Clear"), this, &TFRMTC::Button3Click);
  Button4 = NewButton("Button4", QStringLiteral("Return"), this, &TFRMTC::Button4Click);
  Button5 = NewButton("Button5", QStringLiteral("Save and Return"), this, &TFRMTC::Button5Click);

  // The raster view draws display_.Plot, and clicks on it arrive as positions in PaintBox1Click.
  PaintBox1 = Named(new RasterView(display_.Plot, this), QStringLiteral("PaintBox1"));
  PaintBox1->setCursor(Qt::CrossCursor);
  // The six positions map in order onto TMcaScale values 0 to 5; the mapping is in
  // ConnectHandlers.
  RadioGroup6 = NewRadioGroup("RadioGroup6", QStringLiteral("MCA Display"),
                              {"Log", "100", "1k", "10k", "100k", "1M"},
                              QStringLiteral("Rg6Button"), Rg6Button, this);

  CreateMonochromator({"Label01", "Excitation Mono.", "Label02", "Edit1", "Shape1", "RadioGroup1",
                       "Rg1Button", "Label03", "ComboBox1", "CheckBox1"},
                      excitation_);
  CreateMonochromator({"Label04", "Emission Mono.", "Label05", "Edit2", "Shape2", "RadioGroup2",
                       "Rg2Button", "Label06", "ComboBox2", "CheckBox2"},
                      emission_);
  CreateTimingControls();
  CreateSourceControls();
  CreateReadouts();
  // Placing happens only after every control exists, because the layout table is matched to
  // controls by name.
  PlaceControls(this, TfrmtcLayout);
  NameControls(this, MeasurementNames);

  // The timer is created here but started last, so the first tick finds the lists filled and the
  // controls reset.
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);

  ConnectHandlers();
  SetTabOrder();
  FormCreate();
  ResetMeasurementControls();
  Timer1->start();
}

void TFRMTC::CreateMonochromator(const MonochromatorNames& names,
                                 const MonochromatorControls& controls) {
  // controls is const, but its members are references, so these assignments fill Label01, Edit1
  // and the other fields of this form.
  controls.Title = NewHeading(names.Title, QString::fromLatin1(names.Caption), this);
  controls.Wavelength = NewLabel(names.Wavelength, QStringLiteral("Wavelength: 200"), this);
  controls.Edit = NewEdit(names.Edit, this);
  controls.Lamp = NewLamp(names.Lamp, this);
  controls.Bandpass =
      NewRadioGroup(names.Bandpass, QStringLiteral("Bandpass (nm)"), ScaleCaptions(BandpassNm),
                    QString::fromLatin1(names.BandpassButton), controls.BandpassButtons, this);
  controls.FilterTitle = NewLabel(names.FilterTitle, QStringLiteral("Filter"), this);
  controls.Filter = NewList(names.Filter, this);
  controls.Shutter = NewCheckBox(names.Shutter, QStringLiteral("Shutter Open  "), this);
  controls.Shutter->setLayoutDirection(Qt::RightToLeft);  // the text on the left
  // The caption's two trailing blanks already part it from the box; the toolkit's own gap on
  // top of them would push the first letter out of the 89 pixels.
  controls.Shutter->setStyleSheet(QStringLiteral("QCheckBox { spacing: 0px; }"));
}

void TFRMTC::CreateTimingControls() {
  RadioGroup3 = NewRadioGroup("RadioGroup3", QStringLiteral("TAC Range"),
                              ScaleCaptions(TacRangeNs, QStringLiteral("ns")),
                              QStringLiteral("Rg3Button"), Rg3Button, this);
  RadioGroup4 =
      NewRadioGroup("RadioGroup4", QStringLiteral("Multiplier"), ScaleCaptions(RangeMultipliers),
                    QStringLiteral("Rg4Button"), Rg4Button, this);
  RadioGroup5 = NewRadioGroup("RadioGroup5", QStringLiteral("Delay"), {"Start", "Stop"},
                              QStringLiteral("Rg5Button"), Rg5Button, this);
  // The delay lines are independent check boxes, not an exclusive group: any combination can be
  // switched in at once.
  CheckGroup1 = Named(new QGroupBox(QStringLiteral("Delay (ns)"), this), "CheckGroup1");
  const QStringList delayCaptions = ScaleCaptions(DelayLineNs);
  for (int i = 1; i <= DelayLineCount; ++i) {
    CG1Box[i] = Named(new QCheckBox(delayCaptions[i - 1], CheckGroup1),
                      QStringLiteral("CG1Box") + QString::number(i));
    // The boxes sit side by side, 35 pixels apart; box 3, for example, starts at x = 6 + 2 × 35 =
    // 76.
    CG1Box[i]->setGeometry(6 + (i - 1) * 35, 22, 35, 17);
  }
}

void TFRMTC::CreateSourceControls() {
  Label07 = NewHeading("Label07", QStringLiteral("Detector"), this);
  ComboBox3 = NewList("ComboBox3", this);
  CheckBox3 = NewCheckBox("CheckBox3", QStringLiteral("On"), this);
  Label08 = NewHeading("Label08", QStringLiteral("Lamp"), this);
  ComboBox4 = NewList("ComboBox4", this);
  CheckBox4 = NewCheckBox("CheckBox4", QStringLiteral("On"), this);
  Edit3 = NewEdit("Edit3", this);
  Label10 = NewLabel("Label10", QStringLiteral("kHz"), this);
  Label09 = NewLabel("Label09", QStringLiteral("Min: 1   Max: 1000"), this);
}

void TFRMTC::CreateReadouts() {
  Label11 = NewHeading("Label11", QStringLiteral("Peak Chn/Cnt"), this);
  Label13 = NewLabel("Label13", QStringLiteral("1 / 0"), this);
  Label14 = NewLabel("Label14", QStringLiteral("Cursor"), this);
  Label15 = NewLabel("Label15", QStringLiteral("Channel:"), this);
  Label12 = NewLabel("Label12", QStringLiteral("1"), this);
  Label16 = NewLabel("Label16", QStringLiteral("Counts:"), this);
  Label17 = NewLabel("Label17", QStringLiteral("0"), this);
  // The up-down's range starts at 1, matching the channel readout's starting value "1".
  UpDown1 = Named(new UpDown(Qt::Horizontal, 1, ChannelCount, this), QStringLiteral("UpDown1"));

  Label18 = NewHeading("Label18", QStringLiteral("Rate Meter (Hz)"), this);
  ComboBox5 = NewList("ComboBox5", this);
  Label19 = NewLabel("Label19", QStringLiteral("Rate: 0"), this);

  Label20 = NewHeading("Label20", QStringLiteral("Temperature Control"), this);
  Label21 = NewLabel("Label21", QStringLiteral("DegC: 20"), this);
  Edit5 = NewEdit("Edit5", this);
  Shape3 = NewLamp("Shape3", this);
  Label22 = NewLabel("Label22", QStringLiteral("Min: 20   Max: 20"), this);
}

void TFRMTC::ConnectHandlers() {
  // Enter and leaving the edit both take the typed value.
  OnCommitEach(this, TCommitOn::EnterOrLeaving,
               {{Edit1, &TFRMTC::Edit1Exit},
                {Edit2, &TFRMTC::Edit2Exit},
                {Edit3, &TFRMTC::Edit3Exit},
                {Edit5, &TFRMTC::Edit5Exit}});

  // QComboBox::activated is emitted only when the user chooses an item, so setting a list from
  // code does not run these handlers.
  ConnectEach(this, &QComboBox::activated,
              {{ComboBox1, &TFRMTC::ComboBox1Change},
               {ComboBox2, &TFRMTC::ComboBox2Change},
               {ComboBox3, &TFRMTC::ComboBox3Change},
               {ComboBox4, &TFRMTC::ComboBox4Change},
               {ComboBox5, &TFRMTC::ComboBox5Change}});

  ConnectSwitches();
  OnChosen(Rg6Button, this, [this](int position) {
    // Position 1 ("Log") becomes scale 0 and position 6 ("1M") becomes scale 5.
    display_.Scale = static_cast<TMcaScale>(position - 1);
    // The plot is marked as not ready, so it is drawn again at the new scale.
    display_.PlotReady = false;
  });
  connect(PaintBox1, &RasterView::Clicked, this, &TFRMTC::PaintBox1Click);
  connect(UpDown1, &UpDown::Clicked, this, &TFRMTC::UpDown1Click);
  connect(Timer1, &QTimer::timeout, this, &TFRMTC::Timer1Timer);
}

void TFRMTC::ConnectSwitches() {
  // The lambdas capture pointers to excitation_ and emission_, which live as long as the form that
  // owns the connections.
  for (const MonochromatorControls* controls : {&excitation_, &emission_}) {
    OnChosen(controls->BandpassButtons, this,
             [this, controls](int position) { SettingsOf(*controls).Bandpass = position; });
    connect(controls->Shutter, &QCheckBox::toggled, this,
            [this, controls](bool open) { SettingsOf(*controls).ShutterOpen = open; });
  }
  // All the setting lambdas below write through this one pointer into the form's own instrument_.
  TInstrumentSettings* s = &instrument_.Settings;
  OnChosen(Rg3Button, this, [s](int position) { s->TacRange = position; });
  OnChosen(Rg4Button, this, [s](int position) { s->RangeMultiplier = position; });
  // The buttons stand in the order of the sides' codes: start, stop.
  OnChosen(Rg5Button, this, [s](int position) { s->DelaySide = DelaySideFromCode(position); });
  for (int line = 1; line <= DelayLineCount; ++line) {
    // line is captured by value, so each box writes its own 1-based slot. CGBoxChange runs after
    // the slot is updated, so it sees the new state.
    connect(CG1Box[line], &QCheckBox::toggled, this, [this, s, line](bool switchedIn) {
      s->DelayLines[line] = switchedIn;
      CGBoxChange();
    });
  }
  connect(CheckBox3, &QCheckBox::toggled, this, [s](bool on) { s->DetectorOn = on; });
  connect(CheckBox4, &QCheckBox::toggled, this, [s](bool on) { s->LampOn = on; });
}

// In the order of the form's controls, top row first.
void TFRMTC::SetTabOrder() {
  QList<QWidget*> order{Button1, Button2, Button3, Button4, Button5};
  for (QRadioButton* button : Rg6Button) order << button;
  order << Edit1;
  for (QRadioButton* button : Rg1Button) order << button;
  order << ComboBox1 << CheckBox1 << Edit2;
  for (QRadioButton* button : Rg2Button) order << button;
  order << ComboBox2 << CheckBox2;
  for (QRadioButton* button : Rg3Button) order << button;
  for (QRadioButton* button : Rg4Button) order << button;
  for (QRadioButton* button : Rg5Button) order << button;
  for (QCheckBox* box : CG1Box) order << box;
  // The up-down's two arrows are separate focus stops, down first.
  order << ComboBox3 << CheckBox3 << ComboBox4 << CheckBox4 << Edit3 << UpDown1->DownArrow
        << UpDown1->UpArrow << ComboBox5 << Edit5;
  // Each control is chained to the one before it, so the list's order becomes the Tab order.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFRMTC::FormCreate() {
  QStringList filters;
  // Entry i-1 of each list is catalogue item i, and both monochromators get the same filter list.
  for (int i = 1; i <= FilterCount(); ++i) filters << QString::fromLatin1(FilterName(i));
  QStringList detectors;
  for (int i = 1; i <= DetectorCount(); ++i) detectors << QString::fromLatin1(DetectorName(i));
  QStringList lamps;
  for (int i = 1; i <= LampCount(); ++i) lamps << QString::fromLatin1(LampName(i));
  ComboBox1->addItems(filters);
  ComboBox2->addItems(filters);
  ComboBox3->addItems(detectors);
  ComboBox4->addItems(lamps);
  // Rows are added in RateMeterRows order, so a row's index in ComboBox5 is its index in
  // RateMeterRows.
  for (const RateMeterRow& row : RateMeterRows)
    ComboBox5->addItem(QString::fromLatin1(row.Caption));
}
