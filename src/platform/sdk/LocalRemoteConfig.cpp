/*
 * Serves typed values from a JSON object that is read once, at construction, but kept hidden until
 * enough frame time has passed. Install hooks the frame start, Advance adds up the time, and
 * BecomeReady opens the values and fires the waiting listeners. Each getter looks its key up
 * through Find and falls back to the caller's default, reporting a mismatch through WrongType.
 */
#include "platform/sdk/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/Storage.h"

namespace platform::sdk {

using nlohmann::json;

namespace {
const char* TypeOf(const json& v) {
  // The integer test must come before the general number test, which is also true for integers.
  if (v.is_boolean()) return "true or false";
  if (v.is_number_integer() || v.is_number_unsigned()) return "an integer";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a string";
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  return "null";
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(storage::Storage& storage, double readyDelaySeconds)
    : values(std::make_unique<json>(json::object())), readyDelay(readyDelaySeconds) {
  Load(storage);
}

// The frame hook captures this, so it has to be removed before the object goes away.
LocalRemoteConfig::~LocalRemoteConfig() { Uninstall(); }

void LocalRemoteConfig::Load(storage::Storage& storage) {
  const std::optional<std::string> text = storage.ReadText(std::string(FileName), MaxFileBytes);
  if (!text) return;  // no file: a configuration without values
  // Parsing goes into a separate value, so on failure the member stays the empty object it was
  // built with and lookups still work.
  json root;
  std::string error;
  if (!storage::ParseJson(*text, root, error)) {
    core::Log::Error("LocalRemoteConfig -> " + storage.FullPath(std::string(FileName)).string() + " can't be parsed (" +
                     error + "); no remote values");
    return;
  }
  if (!root.is_object()) {
    core::Log::Error("LocalRemoteConfig -> " + storage.FullPath(std::string(FileName)).string() +
                     ": expected an object of key -> value; no remote values");
    return;
  }
  *values = std::move(root);
}

void LocalRemoteConfig::Install(core::World& world) {
  // Dropping an earlier installation first keeps a second call from leaving two hooks that would
  // count each frame twice.
  Uninstall();
  world_ = &world;
  world.SetFacility<IRemoteConfig>(this);
  hook = world.AddPhaseHook(core::World::Phase::FrameStart, [this] { Advance(world_->time().unscaledDeltaTime); });
}

void LocalRemoteConfig::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(hook);
  // The facility is cleared only if it is still this object, so a replacement installed later is
  // left in place.
  if (world_->Facility<IRemoteConfig>() == this) world_->SetFacility<IRemoteConfig>(nullptr);
  world_ = nullptr;
  hook = 0;
}

void LocalRemoteConfig::Advance(double unscaledSeconds) {
  if (ready) return;
  elapsed += unscaledSeconds;
  // Never-ready stays so: infinity is never reached.
  if (elapsed >= readyDelay) BecomeReady();
}

void LocalRemoteConfig::BecomeReady() {
  // Set before the listeners fire, so a listener that calls a getter already sees the file's
  // values.
  ready = true;
  core::Log::Info("LocalRemoteConfig -> ready with " + std::to_string(ValueCount()) + " values");
  listeners_.Fire();
}

int LocalRemoteConfig::AddReadyListener(std::function<void()> listener) {
  return ready ? 0 : listeners_.Add(std::move(listener));
}

void LocalRemoteConfig::RemoveReadyListener(int id) { listeners_.Remove(id); }

size_t LocalRemoteConfig::ValueCount() const { return values->size(); }

// The pointer refers into the stored object, which does not change after construction, so it stays
// valid for this object's lifetime.
const json* LocalRemoteConfig::Find(std::string_view key) const {
  if (!ready) return nullptr;
  const auto it = values->find(key);
  return it == values->end() ? nullptr : &*it;
}

void LocalRemoteConfig::WrongType(std::string_view key, const std::string& problem) const {
  ++wrongTypeReads;
  // The insertion fails for a key already in the set, which limits the log to one message per key,
  // whichever getter met it.
  if (!reportedKeys.emplace(key).second) return;
  core::Log::Error("LocalRemoteConfig -> key \"" + std::string(key) + "\": " + problem + "; using the default");
}

bool LocalRemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
  const json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_boolean()) return v->get<bool>();
  WrongType(key, std::string("expected true or false, got ") + TypeOf(*v));
  return defaultValue;
}

int LocalRemoteConfig::GetInt(std::string_view key, int defaultValue) const {
  const json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_number()) {
    // A double holds every int exactly, so the detour loses nothing in range. 2.0 gives 2, while
    // 2.5 fails the floor test and 3000000000 fails the upper limit; both give the default.
    const double d = v->get<double>();
    // Whole numbers written as 2.0 name the same integer; fractions have no integer value.
    if (d == std::floor(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
      return static_cast<int>(d);
    WrongType(key, "expected an integer, got " + v->dump());
    return defaultValue;
  }
  WrongType(key, std::string("expected an integer, got ") + TypeOf(*v));
  return defaultValue;
}

double LocalRemoteConfig::GetDouble(std::string_view key, double defaultValue) const {
  const json* v = Find(key);
  if (!v) return defaultValue;
  // Integers are accepted too: 3 in the file reads as 3.0.
  if (v->is_number()) return v->get<double>();
  WrongType(key, std::string("expected a number, got ") + TypeOf(*v));
  return defaultValue;
}

std::string LocalRemoteConfig::GetString(std::string_view key, const std::string& defaultValue) const {
  const json* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_string()) return v->get<std::string>();
  if (v->is_array() || v->is_object()) return v->dump(-1, ' ', false, json::error_handler_t::replace);
  // Numbers, booleans and null are not turned into text: 5 in the file gives the default, "5"
  // gives the string.
  WrongType(key, std::string("expected a string, got ") + TypeOf(*v));
  return defaultValue;
}

}  // namespace platform::sdk
