// What test scenes bind for the analytics and advertisement calls of the game's classes: a
// recording analytics SDK (every call one line, "design level_start:0:1:0"), a recording
// advertisement policy (every request one line, "inter attack_start now"), a fixed XP level,
// and the real events service over them. BindAnalytics leaves alone what a scene bound itself.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/EventsManager.h"
#include "data/DateManager.h"
#include "data/IPlayerXpLevel.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IAnalytics.h"
#include "shared/IAdsManager.h"

namespace test_support {

class RecordingAnalytics : public platform::sdk::IAnalytics {
 public:
  std::vector<std::string> calls;

  void DesignEvent(const std::string& text, float value) override {
    calls.push_back("design " + text + (value == 0.f ? "" : " value " + std::to_string(value)));
  }
  void ProgressionEvent(platform::sdk::ProgressionStatus status, const std::string& name, int value) override {
    calls.push_back(std::string("progression ") + platform::sdk::ProgressionStatusName(status) + " " + name + " " +
                    std::to_string(value));
  }
  void LevelStarted(int level) override { calls.push_back("level started " + std::to_string(level)); }
  void LevelCompleted(int level) override { calls.push_back("level completed " + std::to_string(level)); }
  void LevelFailed(int level) override { calls.push_back("level failed " + std::to_string(level)); }
  void TutorialStepStarted(int step) override { calls.push_back("tutorial started " + std::to_string(step)); }
  void TutorialStepCompleted(int step) override { calls.push_back("tutorial completed " + std::to_string(step)); }
  void TutorialStepFailed(int step) override { calls.push_back("tutorial failed " + std::to_string(step)); }
  void SuggestedRewarded(const std::string& placement) override { calls.push_back("suggested " + placement); }

  // The texts of the design events, in order.
  std::vector<std::string> DesignTexts() const {
    std::vector<std::string> texts;
    for (const std::string& call : calls)
      if (call.rfind("design ", 0) == 0) texts.push_back(call.substr(7));
    return texts;
  }
  // Design events whose text starts with `prefix` ("wave:").
  int CountDesign(const std::string& prefix) const {
    const std::vector<std::string> texts = DesignTexts();
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
  }
};

class RecordingAdsManager : public shared::IAdsManager {
 public:
  std::vector<std::string> requests;
  bool intersEnabled = true;
  bool rewardedReady = false;

  bool IsIntersEnabled() const override { return intersEnabled; }
  bool IsRewaredeAvailalble() const override { return rewardedReady; }
  void ShowInter(const std::string& name, bool withDelay) override {
    requests.push_back("inter " + name + (withDelay ? " delayed" : " now"));
  }
  void ShowStateCompleteInter(const std::string& name) override { requests.push_back("complete inter " + name); }
  void ShowRewarded(const std::string& name) override { requests.push_back("rewarded " + name); }
  void ShowBanner() override { requests.push_back("show banner"); }
  void HideBanner() override { requests.push_back("hide banner"); }
};

struct FixedXpLevel : data::IPlayerXpLevel {
  int level = 1;
  int GetCurrentPlayerXpLevel() const override { return level; }
};

// The events service over a recording SDK. The scene binds the save facade and the campaign
// progress the service reads; the SDK, the clock and the XP level are bound here unless the
// scene has its own.
inline void BindAnalytics(platform::ioc::Injector& in) {
  if (!in.Has<platform::sdk::IAnalytics>()) in.Bind<platform::sdk::IAnalytics, RecordingAnalytics>();
  if (!in.Has<data::DateManager>()) in.Bind<data::DateManager>();
  if (!in.Has<data::IPlayerXpLevel>()) in.Bind<data::IPlayerXpLevel, FixedXpLevel>();
  in.Bind<analytics::EventsManager>();
}

// BindAnalytics, and the recording policy as the game's advertisement gate.
inline void BindAnalyticsAndAds(platform::ioc::Injector& in) {
  BindAnalytics(in);
  if (!in.Has<shared::IAdsManager>()) in.Bind<shared::IAdsManager, RecordingAdsManager>();
}

// The recorders bound above (null when the scene bound its own).
inline RecordingAnalytics* RecordedAnalytics(platform::ioc::Injector& in) {
  return dynamic_cast<RecordingAnalytics*>(in.Get<platform::sdk::IAnalytics>());
}
inline RecordingAdsManager* RecordedAds(platform::ioc::Injector& in) {
  return dynamic_cast<RecordingAdsManager*>(in.Get<shared::IAdsManager>());
}

}  // namespace test_support
