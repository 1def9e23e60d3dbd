/*
 * Words the load notice for the player, with explicit line breaks and, where a copy was kept, its
 * file name.
 */
#include "data/SaveLoadNotice.h"

namespace data {

std::string SaveLoadNotice::PlayerMessage() const {
  switch (kind) {
    case Kind::NewGameStarted:
      return "Your saved game could not be read,\nso a new game has started.\nThe old file is kept as " + keptAs + ".";
    case Kind::ProgressMended:
      return "Part of your saved game was damaged\nand has been mended.\nThe old file is kept as " + keptAs + ".";
    // Names no copy, as saving is blocked with keptAs left empty.
    case Kind::NotSaving:
      return "Your saved game could not be read.\nIt is left untouched, and progress\nis not saved until you restart.";
    case Kind::None:
      break;
  }
  return "";
}

}  // namespace data
