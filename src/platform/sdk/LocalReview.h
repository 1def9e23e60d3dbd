// The in-app review of the store platform, offline: asking for a review flow always succeeds
// and launching it shows a small card ("Enjoying the game?") over the game until the player
// rates or closes it. Each request and each card is logged and recorded in analytics.
#pragma once

#include <string_view>

#include "platform/core/Object.h"
#include "platform/sdk/IReview.h"

namespace platform::core {
class GameObject;
class World;
}  // namespace platform::core

namespace platform::sdk {

class LocalAnalytics;

class LocalReview : public IReview {
 public:
  static constexpr std::string_view RateButtonName = "ReviewRateButton";
  static constexpr std::string_view CloseButtonName = "ReviewCloseButton";
  static constexpr int CardSortingOrder = 31400;

  explicit LocalReview(LocalAnalytics* analytics) : analytics_(analytics) {}
  ~LocalReview() override;
  LocalReview(const LocalReview&) = delete;
  LocalReview& operator=(const LocalReview&) = delete;

  void Install(core::World& world);
  void Uninstall();

  void RequestReviewFlow(Answer answer) override;
  void LaunchReviewFlow(Answer answer) override;

  // What the card's buttons do.
  void Rate();
  void Close();
  bool IsCardShown() const;
  int RequestCount() const { return requests; }

 private:
  void Finish(const char* outcome);
  void BuildCard();

  LocalAnalytics* analytics_;
  core::World* world_ = nullptr;
  Answer pendingAnswer;
  int requests = 0;
  core::WeakRef<core::GameObject> card;
};

}  // namespace platform::sdk
