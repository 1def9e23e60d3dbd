/*
 * Steps small animator state machines frame by frame and checks which state is current, how far
 * its clip has run and where the animated transforms end up. The fixture tests share a soldier
 * with a body and two legs and a controller made in code; the others build their own object, one
 * of them with a controller read from JSON. Parameters are set between frames, and the next frame
 * acts on them. A frame that takes a transition enters the new state at time 0, so the expected
 * values count only the frames after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/RegisterAnimComponents.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/JsonFieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace platform;
using anim::Animator;
using anim::AnimatorController;
using anim::MotionClip;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

namespace {

// The frame counts in the tests assume this step (two frames are 0.1 s), so changing it means
// recounting them.
constexpr float kDt = 0.05f;
constexpr float kTwoPi = 6.28318530718f;

// The pitch of a transform in degrees, in [-180, 180).
float Pitch(const core::Transform& t) {
  // Euler angles may come back as 0 to 360, so a swing of -14 degrees can read as 346. 346 + 180 =
  // 526 holds one full turn, which is taken off to give -14.
  const float x = t.localEulerAngles().x;
  return x - 360.f * std::floor((x + 180.f) / 360.f);
}

// Fills in only the ends and the conditions. Blend duration, exit time and self-transition keep
// their defaults, and a test that needs them sets them on the finished list.
AnimatorController::Transition Link(std::string from, std::string to,
                                    std::vector<AnimatorController::Condition> conditions) {
  AnimatorController::Transition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  return t;
}

MotionClip::Track Swing(std::string target, float degrees, float phase) {
  MotionClip::Track t;
  t.target = std::move(target);
  t.property = MotionClip::Property::Rotation;
  t.wave = MotionClip::Wave::Sine;
  t.value = {degrees, 0.f, 0.f};
  t.frequency = 2.f;
  // Phase counts in cycles, not radians: 0.5 puts one leg half a swing behind the other, so their
  // angles have opposite signs.
  t.phase = phase;
  return t;
}

// A soldier-like machine: idle, walking (legs swing, scaled by Speed), a one-shot hit
// reaction on a trigger from any state, and death from any state.
AnimatorController SoldierController() {
  AnimatorController c;
  c.parameters = {{"IsMoving", Type::Bool, 0},
                  {"Speed", Type::Float, 1},
                  {"Hit", Type::Trigger, 0},
                  {"IsDead", Type::Bool, 0},
                  {"Level", Type::Int, 0}};
  AnimatorController::State idle{"Idle", {}, 1.f, "", ""};
  MotionClip::Track bob;
  bob.target = "Body";
  bob.value = {0.f, 0.1f, 0.f};
  bob.frequency = 1.f;
  idle.motion.tracks = {bob};
  // The last field names the parameter that weights the clip: with Speed at 0.5 the 30 degree
  // swing reaches only 15.
  AnimatorController::State walk{"Walk", {}, 1.f, "", "Speed"};
  walk.motion.tracks = {Swing("Legs/LegL", 30.f, 0.f), Swing("Legs/LegR", 30.f, 0.5f)};
  AnimatorController::State hit{"Hit", {}, 1.f, "", ""};
  hit.motion.length = 0.3f;
  hit.motion.loop = false;
  AnimatorController::State dead{"Dead", {}, 1.f, "", ""};
  dead.motion.loop = false;
  // No default state is named, so the machine starts in the first of the list.
  c.states = {idle, walk, hit, dead};
  c.transitions = {
      Link("Idle", "Walk", {{"IsMoving", Mode::If, 0}}),
      Link("Walk", "Idle", {{"IsMoving", Mode::IfNot, 0}}),
      Link("Hit", "Idle", {}),
      Link(AnimatorController::kAnyState, "Hit", {{"Hit", Mode::If, 0}}),
      Link(AnimatorController::kAnyState, "Dead", {{"IsDead", Mode::If, 0}}),
  };
  // This flag and the next are set by position, so a transition inserted further up would move
  // them to the wrong links. Hit to Idle has no condition; the exit time is what holds Hit until
  // its clip ends.
  c.transitions[2].hasExitTime = true;
  // Lets a new trigger restart Hit from within Hit. The link to Dead keeps the default, because
  // IsDead stays true and would otherwise restart Dead in every frame.
  c.transitions[3].canTransitionToSelf = true;
  return c;
}

struct AnimatorFixture : ::testing::Test {
  core::World world;
  core::GameObject* soldier = nullptr;
  core::Transform* body = nullptr;
  core::Transform* legL = nullptr;
  Animator* animator = nullptr;

  void SetUp() override {
    soldier = &world.CreateGameObject("Soldier");
    body = &world.CreateGameObject("Body", &soldier->transform()).transform();
    // The rest position is not the origin, so a clip that overwrote it instead of adding to it
    // would be noticed. Names and nesting have to match the track targets, such as Legs/LegL.
    body->SetLocalPosition({0, 1, 0});
    auto& legs = world.CreateGameObject("Legs", &soldier->transform());
    legL = &world.CreateGameObject("LegL", &legs.transform()).transform();
    legL->SetLocalPosition({-0.2f, 0.5f, 0});
    world.CreateGameObject("LegR", &legs.transform());
    animator = soldier->AddComponent<Animator>();
    animator->SetController(SoldierController());
  }
  void Run(int frames, float dt = kDt) {
    for (int i = 0; i < frames; ++i) world.Frame(dt);
  }
  std::string State() const { return std::string(animator->GetCurrentStateInfo().name); }
};

}  // namespace

TEST_F(AnimatorFixture, BoolParameterSwitchesStates) {
  Run(1);
  EXPECT_EQ(State(), "Idle");
  animator->SetBool("IsMoving", true);
  EXPECT_TRUE(animator->GetBool("IsMoving"));
  Run(1);
  EXPECT_EQ(State(), "Walk");
  Run(3);
  EXPECT_EQ(State(), "Walk");
  animator->SetBool(Animator::StringToHash("IsMoving"), false);
  Run(1);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, TriggerIsConsumedOnceAndExitTimeReturns) {
  Run(1);
  animator->SetTrigger("Hit");
  Run(1);
  EXPECT_EQ(State(), "Hit");
  // GetBool reads triggers too; false means that the transition has used this one up.
  EXPECT_FALSE(animator->GetBool("Hit"));
  // The any-state transition may re-enter Hit, but only for a new trigger: time keeps running.
  Run(2);
  EXPECT_EQ(State(), "Hit");
  // Two frames after entry: 0.1 / 0.3 = 0.33. Entering Hit again would have put the time back to
  // 0.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 2 * kDt / 0.3f, 1e-4f);
  Run(5);  // 0.3 s of Hit have passed: the exit-time transition goes back
  EXPECT_EQ(State(), "Idle");
  Run(5);
  EXPECT_EQ(State(), "Idle");

  // Set and reset with no frame in between, so no transition gets to see the trigger.
  animator->SetTrigger("Hit");
  animator->ResetTrigger("Hit");
  Run(1);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, AnyStateTransitionFromEveryStateButNotIntoItself) {
  for (const char* from : {"Idle", "Walk", "Hit"}) {
    animator->SetBool("IsDead", false);
    // Dead has no transition out, so from the second round on only Play can leave it.
    animator->Play(from);
    // IsMoving agrees with the start state, which keeps the links between Idle and Walk quiet and
    // leaves the one to Dead as the only candidate.
    animator->SetBool("IsMoving", std::string(from) == "Walk");
    animator->SetBool("IsDead", true);
    Run(1);
    EXPECT_EQ(State(), "Dead") << "from " << from;
    Run(3);
    // IsDead is still true here. Had Dead entered itself again, the time would be back at 0
    // instead of 0.15.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 3 * kDt, 1e-4f) << "restarted from " << from;
  }
}

TEST(AnimatorConditions, FloatAndIntThresholds) {
  core::World world;
  auto& o = world.CreateGameObject("o");
  auto* a = o.AddComponent<Animator>();
  AnimatorController c;
  c.parameters = {{"Speed", Type::Float, 0}, {"Level", Type::Int, 0}};
  c.states = {{"Slow", {}, 1, "", ""}, {"Fast", {}, 1, "", ""}, {"Boss", {}, 1, "", ""}};
  c.transitions = {Link("Slow", "Fast", {{"Speed", Mode::Greater, 0.5f}}),
                   Link("Fast", "Slow", {{"Speed", Mode::Less, 0.1f}}),
                   Link(AnimatorController::kAnyState, "Boss", {{"Level", Mode::Equals, 3}})};
  a->SetController(c);
  struct Step {
    float speed;
    int level;
    const char* state;
  };
  // Between the two thresholds the state stays where it was.
  const Step steps[] = {{0.3f, 0, "Slow"}, {0.6f, 0, "Fast"}, {0.3f, 0, "Fast"}, {0.05f, 0, "Slow"},
                        {0.5f, 0, "Slow"}, {0.f, 2, "Slow"},  {0.f, 3, "Boss"}};
  // One animator goes through all the steps, so each begins in the state the last one left and
  // their order matters. The comparisons are strict: a speed of exactly 0.5 does not leave Slow.
  for (const Step& s : steps) {
    a->SetFloat("Speed", s.speed);
    a->SetInteger("Level", s.level);
    world.Frame(kDt);
    EXPECT_EQ(a->GetCurrentStateInfo().name, s.state) << "speed " << s.speed << " level " << s.level;
  }
  EXPECT_EQ(a->GetInteger("Level"), 3);
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.f);
}

TEST_F(AnimatorFixture, CurrentStateQueryAndPlay) {
  Run(4);
  auto info = animator->GetCurrentStateInfo();
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
  // The default state is entered before the first frame, so all four frames count, 0.2 s of a clip
  // one second long. A state entered by a transition would stand at 3 * kDt.
  EXPECT_NEAR(info.normalizedTime, 4 * kDt, 1e-4f);

  // The second argument is normalized time: 0.5 is 0.15 s into the 0.3 s clip.
  animator->Play("Hit", 0.5f);  // takes effect at once
  EXPECT_EQ(State(), "Hit");
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
  animator->Play(Animator::StringToHash("Walk"));
  EXPECT_EQ(State(), "Walk");

  core::LogCapture log;
  animator->Play("Salute");
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("Salute"));
  EXPECT_EQ(State(), "Walk");
  // Unknown parameters warn once and change nothing.
  animator->SetBool("NoSuchThing", true);
  animator->SetBool("NoSuchThing", true);
  EXPECT_FALSE(animator->GetBool("NoSuchThing"));
  // Still the single error from Salute: an unknown parameter does not add to the error count.
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(AnimatorFixture, ClipMovesNamedChildrenAndReturnsThemToRest) {
  animator->SetFloat("Speed", 0.5f);
  animator->SetBool("IsMoving", true);
  Run(1);  // enters Walk at time 0
  Run(2);  // 0.1 s into Walk
  const float t = 2 * kDt;
  // At two cycles per second, 0.1 s is a fifth of a cycle: 0.5 * 30 * sin(72 degrees) = 14.27. The
  // 0.5 is Speed acting as the weight.
  const float expected = 0.5f * 30.f * std::sin(kTwoPi * 2.f * t);
  EXPECT_NEAR(Pitch(*legL), expected, 0.05f);
  EXPECT_NEAR(legL->localPosition().x, -0.2f, 1e-6f);  // rotation only
  auto* legR = soldier->transform().Find("Legs/LegR");
  // Half a cycle further on, the same swing gives -14.27.
  EXPECT_NEAR(Pitch(*legR), 0.5f * 30.f * std::sin(kTwoPi * (2.f * t + 0.5f)), 0.05f);
  EXPECT_NEAR(body->localPosition().y, 1.f, 1e-6f);  // Walk does not bob the body

  animator->SetBool("IsMoving", false);
  Run(3);  // Idle: legs back at rest, body bobbing on its rest height
  EXPECT_NEAR(Pitch(*legL), 0.f, 1e-4f);
  // The first of the three frames only enters Idle, which leaves 0.1 s of bobbing: 1 + 0.1 *
  // sin(36 degrees) = 1.059.
  EXPECT_NEAR(body->localPosition().y, 1.f + 0.1f * std::sin(kTwoPi * 2 * kDt), 1e-4f);
}

TEST_F(AnimatorFixture, CrossFadeBlendsOutOfThePreviousState) {
  AnimatorController c = SoldierController();
  c.transitions[0].duration = 0.2f;  // Idle -> Walk over 0.2 s
  // Without a weight parameter, the factor of one half expected below can come only from the
  // blend.
  c.states[1].weightParameter.clear();
  animator->SetController(c);
  Run(1);
  animator->SetBool("IsMoving", true);
  Run(1);
  EXPECT_TRUE(animator->IsInTransition());
  Run(2);  // half way: Walk counts half
  // Walk's clip runs from the start of the blend, so after 0.1 s both the weight (0.1 / 0.2) and
  // the swing have advanced. Idle has no leg track and contributes the rest angle of 0.
  const float expected = 0.5f * 30.f * std::sin(kTwoPi * 2.f * 2 * kDt);
  EXPECT_NEAR(Pitch(*legL), expected, 0.05f);
  // 0.25 s since the blend began, past its 0.2 s.
  Run(3);
  EXPECT_FALSE(animator->IsInTransition());
}

TEST(AnimatorRoot, ClipRidesOnTopOfOtherMotionOfTheObject) {
  core::World world;
  auto& o = world.CreateGameObject("Coin");
  auto* a = o.AddComponent<Animator>();
  AnimatorController c;
  AnimatorController::State spin{"Spin", {}, 1, "", ""};
  // A track without a target moves the animator's own object.
  MotionClip::Track bob;
  bob.value = {0, 1, 0};
  bob.wave = MotionClip::Wave::Constant;
  spin.motion.tracks = {bob};
  c.states = {spin};
  a->SetController(c);
  world.Frame(kDt);
  EXPECT_NEAR(o.transform().localPosition().y, 1.f, 1e-6f);
  o.transform().Translate({5, 0, 0});  // game code moves the coin on from where it stands
  // The coin now stands at (5, 1, 0) with the clip's offset included. Adding the offset to that
  // again would give y = 2, and going back to a stored rest position would lose the 5 in x.
  world.Frame(kDt);
  EXPECT_NEAR(o.transform().localPosition().x, 5.f, 1e-6f);
  EXPECT_NEAR(o.transform().localPosition().y, 1.f, 1e-6f);
  world.Frame(kDt);
  EXPECT_NEAR(o.transform().localPosition().y, 1.f, 1e-6f);  // not added twice
}

TEST(AnimatorRoot, AppearScalesInEvenWhilePausedWithUnscaledTime) {
  core::World world;
  auto& popup = world.CreateGameObject("Popup");
  auto* a = popup.AddComponent<Animator>();
  // The time scale is set to 0 below, so on game time the clip would never advance.
  a->unscaledTime = true;
  AnimatorController c;
  c.parameters = {{"Appear", Type::Trigger, 0}};
  AnimatorController::State hidden{"Hidden", {}, 1, "", ""};
  AnimatorController::State appear{"Appear", {}, 1, "", ""};
  MotionClip::Track grow;
  grow.property = MotionClip::Property::Scale;
  grow.wave = MotionClip::Wave::RampOut;
  // RampOut begins at the full value and fades to nothing: -1 takes the whole scale away at first,
  // and the popup grows back to its own size over 0.2 s.
  grow.value = {-1, -1, -1};
  grow.duration = 0.2f;
  appear.motion.tracks = {grow};
  appear.motion.loop = false;
  c.states = {hidden, appear};
  c.transitions = {Link("Hidden", "Appear", {{"Appear", Mode::If, 0}})};
  a->SetController(c);
  world.time().timeScale = 0.f;
  world.Frame(kDt);
  a->SetTrigger(Animator::StringToHash("Appear"));
  world.Frame(kDt);
  EXPECT_NEAR(popup.transform().localScale().x, 0.f, 1e-6f);
  for (int i = 0; i < 5; ++i) world.Frame(kDt);
  EXPECT_NEAR(popup.transform().localScale().x, 1.f, 1e-5f);
}

TEST_F(AnimatorFixture, ReenabledAnimatorStartsInItsDefaultState) {
  animator->SetBool("IsDead", true);
  Run(1);
  EXPECT_EQ(State(), "Dead");
  animator->SetBool("IsDead", false);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  // Dead has no way out, so only the re-enabling can have led here. No frame has run since, so the
  // state is reset by the time SetEnabled returns.
  EXPECT_EQ(State(), "Idle");
}

TEST(AnimatorContent, ControllerIsAuthoredInJsonAndBadNamesAreReported) {
  // At speed 2 the 0.2 s clip takes two frames. The link to Nowhere must be reported without
  // stopping the rest of the controller from working.
  const auto json = nlohmann::json::parse(R"({
    "speed": 2,
    "controller": {
      "parameters": [ { "name": "OnFire", "type": 3 } ],
      "defaultState": "Idle",
      "states": [
        { "name": "Idle" },
        { "name": "Fire", "motion": { "length": 0.2, "loop": false, "tracks": [
            { "target": "Gun", "property": 0, "wave": 3, "value": [0, 0, -0.3], "duration": 0.2, "frequency": 0 } ] } }
      ],
      "transitions": [
        { "from": "AnyState", "to": "Fire", "canTransitionToSelf": true,
          "conditions": [ { "parameter": "OnFire", "mode": 0 } ] },
        { "from": "Fire", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
        { "from": "Fire", "to": "Nowhere" }
      ]
    }
  })");
  core::World world;
  content::ComponentRegistry registry;
  // Has to come before the lookup below, whose result is dereferenced.
  anim::RegisterAnimComponents(registry);
  // The last argument keeps the object under construction, so the controller can be read into the
  // component before FinishConstruction puts it to use.
  auto& tower = world.CreateGameObject("Tower", nullptr, nullptr, true);
  world.CreateGameObject("Gun", &tower.transform());
  auto* a = static_cast<Animator*>(registry.Add(tower, *registry.Find("Animator"), false));
  ASSERT_NE(a, nullptr);
  std::vector<content::PendingReference> refs;
  content::JsonFieldReader reader("Tower.json", "", json, nullptr, &refs);
  a->Visit(reader);
  // Capturing starts after Visit, so the report has to come from FinishConstruction and not from
  // reading the fields.
  core::LogCapture log;
  world.FinishConstruction(tower);
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_EQ(a->speed, 2.f);

  auto* gun = tower.transform().Find("Gun");
  world.Frame(kDt);
  EXPECT_EQ(a->GetCurrentStateInfo().name, "Idle");
  a->SetTrigger("OnFire");
  world.Frame(kDt);  // enters Fire
  world.Frame(kDt);  // 0.1 s of the clip at speed 2: the recoil peak
  EXPECT_EQ(a->GetCurrentStateInfo().name, "Fire");
  EXPECT_NEAR(gun->localPosition().z, -0.3f, 1e-4f);
  // This frame brings the clip to its full 0.2 s, where exit time 1 is met; the next one gives the
  // gun time to be back at rest.
  world.Frame(kDt);
  world.Frame(kDt);
  EXPECT_EQ(a->GetCurrentStateInfo().name, "Idle");
  EXPECT_NEAR(gun->localPosition().z, 0.f, 1e-6f);
}
