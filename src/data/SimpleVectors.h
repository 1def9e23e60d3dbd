// Plain value pairs and triples as the remote data writes them: small JSON objects with the
// members X, Y (and Z).
#pragma once

#include <glm/glm.hpp>

#include "platform/content/FieldVisitor.h"

namespace data {

struct SimpleVector2Int {
  int X = 0;
  int Y = 0;
  SimpleVector2Int() = default;
  SimpleVector2Int(int x, int y) : X(x), Y(y) {}
  explicit SimpleVector2Int(const glm::ivec2& v) : X(v.x), Y(v.y) {}
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("X", X);
    v.Field("Y", Y);
  }
  bool operator==(const SimpleVector2Int&) const = default;
};

struct SimpleVector3 {
  float X = 0;
  float Y = 0;
  float Z = 0;
  SimpleVector3() = default;
  SimpleVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
  explicit SimpleVector3(const glm::vec3& v) : X(v.x), Y(v.y), Z(v.z) {}
  glm::vec3 ToVector() const { return {X, Y, Z}; }
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("X", X);
    v.Field("Y", Y);
    v.Field("Z", Z);
  }
  bool operator==(const SimpleVector3&) const = default;
};

}  // namespace data
