// The level data: a remote or shipped text through data::StatesConfigJson::Read; what it reads
// must write back and read again to the same records.
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/StatesConfigJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = data::StatesConfigJson::Read(text, "fuzz");
  if (!read) return 0;
  const auto again = data::StatesConfigJson::Read(data::StatesConfigJson::Write(*read), "fuzz");
  if (!again || *again != *read) std::abort();
  return 0;
}
