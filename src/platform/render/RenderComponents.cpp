/*
 * Adds the render library's six component types to a registry one by one, so a content file can
 * create a type defined here only after this has run on the registry it uses.
 */
#include "platform/render/RenderComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraRig.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SightFader.h"

namespace platform::render {

void RegisterRenderComponents(content::ComponentRegistry& registry) {
  registry.Register<MeshRenderer>();
  registry.Register<Camera>();
  registry.Register<CameraRig>();
  registry.Register<CameraBrain>();
  registry.Register<DirectionalLight>();
  registry.Register<SightFader>();
}

}  // namespace platform::render
