/*
 * Keeps the start-up screen and the screens 3..12 handed to Register, and moves between them
 * through Bring. Bring lines every screen up at the place of the one now visible, hides them all,
 * then shows, raises and focuses the chosen one and logs its note. ShowScreen then refreshes
 * whichever numbered screen is visible; ReturnToScreen leaves it as it was.
 */
#include "screens/shell/screen_manager.h"

#include <QPoint>
#include <vector>

#include "screens/shell/dialogs.h"
#include "screens/shell/screen_form.h"

namespace {

// One log note per screen number, in the order 3..12 of TScreen, written by Bring when that screen
// comes up.
const IndexedArray<const char*, ScreenTable::First, ScreenTable::Last> ShowNotes{{
    "Session control activated",
    "Sample preparation activated",
    "Photon counter activated",
    "Supervisor activated",
    "Decay analysis activated",
    "Export activated",
    "Results activated",
    "Advanced analysis activated",
    "Class view activated",
    "Student results activated",
}};

// The start-up screen first, then the others by identifier.
std::vector<ScreenForm*> AllScreens(ScreenForm* startup, const ScreenTable& screens) {
  // The start-up screen may be null before registration; every loop over this list skips nulls.
  std::vector<ScreenForm*> all{startup};
  all.insert(all.end(), screens.begin(), screens.end());
  return all;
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
  if (Bring(screen)) RefreshScreen();
}

void ScreenManager::ReturnToScreen(TScreen screen) {
  Bring(screen);
}

bool ScreenManager::Bring(TScreen screen) {
  const int id = ScreenNumber(screen);
  // A cast number outside 3..12, or an unregistered slot, returns before anything is moved or
  // hidden.
  if (!ScreenTable::Contains(id) || screens_[id] == nullptr) return false;
  const auto all = AllScreens(startup_, screens_);

  QPoint place = screens_[id]->pos();  // used only if nothing is visible
  // The place is read before any hiding, since a hidden form no longer reports itself visible.
  for (ScreenForm* form : all) {
    if (form != nullptr && form->isVisible()) {
      place = form->pos();
      break;
    }
  }
  for (ScreenForm* form : all)
    if (form != nullptr) form->move(place);
  // Moving all forms first means the one shown next already stands at the shared place.
  for (ScreenForm* form : all)
    if (form != nullptr) form->hide();

  ScreenForm* shown = screens_[id];
  // Shown before it is raised and activated, since a hidden window cannot take the activation or
  // the focus.
  shown->show();
  shown->raise();
  shown->activateWindow();
  shown->setFocus();
  LogNote(QString::fromLatin1(ShowNotes[id]));
  return true;
}

void ScreenManager::RefreshScreen() {
  // The start-up screen is not among these, so its Refresh is never run from here.
  for (int id = ScreenTable::First; id <= ScreenTable::Last; ++id) {
    if (screens_[id] != nullptr && screens_[id]->isVisible()) screens_[id]->Refresh();
  }
}
