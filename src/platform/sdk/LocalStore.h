// A store that charges nothing: its catalogue (product id, title, price text, whether it is
// kept) comes from a content file, and each purchase is a full-screen confirmation card with
// "Buy" and "Cancel" drawn with the interface widgets. Products that are kept are remembered
// in the data folder, so they are restored at the next start like a store account does. A
// forced answer ("cancelled" or "failed", for trying those paths) replaces the answer to
// "Buy" and the card says so until the player taps OK.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/sdk/IStore.h"

namespace platform::core {
class GameObject;
class World;
}  // namespace platform::core
namespace platform::storage {
class Storage;
}
namespace platform::ui {
class Text;
}

namespace platform::sdk {

class LocalAnalytics;

class LocalStore : public IStore {
 public:
  struct Product {
    std::string Title;
    std::string PriceText;
    bool Kept = false;  // bought once and owned for good
  };
  enum class ForcedAnswer { None, Cancelled, Failed };

  static constexpr std::string_view BuyButtonName = "StoreBuyButton";
  static constexpr std::string_view CancelButtonName = "StoreCancelButton";
  static constexpr std::string_view OkButtonName = "StoreOkButton";
  static constexpr const char* OwnedFile = "store_purchases.json";
  // Above the game, under the advertisements' card.
  static constexpr int CardSortingOrder = 31500;

  LocalStore(storage::Storage& storage, LocalAnalytics* analytics);
  ~LocalStore() override;
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  void Install(core::World& world);
  void Uninstall();
  // Reads the catalogue; a broken file or entry is logged with the file and the field and
  // skipped. Returns the number of products read.
  int LoadCatalogue(const std::filesystem::path& file);
  void AddProduct(const std::string& productId, Product product) { catalogue[productId] = std::move(product); }
  void SetForcedAnswer(ForcedAnswer answer) { forced = answer; }
  // "cancelled", "failed" or "" (none); false for another text.
  static bool ParseForcedAnswer(std::string_view text, ForcedAnswer& out);

  bool HasProduct(const std::string& productId) const override { return catalogue.count(productId) > 0; }
  std::string PriceText(const std::string& productId) const override;
  void Purchase(const std::string& productId) override;
  bool IsPurchasing() const override { return !pending.empty(); }
  bool IsOwned(const std::string& productId) const override { return owned.count(productId) > 0; }
  PurchaseFinishedEvent& OnPurchaseFinished() override { return finished; }

  // What the card's buttons do.
  void Confirm();
  void Cancel();
  void Acknowledge();
  bool IsCardShown() const;
  const std::string& PendingProduct() const { return pending; }

 private:
  void Finish(PurchaseResult result);
  void LoadOwned();
  void SaveOwned();
  void BuildCard();
  void ShowQuestion();
  void ShowMessage(const std::string& text);
  void Record(const std::string& productId, PurchaseResult result);

  storage::Storage& storage_;
  LocalAnalytics* analytics_;
  core::World* world_ = nullptr;
  std::map<std::string, Product> catalogue;
  std::set<std::string> owned;
  std::string pending;
  ForcedAnswer forced = ForcedAnswer::None;
  float savedTimeScale = 1;
  bool holding = false;
  PurchaseFinishedEvent finished;

  core::WeakRef<core::GameObject> card;
  core::WeakRef<core::GameObject> buyButton;
  core::WeakRef<core::GameObject> cancelButton;
  core::WeakRef<core::GameObject> okButton;
  core::WeakRef<ui::Text> titleText;
  core::WeakRef<ui::Text> priceText;
  core::WeakRef<ui::Text> messageText;
};

}  // namespace platform::sdk
