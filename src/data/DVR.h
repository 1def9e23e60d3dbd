// The remote values by key. Each accessor asks the remote configuration for its key with the
// key's own default, and gives the default when there is no configuration. Keys are listed
// once, in Key, so that RemoteConfigOptions reads the same names and defaults.
// Source is the one static this accessor needs: DVR is static, so the main context points it
// at the world's remote configuration when it starts and clears it when it goes.
#pragma once

#include <string>
#include <string_view>

#include "data/ConstantsData.h"
#include "data/RemoteKey.h"

namespace platform::sdk {
class IRemoteConfig;
}

namespace data {

class DVR {
 public:
  struct Key {
    static constexpr RemoteKey<bool> B_INTERSTITIAL_BETWEEN_WAVES{"B_INTERSTITIAL_BETWEEN_WAVES", true};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_COMPLETE{"B_INTERSTITIAL_COMPLETE", true};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_BASE_DEATH{"B_INTERSTITIAL_BASE_DEATH", true};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_HERO_DEATH{"B_INTERSTITIAL_HERO_DEATH", true};
    static constexpr RemoteKey<int> I_INTERSTITIAL_STATE_START{"I_INTERSTITIAL_STATE_START", 1};
    static constexpr RemoteKey<int> I_INTERSTITIAL_AFTER_RV{"I_INTERSTITIAL_AFTER_RV", 100};
    static constexpr RemoteKey<int> I_INTERSTITIAL_TIMER{"I_INTERSTITIAL_TIMER", 120};
    static constexpr RemoteKey<int> I_STARTERPACK_SHOWING_STATE{"I_STARTERPACK_SHOWING_STATE", 2};
    static constexpr RemoteKey<double> F_COINS_BUTTON_SHOWING_DELAY{"F_COINS_BUTTON_SHOWING_DELAY", 60};
    static constexpr RemoteKey<double> F_COINS_BUTTON_SHOWING_TIME{"F_COINS_BUTTON_SHOWING_TIME", 60};
    static constexpr RemoteKey<bool> B_ENABLE_BANNER{"B_ENABLE_BANNER", true};
    static constexpr RemoteKey<bool> B_COINS_RV_INFLATION{"B_COINS_RV_INFLATION", true};
    static constexpr RemoteKey<int> I_COMPLETE_INTERSTITIAL_STATE_START{"I_COMPLETE_INTERSTITIAL_STATE_START", 0};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_BATTLE_START{"B_INTERSTITIAL_BATTLE_START", true};
    static constexpr RemoteKey<std::string_view> S_STORE_OFFERS{"S_STORE_OFFERS",
                                                                ConstantsData::ZentivRemoteConfigEmptyString};
    static constexpr RemoteKey<std::string_view> S_INNER_OFFERS{"S_INNER_OFFERS",
                                                                ConstantsData::ZentivRemoteConfigEmptyString};
    static constexpr RemoteKey<std::string_view> S_COINS_BUTTON_STATE_INFOS{
        "S_COINS_BUTTON_STATE_INFOS", ConstantsData::ZentivRemoteConfigEmptyString};
    static constexpr RemoteKey<bool> B_ENABLE_SHOP{"B_ENABLE_SHOP", true};
    static constexpr RemoteKey<int> I_SHOP_SHOWING_STATE{"I_SHOP_SHOWING_STATE", 2};
    static constexpr RemoteKey<bool> B_SHOW_OFFER_ON_LAST_WAVE{"B_SHOW_OFFER_ON_LAST_WAVE", true};
    static constexpr RemoteKey<bool> B_SHOW_OFFER_ON_STATE_WIN{"B_SHOW_OFFER_ON_STATE_WIN", true};
    static constexpr RemoteKey<int> I_PLAYER_SPEED_MULTIPLIER{"I_PLAYER_SPEED_MULTIPLIER", 1};
    static constexpr RemoteKey<std::string_view> S_LEVELS_CONFIG_NEW{"S_LEVELS_CONFIG_NEW",
                                                                     ConstantsData::ZentivRemoteConfigEmptyString};
  };

  static void SetSource(platform::sdk::IRemoteConfig* source) { source_ = source; }
  // Clears the source when it is still the given one.
  static void ClearSource(const platform::sdk::IRemoteConfig* source);
  static platform::sdk::IRemoteConfig* Source() { return source_; }
  // True once the source's configuration has been fetched.
  static bool IsReady();

  // A key's value from `from` (its default when `from` is null).
  static bool Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<bool>& key);
  static int Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<int>& key);
  static double Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<double>& key);
  static std::string Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<std::string_view>& key);

  static bool INTERSTITIAL_BETWEEN_WAVES() { return Read(source_, Key::B_INTERSTITIAL_BETWEEN_WAVES); }
  static bool INTERSTITIAL_COMPLETE() { return Read(source_, Key::B_INTERSTITIAL_COMPLETE); }
  static bool INTERSTITIAL_BASE_DEATH() { return Read(source_, Key::B_INTERSTITIAL_BASE_DEATH); }
  static bool INTERSTITIAL_HERO_DEATH() { return Read(source_, Key::B_INTERSTITIAL_HERO_DEATH); }
  static int INTERSTITIAL_STATE_START() { return Read(source_, Key::I_INTERSTITIAL_STATE_START); }
  static int INTERSTITIAL_AFTER_RV() { return Read(source_, Key::I_INTERSTITIAL_AFTER_RV); }
  static int INTERSTITIAL_TIMER() { return Read(source_, Key::I_INTERSTITIAL_TIMER); }
  static int STARTERPACK_SHOWING_STATE() { return Read(source_, Key::I_STARTERPACK_SHOWING_STATE); }
  static double COINS_BUTTON_SHOWING_DELAY() { return Read(source_, Key::F_COINS_BUTTON_SHOWING_DELAY); }
  static double COINS_BUTTON_SHOWING_TIME() { return Read(source_, Key::F_COINS_BUTTON_SHOWING_TIME); }
  static bool ENABLE_BANNER() { return Read(source_, Key::B_ENABLE_BANNER); }
  static bool COINS_RV_INFLATION() { return Read(source_, Key::B_COINS_RV_INFLATION); }
  static int COMPLETE_INTERSTITIAL_STATE_START() { return Read(source_, Key::I_COMPLETE_INTERSTITIAL_STATE_START); }
  static bool INTERSTITIAL_BATTLE_START() { return Read(source_, Key::B_INTERSTITIAL_BATTLE_START); }
  static std::string STORE_OFFERS() { return Read(source_, Key::S_STORE_OFFERS); }
  static std::string INNER_OFFERS() { return Read(source_, Key::S_INNER_OFFERS); }
  static std::string COINS_BUTTON_STATE_INFOS() { return Read(source_, Key::S_COINS_BUTTON_STATE_INFOS); }
  static bool ENABLE_SHOP() { return Read(source_, Key::B_ENABLE_SHOP); }
  static int SHOP_SHOWING_STATE() { return Read(source_, Key::I_SHOP_SHOWING_STATE); }
  static bool SHOW_OFFER_ON_LAST_WAVE() { return Read(source_, Key::B_SHOW_OFFER_ON_LAST_WAVE); }
  static bool SHOW_OFFER_ON_STATE_WIN() { return Read(source_, Key::B_SHOW_OFFER_ON_STATE_WIN); }
  static int PLAYER_SPEED_MULTIPLIER() { return Read(source_, Key::I_PLAYER_SPEED_MULTIPLIER); }
  static std::string LEVELS_CONFIG_NEW() { return Read(source_, Key::S_LEVELS_CONFIG_NEW); }

 private:
  static inline platform::sdk::IRemoteConfig* source_ = nullptr;
};

}  // namespace data
