// The small main scene running in a headless game, with popup scenes written beside it: each
// a canvas whose view is on the root and whose body (a faded group) holds the buttons, named
// as in the game's own popups. Frames() runs the real frame loop; the context's services are
// reached through Get<T>().
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "app/GameOptions.h"
#include "app/MainContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/SmallMainScene.h"

namespace test_support {

// A popup scene "<name>" with a view of the given type and extra view fields (JSON text).
inline std::string PopupSceneJson(const std::string& view, const std::string& fields = "") {
  auto button = [](const std::string& name, const std::string& id) {
    return R"({"name": ")" + name + R"(", "id": ")" + id +
           R"(", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"}, {"type": "Button"}],
              "children": [{"name": "Label", "id": ")" +
           id + R"(Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Go"}]}]})";
  };
  return R"({"objects": [{"name": "Popup", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 50},
      {"type": ")" +
         view + R"(", "popupBody": {"ref": "body"}, "fadingTime": 0.5)" + fields + R"(}],
    "children": [{"name": "Body", "id": "body", "active": false, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
      "children": [)" +
         button("ContinueButton", "continue") + "," + button("RewardButton", "reward") + "," +
         button("ReviveButton", "revive") + R"(,
        {"name": "NoThanksGroup", "id": "noThanksGroup", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
         "children": [)" +
         button("NoThanksButton", "noThanks") + R"(]},
        {"name": "AdIcon", "id": "adIcon"}, {"name": "LoadingIcon", "id": "loadingIcon"},
        {"name": "RewardAmount", "id": "rewardAmount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";
}

class PopupTestGame {
 public:
  static constexpr float kFrame = 1.f / 60.f;

  PopupTestGame() {
    root = std::filesystem::temp_directory_path() /
           ("popup_test_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    testing_support::WriteSmallMainScene(root / "content");
  }
  ~PopupTestGame() {
    game.reset();
    std::filesystem::remove_all(root);
  }

  void WriteScene(const std::string& name, const std::string& json) {
    std::ofstream(root / "content" / "Scenes" / (name + ".json")) << json;
  }
  // Starts the game once the scenes are written.
  void Boot() {
    app::GameOptions options;
    options.headless = true;
    options.contentDir = (root / "content").string();
    options.dataDir = (root / "data").string();
    options.startScene = "MainScene";
    // No video is ever ready: a test raises the advertisement events itself.
    options.noAds = true;
    game = std::make_unique<app::GameApplication>(options);
    ASSERT_TRUE(game->Boot());
    ASSERT_TRUE(game->mainContext());
  }

  template <class T>
  T* Get() {
    return game->mainContext()->injector().Get<T>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Frame(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  platform::core::World& world() { return game->world(); }
  // The first active object of that name in the popup scene called `scene`, or null.
  platform::core::GameObject* InScene(const std::string& scene, const std::string& name) {
    platform::core::Scene* s = world().GetSceneByName(scene);
    if (!s) return nullptr;
    platform::core::GameObject* found = nullptr;
    world().ForEachObject([&](platform::core::GameObject& o) {
      if (!found && o.scene() == s && o.name == name) found = &o;
    });
    return found;
  }
  template <class C>
  C* ViewIn(const std::string& scene) {
    platform::core::GameObject* o = InScene(scene, "Popup");
    return o ? o->GetComponent<C>() : nullptr;
  }

  std::filesystem::path root;
  std::unique_ptr<app::GameApplication> game;
};

}  // namespace test_support
