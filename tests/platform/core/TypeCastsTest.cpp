#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"

using namespace platform::core;

namespace {

// An interface that is not a component and sits after the component in the layout of its
// implementers, so that finding it moves the pointer.
struct Hittable {
  virtual ~Hittable() = default;
  virtual int Hit() = 0;
  int padding[3] = {};
};
struct Wall : Component {
  int bricks = 7;
};
struct Crate : Component, Hittable {
  int Hit() override { return 1; }
};
struct Barrel : Crate {
  int Hit() override { return 2; }
};
struct Ghost : Component {};

TEST(TypeCasts, LookupsByTypeMatchDynamicCastAndStaySoWhenRemembered) {
  World world;
  auto& o = world.CreateGameObject("o");
  auto* wall = o.AddComponent<Wall>();
  auto* crate = o.AddComponent<Crate>();
  auto& other = world.CreateGameObject("other");
  auto* barrel = other.AddComponent<Barrel>();

  // Twice over: the first answer is worked out, the second is the remembered one.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    EXPECT_EQ(o.GetComponent<Wall>(), wall);
    EXPECT_EQ(o.GetComponent<Crate>(), crate);
    EXPECT_EQ(o.GetComponent<Hittable>(), static_cast<Hittable*>(crate));
    EXPECT_EQ(o.GetComponent<Hittable>()->Hit(), 1);
    EXPECT_EQ(o.GetComponent<Ghost>(), nullptr);
    EXPECT_EQ(o.GetComponent<Barrel>(), nullptr);
    EXPECT_EQ(other.GetComponent<Crate>(), static_cast<Crate*>(barrel));
    EXPECT_EQ(other.GetComponent<Hittable>(), dynamic_cast<Hittable*>(static_cast<Component*>(barrel)));
    EXPECT_EQ(other.GetComponent<Hittable>()->Hit(), 2);
    EXPECT_EQ(other.GetComponent<const Barrel>(), barrel);
    EXPECT_EQ(o.GetComponents<Component>().size(), 2u);
    EXPECT_EQ(o.GetComponent<Wall>()->bricks, 7);
  }
}

template <int N>
struct Numbered : Component {};

template <int... N>
void AddNumbered(GameObject& o, std::integer_sequence<int, N...>) {
  (o.AddComponent<Numbered<N>>(), ...);
}

template <int... N>
bool FindsEachNumbered(const GameObject& o, std::integer_sequence<int, N...>) {
  return ((o.GetComponent<Numbered<N>>() == o.components()[N].get()) && ...);
}

TEST(TypeCasts, ManyClassesOutgrowTheTableWithoutLosingAnswers) {
  World world;
  auto& o = world.CreateGameObject("o");
  // 40 classes looked up as 40 types: 1,600 pairs, far beyond the table's first size.
  using Seq = std::make_integer_sequence<int, 40>;
  AddNumbered(o, Seq{});
  EXPECT_TRUE(FindsEachNumbered(o, Seq{}));
  EXPECT_GE(world.casts().size(), 40u * 40u / 2);
  EXPECT_TRUE(FindsEachNumbered(o, Seq{}));
  EXPECT_EQ(o.GetComponent<Ghost>(), nullptr);
}

}  // namespace
