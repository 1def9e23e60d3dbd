// The save reader: a save file's text becomes the record the game plays with, checked
// against the game's content as a start does. What it reads and mends must write back and
// read again to the same text, and a mended record needs no second mend, or the next save
// would change the player's progress on its own.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "data/SaveInfo.h"
#include "data/SaveJson.h"
#include "data/SaveValidator.h"

namespace {

// A campaign shaped like the shipped one: a dozen states with growing waves, a level table,
// camp stats and a few weapons.
data::SaveValidator::Content MakeContent() {
  data::SaveValidator::Content content;
  for (int i = 0; i < 12; ++i) content.States.push_back({"State_" + std::to_string(i + 1), i, 3 + i / 3});
  content.PlayerStages = 30;
  content.CampStats = {{shared::CampStatsType::HitPoints, 5}};
  content.Weapons = {{"Weapons/Assault", 10}, {"Weapons/Shotgun", 10}, {"Weapons/Minigun", 5}};
  return content;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const data::SaveInfo defaults("fuzz");
  std::string error;
  std::optional<data::SaveInfo> info = data::SaveJson::Read(fuzz::TextOf(data, size), defaults, "fuzz", error);
  if (!info) return 0;

  static const data::SaveValidator::Content content = MakeContent();
  data::SaveValidator::Validate(*info, content, "fuzz");
  if (data::SaveValidator::Validate(*info, content, "fuzz") != 0) std::abort();  // one mend is enough

  const std::string written = data::SaveJson::Write(*info);
  std::optional<data::SaveInfo> again = data::SaveJson::Read(written, defaults, "fuzz", error);
  if (!again) std::abort();                                    // what the game writes, it must read
  if (data::SaveJson::Write(*again) != written) std::abort();  // and read back the same
  return 0;
}
