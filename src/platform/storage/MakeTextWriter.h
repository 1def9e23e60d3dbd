// The save writer this build offers: a BackgroundTextWriter where there are threads. A build
// without them (the browser) compiles its own MakeTextWriter that returns a DirectTextWriter.
#pragma once

#include <memory>

#include "platform/storage/TextWriter.h"

namespace platform::storage {

class Storage;

std::unique_ptr<TextWriter> MakeTextWriter(Storage& storage);

}  // namespace platform::storage
