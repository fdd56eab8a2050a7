#pragma once

#include <QSize>
#include <QString>

#include "model/lab/lab_session.h"
#include "screens/shell/screen_form.h"
#include "screens/shell/screen_manager.h"

// A screen of the student's session: it works on the session and leads on to other screens.
class SessionScreen : public ScreenForm {
 protected:
  SessionScreen(const QString& caption, LabSession& session, ScreenManager& screens,
                QSize clientSize = QSize(620, 600), FormColour colour = FormColour::Aqua)
      : ScreenForm(caption, screens, clientSize, colour), session_(session) {}

  LabSession& session_;
};
