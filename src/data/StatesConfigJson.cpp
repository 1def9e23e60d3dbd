/*
 * Converts the level data between JSON text and StateRemoteInfo records. Read parses the text,
 * then hands each object of the list to ReadState, which goes down through enemies, barracks and
 * stages with one MemberReader per object. Each reader carries the path to its object, so a
 * message names the exact place, and a bad member costs only itself: the field keeps its default.
 * Write goes the other way through the Write functions, using ordered JSON so that members stay in
 * the order they are added.
 */
#include "data/StatesConfigJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/storage/JsonText.h"
#include "shared/Debugger.h"

namespace data {

namespace {

using nlohmann::json;
using ordered = nlohmann::ordered_json;

// Reads the members of one JSON object into fields; a member of the wrong type is logged with
// its place and leaves the field as it was.
class MemberReader {
 public:
  // Keeps references to the source name and the JSON object, so both must outlive the reader; only
  // the path is its own.
  MemberReader(const std::string& source, std::string path, const json& object)
      : source_(source), path_(std::move(path)), object_(object) {}

  const std::string& source() const { return source_; }
  std::string PathOf(std::string_view name) const { return path_ + "." + std::string(name); }
  void Problem(const std::string& where, const std::string& what) const {
    shared::Debugger::LogError("StatesConfigJson -> " + source_ + ": " + where + ": " + what);
  }

  // Null means the member is absent, which the Read overloads accept silently. A member written as
  // JSON null is found, and so is reported as a wrong type.
  const json* Find(std::string_view name) const {
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
  }

  void Read(std::string_view name, bool& out) const {
    const json* j = Find(name);
    if (!j) return;
    if (j->is_boolean())
      out = j->get<bool>();
    else
      Problem(PathOf(name), "expected true or false");
  }
  void Read(std::string_view name, int& out) const {
    const json* j = Find(name);
    if (!j) return;
    // The library counts unsigned numbers as integers too, and parses non-negative ones as
    // unsigned. So -5 is handled here and 5 in the branch below; 3000000000 fits neither range and
    // is reported, as is 2.0, which is a floating-point number.
    if (j->is_number_integer() && !j->is_number_unsigned()) {
      const long long wide = j->get<long long>();
      if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(wide);
        return;
      }
    } else if (j->is_number_unsigned() && j->get<unsigned long long>() <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(j->get<unsigned long long>());
      return;
    }
    Problem(PathOf(name), "expected an integer from -2147483648 to 2147483647");
  }
  void Read(std::string_view name, float& out) const {
    const json* j = Find(name);
    if (!j) return;
    if (j->is_number()) {
      const double d = j->get<double>();
      // Checked before the cast, because converting a double beyond the float range is undefined.
      // Whole numbers pass as well: 2 is read as 2.0.
      if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
        out = static_cast<float>(d);
        return;
      }
    }
    Problem(PathOf(name), "expected a number within the float range");
  }
  void Read(std::string_view name, std::string& out) const {
    const json* j = Find(name);
    if (!j) return;
    if (j->is_string())
      out = j->get<std::string>();
    else
      Problem(PathOf(name), "expected a text");
  }
  void Read(std::string_view name, shared::EnemyType& out) const {
    // Starts from the current value, so a missing or rejected number gives the same type back.
    int raw = static_cast<int>(out);
    Read(name, raw);
    out = static_cast<shared::EnemyType>(raw);
  }
  void Read(std::string_view name, SimpleVector3& out) const {
    if (const json* j = Object(name, "expected an object with X, Y and Z")) {
      // The components are read one by one: a bad Y is logged under a path such as
      // "[3].Position.Y", while X and Z are still taken.
      const MemberReader sub(source_, PathOf(name), *j);
      sub.Read("X", out.X);
      sub.Read("Y", out.Y);
      sub.Read("Z", out.Z);
    }
  }
  void Read(std::string_view name, SimpleVector2Int& out) const {
    if (const json* j = Object(name, "expected an object with X and Y")) {
      const MemberReader sub(source_, PathOf(name), *j);
      sub.Read("X", out.X);
      sub.Read("Y", out.Y);
    }
  }

  // Calls read(reader) for each object of the list member; other entries are logged and left
  // out, and so are the entries past `max`.
  template <class F>
  void ForEachObject(std::string_view name, size_t max, F read) const {
    const json* list = Find(name);
    if (!list) return;
    if (!list->is_array()) {
      Problem(PathOf(name), "expected a list");
      return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
      // Counts places in the list, not accepted entries, so skipped entries use up the limit too.
      // With a limit of 64, indices 0 to 63 are looked at and index 64 gives one message and ends
      // the loop.
      if (i >= max) {
        Problem(PathOf(name), "more than " + std::to_string(max) + " entries; the rest are left out");
        return;
      }
      const std::string where = PathOf(name) + "[" + std::to_string(i) + "]";
      if (!(*list)[i].is_object()) {
        Problem(where, "expected an object; entry left out");
        continue;
      }
      // The reader is a temporary that lasts for this call: the callback may use it but not keep
      // it.
      read(MemberReader(source_, where, (*list)[i]));
    }
  }

 private:
  // Tells absent from wrong: both give null, but only a member of another type is logged.
  const json* Object(std::string_view name, const char* expected) const {
    const json* j = Find(name);
    if (!j) return nullptr;
    if (j->is_object()) return j;
    Problem(PathOf(name), expected);
    return nullptr;
  }

  const std::string& source_;
  std::string path_;
  const json& object_;
};

FakeEnemyRemoteInfo ReadFakeEnemy(const MemberReader& in) {
  FakeEnemyRemoteInfo e;
  in.Read("Type", e.Type);
  in.Read("Position", e.Position);
  in.Read("Rotation", e.Rotation);
  // Read before the members below, because it decides whether they are looked at. WriteFakeEnemy
  // leaves out the same members when the flag is off.
  in.Read("OverrideValues", e.OverrideValues);
  // Without the flag the template's values stand, whatever the members say.
  if (!e.OverrideValues) return e;
  in.Read("HitPoints", e.HitPoints);
  in.Read("XpPoints", e.XpPoints);
  in.Read("DamageAmount", e.DamageAmount);
  in.Read("DamageHitRadius", e.DamageHitRadius);
  in.Read("RewardAmount", e.RewardAmount);
  in.Read("HardDropChances", e.HardDropChances);
  in.Read("MinMaxHardAmount", e.MinMaxHardAmount);
  in.Read("AttackDistance", e.AttackDistance);
  in.Read("PlayerAttackDamage", e.PlayerAttackDamage);
  in.Read("MinMaxMovingSpeed", e.MinMaxMovingSpeed);
  in.Read("UnfollowDistance", e.UnfollowDistance);
  return e;
}

BarrackSpawnStage ReadStage(const MemberReader& in) {
  BarrackSpawnStage s;
  in.Read("Type", s.Type);
  in.Read("Count", s.Count);
  in.Read("SpawnRate", s.SpawnRate);
  in.Read("IsFlagDefenders", s.IsFlagDefenders);
  in.Read("SpawnFirstWithoutDelay", s.SpawnFirstWithoutDelay);
  return s;
}

StateRemoteInfo ReadState(const MemberReader& in) {
  StateRemoteInfo s;
  in.Read("Id", s.Id);
  in.Read("HpMultiplier", s.HpMultiplier);
  in.Read("SpeedMultiplier", s.SpeedMultiplier);
  in.Read("StateNumber", s.StateNumber);
  in.Read("WinReward", s.WinReward);
  // The limit is for each state's own list, not for the whole document.
  in.ForEachObject("FirstWaveEnemies", StatesConfigJson::MaxFirstWaveEnemies,
                   [&](const MemberReader& e) { s.FirstWaveEnemies.push_back(ReadFakeEnemy(e)); });
  const json* barracks = in.Find("StateBarracks");
  // Absent and null both leave StateBarracks without a value, and neither is logged.
  if (barracks && !barracks->is_null()) {
    if (!barracks->is_array()) {
      in.Problem(in.PathOf("StateBarracks"), "expected a list or null; the barracks keep their values");
      return s;
    }
    // Set before the loop, so an empty list gives an empty vector, which is not the same as no
    // value.
    s.StateBarracks.emplace();
    in.ForEachObject("StateBarracks", StatesConfigJson::MaxBarracks, [&](const MemberReader& b) {
      BarrackRemoteInfo barrack;
      b.Read("StartDelay", barrack.StartDelay);
      // Fills the barrack completely before it is moved into the state's list below.
      b.ForEachObject("SpawnStages", StatesConfigJson::MaxStages,
                      [&](const MemberReader& st) { barrack.SpawnStages.push_back(ReadStage(st)); });
      s.StateBarracks->push_back(std::move(barrack));
    });
  }
  return s;
}

// -0 (from rotations) is written as 0.
double F(float value) { return value == 0 ? 0.0 : platform::storage::FloatForJson(value); }

ordered Vector(const SimpleVector3& v) { return ordered{{"X", F(v.X)}, {"Y", F(v.Y)}, {"Z", F(v.Z)}}; }

ordered WriteFakeEnemy(const FakeEnemyRemoteInfo& e) {
  // The ordered type keeps insertion order, so the order of these assignments is the order in the
  // document.
  ordered j;
  j["Type"] = static_cast<int>(e.Type);
  j["Position"] = Vector(e.Position);
  j["Rotation"] = Vector(e.Rotation);
  j["OverrideValues"] = e.OverrideValues;
  if (!e.OverrideValues) return j;
  j["HitPoints"] = F(e.HitPoints);
  j["XpPoints"] = F(e.XpPoints);
  j["DamageAmount"] = F(e.DamageAmount);
  j["DamageHitRadius"] = F(e.DamageHitRadius);
  j["RewardAmount"] = e.RewardAmount;
  j["HardDropChances"] = F(e.HardDropChances);
  // These are ints and need no F, which is for floats.
  j["MinMaxHardAmount"] = ordered{{"X", e.MinMaxHardAmount.X}, {"Y", e.MinMaxHardAmount.Y}};
  j["AttackDistance"] = F(e.AttackDistance);
  j["PlayerAttackDamage"] = F(e.PlayerAttackDamage);
  j["MinMaxMovingSpeed"] = Vector(e.MinMaxMovingSpeed);
  j["UnfollowDistance"] = F(e.UnfollowDistance);
  return j;
}

ordered WriteState(const StateRemoteInfo& s) {
  ordered j;
  j["Id"] = s.Id;
  j["HpMultiplier"] = F(s.HpMultiplier);
  j["SpeedMultiplier"] = F(s.SpeedMultiplier);
  j["StateNumber"] = s.StateNumber;
  j["WinReward"] = s.WinReward;
  // Made an array up front: without enemies the loop adds nothing, and the member would otherwise
  // be missing.
  j["FirstWaveEnemies"] = ordered::array();
  for (const FakeEnemyRemoteInfo& e : s.FirstWaveEnemies) j["FirstWaveEnemies"].push_back(WriteFakeEnemy(e));
  if (!s.StateBarracks) {
    // Null is written out, so ReadState gets back "no value" and not an empty list.
    j["StateBarracks"] = nullptr;
    return j;
  }
  ordered barracks = ordered::array();
  for (const BarrackRemoteInfo& b : *s.StateBarracks) {
    ordered stages = ordered::array();
    for (const BarrackSpawnStage& st : b.SpawnStages)
      stages.push_back(ordered{{"Type", static_cast<int>(st.Type)},
                               {"Count", st.Count},
                               {"SpawnRate", F(st.SpawnRate)},
                               {"IsFlagDefenders", st.IsFlagDefenders},
                               {"SpawnFirstWithoutDelay", st.SpawnFirstWithoutDelay}});
    // The stages are moved in, since `stages` is built anew for each barrack.
    barracks.push_back(ordered{{"StartDelay", F(b.StartDelay)}, {"SpawnStages", std::move(stages)}});
  }
  j["StateBarracks"] = std::move(barracks);
  return j;
}

}  // namespace

std::optional<std::vector<StateRemoteInfo>> StatesConfigJson::Read(std::string_view text, const std::string& source) {
  json root;
  std::string error;
  // Bad syntax comes back as false with a message, and ends the whole read. Wrong members further
  // down are passed over instead.
  if (!platform::storage::ParseJson(text, root, error)) {
    shared::Debugger::LogError("StatesConfigJson -> " + source + " can't be parsed: " + error);
    return std::nullopt;
  }
  if (!root.is_array()) {
    shared::Debugger::LogError("StatesConfigJson -> " + source + ": expected a list of states");
    return std::nullopt;
  }
  std::vector<StateRemoteInfo> states;
  // The list itself is read as the only member of an outer object, so its messages read
  // "[3].WinReward".
  const json holder = json::object();
  // Used only to report problems of the list and its entries; it looks up no members. It refers to
  // `holder`, which therefore has to be a named object and not a temporary.
  const MemberReader top(source, "", holder);
  for (size_t i = 0; i < root.size(); ++i) {
    const std::string where = "[" + std::to_string(i) + "]";
    if (i >= MaxStates) {
      top.Problem("the list", "more than " + std::to_string(MaxStates) + " states; the rest are left out");
      break;
    }
    if (!root[i].is_object()) {
      top.Problem(where, "expected an object; state left out");
      continue;
    }
    // The index is the start of the path, and PathOf adds a dot and the name, as in "[3]" and
    // ".WinReward".
    states.push_back(ReadState(MemberReader(source, where, root[i])));
  }
  // Covers an empty list as well as one whose entries were all left out, so the "[]" that Write
  // gives for no states reads back as nothing.
  if (states.empty()) return std::nullopt;
  return states;
}

std::string StatesConfigJson::Write(const std::vector<StateRemoteInfo>& states) {
  if (states.empty()) return "[]\n";
  std::string text = "[\n";
  for (size_t i = 0; i < states.size(); ++i) {
    // An indent of -1 keeps the record on one line. The replace handler swaps invalid UTF-8, for
    // example in an Id, for the replacement character, where the default handler would throw.
    text += "  " + WriteState(states[i]).dump(-1, ' ', false, ordered::error_handler_t::replace);
    // JSON allows no comma after the last entry, so that one gets a bare line break.
    text += i + 1 < states.size() ? ",\n" : "\n";
  }
  return text + "]\n";
}

}  // namespace data
