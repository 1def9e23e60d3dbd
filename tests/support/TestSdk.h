// An SDK whose start a test controls: initialised from the beginning, at a call of
// Initialize(), or never; it records the advertisements asked to preload and can raise the
// banner-loaded event.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/NullSdk.h"

namespace testing_support {

class TestSdk : public platform::sdk::NullSdk {
 public:
  explicit TestSdk(bool initialized = false) : initialized_(initialized) {}

  bool IsInitialized() const override { return initialized_; }
  int AddInitializedListener(std::function<void()> listener) override {
    listeners.emplace_back(++lastId, std::move(listener));
    return lastId;
  }
  void RemoveInitializedListener(int id) override {
    std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
  }
  void Initialize() {
    initialized_ = true;
    auto calling = std::move(listeners);
    listeners.clear();
    for (auto& [id, listener] : calling) listener();
  }
  void PreloadRewarded(const std::string& placement) override { preloaded.push_back("rewarded " + placement); }
  void PreloadInterstitial(const std::string& placement) override { preloaded.push_back("inter " + placement); }

  size_t InitializedListeners() const { return listeners.size(); }
  std::vector<std::string> preloaded;

 private:
  bool initialized_;
  int lastId = 0;
  std::vector<std::pair<int, std::function<void()>>> listeners;
};

}  // namespace testing_support
