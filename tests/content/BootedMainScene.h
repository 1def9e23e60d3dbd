// One headless run of the shipped game started straight on the main scene, from a fresh save
// in a folder of its own, with every log message of the boot captured.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "platform/core/Log.h"

namespace content_tests {

class BootedMainScene {
 public:
  explicit BootedMainScene(const std::string& tag)
      : dataDir_(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dataDir_);
    log_ = std::make_unique<platform::core::LogCapture>();
    app::GameOptions options;
    options.headless = true;
    options.contentDir = GAME_CONTENT_DIR;
    options.dataDir = dataDir_.string();
    options.startScene = "MainScene";
    game_ = std::make_unique<app::GameApplication>(options);
    booted_ = game_->Boot();
    context_ = game_->mainContext();
  }
  ~BootedMainScene() {
    game_.reset();
    log_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  bool booted() const { return booted_ && context_ != nullptr; }
  app::GameApplication& game() { return *game_; }
  app::MainContext& context() { return *context_; }
  platform::core::LogCapture& log() { return *log_; }
  template <class T>
  T* Get() {
    return context_ ? context_->injector().Get<T>() : nullptr;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game_->Frame(1.f / 60.f);
  }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<platform::core::LogCapture> log_;
  std::unique_ptr<app::GameApplication> game_;
  app::MainContext* context_ = nullptr;
  bool booted_ = false;
};

}  // namespace content_tests
