#include "platform/storage/StoreSync.h"

namespace platform::storage {

// Storage has already flushed the file and its folder: nothing is left to do.
void StoreSync::AfterWrite() {}

}  // namespace platform::storage
