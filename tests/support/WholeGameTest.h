// A whole-game test: the real game headless on the shipped content, from the main scene, on a
// fresh data folder of its own, driven by scripted touches. Boot() starts (or restarts) the
// game on the same folder, so a test can close the game and open it again on its save.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/TextWriter.h"
#include "platform/ui/Button.h"

namespace test_support {

class WholeGameTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60;

  // A data folder named after the test program and the process, empty.
  void PrepareGame(const std::string& name) {
    dataDir_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    options_.headless = true;
    options_.contentDir = GAME_CONTENT_DIR;
    options_.dataDir = dataDir_.string();
    options_.startScene = "MainScene";
    // A full-screen advertisement stops the game until someone closes it: scripted touches
    // play without them unless a test asks for them.
    options_.noAds = true;
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dataDir_);
  }
  virtual void Boot() {
    game_.reset();
    context_ = nullptr;
    game_ = std::make_unique<app::GameApplication>(options_);
    ASSERT_TRUE(game_->Boot());
    context_ = FindContext();
    ASSERT_NE(context_, nullptr);
    // Every class the start made found its required bindings.
    ASSERT_FALSE(context_->failed());
    soldier_ = game_->world().Find("Player");
    ASSERT_NE(soldier_, nullptr);
  }
  app::MainContext* FindContext() { return game_->mainContext(); }
  // Saves are written off the frame: a test that reads the save file waits for them first.
  void FlushSaves() {
    if (auto* writer = game_->world().Facility<platform::storage::TextWriter>()) writer->Flush();
  }
  void Frames(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) game_->Frame(kDt);
  }
  // Runs frames and, as a player who wants no video, answers each popup on screen with its
  // "No thanks" or "Continue" once the button works. True when a popup was answered.
  bool DeclinePopups(float seconds) {
    bool answered = false;
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
      game_->world().ForEachObject([&](platform::core::GameObject& o) {
        if (!o.activeInHierarchy() || (o.name != "NoThanksButton" && o.name != "ContinueButton")) return;
        if (auto* b = o.GetComponent<platform::ui::Button>(); b && b->IsInteractable()) answered |= b->Click();
      });
      game_->Frame(kDt);
    }
    return answered;
  }
  float DistanceTo(glm::vec3 target) const {
    const glm::vec3 p = soldier_->transform().position();
    return glm::length(glm::vec2(target.x - p.x, target.z - p.z));
  }
  // Drags a finger from the screen centre towards the target (the camera looks along +z
  // without a turn, so screen right is +x and screen up is +z) until the soldier is there,
  // then lifts it and lets him come to rest for `settle` seconds.
  bool WalkTo(glm::vec3 target, float within = 0.4f, float maxSeconds = 20, float settle = 0.5f) {
    auto& touches = game_->scriptedTouches();
    const glm::vec2 centre(360, 400);
    touches.Press(centre);
    game_->Frame(kDt);
    bool arrived = false;
    for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !arrived; ++i) {
      const glm::vec3 p = soldier_->transform().position();
      const glm::vec2 d(target.x - p.x, target.z - p.z);
      arrived = glm::length(d) < within;
      // Short drags near the target, so he does not overshoot.
      const float reach = std::clamp(glm::length(d) * 40.f, 20.f, 120.f);
      if (!arrived) touches.MoveTo(centre + glm::normalize(d) * reach);
      game_->Frame(kDt);
    }
    touches.Release();
    Frames(settle);
    return arrived;
  }

  std::filesystem::path dataDir_;
  app::GameOptions options_;
  std::unique_ptr<app::GameApplication> game_;
  app::MainContext* context_ = nullptr;
  platform::core::GameObject* soldier_ = nullptr;
};

}  // namespace test_support
