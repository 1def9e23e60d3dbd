// The OpenGL ES 3.0 renderer (WebGL 2's feature set). Per frame: a shadow map of the sun
// fitted to what the main camera sees, then every mesh part drawn instanced, one draw per
// unit mesh, with flat-coloured lighting; then the world overlay (depth-tested, not
// written) and the screen overlay, both from one atlas texture. Runs fast enough on
// Mesa's llvmpipe for a few thousand parts.
//
// A software driver compiles its pixel code the first time it draws with a new GL state, which
// would stall the frame that first shows a glass part or a health bar: Create draws a small
// scene with every pass once, off screen, so that those compiles happen at load.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer.h"

namespace platform::render {

class Surface;

class GlRenderer : public Renderer {
 public:
  // The kinds of draw a frame makes, each with its own GL state.
  enum class Pass : uint8_t { Shadow, Opaque, Transparent, WorldOverlay, ScreenOverlay, Count };
  using PassSet = std::bitset<static_cast<size_t>(Pass::Count)>;

  // Needs the surface's GL context to be current; null, with the reason logged, when the
  // shaders or the shadow map cannot be set up.
  static std::unique_ptr<GlRenderer> Create(Surface& window, int shadowMapSize = 1024);
  ~GlRenderer() override;

  void Present() override;
  void AwaitPresentedFrame() override;
  bool SaveScreenshot(const std::string& path) override;
  glm::ivec2 ScreenSize() const override;

  // Reads the game viewport of the current back buffer, top row first (RGBA).
  std::vector<uint8_t> ReadPixels(glm::ivec2* size);
  // Waits until the GPU has finished the frame (benchmarks).
  void Finish() { glFinish(); }
  const RenderQueue& queue() const { return queue_; }
  // The passes the start-up warm-up drew, and those the last frame drew.
  PassSet warmedPasses() const { return warmed; }
  PassSet passesDrawn() const { return drawn; }

 protected:
  bool Draws() const override { return true; }
  Camera* PrepareFrame(core::World& world) override;
  void DrawFrame(core::World& world) override;

 private:
  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  struct Batch {
    int slot;
    size_t first, count, casters;
    size_t shadowOnly;  // the first casters, which the camera does not see
  };

  GlRenderer(Surface& window, int shadowMapSize);
  bool Init();
  // Draws a small scene with every pass into the real targets (the next frame clears them)
  // and waits for it, so that no frame pays for the driver's first use of a state or mesh.
  void WarmUp();
  void Drew(Pass pass) { drawn.set(static_cast<size_t>(pass)); }
  Mesh& MeshFor(int slot, bool coarse = false);
  void BindInstances(size_t first);
  void UploadInstances();
  glm::mat4 FitShadow(const Camera& camera, const glm::vec3& lightDirection, float distance) const;
  void DrawShadowPass(const glm::mat4& lightViewProj);
  void DrawOverlay(const OverlayBatch& batch, const glm::mat4& matrix, bool depthTest);

  Surface& window_;
  int shadowMapSize_;
  GlProgram meshProgram, depthProgram, overlayProgram;
  std::array<Mesh, PrimitiveMesh::SlotCount> meshes{}, shadowMeshes{};
  GLuint instanceVbo = 0;
  size_t instanceCapacity = 0;
  GLuint shadowTexture = 0, shadowFbo = 0;
  GLuint atlasTexture = 0;
  GLuint overlayVao = 0, overlayVbo = 0;
  size_t overlayCapacity = 0;
  RenderQueue queue_;
  std::vector<MeshInstance> upload;
  std::vector<Batch> batches;
  size_t transparentFirst = 0;
  PassSet drawn, warmed;
  GLsync presented = nullptr;  // signalled once the driver has drawn the last presented frame
};

}  // namespace platform::render
