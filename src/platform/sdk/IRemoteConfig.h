// The remote configuration as the game sees it: typed values by key with a default, a
// ready flag and a ready event. A real service fetches values; the local one reads a file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::sdk {

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual bool IsReady() const = 0;
  // Called once when the configuration becomes ready; returns an id for RemoveReadyListener.
  virtual int AddReadyListener(std::function<void()> listener) = 0;
  virtual void RemoveReadyListener(int id) = 0;

  virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual double GetDouble(std::string_view key, double defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, const std::string& defaultValue) const = 0;
};

}  // namespace platform::sdk
