// The OpenGL ES 3.0 renderer (WebGL 2's feature set). Per frame: a shadow map of the sun
// fitted to what the main camera sees, then every mesh part drawn instanced, one draw per
// unit mesh, with flat-coloured lighting; then the world overlay (depth-tested, not
// written) and the screen overlay, both from one atlas texture. Runs fast enough on
// Mesa's llvmpipe for a few thousand parts.
#pragma once

#include <GLES3/gl3.h>

#include <array>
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
  // Needs the surface's GL context to be current; null, with the reason logged, when the
  // shaders or the shadow map cannot be set up.
  static std::unique_ptr<GlRenderer> Create(Surface& window, int shadowMapSize = 1024);
  ~GlRenderer() override;

  void Present() override;
  bool SaveScreenshot(const std::string& path) override;
  glm::ivec2 ScreenSize() const override;

  // Reads the game viewport of the current back buffer, top row first (RGBA).
  std::vector<uint8_t> ReadPixels(glm::ivec2* size);
  // Waits until the GPU has finished the frame (benchmarks).
  void Finish() { glFinish(); }
  const RenderQueue& queue() const { return queue_; }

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
  };

  GlRenderer(Surface& window, int shadowMapSize);
  bool Init();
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
};

}  // namespace platform::render
