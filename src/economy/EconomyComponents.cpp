/*
 * Passes each component type to the registry in its own template call and keeps no state; the
 * types are named explicitly, so a new component that content should create needs its own line
 * here.
 */
#include "economy/EconomyComponents.h"

#include "economy/CurrencyAmountTextView.h"
#include "economy/CurrencyContainerView.h"
#include "economy/EarnedCoinsFxView.h"
#include "economy/FlyingCurrency.h"
#include "economy/FlyingCurrencyView.h"
#include "economy/RewardedCoinsButtonView.h"
#include "platform/content/ComponentRegistry.h"

namespace economy {

void RegisterEconomyComponents(platform::content::ComponentRegistry& registry) {
  registry.Register<CurrencyContainerView>();
  registry.Register<CurrencyAmountTextView>();
  registry.Register<EarnedCoinsFxView>();
  registry.Register<FlyingCurrencyView>();
  registry.Register<FlyingCurrency>();
  registry.Register<RewardedCoinsButtonView>();
}

}  // namespace economy
