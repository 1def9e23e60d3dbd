// The renderer's whole shader set, GLSL ES 3.00 (what WebGL 2 runs too): lit instanced
// meshes, their shadow depth pass, and the textured overlay for text, rects and sprites.
#pragma once

namespace platform::render::shaders {

extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const DepthVertex;
extern const char* const DepthFragment;
extern const char* const OverlayVertex;
extern const char* const OverlayFragment;

}  // namespace platform::render::shaders
