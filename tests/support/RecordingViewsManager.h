// A views manager for tests that only writes down what was asked of it: which popups were
// shown (with their parameters) and preloaded, and which were removed.
#pragma once

#include <algorithm>
#include <any>
#include <vector>

#include "shared/popups/IViewsManager.h"

namespace test_support {

class RecordingViewsManager : public shared::IViewsManager {
 public:
  struct Request {
    shared::SceneViewType type;
    std::any parameters;
  };
  std::vector<Request> shown;
  std::vector<shared::SceneViewType> preloaded;
  int removed = 0;
  bool hasDialogPopups = false;

  void ShowDialogPopup(shared::SceneViewType viewType, std::any sceneParameters = {}) override {
    shown.push_back({viewType, std::move(sceneParameters)});
  }
  void PreloadDialogPopup(shared::SceneViewType viewType) override { preloaded.push_back(viewType); }
  void RemoveDialogPopup(const platform::core::GameObject&) override { ++removed; }
  void RemoveDialogPopup(shared::SceneViewType) override { ++removed; }
  bool HasDialogPopups() const override { return hasDialogPopups; }

  int Shown(shared::SceneViewType type) const {
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [type](const Request& r) { return r.type == type; }));
  }
  int Preloaded(shared::SceneViewType type) const {
    return static_cast<int>(std::count(preloaded.begin(), preloaded.end(), type));
  }
};

}  // namespace test_support
