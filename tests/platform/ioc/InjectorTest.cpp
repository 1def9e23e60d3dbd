/*
 * Exercises an Injector on its own: singletons, interfaces, values and aliases are bound, then
 * requested with Get or by injecting an object's fields. Small types carry the evidence: Tracked
 * records destruction, Clock counts constructions, Store and Bank request each other. Further
 * tests capture the log and check that an unmet request is reported once, under the class that
 * made it. Clock's counter and the destroyedLog pointer are shared between tests, so a test that
 * relies on either sets it itself.
 */
#include "platform/ioc/Injector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using platform::core::LogCapture;
using platform::ioc::BindingKind;
using platform::ioc::Injector;

namespace {

std::vector<std::string>* destroyedLog = nullptr;  // set per test, for destruction order

struct Tracked {
  std::string name;
  explicit Tracked(std::string n) : name(std::move(n)) {}
  ~Tracked() {
    // The pointer is null outside the destruction-order test; Tracked objects of other tests have
    // no list to write to.
    if (destroyedLog) destroyedLog->push_back(name);
  }
};

struct Clock : Tracked {
  // Lives as long as the process and other tests make clocks too, so a test that checks it has to
  // zero it first.
  static inline int made = 0;
  Clock() : Tracked("Clock") { ++made; }
};

struct Options {
  int value = 7;
  // Lets a test learn that the object died; left null, the destructor does nothing.
  bool* destroyed = nullptr;
  ~Options() {
    if (destroyed) *destroyed = true;
  }
};

struct Store;
struct Bank : Tracked {
  Bank() : Tracked("Bank") {}
  Store* store = nullptr;
  Clock* clock = nullptr;
  void Inject(Injector& in) {
    in(store);
    in(clock);
  }
};
// Store and Bank need each other: the cycle must resolve to the two single instances.
struct Store : Tracked {
  Store() : Tracked("Store") {}
  Bank* bank = nullptr;
  // Requested as const although the tests bind a plain Options: the same binding meets both forms.
  const Options* options = nullptr;
  // No test binds Injector, yet this field is filled with the injector that does the injecting.
  Injector* injector = nullptr;
  void Inject(Injector& in) {
    in(bank);
    in(options);
    in(injector);
  }
};

struct IAds {
  virtual ~IAds() = default;
  virtual int Shown() const = 0;
};
struct Ads : IAds {
  int Shown() const override { return 3; }
};

struct Missing {};

}  // namespace

TEST(Injector, SingletonIsMadeOnFirstRequestAndShared) {
  Injector in;
  Clock::made = 0;
  in.Bind<Clock>();
  EXPECT_TRUE(in.Has<Clock>());
  // Binding makes nothing. The count goes from 0 to 1 at the first Get and stays at 1 for the
  // second.
  EXPECT_EQ(Clock::made, 0);
  Clock* a = in.Get<Clock>();
  Clock* b = in.Get<Clock>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Clock::made, 1);
}

TEST(Injector, InterfaceIsServedByItsImplementationOnly) {
  Injector in;
  in.Bind<IAds, Ads>();
  IAds* ads = in.Get<IAds>();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->Shown(), 3);
  EXPECT_NE(dynamic_cast<Ads*>(ads), nullptr);
  // The binding is stored under IAds alone, so the implementation cannot be requested by its own
  // type.
  EXPECT_FALSE(in.Has<Ads>());
}

TEST(Injector, ValueIsReturnedAndNotOwned) {
  // Declared before options and so destroyed after it, since the Options destructor writes to this
  // address.
  bool destroyed = false;
  Options options;
  options.destroyed = &destroyed;
  {
    // The injector ends with the inner block while options is still alive; a flag set by then
    // would mean that the injector had destroyed the value.
    Injector in;
    in.BindValue(&options);
    EXPECT_EQ(in.Get<Options>(), &options);
    EXPECT_EQ(in.Get<const Options>(), &options);
  }
  EXPECT_FALSE(destroyed);
}

TEST(Injector, MissingBindingLogsOneErrorNamingTheType) {
  Injector in;
  LogCapture log;
  // An unbound type gives null along with the logged error, so callers of Get have to expect null.
  EXPECT_EQ(in.Get<Missing>(), nullptr);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("Missing")) << log.Text();
}

TEST(Injector, InjectFillsFieldsAndResolvesCycles) {
  Injector in;
  Options options;
  in.BindValue(&options);
  in.Bind<Clock>();
  in.Bind<Bank>();
  in.Bind<Store>();
  LogCapture log;
  // Get makes Store and runs its Inject, which asks for Bank; Bank's Inject asks for Store and is
  // handed the instance still being filled. An object received inside Inject may therefore have
  // empty fields: when Bank gets its Store, options and injector are not set yet.
  Store* store = in.Get<Store>();
  ASSERT_NE(store, nullptr);
  ASSERT_NE(store->bank, nullptr);
  EXPECT_EQ(store->bank->store, store);
  EXPECT_EQ(store->bank, in.Get<Bank>());
  EXPECT_EQ(store->bank->clock, in.Get<Clock>());
  EXPECT_EQ(store->options, &options);
  EXPECT_EQ(store->injector, &in);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST(Injector, SingletonsAreDestroyedInReverseOrderOfCreation) {
  std::vector<std::string> destroyed;
  destroyedLog = &destroyed;
  {
    Injector in;
    // Declared after the injector, so it dies first. That works because the injector does not own
    // it and the destructors of Store, Bank and Clock do not use it.
    Options options;
    in.BindValue(&options);
    in.Bind<Clock>();  // bound first, made last
    in.Bind<Store>();
    in.Bind<Bank>();
    in.Get<Store>();  // makes Store, then (from its Inject) Bank, which asks for Clock
  }
  // Must happen before the local vector goes out of scope, or a Tracked object of a later test
  // would push into a vector that is gone.
  destroyedLog = nullptr;
  // Creation ran Store, Bank, Clock. Reversing the order of binding would give Bank, Store, Clock,
  // so this list tells the two rules apart.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Clock", "Bank", "Store"}));
}

TEST(Injector, RecordsBindingsInOrder) {
  Injector in;
  Options options;
  in.Bind<IAds, Ads>();
  in.BindValue(&options);
  in.Bind<Clock>();
  const auto& r = in.Records();
  ASSERT_EQ(r.size(), 3u);
  // Checks for a substring, as the types sit in an unnamed namespace and the text may hold more
  // than the bare name.
  EXPECT_NE(r[0].type.find("IAds"), std::string_view::npos);
  EXPECT_NE(r[0].target.find("Ads"), std::string_view::npos);
  EXPECT_EQ(r[0].kind, BindingKind::Singleton);
  EXPECT_EQ(r[1].kind, BindingKind::Value);
  EXPECT_NE(r[2].type.find("Clock"), std::string_view::npos);
}

namespace {

struct ISounds {
  virtual ~ISounds() = default;
};
struct Sounds : ISounds {};

// Needs Missing itself, or through a service it asks for.
struct TouchManager {
  Missing* missing = nullptr;
  Clock* clock = nullptr;
  void Inject(Injector& in) {
    // Requested ahead of Missing, and filled even though the injection as a whole then fails.
    in(clock);
    in(missing);
  }
};
struct Wallet {
  TouchManager* touches = nullptr;
  void Inject(Injector& in) { in(touches); }
};
struct Panel {
  Missing* missing = nullptr;
  // A plain Get call in place of the field form; the miss is still charged to Panel.
  void Inject(Injector& in) { missing = in.Get<Missing>(); }
};
struct Meter {
  int missing = 5;
  // A field that is not a pointer asks for its own type, so the error names int.
  void Inject(Injector& in) { in(missing); }
};
// Sounds may be absent; a reused object must not keep an old one.
struct Speaker {
  ISounds* sounds = nullptr;
  Clock* clock = nullptr;
  void Inject(Injector& in) {
    in.Optional(sounds);
    in(clock);
  }
};

// Each needs the other, both by an interface bound before either exists.
struct IProgress {
  virtual ~IProgress() = default;
};
struct IBalances {
  virtual ~IBalances() = default;
};
struct Campaign : IProgress {
  IBalances* balances = nullptr;
  void Inject(Injector& in) { in(balances); }
};
struct Currencies : IBalances {
  IProgress* progress = nullptr;
  void Inject(Injector& in) { in(progress); }
};

}  // namespace

TEST(Injector, MissingRequiredBindingNamesTheClassAndTheTypeOnce) {
  struct Case {
    const char* what;
    // The lambdas build a new object on each call, so the second call shows that errors are
    // limited per class and not per object.
    std::function<bool(Injector&)> inject;  // true when the injection was complete
    const char* needs;                      // "Injector -> <class> needs "
    const char* missing;                    // "<type>, which is not bound"
  };
  const Case cases[] = {
      {"pointer field",
       [](Injector& in) {
         TouchManager t;
         return in.InjectInto(t);
       },
       "Injector -> TouchManager needs ", "Missing, which is not bound"},
      {"Get inside Inject",
       [](Injector& in) {
         Panel p;
         return in.InjectInto(p);
       },
       "Injector -> Panel needs ", "Missing, which is not bound"},
      {"value field",
       [](Injector& in) {
         Meter m;
         return in.InjectInto(m);
       },
       "Injector -> Meter needs ", "int, which is not bound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new injector for each case, as it remembers what it has already reported. Clock is bound
    // so that a single type is missing.
    Injector in;
    in.Bind<Clock>();
    LogCapture log;
    EXPECT_FALSE(c.inject(in));
    EXPECT_FALSE(c.inject(in));  // asked again: no second error
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(c.needs)) << log.Text();
    EXPECT_TRUE(log.Contains(c.missing)) << log.Text();
    EXPECT_EQ(in.MissingCount(), 1u);
  }
}

TEST(Injector, FaultOfAServiceMadeMeanwhileIsThatServicesNotTheRequesters) {
  Injector in;
  in.Bind<Clock>();
  in.Bind<TouchManager>();
  LogCapture log;
  Wallet wallet;
  // The wallet's own request is met, so the result is true although TouchManager came out with a
  // null field. The result speaks for the object injected, not for the services behind it.
  EXPECT_TRUE(in.InjectInto(wallet));  // the wallet got its touch manager
  ASSERT_NE(wallet.touches, nullptr);
  EXPECT_EQ(wallet.touches->clock, in.Get<Clock>());
  EXPECT_EQ(wallet.touches->missing, nullptr);
  EXPECT_EQ(log.Errors(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("TouchManager needs ")) << log.Text();
  EXPECT_FALSE(log.Contains("Wallet needs")) << log.Text();
}

TEST(Injector, OptionalRequestLeavesAnAbsentTypeNullWithoutError) {
  Injector in;
  in.Bind<Clock>();
  // An absent optional type overwrites the field with null; otherwise the speaker would go on
  // pointing here.
  Sounds stale;
  Speaker speaker;
  speaker.sounds = &stale;  // from an earlier use
  LogCapture log;
  EXPECT_TRUE(in.InjectInto(speaker));
  EXPECT_EQ(speaker.sounds, nullptr);
  EXPECT_NE(speaker.clock, nullptr);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  EXPECT_EQ(in.MissingCount(), 0u);

  // Once bound, the same request finds it.
  in.Bind<ISounds, Sounds>();
  EXPECT_TRUE(in.InjectInto(speaker));
  EXPECT_EQ(speaker.sounds, in.Get<ISounds>());
}

TEST(Injector, AliasHandsOutTheOneInstanceAndLetsTwoServicesNeedEachOther) {
  Injector in;
  in.Bind<Campaign>();
  in.Bind<Currencies>();
  in.BindAlias<IProgress, Campaign>();
  in.BindAlias<IBalances, Currencies>();
  LogCapture log;
  // Making Currencies asks for IProgress, whose alias leads to Campaign; Campaign asks for
  // IBalances, whose alias leads back to the Currencies already made. The comparisons below would
  // fail if either alias made a second instance.
  Currencies* currencies = in.Get<Currencies>();
  Campaign* campaign = in.Get<Campaign>();
  ASSERT_NE(currencies, nullptr);
  ASSERT_NE(campaign, nullptr);
  EXPECT_EQ(currencies->progress, campaign);
  EXPECT_EQ(campaign->balances, currencies);
  EXPECT_EQ(in.Get<IProgress>(), campaign);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  EXPECT_EQ(in.Records().back().kind, BindingKind::Alias);
}
