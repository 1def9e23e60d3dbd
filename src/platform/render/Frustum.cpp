#include "platform/render/Frustum.h"

namespace platform::render {

Frustum::Frustum(const glm::mat4& m) {
  // Rows of the matrix (glm keeps columns): a point is inside when -w <= x, y, z <= w.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes[0] = row3 + row0;
  planes[1] = row3 - row0;
  planes[2] = row3 + row1;
  planes[3] = row3 - row1;
  planes[4] = row3 + row2;
  planes[5] = row3 - row2;
  for (glm::vec4& p : planes) {
    const float length = glm::length(glm::vec3(p));
    if (length > 0) p /= length;
  }
}

bool Frustum::Sees(const glm::vec3& center, float radius, bool sidesOnly) const {
  const int count = sidesOnly ? 4 : 6;
  for (int i = 0; i < count; ++i)
    if (glm::dot(glm::vec3(planes[i]), center) + planes[i].w < -radius) return false;
  return true;
}

}  // namespace platform::render
