// The remote values by key. Each accessor asks the remote configuration for its key with the
// key's own default, and gives the default when there is no configuration. Keys are listed
// once, in Key, so that RemoteConfigOptions reads the same names and defaults.
// One per context, a singleton over the world's remote configuration: code that wants a
// remote value asks for DVR by injection.
#pragma once

#include <string>
#include <string_view>

#include "data/ConstantsData.h"
#include "data/RemoteKey.h"

namespace platform::ioc {
// Only a reference to it is used here, so the name alone is enough for this header.
class Injector;
}
namespace platform::sdk {
class IRemoteConfig;
}

namespace data {

// Holds no values of its own: an accessor call hands source_ and one entry of Key to Read, and the
// entry's type picks the overload. Nothing is cached in the class, so two calls are two separate
// reads. To add a value, add its entry to Key first, then an accessor that passes it.
class DVR {
 public:
  // Each entry's text repeats its member name, and the prefix follows the type: B_ for bool, I_
  // for int, F_ for double, S_ for text. The accessors drop the prefix. Static constexpr members
  // are implicitly inline, so Read can take references to them without a definition in a source
  // file.
  struct Key {
    // The bool entries all default to true, so with no configuration these switches read as on.
    static constexpr RemoteKey<bool> B_INTERSTITIAL_BETWEEN_WAVES{"B_INTERSTITIAL_BETWEEN_WAVES", true};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_COMPLETE{"B_INTERSTITIAL_COMPLETE", true};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_BASE_DEATH{"B_INTERSTITIAL_BASE_DEATH", true};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_HERO_DEATH{"B_INTERSTITIAL_HERO_DEATH", true};
    // Separate from I_COMPLETE_INTERSTITIAL_STATE_START below, which defaults to 0 where this one
    // defaults to 1; the two names are easy to swap.
    static constexpr RemoteKey<int> I_INTERSTITIAL_STATE_START{"I_INTERSTITIAL_STATE_START", 1};
    static constexpr RemoteKey<int> I_INTERSTITIAL_AFTER_RV{"I_INTERSTITIAL_AFTER_RV", 100};
    static constexpr RemoteKey<int> I_INTERSTITIAL_TIMER{"I_INTERSTITIAL_TIMER", 120};
    static constexpr RemoteKey<int> I_STARTERPACK_SHOWING_STATE{"I_STARTERPACK_SHOWING_STATE", 2};
    // A double key even though its default is written as a whole number: the type sends it to the
    // double overload of Read, so the accessor can give a fraction.
    static constexpr RemoteKey<double> F_COINS_BUTTON_SHOWING_DELAY{"F_COINS_BUTTON_SHOWING_DELAY", 60};
    static constexpr RemoteKey<double> F_COINS_BUTTON_SHOWING_TIME{"F_COINS_BUTTON_SHOWING_TIME", 60};
    static constexpr RemoteKey<bool> B_ENABLE_BANNER{"B_ENABLE_BANNER", true};
    static constexpr RemoteKey<bool> B_COINS_RV_INFLATION{"B_COINS_RV_INFLATION", true};
    static constexpr RemoteKey<int> I_COMPLETE_INTERSTITIAL_STATE_START{"I_COMPLETE_INTERSTITIAL_STATE_START", 0};
    static constexpr RemoteKey<bool> B_INTERSTITIAL_BATTLE_START{"B_INTERSTITIAL_BATTLE_START", true};
    // The four text entries share one default constant from ConstantsData, so a change there
    // changes the default of all four.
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

  // Leaves source_ null, so accessors called before Inject give their defaults.
  DVR() = default;
  // Without a source (no remote configuration service) every accessor gives its default.
  explicit DVR(platform::sdk::IRemoteConfig* source) : source_(source) {}
  void Inject(platform::ioc::Injector& in);

  // True once the source's configuration has been fetched.
  bool IsReady() const;

  // A key's value from `from` (its default when `from` is null).
  static bool Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<bool>& key);
  // Static, with the source passed in, so the overloads can be used without a DVR object. An entry
  // of a new value type needs an overload of its own.
  static int Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<int>& key);
  static double Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<double>& key);
  // Gives back an owned std::string, so the caller may keep the result, although the key holds its
  // default only as a view.
  static std::string Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<std::string_view>& key);

  bool INTERSTITIAL_BETWEEN_WAVES() const { return Read(source_, Key::B_INTERSTITIAL_BETWEEN_WAVES); }
  bool INTERSTITIAL_COMPLETE() const { return Read(source_, Key::B_INTERSTITIAL_COMPLETE); }
  bool INTERSTITIAL_BASE_DEATH() const { return Read(source_, Key::B_INTERSTITIAL_BASE_DEATH); }
  bool INTERSTITIAL_HERO_DEATH() const { return Read(source_, Key::B_INTERSTITIAL_HERO_DEATH); }
  int INTERSTITIAL_STATE_START() const { return Read(source_, Key::I_INTERSTITIAL_STATE_START); }
  int INTERSTITIAL_AFTER_RV() const { return Read(source_, Key::I_INTERSTITIAL_AFTER_RV); }
  // With no configuration this gives 120; the number lives in the key, so the accessor must not
  // carry a second copy of it.
  int INTERSTITIAL_TIMER() const { return Read(source_, Key::I_INTERSTITIAL_TIMER); }
  int STARTERPACK_SHOWING_STATE() const { return Read(source_, Key::I_STARTERPACK_SHOWING_STATE); }
  double COINS_BUTTON_SHOWING_DELAY() const { return Read(source_, Key::F_COINS_BUTTON_SHOWING_DELAY); }
  double COINS_BUTTON_SHOWING_TIME() const { return Read(source_, Key::F_COINS_BUTTON_SHOWING_TIME); }
  bool ENABLE_BANNER() const { return Read(source_, Key::B_ENABLE_BANNER); }
  bool COINS_RV_INFLATION() const { return Read(source_, Key::B_COINS_RV_INFLATION); }
  int COMPLETE_INTERSTITIAL_STATE_START() const { return Read(source_, Key::I_COMPLETE_INTERSTITIAL_STATE_START); }
  bool INTERSTITIAL_BATTLE_START() const { return Read(source_, Key::B_INTERSTITIAL_BATTLE_START); }
  std::string STORE_OFFERS() const { return Read(source_, Key::S_STORE_OFFERS); }
  std::string INNER_OFFERS() const { return Read(source_, Key::S_INNER_OFFERS); }
  std::string COINS_BUTTON_STATE_INFOS() const { return Read(source_, Key::S_COINS_BUTTON_STATE_INFOS); }
  bool ENABLE_SHOP() const { return Read(source_, Key::B_ENABLE_SHOP); }
  int SHOP_SHOWING_STATE() const { return Read(source_, Key::I_SHOP_SHOWING_STATE); }
  bool SHOW_OFFER_ON_LAST_WAVE() const { return Read(source_, Key::B_SHOW_OFFER_ON_LAST_WAVE); }
  bool SHOW_OFFER_ON_STATE_WIN() const { return Read(source_, Key::B_SHOW_OFFER_ON_STATE_WIN); }
  int PLAYER_SPEED_MULTIPLIER() const { return Read(source_, Key::I_PLAYER_SPEED_MULTIPLIER); }
  std::string LEVELS_CONFIG_NEW() const { return Read(source_, Key::S_LEVELS_CONFIG_NEW); }

 private:
  // Not owned: nothing here frees it, so the configuration must outlive this object. Null is a
  // normal state and means defaults.
  platform::sdk::IRemoteConfig* source_ = nullptr;
};

}  // namespace data
