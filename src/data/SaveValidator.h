// Checks a save record that has been read against the game's content (the campaign's states
// and their waves, the player's stage table, the camp stat stages, the weapons' levels) and
// mends what the game could not play with: values are clamped or dropped, each change logged
// with the member and the values. A repair never takes away progress that the rest of the
// record shows: a state with progress means every state before it was won.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/SaveInfo.h"
#include "shared/SharedEnums.h"

namespace data {

class PlayerOptions;
class StatesOptions;

class SaveValidator {
 public:
  // What a record is checked against, as plain values: tests and tools give it without a
  // scene. An empty table is not checked (nothing to judge by).
  struct Content {
    struct State {
      std::string Id;
      int Order = 0;
      int Waves = 0;
    };
    struct CampStat {
      shared::CampStatsType Type = shared::CampStatsType::HitPoints;
      // Number of paid stages: StageNum runs from 0 to this (the last one is the top stage).
      int Stages = 0;
    };
    struct Weapon {
      std::string Id;
      int Levels = 0;
    };
    // Enemy-held states in the options' order (the order the save lists them in).
    std::vector<State> States;
    // Entries of the player's level table: PlayerUpgradingStage runs from 0 to one less.
    int PlayerStages = 0;
    std::vector<CampStat> CampStats;
    // The first one is the weapon a new player carries.
    std::vector<Weapon> Weapons;

    // Read from the option records and the state views their objects carry; null records
    // give empty tables.
    static Content FromOptions(const PlayerOptions* player, const StatesOptions* states);
  };

  // Mends `info` in place; each change is logged as an error "<source>: <member>: <old> ->
  // <new> (<why>)". Returns the number of changes: 0 means the record was taken as it is.
  static int Validate(SaveInfo& info, const Content& content, std::string_view source);
};

}  // namespace data
