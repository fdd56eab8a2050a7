// The start-up screen's controls and its clock.
#include "screens/QLX_K07_Splash/tfrmsp.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "screens/QLX_K07_Splash/startup_picture.h"
#include "screens/QLX_K07_Splash/tfrmsp_layout.h"
#include "screens/QLX_K07_Splash/tfrmsp_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/form_font.h"

// The order matters: every control and Timer1 exist before FormCreate runs last, which clears the
// program state and starts the clock. The constructor itself shows nothing beyond building and
// centring the form.
TFRMSP::TFRMSP(QString firstArgument, ProgramState& state, ScreenManager& screens)
    : ScreenForm(QStringLiteral("Qelti Limited - Vostrelin Temperature Behaviour Experiment"),
                 screens, QSize(620, 600), FormColour::Plain),
      firstArgument_(std::move(firstArgument)),
      state_(state) {
  Image1 = Named(new QLabel(this), QStringLiteral("Image1"));
  Image1->setPixmap(StartupPicture());

  Label1 = NewLabel(
      "Label1", QStringLiteral("Qelti Limited\nVostrelin Temperature Behaviour Experiment"), this);
  Label2 = NewLabel("Label2", QStringLiteral("Loading :"), this);

  ProgressBar1 = Named(new QProgressBar(this), QStringLiteral("ProgressBar1"));
  // The bar counts percent, so NextStartupStep's ProgressPercent is set on it as it stands.
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  Label3 = NewHeading("Label3", QStringLiteral("Vostrelin Temperature Behaviour"), this);
  Label3->setFont(FormFont(27));
  PlaceControls(this, StartupLayout);  // labels sized to their texts in their fonts
  NameControls(this, StartupNames);

  Timer1 = new QTimer(this);
  // Each tick runs Timer1Timer, which stops the timer and starts it again only while the step says
  // run on, so no two ticks overlap.
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &TFRMSP::Timer1Timer);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // rect() is the form's own rectangle, so this puts the form's centre on the screen's free
    // area; a 620 x 600 form on an area centred at (959, 519) goes to (650, 220).
    move(screen->availableGeometry().center() - rect().center());
  }
  FormCreate();
}
