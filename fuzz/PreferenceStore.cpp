// The preference store reading "prefs.json": whatever it keeps of a file must save and load
// again unchanged.
#include <cstdlib>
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
