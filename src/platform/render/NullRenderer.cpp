/*
 * Refuses screenshots and supplies each frame's camera, keeping the last one found while it still
 * exists, is marked main, is enabled and sits on an active object.
 */
#include "platform/render/NullRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace platform::render {

bool NullRenderer::SaveScreenshot(const std::string& path) {
  core::Log::Error("NullRenderer -> Nothing is drawn in a headless run; no screenshot: " + path);
  return false;
}

Camera* NullRenderer::PrepareFrame(core::World& world) {
  Camera* last = camera_.Get();
  if (!last || !last->isMain || !last->enabled() || !last->gameObject().activeInHierarchy()) {
    last = Camera::FindMain(world);
    camera_ = last;
  }
  return last;
}

}  // namespace platform::render
