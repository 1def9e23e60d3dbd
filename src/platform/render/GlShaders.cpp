/*
 * Supplies the GLSL source of three programs, each a vertex and fragment pair whose out and in
 * variables must agree in name and type to link. Attribute locations are fixed in the text, so
 * buffer setup has to use the same numbers. The depth pair renders the scene through
 * uLightViewProj, and the mesh pair projects the same world position through it to compare against
 * that depth.
 */
#include "platform/render/GlShaders.h"

namespace platform::render::shaders {

// Per instance: the model matrix (locations 2-5), the colour, and the shaded colour whose
// alpha says whether the material takes light at all.
const char* const MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aShade;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec3 vShadowPos;
out vec4 vColor;
out vec4 vShade;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse transpose of rotation * scale without inverting a matrix per vertex.
  mat3 m = mat3(model);
  vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vNormal = m * (aNormal / max(scale2, vec3(1e-8)));
  vShadowPos = (uLightViewProj * world).xyz * 0.5 + 0.5;
  vColor = aColor;
  vShade = aShade;
  gl_Position = uViewProj * world;
}
)";

// The facing term reaches full light once the cosine is about 0.71 (1 / 1.4). Points outside the
// shadow map skip the lookup and count as unshadowed. Shadow only scales light, so a face already
// turned away gets no darker than its shade colour. With lit at 0.5 and shade at 0.8, the dark end
// is 0.425.
const char* const MeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uShadowsOn;
uniform float uShadowBias;
in vec3 vNormal;
in vec3 vShadowPos;
in vec4 vColor;
in vec4 vShade;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float light = clamp(dot(n, uToLight) * 1.4, 0.0, 1.0);
  if (uShadowsOn > 0.5 && vShadowPos.z < 1.0 && all(greaterThan(vShadowPos.xy, vec2(0.0))) &&
      all(lessThan(vShadowPos.xy, vec2(1.0)))) {
    light *= texture(uShadowMap, vec3(vShadowPos.xy, vShadowPos.z - uShadowBias));
  }
  vec3 lit = vColor.rgb * uLightColor;
  // A shadow always darkens: a shade colour set as bright as the lit colour or brighter (a
  // recoloured floor) would otherwise turn every shadow on it into a pale patch.
  vec3 color = mix(min(vShade.rgb, lit * 0.85), lit, light);
  fragColor = vec4(mix(vColor.rgb, color, vShade.a), vColor.a);
}
)";

// Uses the mesh shader's locations for position and matrix, so one vertex layout can feed both.
const char* const DepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// Depth comes from gl_Position, so there is no colour to write.
const char* const DepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Colours arrive premultiplied; the atlas is one coverage channel.
const char* const OverlayVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Coverage scales alpha together with colour, which keeps the result premultiplied.
const char* const OverlayFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uAtlas, vUv).r;
}
)";

}  // namespace platform::render::shaders
