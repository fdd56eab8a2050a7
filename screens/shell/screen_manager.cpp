#include "screens/shell/screen_manager.h"

#include <QPoint>
#include <array>

#include "screens/shell/dialogs.h"
#include "screens/shell/screen_form.h"

namespace {

const IndexedArray<const char*, ScreenTable::First, ScreenTable::Last> ShowNotes{{
    "Session control activated",
    "Sample preparation activated",
    "Photon counter activated",
    "Supervisor activated",
    "Decay analysis activated",
    "Export activated",
    "Results activated",
    "Advanced analysis activated",
}};

// The start-up screen first, then the others by identifier.
std::array<ScreenForm*, 9> AllScreens(ScreenForm* startup, const ScreenTable& screens) {
  return {startup,    screens[3], screens[4], screens[5], screens[6],
          screens[7], screens[8], screens[9], screens[10]};
}

}  // namespace

void ScreenManager::Register(ScreenForm* startup, const ScreenTable& screens) {
  startup_ = startup;
  screens_ = screens;
}

ScreenForm* ScreenManager::RegisteredScreen(TScreen screen) const {
  const int id = ScreenNumber(screen);
  return ScreenTable::Contains(id) ? screens_[id] : nullptr;
}

void ScreenManager::ShowScreen(TScreen screen) {
  const int id = ScreenNumber(screen);
  if (!ScreenTable::Contains(id) || screens_[id] == nullptr) return;
  const auto all = AllScreens(startup_, screens_);

  QPoint place = screens_[id]->pos();  // used only if nothing is visible
  for (ScreenForm* form : all) {
    if (form != nullptr && form->isVisible()) {
      place = form->pos();
      break;
    }
  }
  for (ScreenForm* form : all)
    if (form != nullptr) form->move(place);
  for (ScreenForm* form : all)
    if (form != nullptr) form->hide();

  ScreenForm* shown = screens_[id];
  shown->show();
  shown->raise();
  shown->activateWindow();
  shown->setFocus();
  LogNote(QString::fromLatin1(ShowNotes[id]));
  RefreshScreen();
}

void ScreenManager::RefreshScreen() {
  for (int id = ScreenTable::First; id <= ScreenTable::Last; ++id) {
    if (screens_[id] != nullptr && screens_[id]->isVisible()) screens_[id]->Refresh();
  }
}
