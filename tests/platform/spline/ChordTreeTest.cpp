#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/spline/ChordTree.h"

using platform::spline::ChordTree;

namespace {

// Every chord, in order, keeping the first of equally near ones: the answer the tree must give.
ChordTree::Nearest BruteForce(const std::vector<glm::vec3>& points, const glm::vec3& p) {
  ChordTree::Nearest best;
  best.distanceSq = std::numeric_limits<float>::max();
  for (size_t i = 1; i < points.size(); ++i) {
    const glm::vec3 a = points[i - 1], ab = points[i] - a;
    const float lenSq = glm::dot(ab, ab);
    const float t = lenSq > 0.f ? std::clamp(glm::dot(p - a, ab) / lenSq, 0.f, 1.f) : 0.f;
    const glm::vec3 q = a + ab * t;
    const float dSq = glm::dot(p - q, p - q);
    if (dSq < best.distanceSq) best = {i, t, dSq};
  }
  return best;
}

// A road out along x, back 2 m beside it, then a widening spiral over its start: many chords
// pass close to one point, and points half way between the two legs are as near to both.
std::vector<glm::vec3> Winding(int perLeg) {
  std::vector<glm::vec3> out;
  for (int i = 0; i <= perLeg; ++i) out.push_back({0.25f * static_cast<float>(i), 0.f, 0.f});
  const float end = 0.25f * static_cast<float>(perLeg);
  for (int i = 0; i <= perLeg; ++i) out.push_back({end - 0.25f * static_cast<float>(i), 0.f, 2.f});
  for (int i = 1; i <= perLeg; ++i) {
    const float a = 0.05f * static_cast<float>(i), r = 1.f + 0.01f * static_cast<float>(i);
    out.push_back({-r * std::sin(a), 0.3f * std::sin(a * 0.5f), 1.f + r * std::cos(a)});
  }
  return out;
}

}  // namespace

TEST(ChordTreeTest, NearestChordIsTheBruteForceOneOnEveryLevelCount) {
  // 60, 600 and 2,400 chords: one, two and three levels of boxes.
  for (int perLeg : {20, 200, 800}) {
    const std::vector<glm::vec3> points = Winding(perLeg);
    ChordTree tree;
    tree.Build(points);
    const float end = 0.25f * static_cast<float>(perLeg);
    for (float x = -3.f; x <= end + 3.f; x += end / 37.f) {
      for (float z : {-1.5f, 0.f, 0.7f, 1.f, 1.3f, 2.f, 4.f}) {
        for (float y : {0.f, 2.5f}) {
          const glm::vec3 p(x, y, z);
          const ChordTree::Nearest want = BruteForce(points, p), got = tree.FindNearest(p);
          const std::string where = "perLeg " + std::to_string(perLeg) + " at " + std::to_string(x) + ", " +
                                    std::to_string(y) + ", " + std::to_string(z);
          EXPECT_EQ(got.chord, want.chord) << where;
          EXPECT_EQ(got.t, want.t) << where;
          EXPECT_EQ(got.distanceSq, want.distanceSq) << where;
        }
      }
    }
  }
}

TEST(ChordTreeTest, EquallyNearLegsGiveTheEarlierChord) {
  // Half way between the legs the later leg's chords are exactly as near: the first pass wins,
  // even where the boxes of the later leg come first in the search.
  const std::vector<glm::vec3> points = Winding(400);
  ChordTree tree;
  tree.Build(points);
  for (float x : {12.f, 37.f, 63.5f, 99.f}) {
    const ChordTree::Nearest got = tree.FindNearest({x, 0.f, 1.f});
    EXPECT_LE(got.chord, 400u) << x;  // the outbound leg
    EXPECT_NEAR(got.distanceSq, 1.f, 1e-5f) << x;
  }
}

TEST(ChordTreeTest, RebuiltAndClearedTrees) {
  ChordTree tree;
  EXPECT_TRUE(tree.empty());
  tree.Build({{0, 0, 0}});
  EXPECT_TRUE(tree.empty());  // one point has no chord
  tree.Build({{0, 0, 0}, {10, 0, 0}});
  const ChordTree::Nearest first = tree.FindNearest({4, 0, 3});
  EXPECT_EQ(first.chord, 1u);
  EXPECT_FLOAT_EQ(first.t, 0.4f);
  EXPECT_FLOAT_EQ(first.distanceSq, 9.f);
  // A rebuild forgets the old points entirely.
  tree.Build({{0, 0, 5}, {0, 0, 6}, {0, 0, 9}});
  const ChordTree::Nearest second = tree.FindNearest({0, 1, 8});
  EXPECT_EQ(second.chord, 2u);
  EXPECT_NEAR(second.t, 2.f / 3.f, 1e-6f);
  tree.Clear();
  EXPECT_TRUE(tree.empty());
}
