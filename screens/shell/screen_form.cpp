#include "screens/shell/screen_form.h"

#include <QCloseEvent>
#include <QPalette>

#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/focus_mark.h"

ScreenForm::ScreenForm(const QString& caption, QSize clientSize, FormColour colour)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  new FocusMark(this);
  setWindowTitle(caption);
  setFixedSize(clientSize);
  const Appearance& appearance = CurrentAppearance();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window,
                   colour == FormColour::Aqua ? appearance.Form : appearance.PlainForm);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, appearance.DisabledText);
  setPalette(palette);
  setAutoFillBackground(true);
}

ScreenForm::~ScreenForm() {
  StopCommits(this);
}

void ScreenForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  TerminateProgram();
}
