// JSON helpers for the files the player's machine keeps (save, preferences): parsing that
// reports what is wrong and where instead of throwing, and floats written in their shortest
// form, so that 0.1f is stored as 0.1 and reads back as the same float.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform::storage {

// Parses `text` into `out`. On failure `out` is null and `error` describes the fault and
// its byte position.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error);

// The double whose shortest text is the shortest text of `value`; store this in a JSON value.
double FloatForJson(float value);

}  // namespace platform::storage
