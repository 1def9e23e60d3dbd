// The save reader: a save file's text becomes the record the game plays with. What it reads
// must write back and read again to the same text, or the next save would change the
// player's progress on its own.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "data/SaveInfo.h"
#include "data/SaveJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const data::SaveInfo defaults("fuzz");
  std::string error;
  std::optional<data::SaveInfo> info = data::SaveJson::Read(fuzz::TextOf(data, size), defaults, "fuzz", error);
  if (!info) return 0;

  // The check of the record against the game's content goes here, once the save system
  // offers it on its own: from then on the record below is the validated one.

  const std::string written = data::SaveJson::Write(*info);
  std::optional<data::SaveInfo> again = data::SaveJson::Read(written, defaults, "fuzz", error);
  if (!again) std::abort();                                    // what the game writes, it must read
  if (data::SaveJson::Write(*again) != written) std::abort();  // and read back the same
  return 0;
}
