#include "platform/storage/MakeTextWriter.h"

#include "platform/storage/DirectTextWriter.h"

namespace platform::storage {

// The page runs on one thread: saves are written at once, then copied into IndexedDB.
std::unique_ptr<TextWriter> MakeTextWriter(Storage& storage) { return std::make_unique<DirectTextWriter>(storage); }

}  // namespace platform::storage
