/*
 * Draws a world with OpenGL ES 3 as instanced primitive meshes, with a sun shadow map and textured
 * overlays. PrepareFrame gathers a queue from the world; DrawFrame then culls it, packs its
 * instances into one shared buffer, and draws the shadow map, opaque batches, transparent parts,
 * world overlay and screen overlay in that order. Present reads back a requested screenshot, swaps
 * and sets a fence that AwaitPresentedFrame can wait on. The passes share GL state, so each sets
 * what it needs and puts back what would disturb the next one.
 */
#include "platform/render/GlRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/GlShaders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Surface.h"

namespace platform::render {
namespace {

// First of six consecutive vec4 attribute locations that advance per instance; locations 0 and 1
// are the mesh's own position and normal.
constexpr GLuint InstanceAttribute = 2;  // 2-5 model, 6 colour, 7 shade
constexpr GLsizei InstanceStride = sizeof(MeshInstance);

}  // namespace

// Returns null, with the reason in the log, when the surface is closed or a GL object cannot be
// set up. A renderer that is returned has already drawn one warm-up frame.
std::unique_ptr<GlRenderer> GlRenderer::Create(Surface& window, int shadowMapSize) {
  if (!window.isOpen()) {
    core::Log::Error("GlRenderer -> The window is not open");
    return nullptr;
  }
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(window, shadowMapSize));
  if (!renderer->Init()) return nullptr;
  renderer->WarmUp();
  return renderer;
}

// The shadow map size is forced into 256 to 4096 here, so a request of 0 gives 256 and one of 8192
// gives 4096.
GlRenderer::GlRenderer(Surface& window, int shadowMapSize)
    : window_(window), shadowMapSize_(std::clamp(shadowMapSize, 256, 4096)) {}

// Also runs on a half-built renderer when Init fails, hence the checks for handles that were not
// created yet. The GL context must still be current, as the delete calls go to it.
GlRenderer::~GlRenderer() {
  if (presented) glDeleteSync(presented);
  for (Mesh& m : meshes) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
  }
  for (Mesh& m : shadowMeshes) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
  }
  if (instanceVbo) glDeleteBuffers(1, &instanceVbo);
  if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
  if (shadowTexture) glDeleteTextures(1, &shadowTexture);
  if (atlasTexture) glDeleteTextures(1, &atlasTexture);
  if (overlayVao) glDeleteVertexArrays(1, &overlayVao);
  if (overlayVbo) glDeleteBuffers(1, &overlayVbo);
}

// Creates what does not depend on the scene: programs, instance buffer, shadow target, atlas
// texture and overlay vertex layout. A false return leaves the finished part to the destructor.
bool GlRenderer::Init() {
  if (!meshProgram.Build("mesh", shaders::MeshVertex, shaders::MeshFragment) ||
      !depthProgram.Build("depth", shaders::DepthVertex, shaders::DepthFragment) ||
      !overlayProgram.Build("overlay", shaders::OverlayVertex, shaders::OverlayFragment))
    return false;

  glGenBuffers(1, &instanceVbo);

  // Shadow map: a depth texture compared in the sampler, linear filtering gives 2x2 PCF.
  glGenTextures(1, &shadowTexture);
  glBindTexture(GL_TEXTURE_2D, shadowTexture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, shadowMapSize_, shadowMapSize_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With compare mode on, a lookup yields the result of comparing the fragment's depth with the
  // stored one (1 when it is less or equal), not the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
  // The target has depth only, so colour output and reading are switched off for this framebuffer.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    core::Log::Error("GlRenderer -> Shadow map framebuffer incomplete: " + std::to_string(status));
    return false;
  }

  // The overlay atlas (fonts, solid block, soft disc).
  FontAtlas& atlas = font();
  glGenTextures(1, &atlasTexture);
  glBindTexture(GL_TEXTURE_2D, atlasTexture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The storage is made even when no font is loaded; the null pointer then leaves its texels
  // undefined.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::Size, FontAtlas::Size, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.loaded() ? atlas.pixels().data() : nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &overlayVao);
  glGenBuffers(1, &overlayVbo);
  glBindVertexArray(overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                        reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                        reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
  glEnableVertexAttribArray(2);
  // Four bytes per colour, normalised, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex),
                        reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
  glBindVertexArray(0);

  // Sampler uniforms belong to the program and keep their value, so the texture units are set
  // once: unit 0 for the shadow map, unit 1 for the atlas. The draw code binds the textures to
  // these same units.
  glUseProgram(meshProgram.id());
  glUniform1i(meshProgram.Uniform("uShadowMap"), 0);
  glUseProgram(overlayProgram.id());
  glUniform1i(overlayProgram.Uniform("uAtlas"), 1);
  glUseProgram(0);
  // GL holds an error flag until it is read, so this one check covers the calls above.
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    core::Log::Error("GlRenderer -> GL error during set-up: " + std::to_string(error));
    return false;
  }
  return true;
}

// Builds the meshes of both detail levels and draws a small scene through the normal frame path.
// Drivers often finish compiling a shader only at its first draw with a given state, and this
// moves that cost out of the first game frame.
void GlRenderer::WarmUp() {
  for (int slot = 0; slot < PrimitiveMesh::SlotCount; ++slot) {
    MeshFor(slot);
    MeshFor(slot, true);
  }
  // A lit caster, an unlit plane and a glass part under a shadowing sun, a world-space rect
  // and a screen rect: every pass of a frame, with the states the game's frames use.
  core::World scene;
  auto& cam = scene.CreateGameObject("WarmUpCamera");
  cam.transform().SetPosition({0, 6, -6});
  cam.transform().LookAt({0, 0, 0});
  auto* camera = cam.AddComponent<Camera>();
  camera->isMain = true;
  auto& sun = scene.CreateGameObject("WarmUpSun");
  sun.transform().SetForward(glm::normalize(glm::vec3(1, -1, 0.5f)));
  sun.AddComponent<DirectionalLight>();
  const auto model = [&](PrimitiveType type, glm::vec3 size, const Material& material) {
    auto& o = scene.CreateGameObject("WarmUpModel");
    auto* mesh = o.AddComponent<MeshRenderer>();
    mesh->SetShape(type, size);
    mesh->SetMaterial(material);
  };
  Material floor{"WarmUpFloor", {0.5f, 0.7f, 0.4f, 1}};
  floor.unlit = true;
  floor.castShadows = false;
  model(PrimitiveType::Plane, {10, 1, 10}, floor);
  model(PrimitiveType::Box, glm::vec3(1), {"WarmUpBox", {0.8f, 0.2f, 0.2f, 1}});
  model(PrimitiveType::Sphere, glm::vec3(1), {"WarmUpGlass", {0.2f, 0.4f, 0.9f, 0.5f}});

  const glm::ivec2 size = ScreenSize();
  // The projection needs the aspect ratio, so the size must be set before the frame is culled and
  // drawn.
  camera->SetPixelSize(size.x, size.y);
  PrepareFrame(scene);
  DrawWorldRect(glm::scale(glm::mat4(1.f), glm::vec3(0.01f)), {-50, -5, 100, 10}, {0.1f, 0.9f, 0.1f, 1});
  DrawRect({0, 0, 16, 16}, {1, 1, 1, 0.5f});
  DrawFrame(scene);
  // DrawFrame leaves the overlay batches filled; without this the two test rectangles would show
  // up in the first game frame.
  ClearOverlays();
  // Blocks until the driver has really carried out the draws, so none of that work spills into the
  // first game frame.
  glFinish();
  // The warm-up's draw counts are kept apart, and the running counts start again from zero.
  warmed = drawn;
  drawn.reset();
  // The queue points into the scene that goes now; the first frame gathers its own.
  queue_ = RenderQueue();
}

// Returns the GPU mesh of a shape slot and builds it on first use; coarse selects the separate set
// that the shadow pass draws. Building leaves no vertex array bound, so callers bind the returned
// one afterwards.
GlRenderer::Mesh& GlRenderer::MeshFor(int slot, bool coarse) {
  Mesh& m = (coarse ? shadowMeshes : meshes)[static_cast<size_t>(slot)];
  // A non-zero vertex array marks the mesh as built.
  if (m.vao) return m;
  const PrimitiveMesh data = PrimitiveMesh::Build(slot, coarse);
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  // The vertex array records this index buffer binding, so the buffer must stay bound until the
  // vertex array is released below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // Enables the per-instance attributes with a divisor of 1, one step per instance. Their pointers
  // are left open here: BindInstances has to set them before a draw.
  for (GLuint i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(InstanceAttribute + i);
    glVertexAttribDivisor(InstanceAttribute + i, 1);
  }
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  return m;
}

// Makes instance 0 of the next draw read element `first` of the shared buffer. The pointers are
// stored in the bound vertex array, so the mesh's own must be bound before this call.
void GlRenderer::BindInstances(size_t first) {
  // ES 3.0 has no base instance: point the per-instance attributes at the batch instead.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  // Byte offset of the batch. Attribute i lies i * 16 bytes further on, so the colour at location
  // 6 (i = 4) starts 64 bytes into its instance.
  const size_t base = first * sizeof(MeshInstance);
  for (GLuint i = 0; i < 6; ++i)
    glVertexAttribPointer(InstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, InstanceStride,
                          reinterpret_cast<void*>(base + i * sizeof(glm::vec4)));
}

// Has to run before DrawFrame, which draws from this queue. The queue points into the world, so
// the camera and light must stay alive until the frame is drawn. Returns null when no camera was
// found.
Camera* GlRenderer::PrepareFrame(core::World& world) {
  queue_.Collect(world);
  return queue_.camera;
}

glm::ivec2 GlRenderer::ScreenSize() const { return window_.viewportSize(); }

// Flattens the queue into one array, opaque groups first and transparent parts after them, and
// notes where each batch starts. It must run after culling, because it copies the instances and
// their counts as they stand.
void GlRenderer::UploadInstances() {
  upload.clear();
  batches.clear();
  // Planes (grounds, floors) go last: what stands on them then hides most of their pixels
  // from the shader through the depth test.
  constexpr int plane = static_cast<int>(PrimitiveType::Plane);
  for (int k = 0; k < PrimitiveMesh::SlotCount; ++k) {
    // Visits each slot once with the plane moved to the end. Were the plane slot 2 of 6, k = 0 to
    // 5 would give 0, 1, 3, 4, 5, 2.
    const int slot = k < plane ? k : (k == PrimitiveMesh::SlotCount - 1 ? plane : k + 1);
    const auto& g = queue_.groups[static_cast<size_t>(slot)];
    if (g.instances.empty()) continue;
    // The counts rely on the group's order: shadow-only instances first, then the other casters,
    // then the rest. With count 10, casters 6 and shadowOnly 2, the shadow pass draws instances 0
    // to 5 and the colour pass 2 to 9.
    batches.push_back({slot, upload.size(), g.instances.size(), g.casters, g.shadowOnly});
    upload.insert(upload.end(), g.instances.begin(), g.instances.end());
  }
  // Transparent part i sits at transparentFirst + i, in the queue's own order.
  transparentFirst = upload.size();
  for (const auto& t : queue_.transparent) upload.push_back(t.instance);
  // Nothing to upload also means no batches and no transparent parts, so no draw will read the old
  // buffer.
  if (upload.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  const size_t bytes = upload.size() * sizeof(MeshInstance);
  if (upload.size() > instanceCapacity) {
    // Grows with half as much to spare, so that a slowly rising count does not force a new size
    // each frame: 300 instances reserve 450, while 100 reserve the minimum of 256.
    instanceCapacity = std::max(upload.size() * 3 / 2, size_t(256));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
  } else {
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload.data());
}

// Builds the sun's view-projection matrix around what the camera sees: it casts rays through the
// screen corners and middle, takes their ground points and the points 6 above them, and boxes
// these in light space. `dir` is the unit direction the light travels in.
glm::mat4 GlRenderer::FitShadow(const Camera& camera, const glm::vec3& dir, float distance) const {
  // The ground the camera sees (y = 0), cut at the shadow distance, plus head room above it.
  const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
  const glm::vec2 corners[5] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {w * 0.5f, h * 0.5f}};
  // lookAt cannot use an up vector parallel to the view direction, so a nearly vertical sun takes
  // z as up instead.
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::vec3 centre(0);
  glm::vec3 points[10];
  for (int i = 0; i < 5; ++i) {
    const Ray ray = camera.ScreenPointToRay(corners[i]);
    float t = distance;
    // A ray that is level or points up does not meet the ground ahead and keeps the full distance.
    // From a height of 12, a direction y of -0.6 meets it at 20, while -0.2 would need 60 and is
    // cut to a shadow distance of 45.
    if (ray.direction.y < -1e-4f) t = std::min(distance, -ray.origin.y / ray.direction.y);
    // t is negative when the camera is below the ground; the ray's origin is used then.
    points[i * 2] = ray.GetPoint(std::max(t, 0.f));
    points[i * 2 + 1] = points[i * 2] + glm::vec3(0, 6, 0);
    centre += points[i * 2] / 5.f;
  }
  // Stepping 100 back against the light leaves room in front of the near plane for casters that
  // stand between the sun and the seen ground.
  const glm::mat4 view = glm::lookAtLH(centre - dir * 100.f, centre, up);
  // Inverted start values, so the first point sets both ends. The wider of the x and y spans then
  // gives the side of the square: a span of 41 rounds up to 44 and gets a margin of 2, making 46.
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (const glm::vec3& p : points) {
    const glm::vec3 v = glm::vec3(view * glm::vec4(p, 1));
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // A square whose size moves in 4 m steps and whose centre moves in whole texels keeps the
  // shadow edges from crawling while the camera follows the soldier.
  const float extent = std::ceil(std::max(hi.x - lo.x, hi.y - lo.y) / 4.f) * 4.f + 2.f;
  const float texel = extent / static_cast<float>(shadowMapSize_);
  glm::vec2 mid = (glm::vec2(lo) + glm::vec2(hi)) * 0.5f;
  mid = glm::floor(mid / texel) * texel;
  // The NO variant maps depth to -1..1, the clip range of OpenGL. The far plane lies 5 beyond the
  // deepest point.
  const glm::mat4 proj = glm::orthoLH_NO(mid.x - extent * 0.5f, mid.x + extent * 0.5f, mid.y - extent * 0.5f,
                                         mid.y + extent * 0.5f, 1.f, hi.z + 5.f);
  return proj * view;
}

// Fills the depth texture from the sun's view with the coarse meshes. Needs the batches of
// UploadInstances, so it comes after it in DrawFrame.
void GlRenderer::DrawShadowPass(const glm::mat4& lightViewProj) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glViewport(0, 0, shadowMapSize_, shadowMapSize_);
  // glClear obeys the scissor box and the depth mask, so both must be out of the way for the whole
  // map to be cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Back faces into the map: lit faces then sit well in front of the stored depth.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // left-handed light projection, as for the camera
  glCullFace(GL_FRONT);
  // Pushes the stored depth slightly away from the light, more on slanted faces, against surfaces
  // shadowing themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.f);
  glUseProgram(depthProgram.id());
  glUniformMatrix4fv(depthProgram.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
  for (const Batch& b : batches) {
    // Casters stand at the front of a batch, so drawing that many instances from its start leaves
    // out the rest.
    if (b.casters == 0) continue;
    Mesh& m = MeshFor(b.slot, true);
    glBindVertexArray(m.vao);
    BindInstances(b.first);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(b.casters));
    Drew(Pass::Shadow);
  }
  // Left on, the offset would also shift the depths of the colour pass.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one batch of textured triangles in the order they were added. depthTest tells the two uses
// apart: world overlays can be hidden by meshes, screen overlays lie on top of everything drawn
// before.
void GlRenderer::DrawOverlay(const OverlayBatch& batch, const glm::mat4& matrix, bool depthTest) {
  if (batch.empty()) return;
  Drew(depthTest ? Pass::WorldOverlay : Pass::ScreenOverlay);
  const auto& v = batch.vertices();
  glBindVertexArray(overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
  // At least 3072 vertices, enough for 512 quads of two triangles; 4000 vertices would reserve
  // 6000.
  if (v.size() > overlayCapacity) overlayCapacity = std::max(v.size() * 3 / 2, size_t(6 * 512));
  // Fresh storage on each call, because the world and screen batches go through this same buffer
  // within one frame and the earlier draw may still be pending.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlayCapacity * sizeof(OverlayVertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(v.size() * sizeof(OverlayVertex)), v.data());
  glUseProgram(overlayProgram.id());
  glUniformMatrix4fv(overlayProgram.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, atlasTexture);
  if (depthTest)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  // Overlays leave the depth buffer alone, so a quad's transparent border cannot hide what is
  // drawn behind it later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Expects colour already multiplied by its alpha: half-covered white arrives as 0.5 and is added
  // to half of what is there.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// The world argument is unused: the frame comes from the queue that PrepareFrame filled. Without a
// camera the meshes and world overlay are skipped, but the screen overlay is still drawn.
void GlRenderer::DrawFrame(core::World&) {
  drawn.reset();
  const glm::ivec2 drawable = window_.drawableSize();
  const Rect vp = window_.viewport();
  // The viewport is measured from the top, GL from the bottom. In a drawable 1000 high, a viewport
  // at y = 100 and 700 high gets vy = 200.
  const GLint vx = static_cast<GLint>(vp.x), vy = static_cast<GLint>(static_cast<float>(drawable.y) - vp.y - vp.height);
  const GLsizei vw = static_cast<GLsizei>(vp.width), vh = static_cast<GLsizei>(vp.height);

  Camera* camera = queue_.camera;
  DirectionalLight* light = queue_.light;
  // The map is fitted to what the camera sees, so there are no shadows without one.
  const bool shadows = camera && light && light->shadows;
  glm::mat4 lightViewProj(1.f);
  if (shadows) lightViewProj = FitShadow(*camera, light->direction(), light->shadowDistance);
  // Comes after FitShadow, as the light's matrix takes part in the culling, and before
  // UploadInstances, which copies the result.
  if (camera) queue_.Cull(camera->ViewProjectionMatrix(), shadows ? &lightViewProj : nullptr);
  UploadInstances();
  if (shadows) DrawShadowPass(lightViewProj);

  // Bars around the portrait viewport, then the viewport itself.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawable.x, drawable.y);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(vx, vy, vw, vh);
  // glClear ignores the viewport and heeds the scissor box, so without this the sky colour would
  // also cover the bars.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  const glm::vec4 sky = camera ? camera->backgroundColor : glm::vec4(0.1f, 0.1f, 0.12f, 1.f);
  glClearColor(sky.r, sky.g, sky.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);

  if (camera) {
    const glm::mat4 viewProj = camera->ViewProjectionMatrix();
    glUseProgram(meshProgram.id());
    glUniformMatrix4fv(meshProgram.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(meshProgram.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    // The shader takes the direction towards the light, the reverse of how it travels. Without a
    // light, a fixed direction and white keep the scene lit.
    const glm::vec3 toLight = light ? -light->direction() : glm::normalize(glm::vec3(0.3f, 1.f, -0.4f));
    const glm::vec3 lightColor = light ? light->color * light->intensity : glm::vec3(1.f);
    glUniform3fv(meshProgram.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(meshProgram.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
    glUniform1f(meshProgram.Uniform("uShadowsOn"), shadows ? 1.f : 0.f);
    glUniform1f(meshProgram.Uniform("uShadowBias"), 0.0005f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Our projection is left-handed, which mirrors the winding on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (const Batch& b : batches) {
      Mesh& m = MeshFor(b.slot);
      glBindVertexArray(m.vao);
      // The whole batch lies outside the camera's view and was kept just for the shadows it casts.
      if (b.count == b.shadowOnly) continue;
      BindInstances(b.first + b.shadowOnly);
      glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr,
                              static_cast<GLsizei>(b.count - b.shadowOnly));
      Drew(Pass::Opaque);
    }
    // Blended parts come after the opaque ones so that they mix with finished colours. They test
    // depth but do not write it, and go one per draw to keep the queue's order across shapes.
    if (!queue_.transparent.empty()) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      for (size_t i = 0; i < queue_.transparent.size(); ++i) {
        Mesh& m = MeshFor(queue_.transparent[i].slot);
        glBindVertexArray(m.vao);
        BindInstances(transparentFirst + i);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, 1);
        Drew(Pass::Transparent);
      }
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
    }
    glFrontFace(GL_CCW);
    DrawOverlay(worldBatch(), viewProj, true);
  }
  // Swapping bottom and top puts (0, 0) at the top-left with y down, in viewport pixels.
  const glm::mat4 screen = glm::ortho(0.f, vp.width, vp.height, 0.f, -1.f, 1.f);
  DrawOverlay(screenBatch(), screen, false);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
}

// Returns the viewport as tightly packed RGBA rows, top row first, without the bars around it. It
// reads the default framebuffer, so it belongs between DrawFrame and the buffer swap.
std::vector<uint8_t> GlRenderer::ReadPixels(glm::ivec2* size) {
  const glm::ivec2 drawable = window_.drawableSize();
  const Rect vp = window_.viewport();
  const int w = static_cast<int>(vp.width), h = static_cast<int>(vp.height);
  const int x = static_cast<int>(vp.x), y = drawable.y - static_cast<int>(vp.y) - h;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows start at the bottom.
  const size_t stride = static_cast<size_t>(w) * 4;
  // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and the middle
  // one stays.
  for (int row = 0; row < h / 2; ++row)
    std::swap_ranges(pixels.begin() + static_cast<long>(stride * static_cast<size_t>(row)),
                     pixels.begin() + static_cast<long>(stride * static_cast<size_t>(row + 1)),
                     pixels.begin() + static_cast<long>(stride * static_cast<size_t>(h - 1 - row)));
  if (size) *size = {w, h};
  return pixels;
}

bool GlRenderer::SaveScreenshot(const std::string& path) {
  glm::ivec2 size;
  std::vector<uint8_t> pixels = ReadPixels(&size);
  // The frame is opaque; some drivers leave the alpha channel undefined.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return PngWriter::Write(path, size.x, size.y, pixels, false);
}

// The screenshot has to be taken before the swap, after which the back buffer's contents are
// undefined.
void GlRenderer::Present() {
  const std::string path = TakeScreenshotRequest();
  if (!path.empty()) SaveScreenshot(path);
  window_.SwapBuffers();
  // A fence that was not waited for is dropped here, so at most the latest frame's is held. Where
  // the surface does not allow waiting, the null makes AwaitPresentedFrame return at once.
  if (presented) glDeleteSync(presented);
  presented = window_.mayWaitForDriver() ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
  // Hand the frame to the driver now, last: a swap need not flush (an offscreen pbuffer's
  // does nothing), and llvmpipe would then start drawing this frame only when the next one
  // binds the shadow map, that frame waiting for both instead of this one being drawn while
  // the loop sleeps. The driver's threads start at once, so nothing of the frame comes after.
  glFlush();
}

// Blocks until the GPU has finished the frame last presented. The fence is used up by the wait, so
// a second call before the next Present returns immediately.
void GlRenderer::AwaitPresentedFrame() {
  if (!presented) return;
  // A second is far longer than any frame: past it the loop goes on rather than hang.
  constexpr GLuint64 Limit = 1'000'000'000;
  // The limit is in nanoseconds. The result is not looked at: the fence is deleted whether it was
  // reached or the time ran out.
  glClientWaitSync(presented, GL_SYNC_FLUSH_COMMANDS_BIT, Limit);
  glDeleteSync(presented);
  presented = nullptr;
}

}  // namespace platform::render
