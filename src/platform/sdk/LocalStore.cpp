/*
 * Takes one purchase at a time from a question on a card to a recorded and dispatched result.
 * Purchase sets pending and stops the world's time; Confirm or Cancel clears pending, and the
 * result goes to analytics first and then to the listeners. pending means an answer is awaited,
 * while holding means the time scale has been replaced; after a forced answer, pending ends first
 * and holding lasts until Acknowledge. Owned ids are read from storage at construction and written
 * back when a kept product is bought.
 */
#include "platform/sdk/LocalStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/CardWidgets.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform::sdk {

namespace {
using core::GameObject;
using glm::vec4;

// Black at 70% opacity, so the game shows dimly behind the card.
constexpr vec4 Backdrop{0.f, 0.f, 0.f, 0.7f};
constexpr vec4 CardColour{0.96f, 0.96f, 0.95f, 1.f};
using cards::Ink;
using cards::Muted;
using cards::White;
constexpr vec4 BuyColour{0.16f, 0.45f, 0.85f, 1.f};
constexpr vec4 CancelColour = cards::DeclineGrey;
}  // namespace

const char* PurchaseResultName(PurchaseResult result) {
  switch (result) {
    case PurchaseResult::Purchased:
      return "purchased";
    case PurchaseResult::Cancelled:
      return "cancelled";
    case PurchaseResult::Failed:
      break;
  }
  // Failed breaks out of the switch to reach this line, so a value outside the enum gets the same
  // name.
  return "failed";
}

LocalStore::LocalStore(storage::Storage& storage, LocalAnalytics* analytics)
    : storage_(storage), analytics_(analytics) {
  // Ownership needs no world, so IsOwned can answer before Install.
  LoadOwned();
}

LocalStore::~LocalStore() { Uninstall(); }

// Leaves the previous world first, so its time scale is restored and its card destroyed before
// world_ changes.
void LocalStore::Install(core::World& world) {
  Uninstall();
  world_ = &world;
}

// Restores the time scale and destroys the card while world_ is still set. The button callbacks
// capture this store, so the card must not outlive it; the destructor relies on this call for
// that. Without a world it does nothing, so it can be repeated.
void LocalStore::Uninstall() {
  if (!world_) return;
  if (holding) world_->time().timeScale = savedTimeScale;
  holding = false;
  if (auto* o = card.Get()) world_->DestroyImmediate(*o);
  card.Reset();
  world_ = nullptr;
}

// Unknown text returns false and leaves out as it was.
bool LocalStore::ParseForcedAnswer(std::string_view text, ForcedAnswer& out) {
  if (text == "cancelled")
    out = ForcedAnswer::Cancelled;
  else if (text == "failed")
    out = ForcedAnswer::Failed;
  else if (text.empty())
    out = ForcedAnswer::None;
  else
    return false;
  return true;
}

int LocalStore::LoadCatalogue(const std::filesystem::path& file) {
  const std::string source = "LocalStore -> " + file.string();
  std::error_code missing;
  // The error_code overload reports trouble without throwing, so a check that fails is treated
  // like an absent file.
  if (!std::filesystem::exists(file, missing)) {
    // A content folder without a store (a small test game) sells nothing.
    core::Log::Info(source + ": no catalogue; the store has no products");
    return 0;
  }
  std::ifstream in(file);
  if (!in) {
    core::Log::Error(source + ": cannot be read; the store has no products");
    return 0;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value. That is not an object, so
  // the test below rejects it together with a wrong layout.
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (!root.is_object() || !root.contains("Products") || !root["Products"].is_array()) {
    core::Log::Error(source + ": \"Products\" must be a list; the store has no products");
    return 0;
  }
  int count = 0;
  for (size_t i = 0; i < root["Products"].size(); ++i) {
    const nlohmann::json& entry = root["Products"][i];
    const std::string where = source + ": Products[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("ProductId") || !entry["ProductId"].is_string() ||
        entry["ProductId"].get<std::string>().empty()) {
      core::Log::Error(where + ".ProductId is missing; entry skipped");
      continue;
    }
    // Only the id is required: a missing title falls back to the id on the card, a missing price
    // is logged and left empty, and Kept stays false.
    Product product;
    if (entry.contains("Title") && entry["Title"].is_string()) product.Title = entry["Title"];
    if (entry.contains("PriceText") && entry["PriceText"].is_string())
      product.PriceText = entry["PriceText"];
    else
      core::Log::Error(where + ".PriceText is missing; shown empty");
    if (entry.contains("Kept") && entry["Kept"].is_boolean()) product.Kept = entry["Kept"];
    // A later entry with the same id replaces the earlier product.
    catalogue[entry["ProductId"]] = product;
    ++count;
  }
  return count;
}

std::string LocalStore::PriceText(const std::string& productId) const {
  auto it = catalogue.find(productId);
  return it == catalogue.end() ? std::string() : it->second.PriceText;
}

// A refused request finishes at once as Failed, through both analytics and the event, and leaves
// the purchase already in progress alone. An accepted one returns with pending set, and its result
// comes later from Confirm or Cancel.
void LocalStore::Purchase(const std::string& productId) {
  if (!pending.empty()) {
    core::Log::Warning("LocalStore -> purchase of " + productId + " refused: " + pending + " is being bought");
    Record(productId, PurchaseResult::Failed);
    finished.Dispatch(productId, PurchaseResult::Failed);
    return;
  }
  if (!HasProduct(productId)) {
    core::Log::Error("LocalStore -> unknown product " + productId);
    Record(productId, PurchaseResult::Failed);
    finished.Dispatch(productId, PurchaseResult::Failed);
    return;
  }
  pending = productId;
  core::Log::Info("LocalStore -> asking to buy " + productId);
  if (!world_) return;
  // The card is built at the first purchase in a world, then hidden and reused.
  if (!card) BuildCard();
  ShowQuestion();
  card->SetActive(true);
  // The scale is saved only if time is not already held. If a listener starts a new purchase while
  // a forced message is still up, the scale is already 0; saving it again would replace, say, 1
  // with 0 and leave the game frozen after the card closes.
  if (!holding) {
    savedTimeScale = world_->time().timeScale;
    holding = true;
  }
  world_->time().timeScale = 0;
}

void LocalStore::Confirm() {
  if (pending.empty()) return;
  if (forced == ForcedAnswer::None) {
    // Purchase accepted only an id present in the catalogue, so this lookup finds an existing
    // entry. Ownership is stored before Finish, so listeners already see the product as owned.
    if (catalogue[pending].Kept) {
      owned.insert(pending);
      SaveOwned();
    }
    Finish(PurchaseResult::Purchased);
    return;
  }
  const PurchaseResult result = forced == ForcedAnswer::Cancelled ? PurchaseResult::Cancelled : PurchaseResult::Failed;
  ShowMessage(result == PurchaseResult::Cancelled ? "The store cancelled the purchase.\nNothing was charged."
                                                  : "The purchase failed.\nNothing was charged.");
  // The id is copied because pending is cleared before the listeners run, which lets one of them
  // call Purchase again. The card stays up with its message and time stays stopped until
  // Acknowledge.
  const std::string product = pending;
  pending.clear();
  Record(product, result);
  finished.Dispatch(product, result);
}

void LocalStore::Cancel() {
  if (pending.empty()) return;
  Finish(PurchaseResult::Cancelled);
}

// Closes the card and gives the world its time back. It does nothing while a question is open, so
// a purchase cannot be dismissed without an answer.
void LocalStore::Acknowledge() {
  if (!pending.empty()) return;
  if (auto* o = card.Get()) o->SetActive(false);
  if (holding && world_) world_->time().timeScale = savedTimeScale;
  holding = false;
}

bool LocalStore::IsCardShown() const {
  const GameObject* o = card.Get();
  return o && o->activeSelf();
}

// Common ending for a purchase that needs no message. pending must be cleared before Acknowledge,
// which otherwise returns early and leaves the card up; dispatch comes last, so listeners run with
// time restored and may buy again.
void LocalStore::Finish(PurchaseResult result) {
  const std::string product = pending;
  pending.clear();
  Acknowledge();
  core::Log::Info(std::string("LocalStore -> ") + product + ": " + PurchaseResultName(result));
  Record(product, result);
  finished.Dispatch(product, result);
}

void LocalStore::Record(const std::string& productId, PurchaseResult result) {
  if (analytics_)
    analytics_->Record("store_purchase", {{"product", productId}, {"result", PurchaseResultName(result)}});
}

void LocalStore::LoadOwned() {
  const auto text = storage_.ReadText(OwnedFile);
  if (!text) return;
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  // Malformed text is discarded by the parser and also lands here; owned then stays empty.
  if (!root.is_array()) {
    core::Log::Error(std::string("LocalStore -> ") + OwnedFile + " is not a list; no product restored");
    return;
  }
  for (const auto& id : root)
    if (id.is_string()) owned.insert(id.get<std::string>());
}

// Rewrites the whole list from the set, so each id appears once. A failed write is only logged,
// and the product stays owned in memory.
void LocalStore::SaveOwned() {
  nlohmann::json root = nlohmann::json::array();
  for (const std::string& id : owned) root.push_back(id);
  if (!storage_.WriteText(OwnedFile, root.dump()))
    core::Log::Error(std::string("LocalStore -> cannot write ") + OwnedFile);
}

// Sets every text except the fixed header, and all three buttons, because the reused card may
// still show the message and OK button of an earlier forced answer.
void LocalStore::ShowQuestion() {
  const Product& product = catalogue[pending];
  titleText->text = product.Title.empty() ? pending : product.Title;
  priceText->text = product.PriceText;
  messageText->text = "A simulated store: nothing is charged";
  buyButton->SetActive(true);
  cancelButton->SetActive(true);
  okButton->SetActive(false);
}

void LocalStore::ShowMessage(const std::string& text) {
  messageText->text = text;
  buyButton->SetActive(false);
  cancelButton->SetActive(false);
  okButton->SetActive(true);
}

// Builds the card hidden and keeps weak references to the parts that change later. Needs world_ to
// be set.
void LocalStore::BuildCard() {
  using namespace cards;
  core::World& w = *world_;
  GameObject* back = nullptr;
  GameObject& root = MakeCardRoot(w, "StoreCanvas", CardSortingOrder, Backdrop, back);
  GameObject& panel = MakeBox(w, "StoreCard", *back, {0, 0}, {620, 640});
  Fill(panel, CardColour);
  Label(w, MakeBox(w, "StoreHeader", panel, {0, 250}, {600, 70}), "Text", "CONFIRM PURCHASE", 44, Ink, true);
  titleText = &Label(w, MakeBox(w, "StoreTitle", panel, {0, 160}, {600, 70}), "Text", "", 40, Ink);
  priceText = &Label(w, MakeBox(w, "StorePrice", panel, {0, 80}, {600, 70}), "Text", "", 52, BuyColour, true);
  messageText = &Label(w, MakeBox(w, "StoreMessage", panel, {0, -10}, {600, 90}), "Text", "", 28, Muted);
  GameObject& buy = MakeBox(w, "StoreBuyButton", panel, {0, -130}, {400, 100});
  Fill(buy, BuyColour);
  buy.AddComponent<ui::Button>()->onClick.AddListener([this] { Confirm(); });
  Label(w, buy, "Text", "Buy", 44, White, true);
  GameObject& cancel = MakeBox(w, "StoreCancelButton", panel, {0, -245}, {400, 80});
  Fill(cancel, CancelColour);
  cancel.AddComponent<ui::Button>()->onClick.AddListener([this] { Cancel(); });
  Label(w, cancel, "Text", "Cancel", 34, White);
  // OK sits 50 units below Buy and both are 100 high, so they overlap; ShowQuestion and
  // ShowMessage show one or the other.
  GameObject& ok = MakeBox(w, "StoreOkButton", panel, {0, -180}, {400, 100});
  Fill(ok, CancelColour);
  ok.AddComponent<ui::Button>()->onClick.AddListener([this] { Acknowledge(); });
  Label(w, ok, "Text", "OK", 44, White, true);
  root.SetActive(false);
  card = &root;
  buyButton = &buy;
  cancelButton = &cancel;
  okButton = &ok;
}

}  // namespace platform::sdk
