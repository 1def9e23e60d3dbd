/*
 * Keeps typed settings in an in-memory map that is filled from one JSON file at construction and
 * written back as a whole by Save. Getters, setters and deletions touch only the map, so a change
 * not followed by Save is lost with the store. Load also decides whether writing is allowed: when
 * existing content could be neither read nor copied aside it sets saveBlocked, and Save then
 * refuses. No type tag is stored; a value's type follows from how it is written in the JSON.
 */
#include "platform/storage/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/Storage.h"

namespace platform::storage {
using nlohmann::json;
using platform::core::Log;

PreferenceStore::PreferenceStore(Storage& storage) : storage_(storage) { Load(); }

// Bad entries are dropped one at a time, so one wrong value does not cost the others. Only a file
// that fails as a whole leaves the map empty.
void PreferenceStore::Load() {
  const auto text = storage_.ReadText(std::string(FileName), MaxFileBytes);
  // No text means a missing file, as on a first run, or one that was refused. Only the second may
  // block saving.
  if (!text) {
    // Storage logged why. Unread, it cannot be copied: it must outlive this run untouched.
    if (storage_.Exists(std::string(FileName))) saveBlocked = true;
    return;
  }
  const std::string where = "PreferenceStore -> " + storage_.FullPath(std::string(FileName)).string();
  json root;
  std::string error;
  if (!ParseJson(*text, root, error) || !root.is_object()) {
    // The text parsed but its root is something else, such as [1, 2], so ParseJson left no
    // message.
    if (error.empty()) error = "expected a JSON object";
    // The copy has to be made now, because the next Save replaces the file with nothing but the
    // map's content.
    const auto copy = storage_.KeepCopy(std::string(FileName), *text, ".unreadable");
    if (!copy) saveBlocked = true;  // no copy kept: the file itself must stay
    Log::Error(where + ": " + error + (copy ? "; kept a copy as " + copy->string() : "; no copy could be kept") +
               "; starting with no preferences");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_number_integer()) {
      // The parser keeps non-negative numbers as unsigned ones; compare each in its own type.
      const bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
      // With a 32-bit int, 3000000000 exceeds 2147483647 and is dropped, while -5 takes the signed
      // branch and fits. A dropped key reads as missing, and the next Save writes the file without
      // it.
      if (!fits) {
        Log::Error(where + ": " + key + ": integer out of range, dropped");
        continue;
      }
      values.emplace(key, value.get<int>());
    } else if (value.is_number_float()) {
      // Beyond the float's range the value would turn infinite, which JSON cannot hold.
      if (std::fabs(value.get<double>()) > std::numeric_limits<float>::max()) {
        Log::Error(where + ": " + key + ": float out of range, dropped");
        continue;
      }
      values.emplace(key, static_cast<float>(value.get<double>()));
    } else if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else {
      Log::Error(where + ": " + key + ": expected an integer, a float or a string, dropped");
    }
  }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  // get_if gives null for another alternative and nothing is converted: a key written as 1 in the
  // file loads as an int, so GetFloat returns its fallback for it.
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  const float* value = std::get_if<float>(&found->second);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

// Replaces the old value together with its type, so a key that held a string holds an int
// afterwards.
void PreferenceStore::SetInt(std::string_view key, int value) { values.insert_or_assign(std::string(key), value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; such a value would come back as null and be lost.
  if (!std::isfinite(value)) {
    Log::Error("PreferenceStore -> Can't store a non-finite float for key: " + std::string(key));
    // Whatever the key held before stays in place.
    return;
  }
  values.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values.insert_or_assign(std::string(key), std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found != values.end()) values.erase(found);
}

// The file keeps its entries until Save writes the now empty object.
void PreferenceStore::DeleteAll() { values.clear(); }

bool PreferenceStore::Save() {
  if (saveBlocked) return false;
  // Must start as an object: a default json is null, and an empty map would then be saved as
  // "null", which Load rejects.
  json root = json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      root[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      // Widening 0.1f directly would write 0.10000000149011612. A whole number such as 2.0f is
      // dumped as 2.0, so Load takes it for a float again and not for an int.
      root[key] = FloatForJson(*f);
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Keys and strings set by the game may carry broken UTF-8; replace rather than throw.
  return storage_.WriteText(std::string(FileName), root.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace platform::storage
