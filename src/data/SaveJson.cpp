/*
 * Maps the save record to JSON text and back by hand, one line per member in each direction. Going
 * out, Write fills an insertion-ordered object, using the ToJson overloads for list elements and
 * ListJson for lists. Coming in, SaveJson::Read parses the text, copies the defaults and lets a
 * FieldReader overwrite whatever it can read, so a bad field costs only itself. The key strings
 * stand once in each half and must stay identical: a key changed on one side loads as its default,
 * with no message.
 */
#include "data/SaveJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/storage/JsonText.h"
#include "shared/Debugger.h"

namespace data {
namespace {
using nlohmann::json;
using nlohmann::ordered_json;
using platform::storage::FloatForJson;

// ---- writing -------------------------------------------------------------------------

ordered_json DateJson(const DateTime& date) { return date.ToIso8601(); }

ordered_json ToJson(const CurrentCampStatsInfo& v) {
  // An ordered_json object keeps its keys in the order they are assigned, so the order of these
  // lines is the order in the file; the other overloads work the same way.
  ordered_json o = ordered_json::object();
  o["Type"] = static_cast<int>(v.Type);
  o["StageNum"] = v.StageNum;
  o["SavedPrice"] = v.SavedPrice;
  return o;
}

ordered_json ToJson(const SavedTowerInfo& v) {
  ordered_json o = ordered_json::object();
  o["Id"] = v.Id;
  o["StageNumber"] = v.StageNumber;
  o["SavedPrice"] = v.SavedPrice;
  return o;
}

ordered_json ToJson(const SavedStateInfo& v) {
  ordered_json o = ordered_json::object();
  o["Id"] = v.Id;
  o["DoneWavesCount"] = v.DoneWavesCount;
  return o;
}

ordered_json ToJson(const SavedWeaponInfo& v) {
  ordered_json o = ordered_json::object();
  o["Id"] = v.Id;
  o["Level"] = v.Level;
  o["WasSelected"] = v.WasSelected;
  return o;
}

ordered_json ToJson(const SavedOfferData& v) {
  ordered_json o = ordered_json::object();
  o["Id"] = v.Id;
  o["IsUnlockable"] = v.IsUnlockable;
  o["StartDate"] = DateJson(v.StartDate);
  o["EndDate"] = DateJson(v.EndDate);
  return o;
}

ordered_json ToJson(const SavedDailyData& v) {
  ordered_json o = ordered_json::object();
  o["Type"] = static_cast<int>(v.Type);
  o["Amount"] = v.Amount;
  o["CreatingDate"] = DateJson(v.CreatingDate);
  o["IsLocked"] = v.IsLocked;
  return o;
}

// These two overloads must stay above ListJson. Argument-dependent lookup for a std::string or a
// shared enum does not search this namespace, so the template finds only what is declared before
// it.
ordered_json ToJson(const std::string& v) { return v; }
ordered_json ToJson(shared::TutorialType v) { return static_cast<int>(v); }

template <class T>
ordered_json ListJson(const std::vector<T>& list) {
  ordered_json array = ordered_json::array();
  for (const T& item : list) array.push_back(ToJson(item));
  return array;
}

// Keeps "no list" apart from "empty list": an unset optional is written as null, a set but empty
// one as []. NullableList restores the same difference.
template <class T>
ordered_json ListJson(const std::optional<std::vector<T>>& list) {
  return list ? ListJson(*list) : ordered_json(nullptr);
}

// ---- reading -------------------------------------------------------------------------

// Reads members into fields, remembering where it is ("SavedStates[2].") for messages.
class FieldReader {
 public:
  explicit FieldReader(std::string_view source) : source_(source) {}

  // Fields that could not be read so far.
  int Problems() const { return problems; }

  // ToInt writes its output only on success, so a failed read leaves the field as it was. A JSON
  // null counts as a problem here, as it does for the other plain numbers, booleans and dates.
  void Int(const json& object, const char* key, int& out) {
    if (const json* v = Member(object, key); v && !ToInt(*v, out)) Problem(key, "expected integer");
  }

  void Float(const json& object, const char* key, float& out) {
    const json* v = Member(object, key);
    if (!v) return;
    // The range is tested as a double because converting a value outside float's range is
    // undefined. For example, 1e39 is above the float maximum of about 3.4e38 and is reported, not
    // converted.
    if (!v->is_number() || std::fabs(v->get<double>()) > std::numeric_limits<float>::max()) {
      Problem(key, "expected number");
      return;
    }
    out = static_cast<float>(v->get<double>());
  }

  void Bool(const json& object, const char* key, bool& out) {
    const json* v = Member(object, key);
    if (!v) return;
    if (!v->is_boolean()) {
      Problem(key, "expected true or false");
      return;
    }
    out = v->get<bool>();
  }

  // A null string reads as the default: the record has no null strings besides the weapon id.
  void String(const json& object, const char* key, std::string& out) {
    const json* v = Member(object, key);
    if (!v || v->is_null()) return;
    if (!v->is_string()) {
      Problem(key, "expected string");
      return;
    }
    out = v->get<std::string>();
  }

  void NullableString(const json& object, const char* key, std::optional<std::string>& out) {
    const json* v = Member(object, key);
    if (!v) return;
    if (v->is_null()) {
      out.reset();
      return;
    }
    // String reports a wrong type, and the value is taken over only when it really was a string. A
    // number here is therefore logged once and leaves the field as it was, null included.
    std::string value;
    String(object, key, value);
    if (v->is_string()) out = std::move(value);
  }

  void Date(const json& object, const char* key, DateTime& out) {
    const json* v = Member(object, key);
    if (!v) return;
    std::optional<DateTime> date;
    // A value that is not a string and a string that does not parse both leave the date empty, so
    // they share the one message below.
    if (v->is_string()) date = DateTime::Parse(v->get_ref<const std::string&>());
    if (!date) {
      Problem(key, "expected ISO 8601 date-time");
      return;
    }
    out = *date;
  }

  template <class E>
  void Enum(const json& object, const char* key, E& out) {
    // Starts from the field's present value, so when the member is missing the cast at the end
    // puts the same value back.
    int value = static_cast<int>(out);
    if (const json* v = Member(object, key); v && !ToInt(*v, value)) {
      Problem(key, "expected integer");
      return;
    }
    out = static_cast<E>(value);
  }

  // A null list reads as empty: only the nullable lists below keep null.
  template <class T>
  void List(const json& object, const char* key, std::vector<T>& out) {
    const json* v = Member(object, key);
    if (!v) return;
    if (v->is_null()) {
      out.clear();
      return;
    }
    // The result can be ignored: when the value is not a list, ReadArray has logged it and left
    // the field alone.
    ReadArray(*v, key, out);
  }

  template <class T>
  void NullableList(const json& object, const char* key, std::optional<std::vector<T>>& out) {
    const json* v = Member(object, key);
    if (!v) return;
    if (v->is_null()) {
      out.reset();
      return;
    }
    // Reads into a local list so that a value of the wrong type cannot turn a null field into an
    // empty list. An empty JSON array does set the field, to an empty list.
    std::vector<T> list;
    if (ReadArray(*v, key, list)) out = std::move(list);
  }

  void Read(const json& o, CurrentCampStatsInfo& v) {
    Enum(o, "Type", v.Type);
    Int(o, "StageNum", v.StageNum);
    Int(o, "SavedPrice", v.SavedPrice);
  }
  void Read(const json& o, SavedTowerInfo& v) {
    String(o, "Id", v.Id);
    Int(o, "StageNumber", v.StageNumber);
    Int(o, "SavedPrice", v.SavedPrice);
  }
  void Read(const json& o, SavedStateInfo& v) {
    String(o, "Id", v.Id);
    Int(o, "DoneWavesCount", v.DoneWavesCount);
  }
  void Read(const json& o, SavedWeaponInfo& v) {
    String(o, "Id", v.Id);
    Int(o, "Level", v.Level);
    Bool(o, "WasSelected", v.WasSelected);
  }
  void Read(const json& o, SavedOfferData& v) {
    String(o, "Id", v.Id);
    Bool(o, "IsUnlockable", v.IsUnlockable);
    Date(o, "StartDate", v.StartDate);
    Date(o, "EndDate", v.EndDate);
  }
  void Read(const json& o, SavedDailyData& v) {
    Enum(o, "Type", v.Type);
    Int(o, "Amount", v.Amount);
    Date(o, "CreatingDate", v.CreatingDate);
    Bool(o, "IsLocked", v.IsLocked);
  }

  // A new SaveInfo member needs a line here and one in Write. If only Write has it, the value
  // reaches the file but every load silently falls back to the default.
  void Read(const json& o, SaveInfo& v) {
    Int(o, "PlayerUpgradingStage", v.PlayerUpgradingStage);
    NullableList(o, "CampStatsInfos", v.CampStatsInfos);
    List(o, "SavedTowerInfos", v.SavedTowerInfos);
    List(o, "SavedStates", v.SavedStates);
    NullableString(o, "SelectedWeaponId", v.SelectedWeaponId);
    NullableList(o, "SavedWeaponInfos", v.SavedWeaponInfos);
    Float(o, "PlayerXp", v.PlayerXp);
    Int(o, "SoftCount", v.SoftCount);
    Int(o, "HardCount", v.HardCount);
    Int(o, "SavedCampUpgradePrice", v.SavedCampUpgradePrice);
    Bool(o, "IsLastAdRewarded", v.IsLastAdRewarded);
    Date(o, "LastInterDate", v.LastInterDate);
    Date(o, "LastRewardedDate", v.LastRewardedDate);
    String(o, "BundleId", v.BundleId);
    Bool(o, "ProgressResetted", v.ProgressResetted);
    Bool(o, "AvoidCollisionPopupShown", v.AvoidCollisionPopupShown);
    Bool(o, "Vibrations", v.Vibrations);
    Bool(o, "Sounds", v.Sounds);
    Bool(o, "Music", v.Music);
    List(o, "DoneTutorials", v.DoneTutorials);
    List(o, "UnlockedSkins", v.UnlockedSkins);
    String(o, "SelectedSkinId", v.SelectedSkinId);
    Bool(o, "NoAdsPurchased", v.NoAdsPurchased);
    Bool(o, "IsAnyPurchaseDone", v.IsAnyPurchaseDone);
    List(o, "SavedDailyDatas", v.SavedDailyDatas);
    List(o, "ShowingOffers", v.ShowingOffers);
    List(o, "LockedOffers", v.LockedOffers);
    Bool(o, "BaseHealed", v.BaseHealed);
    Bool(o, "DronePurchased", v.DronePurchased);
    List(o, "PurchasedProducts", v.PurchasedProducts);
  }

 private:
  // Null pointer means the key is absent; a key holding JSON null gives a valid pointer, which
  // lets callers treat the two cases differently. The pointer refers into the parsed document and
  // is good only while that lives.
  static const json* Member(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
  }

  // Whole numbers written as 5.0 are accepted, as they name the same integer.
  static bool ToInt(const json& v, int& out) {
    constexpr auto min = std::numeric_limits<int>::min();
    constexpr auto max = std::numeric_limits<int>::max();
    // The unsigned test has to come first, since the library's is_number_integer is also true for
    // unsigned values. 3000000000 is parsed as unsigned, exceeds 2147483647 and is refused here.
    if (v.is_number_unsigned()) {
      if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) return false;
    } else if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      if (n < min || n > max) return false;
    } else if (v.is_number_float()) {
      const double d = v.get<double>();
      // 5.5 fails because its floor is 5, while 5.0 passes. The range test must precede the
      // conversion below, as turning an out-of-range double into an int is undefined.
      if (d != std::floor(d) || d < min || d > max) return false;
    } else {
      return false;
    }
    out = v.get<int>();
    return true;
  }

  // Elements that cannot be read are skipped; the rest of the list is kept.
  template <class T>
  bool ReadArray(const json& array, const char* key, std::vector<T>& out) {
    if (!array.is_array()) {
      Problem(key, "expected list");
      return false;
    }
    // The finished list replaces the old content, so entries from the defaults are not merged with
    // those in the file. The call succeeds even if every element was skipped; each skipped one has
    // been counted as a problem.
    std::vector<T> list;
    list.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
      // The index is the position in the file's array, not in the result. In a list of object, 7,
      // object, the 7 is logged as element [1] and the result holds two items.
      ReadElement(array[i], std::string(key) + "[" + std::to_string(i) + "]", list);
    }
    out = std::move(list);
    return true;
  }

  template <class T>
  void ReadElement(const json& value, const std::string& element, std::vector<T>& list) {
    // The branch is chosen at compile time because the code for objects would not compile for
    // strings or enumerations, which have no Read overload. A null string element is a problem
    // here, unlike a null string member.
    if constexpr (std::is_same_v<T, std::string>) {
      if (value.is_string()) {
        list.push_back(value.get<std::string>());
      } else {
        Problem(element, "expected string");
      }
    } else if constexpr (std::is_enum_v<T>) {
      int number = 0;
      if (ToInt(value, number)) {
        list.push_back(static_cast<T>(number));
      } else {
        Problem(element, "expected integer");
      }
    } else if (value.is_object()) {
      // The path is extended while the element's members are read, then put back for the next
      // element. With "SavedStates[2]." as prefix, a bad DoneWavesCount is logged with its full
      // path.
      const std::string outer = prefix;
      prefix += element + ".";
      // A fresh item, so members missing from the file get the type's own initial values. An item
      // with an unreadable member is still kept, with only that member at its initial value.
      T item;
      Read(value, item);
      prefix = outer;
      list.push_back(std::move(item));
    } else {
      Problem(element, "expected object");
    }
  }

  void Problem(std::string_view field, std::string_view problem) {
    ++problems;
    shared::Debugger::LogError(std::string(source_) + ": " + prefix + std::string(field) + ": " + std::string(problem));
  }

  // A view, not a copy: the text passed to the constructor must outlive the reader.
  std::string_view source_;
  std::string prefix;
  int problems = 0;
};
}  // namespace

std::string SaveJson::Write(const SaveInfo& v) {
  ordered_json o = ordered_json::object();
  o["PlayerUpgradingStage"] = v.PlayerUpgradingStage;
  o["CampStatsInfos"] = ListJson(v.CampStatsInfos);
  o["SavedTowerInfos"] = ListJson(v.SavedTowerInfos);
  o["SavedStates"] = ListJson(v.SavedStates);
  // Both arms are spelled out as ordered_json because a string and a null pointer share no common
  // type for the conditional.
  o["SelectedWeaponId"] = v.SelectedWeaponId ? ordered_json(*v.SelectedWeaponId) : ordered_json(nullptr);
  o["SavedWeaponInfos"] = ListJson(v.SavedWeaponInfos);
  o["PlayerXp"] = FloatForJson(v.PlayerXp);
  o["SoftCount"] = v.SoftCount;
  o["HardCount"] = v.HardCount;
  o["SavedCampUpgradePrice"] = v.SavedCampUpgradePrice;
  o["IsLastAdRewarded"] = v.IsLastAdRewarded;
  o["LastInterDate"] = DateJson(v.LastInterDate);
  o["LastRewardedDate"] = DateJson(v.LastRewardedDate);
  o["BundleId"] = v.BundleId;
  o["ProgressResetted"] = v.ProgressResetted;
  o["AvoidCollisionPopupShown"] = v.AvoidCollisionPopupShown;
  o["Vibrations"] = v.Vibrations;
  o["Sounds"] = v.Sounds;
  o["Music"] = v.Music;
  o["DoneTutorials"] = ListJson(v.DoneTutorials);
  o["UnlockedSkins"] = ListJson(v.UnlockedSkins);
  o["SelectedSkinId"] = v.SelectedSkinId;
  o["NoAdsPurchased"] = v.NoAdsPurchased;
  o["IsAnyPurchaseDone"] = v.IsAnyPurchaseDone;
  o["SavedDailyDatas"] = ListJson(v.SavedDailyDatas);
  o["ShowingOffers"] = ListJson(v.ShowingOffers);
  o["LockedOffers"] = ListJson(v.LockedOffers);
  o["BaseHealed"] = v.BaseHealed;
  o["DronePurchased"] = v.DronePurchased;
  o["PurchasedProducts"] = ListJson(v.PurchasedProducts);
  // Ids come from content and offers; a broken byte must not stop the save.
  return o.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<SaveInfo> SaveJson::Read(std::string_view text, const SaveInfo& defaults, std::string_view source,
                                       std::string& error, int* fieldProblems) {
  json root;
  if (!platform::storage::ParseJson(text, root, error)) return std::nullopt;
  // Text such as [] or 5 is valid JSON but holds no members, so it is refused instead of passing
  // as a record made wholly of defaults.
  if (!root.is_object()) {
    error = "expected a JSON object";
    return std::nullopt;
  }
  SaveInfo info = defaults;
  FieldReader reader(source);
  reader.Read(root, info);
  // Set only when a record is returned; after a failure the caller's number is unchanged. A record
  // with problems still comes back as a success, so this count is how the caller learns that
  // something was lost.
  if (fieldProblems) *fieldProblems = reader.Problems();
  return info;
}

}  // namespace data
