// Exception-free JSON parsing for files the player's machine keeps (save, preferences):
// a broken file must be reported with what is wrong and where, never thrown out of the game.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform::storage {

// Parses `text` into `out`. On failure `out` is null and `error` describes the fault and
// its byte position.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace platform::storage
