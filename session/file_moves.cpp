/*
 * Renames in order and, at the first failure, renames the earlier ones back.
 */
#include "session/file_moves.h"

#include <cstdio>

bool MoveFilesTogether(const std::vector<FileMove>& moves) {
  for (std::size_t done = 0; done < moves.size(); ++done) {
    if (std::rename(moves[done].From.c_str(), moves[done].To.c_str()) == 0) continue;
    while (done-- > 0) std::rename(moves[done].To.c_str(), moves[done].From.c_str());
    return false;
  }
  return true;
}
