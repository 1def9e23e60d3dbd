// The preference store reading "prefs.json": whatever it keeps of a file must save and load
// again unchanged.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"

namespace {
fuzz::ScratchFolder* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  folder = new fuzz::ScratchFolder();
  std::atexit([] { delete folder; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::storage::PreferenceStore;
  platform::storage::Storage storage(folder->Path());
  // Each input starts in an empty folder: the copies of earlier broken files would pile up
  // until no free name for another is left, and the store then rightly refuses to save.
  for (const auto& entry : std::filesystem::directory_iterator(folder->Path())) std::filesystem::remove_all(entry);
  fuzz::WriteFile(folder->Path() / PreferenceStore::FileName, data, size);
  std::string first;
  {
    PreferenceStore store(storage);
    store.GetInt("CurrentLevel");
    store.GetFloat("Volume");
    store.GetString("Name");
    if (!store.Save()) std::abort();
    first = storage.ReadText(std::string(PreferenceStore::FileName)).value_or("<none>");
  }
  PreferenceStore again(storage);
  if (!again.Save()) std::abort();
  if (storage.ReadText(std::string(PreferenceStore::FileName)).value_or("<none>") != first) std::abort();
  return 0;
}
