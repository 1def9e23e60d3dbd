/*
 * Runs a review prompt as two separate calls: a request is counted and answered at once, while a
 * launch keeps its answer callback until the card is rated or closed. Both buttons end in Finish,
 * which hides the card, records the outcome and then calls the kept answer. The card is built at
 * the first launch in a world and only hidden afterwards, so later launches reuse it.
 */
#include "platform/sdk/LocalReview.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/CardWidgets.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/ui/Button.h"

namespace platform::sdk {

namespace {
constexpr glm::vec4 Backdrop{0.f, 0.f, 0.f, 0.5f};
constexpr glm::vec4 CardColour{0.96f, 0.96f, 0.95f, 1.f};
using cards::Ink;
using cards::White;
constexpr glm::vec4 Star{0.98f, 0.75f, 0.15f, 1.f};
constexpr glm::vec4 RateColour{0.16f, 0.45f, 0.85f, 1.f};
constexpr glm::vec4 CloseColour = cards::DeclineGrey;
}  // namespace

LocalReview::~LocalReview() { Uninstall(); }

void LocalReview::Install(core::World& world) {
  Uninstall();
  world_ = &world;
}

void LocalReview::Uninstall() {
  if (!world_) return;
  // The buttons' listeners hold a pointer to this object, so the card must not outlive it.
  if (auto* o = card.Get()) world_->DestroyImmediate(*o);
  card.Reset();
  world_ = nullptr;
}

void LocalReview::RequestReviewFlow(Answer answer) {
  ++requests;
  core::Log::Info("LocalReview -> review flow requested");
  if (analytics_) analytics_->Record("review_requested", {{"count", requests}});
  if (answer) answer("");
}

void LocalReview::LaunchReviewFlow(Answer answer) {
  if (pendingAnswer) {
    if (answer) answer("a review card is already shown");
    return;
  }
  pendingAnswer = std::move(answer);
  // This is the number of requests so far, not of cards: two launches after one request record the
  // same count.
  if (analytics_) analytics_->Record("review_shown", {{"count", requests}});
  // Without a world no card can be drawn, so the flow ends at once and the caller still gets its
  // answer.
  if (!world_) {
    Finish("shown");
    return;
  }
  if (!card) BuildCard();
  card->SetActive(true);
}

void LocalReview::Rate() { Finish("rated"); }
void LocalReview::Close() { Finish("closed"); }

bool LocalReview::IsCardShown() const {
  const core::GameObject* o = card.Get();
  return o && o->activeSelf();
}

void LocalReview::Finish(const char* outcome) {
  if (auto* o = card.Get()) o->SetActive(false);
  core::Log::Info(std::string("LocalReview -> review card ") + outcome);
  if (analytics_) analytics_->Record("review_finished", {{"outcome", outcome}});
  // The answer is taken out and the member cleared before the call, because LaunchReviewFlow
  // treats a kept answer as a card in progress; the callback may therefore launch again.
  Answer answer = std::move(pendingAnswer);
  pendingAnswer = nullptr;
  if (answer) answer("");
}

void LocalReview::BuildCard() {
  using namespace cards;
  core::World& w = *world_;
  core::GameObject* back = nullptr;
  // Its sorting order of 31400 puts it above the advertisement banner (31000) and below a
  // full-screen advertisement (32000).
  core::GameObject& root = MakeCardRoot(w, "ReviewCanvas", CardSortingOrder, Backdrop, back);
  core::GameObject& panel = MakeBox(w, "ReviewCard", *back, {0, 0}, {600, 460});
  Fill(panel, CardColour);
  Label(w, MakeBox(w, "ReviewTitle", panel, {0, 160}, {580, 70}), "Text", "Enjoying the game?", 44, Ink, true);
  Label(w, MakeBox(w, "ReviewNote", panel, {0, 100}, {580, 50}), "Text", "Tap to rate it on the store", 28, Ink);
  // The star centres run from -160 to 160 in steps of 80, which leaves gaps of 24 between boxes 56
  // wide.
  for (int i = 0; i < 5; ++i)
    Fill(MakeBox(w, "ReviewStar", panel, {-160.f + 80.f * static_cast<float>(i), 20}, {56, 56}), Star);
  core::GameObject& rate = MakeBox(w, "ReviewRateButton", panel, {0, -80}, {380, 90});
  Fill(rate, RateColour);
  rate.AddComponent<ui::Button>()->onClick.AddListener([this] { Rate(); });
  Label(w, rate, "Text", "Rate", 40, White, true);
  core::GameObject& close = MakeBox(w, "ReviewCloseButton", panel, {0, -180}, {380, 70});
  Fill(close, CloseColour);
  close.AddComponent<ui::Button>()->onClick.AddListener([this] { Close(); });
  Label(w, close, "Text", "Not now", 32, White);
  root.SetActive(false);
  card = &root;
}

}  // namespace platform::sdk
