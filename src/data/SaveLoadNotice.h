// What the player must be told about the save read at start: nothing, that a new game began
// because the file could not be used, that part of it was mended, or that this run saves
// nothing because the file had to be left alone. The save system fills it; the HUD shows it.
#pragma once

#include <string>

namespace data {

struct SaveLoadNotice {
  enum class Kind { None, NewGameStarted, ProgressMended, NotSaving };

  Kind kind = Kind::None;
  // The name the damaged file was kept under ("Save.txt.unreadable"), when one was kept.
  std::string keptAs;

  // The words for the player; empty for None.
  std::string PlayerMessage() const;
};

}  // namespace data
