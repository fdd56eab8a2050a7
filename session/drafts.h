#pragma once

#include <functional>
#include <string>
#include <string_view>

// The drafts that a file is written to before it takes the place of its target, and the
// clearing of drafts that a program killed before its rename left behind.

// A new draft's path beside the target: the target's path, ".part-", the tag of this computer and
// its boot (ThisBootTag), this process's id and a random tag
// ("ROAD.qlx.part-LAB07_5be0c1d2a3f49e87-4242-9f3a0c1e"), so that programs on the computers that
// share a folder never pick one name, however long or alike their host names.
std::string NewDraftPath(const std::string& target);

// True when the file name (no folder) is a draft of the target's file name: one named as above,
// or one of the ".part", ".part1" ... ".part99" that earlier versions of the program made.
bool IsDraftOf(std::string_view targetName, std::string_view name);

// Removes, with `remove`, each draft in the folder of the target named `targetName` that has not
// been written to for ten minutes, and at once each that names this computer, this boot and a
// process that has ended. The folder's own clock is read from `freshDraft`, a draft written just
// now: computers that share a folder need not agree on the time. Any other younger draft belongs to
// a program that may still be saving, and stays; so does every file that is no draft of this
// target.
void ClearStaleDrafts(const std::string& folder, std::string_view targetName,
                      const std::string& freshDraft,
                      const std::function<int(const char* path)>& remove);
