// The remote configuration that works offline: values come from "remote_config.json" in the
// data folder (one JSON object of key -> value) and become visible a set real-time delay
// after the first frame, as a fetched configuration would. Until then every getter gives
// its default. With NeverReady it stays unready for the whole run (--no-remote-config).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/IRemoteConfig.h"
#include "platform/sdk/OnceListeners.h"

namespace platform::core {
class World;
}
namespace platform::storage {
class Storage;
}

namespace platform::sdk {

class LocalRemoteConfig : public IRemoteConfig {
 public:
  static constexpr std::string_view FileName = "remote_config.json";
  static constexpr double NeverReady = std::numeric_limits<double>::infinity();
  // The remote lists of offers make this file a few kilobytes; a larger one is refused.
  static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

  // Reads FileName from the storage's data folder when it is there; a broken file, or one
  // that is not a regular file or larger than MaxFileBytes, is logged and gives no values.
  // `readyDelaySeconds` counts real (unscaled) frame time from Install.
  LocalRemoteConfig(storage::Storage& storage, double readyDelaySeconds);
  ~LocalRemoteConfig() override;
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  // Publishes this as the world's IRemoteConfig and starts counting towards readiness each
  // frame. Uninstall (also run by the destructor) must happen while the world still exists.
  void Install(core::World& world);
  void Uninstall();

  bool IsReady() const override { return ready; }
  // The listener runs once, when the configuration becomes ready. One added when it is ready
  // already never runs (check IsReady first); the id returned then is 0.
  int AddReadyListener(std::function<void()> listener) override;
  void RemoveReadyListener(int id) override;

  // Before readiness, for a missing key, or for a value of another type, the default. A value
  // of the wrong type is logged with its key at the first read only; the game reads some keys
  // every frame, so later reads are just counted (WrongTypeReads). GetInt takes whole numbers
  // only; GetString also gives a list or object value as its JSON text, so list keys may be
  // written as plain JSON in the file.
  bool GetBool(std::string_view key, bool defaultValue) const override;
  int GetInt(std::string_view key, int defaultValue) const override;
  double GetDouble(std::string_view key, double defaultValue) const override;
  std::string GetString(std::string_view key, const std::string& defaultValue) const override;

  // Number of keys read from the file.
  size_t ValueCount() const;
  // Reads so far that met a value of the wrong type, the logged ones included.
  int WrongTypeReads() const { return wrongTypeReads; }

 private:
  void Load(storage::Storage& storage);
  void Advance(double unscaledSeconds);
  void BecomeReady();
  // The value of a key once ready, else null.
  const nlohmann::json* Find(std::string_view key) const;
  void WrongType(std::string_view key, const std::string& problem) const;

  std::unique_ptr<nlohmann::json> values;
  mutable std::set<std::string, std::less<>> reportedKeys;
  mutable int wrongTypeReads = 0;
  double readyDelay;
  double elapsed = 0;
  bool ready = false;
  core::World* world_ = nullptr;
  int hook = 0;
  OnceListeners listeners_;
};

}  // namespace platform::sdk
