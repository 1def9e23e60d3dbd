#include "PhysicsScene.h"

#include "platform/core/Log.h"

namespace physics_test {
namespace {

// A trigger zone (a pay spot, a coin pile) and a body walking through it.
class TriggerTest : public PhysicsScene {
 protected:
  TriggerTest() {
    zone = &SphereTrigger("Zone", {0, 0, 0}, 1.f);
    zone->gameObject().tag = "Zone";
    zoneLog = zone->gameObject().AddComponent<TriggerLog>();
    walker = &Ball({-5, 0, 0}, 0.5f, true);
    walker->gameObject().tag = "Player";
    walkerLog = walker->gameObject().AddComponent<TriggerLog>();
  }
  void WalkerAt(float x) { walker->transform().SetPosition({x, 0, 0}); }

  SphereCollider* zone = nullptr;
  TriggerLog* zoneLog = nullptr;
  Rigidbody* walker = nullptr;
  TriggerLog* walkerLog = nullptr;
};

TEST_F(TriggerTest, EnterStayEveryStepAndExitReachBothSidesWithTags) {
  Steps(3);
  EXPECT_EQ(zoneLog->enters, 0);
  WalkerAt(0.5f);
  Steps(1);
  EXPECT_EQ(zoneLog->enters, 1);
  EXPECT_EQ(zoneLog->stays, 1);  // stay comes with the enter step too
  Steps(9);
  EXPECT_EQ(zoneLog->enters, 1);
  EXPECT_EQ(zoneLog->stays, 10);
  WalkerAt(5);
  Steps(2);
  EXPECT_EQ(zoneLog->exits, 1);
  EXPECT_EQ(zoneLog->stays, 10);
  for (TriggerLog* log : {zoneLog, walkerLog}) {
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->stays, 10);
    EXPECT_EQ(log->exits, 1);
  }
  EXPECT_EQ(zoneLog->enterTags, std::vector<std::string>{"Player"});
  EXPECT_EQ(zoneLog->exitTags, std::vector<std::string>{"Player"});
  EXPECT_EQ(walkerLog->enterTags, std::vector<std::string>{"Zone"});
}

// Remembers which collider of the other side each call was about.
struct ColliderLog : platform::core::Component {
  std::vector<const Collider*> others;
  void OnTriggerEnter(GameObject&) override { others.push_back(world().Facility<PhysicsWorld>()->triggerCollider()); }
};

TEST_F(TriggerTest, TheOtherSidesColliderIsKnownDuringTheCall) {
  auto* zoneSide = zone->gameObject().AddComponent<ColliderLog>();
  auto* walkerSide = walker->gameObject().AddComponent<ColliderLog>();
  WalkerAt(0);
  Steps(1);
  EXPECT_EQ(zoneSide->others, std::vector<const Collider*>{walker->gameObject().GetComponent<Collider>()});
  EXPECT_EQ(walkerSide->others, std::vector<const Collider*>{zone});
  EXPECT_EQ(physics.triggerCollider(), nullptr);
}

TEST_F(TriggerTest, OverlapIsTheShapeNotItsBoundingBox) {
  // (0.95, 0.95, 0) is inside the zone's bounding box but 0.84 from the sphere surface.
  walker->transform().SetPosition({0.95f + 0.3f, 0.95f + 0.3f, 0});
  walker->gameObject().GetComponent<SphereCollider>()->SetRadius(0.1f);
  Steps(2);
  EXPECT_EQ(zoneLog->enters, 0);
  walker->transform().SetPosition({0.7f, 0.7f, 0});
  Steps(1);
  EXPECT_EQ(zoneLog->enters, 1);
}

// A round zone against each kind of piece, just inside and just clear of it, with the piece
// on a body (one of its parts) or standing alone and moved in.
TEST(SphereTriggerShapes, AZoneMeetsEachPieceByItsShapeNotItsBounds) {
  struct Case {
    const char* name;
    Piece piece;
    glm::vec3 at;
    bool meets;
  };
  // The zone: radius 1 at the origin.
  const Case cases[] = {
      {"ball overlapping by 1 cm", Piece::Ball, {1.49f, 0, 0}, true},
      {"ball 10 cm clear", Piece::Ball, {1.6f, 0, 0}, false},
      {"upright capsule's side overlapping", Piece::UprightCapsule, {1.29f, 0.5f, 0}, true},
      {"upright capsule's side 10 cm clear", Piece::UprightCapsule, {1.4f, 0.5f, 0}, false},
      {"upright capsule's lower cap over the zone", Piece::UprightCapsule, {0, 1.95f, 0}, true},
      {"lying capsule's cap overlapping", Piece::LyingCapsule, {1.99f, 0, 0}, true},
      {"lying capsule's cap 10 cm clear", Piece::LyingCapsule, {2.1f, 0, 0}, false},
      {"cube's face overlapping", Piece::Cube, {1.49f, 0, 0}, true},
      {"cube's face 10 cm clear", Piece::Cube, {1.6f, 0, 0}, false},
      // Within the zone's bounds, and clear of the zone by 13 cm.
      {"cube's corner beside the zone", Piece::Cube, {1.3f, 1.3f, 0}, false},
      {"cube's corner in the zone", Piece::Cube, {1.15f, 1.15f, 0}, true},
  };
  for (const Case& c : cases) {
    for (const bool onBody : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (onBody ? ", on a body" : ", alone"));
      Sandbox scene;
      auto& zone = scene.SphereTrigger("Zone", {0, 0, 0}, 1.f);
      auto* log = zone.gameObject().AddComponent<TriggerLog>();
      GameObject& piece = scene.Make("Piece", {20, 0, 0});
      AddPiece(piece, c.piece);
      if (onBody) piece.AddComponent<Rigidbody>()->SetKinematic(true);
      scene.Steps(1);
      piece.transform().SetPosition(c.at);
      scene.Steps(2);
      EXPECT_EQ(log->enters, c.meets ? 1 : 0);
    }
  }
}

TEST_F(TriggerTest, ExitIsSentWhenOneSideGoesAway) {
  enum class Way { DisableCollider, DeactivateObject, Destroy, DestroyImmediate };
  struct Case {
    const char* name;
    Way way;
    bool walkerSide;       // the walker goes away (else the zone does)
    bool goneSideHearsIt;  // the side that went away still gets the exit
  };
  const Case cases[] = {
      {"walker collider disabled", Way::DisableCollider, true, true},
      {"walker deactivated", Way::DeactivateObject, true, false},
      {"walker destroyed", Way::Destroy, true, false},
      {"walker destroyed at once", Way::DestroyImmediate, true, false},
      {"zone collider disabled", Way::DisableCollider, false, true},
      {"zone deactivated", Way::DeactivateObject, false, false},
      {"zone destroyed", Way::Destroy, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zone = &SphereTrigger("Zone", {20, 0, 0}, 1.f);
    zone->gameObject().tag = "Zone";
    zoneLog = zone->gameObject().AddComponent<TriggerLog>();
    walker = &Ball({20.5f, 0, 0}, 0.5f, true);
    walker->gameObject().tag = "Player";
    walkerLog = walker->gameObject().AddComponent<TriggerLog>();
    Steps(2);
    ASSERT_EQ(zoneLog->enters, 1);
    GameObject& gone = c.walkerSide ? walker->gameObject() : zone->gameObject();
    TriggerLog* stayingLog = c.walkerSide ? zoneLog : walkerLog;
    TriggerLog* goneLog = c.walkerSide ? walkerLog : zoneLog;
    const std::string goneTag = gone.tag;
    switch (c.way) {
      case Way::DisableCollider:
        gone.GetComponent<Collider>()->SetEnabled(false);
        break;
      case Way::DeactivateObject:
        gone.SetActive(false);
        break;
      case Way::Destroy:
        world.Destroy(gone);
        break;
      case Way::DestroyImmediate:
        world.DestroyImmediate(gone);
        break;
    }
    if (c.way == Way::Destroy) {
      EXPECT_EQ(stayingLog->exits, 0);  // the object goes at the end of the frame
    }
    Steps(1);
    EXPECT_EQ(stayingLog->exits, 1);
    EXPECT_EQ(stayingLog->exitTags, std::vector<std::string>{goneTag});
    const bool goneStillThere = c.way != Way::Destroy && c.way != Way::DestroyImmediate;
    if (goneStillThere) {
      EXPECT_EQ(goneLog->exits, c.goneSideHearsIt ? 1 : 0);
    }
    Steps(3);
    EXPECT_EQ(stayingLog->exits, 1);
    // Clean up whatever is left for the next case.
    if (goneStillThere) world.DestroyImmediate(gone);
    world.DestroyImmediate(c.walkerSide ? zone->gameObject() : walker->gameObject());
  }
}

// Picks up the other object on contact, as a coin pile handler might.
struct Remover : platform::core::Component {
  bool immediate = true;
  void OnTriggerEnter(GameObject& other) override {
    if (immediate)
      world().DestroyImmediate(other);
    else
      other.SetActive(false);
  }
};

TEST_F(TriggerTest, HandlersMayRemoveTheOtherSideWhileEventsAreDelivered) {
  for (bool immediate : {true, false}) {
    SCOPED_TRACE(immediate ? "destroyed" : "deactivated");
    const glm::vec3 at(immediate ? 50.f : 60.f, 0, 0);
    SphereCollider& pile = SphereTrigger("Pile", at, 1.f);
    auto* pileLog = pile.gameObject().AddComponent<TriggerLog>();
    pile.gameObject().AddComponent<Remover>()->immediate = immediate;
    // Two bodies enter in the same step; the second pair's events follow the first's removal.
    Rigidbody& first = Ball(at + glm::vec3(0.2f, 0, 0), 0.3f, true);
    Rigidbody& second = Ball(at + glm::vec3(0, 0.5f, 0), 0.3f, true);
    Steps(1);
    EXPECT_EQ(pileLog->enters, 2);
    EXPECT_EQ(pileLog->stays, 0);
    EXPECT_EQ(pileLog->exits, 2);  // sent while each one was being taken away
    Steps(2);
    EXPECT_EQ(pileLog->enters, 2);
    EXPECT_EQ(pileLog->exits, 2);
    if (!immediate) {
      world.DestroyImmediate(first.gameObject());
      world.DestroyImmediate(second.gameObject());
    }
  }
}

TEST_F(TriggerTest, TwoTriggersMeetOnceAndBothSidesHearIt) {
  // A moving trigger (a tower's range carried along) through the still zone: one pair, not one
  // per side, and its exit once they part.
  SphereCollider& range = SphereTrigger("Range", {-6, 0, 0}, 0.5f);
  range.gameObject().tag = "Range";
  auto* rangeLog = range.gameObject().AddComponent<TriggerLog>();
  WalkerAt(-20);
  Steps(2);
  for (float x : {-3.f, -1.f, 0.f, 1.f, 3.f, 6.f}) {
    range.transform().SetPosition({x, 0, 0});
    Steps(1);
  }
  for (TriggerLog* log : {zoneLog, rangeLog}) {
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->stays, 3);
    EXPECT_EQ(log->exits, 1);
  }
  EXPECT_EQ(zoneLog->enterTags, std::vector<std::string>{"Range"});
  EXPECT_EQ(rangeLog->exitTags, std::vector<std::string>{"Zone"});
}

TEST_F(TriggerTest, ABodyAsleepInTheZoneStaysUntilItIsTakenOut) {
  // A coin that fell onto a pay spot and went to sleep there is still on it.
  Ground();
  Rigidbody& coin = Ball({0, 0.6f, 0}, 0.25f);
  auto* coinLog = coin.gameObject().AddComponent<TriggerLog>();
  Steps(300);
  EXPECT_EQ(coinLog->enters, 1);
  EXPECT_EQ(coinLog->exits, 0);
  EXPECT_EQ(coinLog->stays, 300);
  coin.transform().SetPosition({10, 0.25f, 0});
  Steps(2);
  EXPECT_EQ(coinLog->exits, 1);
}

TEST_F(TriggerTest, LayerMatrixBlocksATriggerPair) {
  zone->gameObject().layer = 8;
  walker->gameObject().layer = 9;
  physics.SetLayerCollision(8, 9, false);
  WalkerAt(0);
  Steps(3);
  EXPECT_EQ(zoneLog->enters, 0);
  // Turning the pair back on lets the overlap through; turning it off again ends it.
  physics.SetLayerCollision(9, 8, true);
  Steps(1);
  EXPECT_EQ(zoneLog->enters, 1);
  walker->gameObject().layer = 10;
  physics.SetLayerCollision(8, 10, false);
  Steps(1);
  EXPECT_EQ(zoneLog->exits, 1);
}

TEST_F(TriggerTest, StaticTriggersMeetMovedGeometryButNotStillGeometry) {
  // A wall placed in the zone never triggers it; a crate moved into it (no body) does.
  GameObject& wall = Make("Wall", {0, 0.5f, 0});
  wall.AddComponent<BoxCollider>();
  GameObject& crate = Make("Crate", {0, 0, 6});
  crate.tag = "Truck";
  crate.AddComponent<BoxCollider>();
  Steps(3);
  EXPECT_EQ(zoneLog->enters, 0);
  for (int i = 0; i < 10; ++i) {
    crate.transform().Translate({0, 0, -0.5f});
    Steps(1);
  }
  EXPECT_EQ(zoneLog->enters, 1);
  EXPECT_EQ(zoneLog->enterTags, std::vector<std::string>{"Truck"});

  // Parked inside, it stays inside step after step; driven out, it leaves.
  const int stays = zoneLog->stays;
  Steps(5);
  EXPECT_EQ(zoneLog->exits, 0);
  EXPECT_GE(zoneLog->stays, stays + 5);
  crate.transform().SetPosition({0, 0, 30});
  Steps(1);
  EXPECT_EQ(zoneLog->exits, 1);
  Steps(3);
  EXPECT_EQ(zoneLog->enters, 1);
}

TEST_F(TriggerTest, TriggerOnAChildReportsToTheBodysObjectToo) {
  // The soldier: a dynamic body with a range sphere on a child; an enemy walks into range.
  GameObject& soldier = Make("Soldier", {10, 0, 0});
  soldier.AddComponent<CapsuleCollider>();
  auto* rb = soldier.AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  auto* soldierLog = soldier.AddComponent<TriggerLog>();
  GameObject& range = Make("Range", {10, 0, 0}, &soldier);
  auto* sphere = range.AddComponent<SphereCollider>();
  sphere->SetRadius(4.f);
  sphere->SetTrigger(true);
  auto* rangeLog = range.AddComponent<TriggerLog>();
  Rigidbody& enemy = Ball({20, 0, 0}, 0.5f, true);
  enemy.gameObject().tag = "Enemy";
  Steps(2);
  EXPECT_EQ(sphere->attachedRigidbody(), rb);
  EXPECT_EQ(rangeLog->enters, 0);             // its own capsule does not count
  enemy.transform().SetPosition({12, 0, 3});  // in range, beside the soldier's path
  Steps(1);
  EXPECT_EQ(rangeLog->enterTags, std::vector<std::string>{"Enemy"});
  EXPECT_EQ(soldierLog->enterTags, std::vector<std::string>{"Enemy"});
  // The body moves and the range goes with it.
  rb->SetVelocity({20, 0, 0});
  Steps(25);
  EXPECT_GT(soldier.transform().position().x, 19.f);
  EXPECT_EQ(rangeLog->exits, 1);
  EXPECT_EQ(soldierLog->exits, 1);
}

TEST_F(TriggerTest, TriggerMovedUnderAnotherParentKeepsWorking) {
  GameObject& holder = Make("Holder", {30, 0, 0});
  zone->transform().SetParent(&holder.transform());
  zone->transform().SetLocalPosition({0, 0, 0});
  walker->transform().SetPosition({30, 0, 0});
  Steps(1);
  EXPECT_EQ(zoneLog->enters, 1);
  holder.transform().SetPosition({40, 0, 0});
  Steps(1);
  EXPECT_EQ(zoneLog->exits, 1);
}

TEST_F(TriggerTest, NoErrorsAndNoCallsAfterUninstall) {
  platform::core::LogCapture log;
  WalkerAt(0);
  Steps(1);
  physics.Uninstall();
  EXPECT_EQ(physics.colliderCount(), 0u);
  Steps(3);
  EXPECT_EQ(zoneLog->stays, 1);
  EXPECT_EQ(zoneLog->exits, 0);
  physics.Install(world);  // takes the enabled colliders back
  EXPECT_EQ(physics.colliderCount(), 2u);
  Steps(1);
  EXPECT_EQ(zoneLog->enters, 2);
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace physics_test
