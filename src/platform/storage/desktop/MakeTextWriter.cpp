/*
 * Makes the desktop's text writer, which does its writing on a background thread.
 */
#include "platform/storage/MakeTextWriter.h"

#include "platform/storage/BackgroundTextWriter.h"

namespace platform::storage {

std::unique_ptr<TextWriter> MakeTextWriter(Storage& storage) { return std::make_unique<BackgroundTextWriter>(storage); }

}  // namespace platform::storage
