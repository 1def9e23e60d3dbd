#include "platform/audio/ClipPreloader.h"

namespace platform::audio {

// No threads here: nothing is decoded ahead, every clip is read on first use.
struct ClipPreloader::State {};

ClipPreloader::ClipPreloader() : state(std::make_unique<State>()) {}

ClipPreloader::~ClipPreloader() = default;

void ClipPreloader::Start(std::vector<File>) {}

std::optional<ClipPreloader::Decoded> ClipPreloader::Take(const std::string&) { return std::nullopt; }

}  // namespace platform::audio
