// A remote configuration for tests: values set as JSON, ready when told. Like the real
// service it hides values until ready and gives the default for a value of another type.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/sdk/IRemoteConfig.h"

namespace testing_support {

class FakeRemoteConfig : public platform::sdk::IRemoteConfig {
 public:
  nlohmann::json values = nlohmann::json::object();

  // ready is set first so that listeners can already read values. The list is moved out before the
  // calls, so a listener may add or remove listeners without disturbing the loop; each registered
  // one runs once.
  void SetReady() {
    ready = true;
    auto pending = std::move(listeners);
    listeners.clear();
    for (auto& [id, fn] : pending) fn();
  }

  bool IsReady() const override { return ready; }
  // Ids start at 1 and are not reused. A listener added after SetReady() waits for the next
  // SetReady() call.
  int AddReadyListener(std::function<void()> listener) override {
    listeners[nextId] = std::move(listener);
    return nextId++;
  }
  void RemoveReadyListener(int id) override { listeners.erase(id); }

  bool GetBool(std::string_view key, bool d) const override {
    const nlohmann::json* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : d;
  }
  // Whole numbers are accepted in either JSON form: 4 and 4.0 both give 4, while 1.5 gives the
  // default.
  int GetInt(std::string_view key, int d) const override {
    const nlohmann::json* v = Find(key);
    if (!v || !v->is_number()) return d;
    const double x = v->get<double>();
    return x == std::floor(x) ? static_cast<int>(x) : d;
  }
  double GetDouble(std::string_view key, double d) const override {
    const nlohmann::json* v = Find(key);
    return v && v->is_number() ? v->get<double>() : d;
  }
  std::string GetString(std::string_view key, const std::string& d) const override {
    const nlohmann::json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : d;
  }

 private:
  // Null stands for both not ready and absent, so every getter falls back to its default in either
  // case.
  const nlohmann::json* Find(std::string_view key) const {
    if (!ready) return nullptr;
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
  }

  bool ready = false;
  int nextId = 1;
  std::map<int, std::function<void()>> listeners;
};

}  // namespace testing_support
