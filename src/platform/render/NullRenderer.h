// The renderer of headless runs: the same frames (main camera found and sized) with nothing
// drawn, no window and no GL; draw hooks are skipped. Screenshots are refused.
#pragma once

#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace platform::render {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(glm::ivec2 screenSize = {720, 1280}) : screenSize_(screenSize) {}

  bool SaveScreenshot(const std::string& path) override;
  glm::ivec2 ScreenSize() const override { return screenSize_; }
  void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

 protected:
  bool Draws() const override { return false; }
  Camera* PrepareFrame(core::World& world) override;
  void DrawFrame(core::World&) override {}

 private:
  glm::ivec2 screenSize_;
  // The main camera is looked for again only when the last one is gone or switched off.
  core::WeakRef<Camera> camera_;
};

}  // namespace platform::render
