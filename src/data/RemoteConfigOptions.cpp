/*
 * Answers each setting from the remote configuration once that is ready, and from the locally
 * loaded field until then. Simple values are read anew at every call, while the three lists arrive
 * as JSON text, are parsed on first use and kept. OnBinding must run before remote values can be
 * seen, since it obtains the service; Visit fills the local fields that serve as the fallback. A
 * getter's answer can therefore change during a session, at the moment the service becomes ready.
 */
#include "data/RemoteConfigOptions.h"

#include <nlohmann/json.hpp>

#include "data/ConstantsData.h"
#include "data/DVR.h"
#include "platform/content/JsonFieldReader.h"
#include "platform/ioc/Injector.h"
#include "platform/sdk/IRemoteConfig.h"
#include "platform/storage/JsonText.h"
#include "shared/Debugger.h"

namespace data {
namespace {

// The list held by a remote text key; empty (with the error logged, naming the key) when the
// text is not a JSON list. Entries with wrong fields are kept with those fields defaulted.
template <class T>
std::vector<T> ParseRemoteList(std::string_view key, const std::string& text) {
  // Both early returns hand back this list still empty, which RemoteList takes as the sign to use
  // the local one.
  std::vector<T> list;
  nlohmann::json root;
  std::string error;
  const std::string source = "RemoteConfigOptions -> remote " + std::string(key);
  if (!platform::storage::ParseJson(text, root, error)) {
    shared::Debugger::LogError(source + " can't be parsed (" + error + "); using the local list");
    return list;
  }
  // Valid JSON can still have the wrong shape: a lone {"Id": "a"} parses well but is an object, so
  // it is turned away here.
  if (!root.is_array()) {
    shared::Debugger::LogError(source + ": expected a JSON list; using the local list");
    return list;
  }
  platform::content::JsonFieldReader reader(source, "", root, nullptr, nullptr);
  // The list is the root itself and so has no field name to pass. Its entries are read through the
  // same Visit methods as the local lists, so both use the same field names.
  reader.Field({}, list);
  return list;
}

// Picks the remote or the local list and returns a reference, not a copy. The choice is for the
// whole list, with no merging: a remote list of 3 offers replaces a local list of 5. A reference
// obtained before the remote text came still points at the local list, so callers should ask again
// instead of keeping it.
template <class T>
const std::vector<T>& RemoteList(const platform::sdk::IRemoteConfig* remote, const RemoteKey<std::string_view>& key,
                                 std::optional<std::vector<T>>& cache, const std::vector<T>& local) {
  // Nothing is cached on this path, so an early call does not tie later ones to the local list.
  if (!remote || !remote->IsReady()) return local;
  // The optional tells "not parsed yet" from "parsed and empty". Once filled it is not read again
  // here, so a later change of the remote text has no effect on this object.
  if (!cache) {
    const std::string text = DVR::Read(remote, key);
    // No remote value yet: look again next time, the value may still come.
    if (text == ConstantsData::ZentivRemoteConfigEmptyString) return local;
    // An empty result is stored too, so unreadable text is parsed and logged once rather than at
    // every call.
    cache = ParseRemoteList<T>(key.Name, text);
  }
  // The text "[]" parses without error to an empty list and still gives the local list, so an
  // empty remote list cannot be used to remove all entries.
  return cache->empty() ? local : *cache;
}

}  // namespace

void RemoteConfigOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  // Without a remote configuration service every value stays local.
  injectionBinder.Optional(remoteConfig);
  // Binds this very object, so users share its fields and its parsed lists.
  injectionBinder.BindValue<RemoteConfigOptions>(this);
}

// The pointer is tested first because the service is optional. The getters below read through
// remoteConfig only after this has returned true, which also assures them that it is not null.
bool RemoteConfigOptions::IsRemoteReady() const { return remoteConfig && remoteConfig->IsReady(); }

// The pattern of all the simple getters: with a local true and a remote false, the answer is true
// before the service is ready and false after. From then on the local field is not consulted.
bool RemoteConfigOptions::EnableIntersOnWaveStart() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_INTERSTITIAL_BETWEEN_WAVES) : enableIntersOnWaveStart;
}
bool RemoteConfigOptions::EnableIntersOnStateWinNoThanks() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_INTERSTITIAL_COMPLETE) : enableIntersOnStateWinNoThanks;
}
bool RemoteConfigOptions::EnableIntersOnCampDestroyed() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_INTERSTITIAL_BASE_DEATH) : enableIntersOnCampDestroyed;
}
bool RemoteConfigOptions::EnableIntersOnPlayerDeath() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_INTERSTITIAL_HERO_DEATH) : enableIntersOnPlayerDeath;
}
int RemoteConfigOptions::InterTimerStartState() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::I_INTERSTITIAL_STATE_START) : interTimerStartState;
}
int RemoteConfigOptions::InterAfterRewardedDelayTime() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::I_INTERSTITIAL_AFTER_RV) : interAfterRewardedDelayTime;
}
int RemoteConfigOptions::InterGlobalDelayTime() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::I_INTERSTITIAL_TIMER) : interGlobalDelayTime;
}
int RemoteConfigOptions::StarterPackShowingStateNum() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::I_STARTERPACK_SHOWING_STATE) : starterPackShowingStateNum;
}
// The cast gives both branches the type float, which the getter returns.
float RemoteConfigOptions::CoinsButtonShowingDelay() const {
  return IsRemoteReady() ? static_cast<float>(DVR::Read(remoteConfig, DVR::Key::F_COINS_BUTTON_SHOWING_DELAY))
                         : coinsButtonShowingDelay;
}
float RemoteConfigOptions::CoinsButtonShowingTime() const {
  return IsRemoteReady() ? static_cast<float>(DVR::Read(remoteConfig, DVR::Key::F_COINS_BUTTON_SHOWING_TIME))
                         : coinsButtonShowingTime;
}
// Also read by ProcessRemoteConfigInitedCommand for its log line, after it has checked
// IsRemoteReady, so the logged state is the remote one.
bool RemoteConfigOptions::EnableBanner() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_ENABLE_BANNER) : enableBanner;
}
bool RemoteConfigOptions::CoinsRvInflation() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_COINS_RV_INFLATION) : coinsRvInflation;
}
int RemoteConfigOptions::CompleteInterTimerStartState() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::I_COMPLETE_INTERSTITIAL_STATE_START)
                         : completeInterTimerStartState;
}
bool RemoteConfigOptions::EnableIntersOnAttackStart() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_INTERSTITIAL_BATTLE_START) : enableIntersOnAttackStart;
}
bool RemoteConfigOptions::EnableShop() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_ENABLE_SHOP) : enableShop;
}
int RemoteConfigOptions::ShopShowingStateNum() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::I_SHOP_SHOWING_STATE) : shopShowingStateNum;
}
// The local field has another name, showOfferBeforeLastWave, and is loaded under that name; search
// for both when changing this setting.
bool RemoteConfigOptions::ShowOfferOnLastWave() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_SHOW_OFFER_ON_LAST_WAVE) : showOfferBeforeLastWave;
}
bool RemoteConfigOptions::ShowOfferOnStateWin() const {
  return IsRemoteReady() ? DVR::Read(remoteConfig, DVR::Key::B_SHOW_OFFER_ON_STATE_WIN) : showOfferOnStateWin;
}
// Whatever number type the key holds, the result becomes a float like the local multiplier.
float RemoteConfigOptions::PlayerSpeedMultiplier() const {
  return IsRemoteReady() ? static_cast<float>(DVR::Read(remoteConfig, DVR::Key::I_PLAYER_SPEED_MULTIPLIER))
                         : playerSpeedMultiplier;
}

// The list getters skip the IsRemoteReady test because RemoteList makes the same check, null
// service included. They are const yet may fill the parsed list on first use, so a first call does
// more work than later ones.
const std::vector<OfferData>& RemoteConfigOptions::StoreOffers() const {
  return RemoteList(remoteConfig, DVR::Key::S_STORE_OFFERS, parsedStoreOffers, offers);
}
const std::vector<InnerOfferData>& RemoteConfigOptions::InnerOffers() const {
  return RemoteList(remoteConfig, DVR::Key::S_INNER_OFFERS, parsedInnerOffers, innerOffers);
}
const std::vector<CoinsButtonStateInfo>& RemoteConfigOptions::CoinsButtonStateInfos() const {
  return RemoteList(remoteConfig, DVR::Key::S_COINS_BUTTON_STATE_INFOS, parsedCoinsButtonInfos, coinsButtonStateInfos);
}

// Covers the local values alone; the service pointer and the parsed remote lists stay out, so
// loading this object never overwrites what came from remote. A new setting needs its line here,
// or its fallback stays at the default given in the class.
void RemoteConfigOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("interGlobalDelayTime", interGlobalDelayTime);
  v.Field("interAfterRewardedDelayTime", interAfterRewardedDelayTime);
  v.Field("interTimerStartState", interTimerStartState);
  v.Field("completeInterTimerStartState", completeInterTimerStartState);
  v.Field("interOnSessionStartDelayTime", interOnSessionStartDelayTime);
  v.Field("enableIntersOnPlayerDeath", enableIntersOnPlayerDeath);
  v.Field("enableIntersOnCampDestroyed", enableIntersOnCampDestroyed);
  v.Field("enableIntersOnStateWinNoThanks", enableIntersOnStateWinNoThanks);
  v.Field("enableIntersOnWaveStart", enableIntersOnWaveStart);
  v.Field("enableIntersOnAttackStart", enableIntersOnAttackStart);
  v.Field("coinsRvInflation", coinsRvInflation);
  v.Field("coinsButtonShowingDelay", coinsButtonShowingDelay);
  v.Field("coinsButtonShowingTime", coinsButtonShowingTime);
  v.Field("rewardedButtonCoinsDefaultAmount", rewardedButtonCoinsDefaultAmount);
  v.Field("coinsButtonStateInfos", coinsButtonStateInfos);
  v.Field("playerDeathEnablingStateNum", playerDeathEnablingStateNum);
  v.Field("upgradeTutorialShowingStateNum", upgradeTutorialShowingStateNum);
  v.Field("playerSpeedMultiplier", playerSpeedMultiplier);
  v.Field("enableBanner", enableBanner);
  v.Field("starterPackShowingStateNum", starterPackShowingStateNum);
  v.Field("enableShop", enableShop);
  v.Field("showOfferBeforeLastWave", showOfferBeforeLastWave);
  v.Field("showOfferOnStateWin", showOfferOnStateWin);
  v.Field("offers", offers);
  v.Field("innerOffers", innerOffers);
  v.Field("minMaxDailyAmountSoft", minMaxDailyAmountSoft);
  v.Field("minMaxDailyAmountHard", minMaxDailyAmountHard);
  v.Field("showingOffersOrder", showingOffersOrder);
  v.Field("shopShowingStateNum", shopShowingStateNum);
}

}  // namespace data
