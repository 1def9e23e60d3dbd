/*
 * Mends a read save record in place against plain tables of the game's content. FromOptions turns
 * the option records and scene objects into those tables, and Validate passes the record through
 * the campaign, player stage, camp stats, weapons and balances in turn. One Repairs object goes
 * through all the steps: it logs each change and counts it, and its count is the result. A table
 * that is empty switches its check off, so missing content can't wipe a player's record.
 */
#include "data/SaveValidator.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "data/IStateSaveView.h"
#include "data/PlayerOptions.h"
#include "data/StatesOptions.h"
#include "platform/core/GameObject.h"
#include "shared/Debugger.h"

namespace data {
namespace {

// Counts and logs the changes of one validation.
class Repairs {
 public:
  explicit Repairs(std::string_view source) : source_(source) {}

  // Takes the values as text, so callers can also report "null", "dropped" or a whole entry. It
  // only reports: the caller does the assignment.
  void Change(std::string_view member, std::string_view from, std::string_view to, std::string_view why) {
    ++count_;
    shared::Debugger::LogError(std::string(source_) + ": " + std::string(member) + ": " + std::string(from) + " -> " +
                               std::string(to) + " (" + std::string(why) + ")");
  }
  void Change(std::string_view member, long long from, long long to, std::string_view why) {
    Change(member, std::to_string(from), std::to_string(to), why);
  }

  // Keeps `value` within [low, high].
  void Clamp(std::string_view member, int& value, int low, int high, std::string_view why) {
    // std::clamp needs low <= high, so callers skip tables without entries before they pass a size
    // minus one as the upper bound.
    const int clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    Change(member, value, clamped, why);
    value = clamped;
  }

  // Raises `value` to `low` when it is below.
  void AtLeast(std::string_view member, int& value, int low, std::string_view why) {
    // The range [low, low] has one value, so Clamp sets exactly that and logs it: a SoftCount of
    // -5 becomes 0. Values at or above `low` never get there.
    if (value < low) Clamp(member, value, low, low, why);
  }

  int Count() const { return count_; }

 private:
  // A view, not a copy: the source text has to outlive this object, which lives for one Validate
  // call.
  std::string_view source_;
  int count_ = 0;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string Member(std::string_view list, size_t index, std::string_view field) {
  return std::string(list) + "[" + std::to_string(index) + "]" + (field.empty() ? "" : ".") + std::string(field);
}

// The campaign's progress. Entries of unknown states and second entries of a state go; the
// furthest state with an entry says how far the player got: every state before it was won
// (the game saves no state past the one being played), and a count beyond a state's waves
// means the state is done. The list comes out as the game writes it: in the options' order,
// states with at least one done wave.
void RepairStates(std::vector<SavedStateInfo>& saved, const std::vector<SaveValidator::Content::State>& states,
                  Repairs& repairs) {
  // With no states known every entry would look unknown and be dropped, so the list stays
  // untouched.
  if (states.empty()) return;
  std::vector<size_t> byOrder(states.size());
  std::iota(byOrder.begin(), byOrder.end(), size_t{0});
  // Stable, so states with an equal Order keep their list order and the ranks come out the same on
  // each run.
  std::stable_sort(byOrder.begin(), byOrder.end(),
                   [&](size_t a, size_t b) { return states[a].Order < states[b].Order; });
  std::vector<size_t> rank(states.size());
  // Inverts byOrder, giving each state's place in the campaign. Orders 3, 1, 2 give byOrder 1, 2,
  // 0 and rank 2, 0, 1.
  for (size_t r = 0; r < byOrder.size(); ++r) rank[byOrder[r]] = r;

  auto find = [&](const std::string& id) -> std::optional<size_t> {
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].Id == id) return i;
    return std::nullopt;
  };

  struct Progress {
    size_t entry = 0;  // index in the saved list, for messages
    int done = 0;
  };
  // Parallel to `states`, not to `saved`; an empty slot means the save has no entry for that
  // state.
  std::vector<std::optional<Progress>> progress(states.size());
  std::optional<size_t> furthest;  // rank of the furthest state with an entry
  for (size_t j = 0; j < saved.size(); ++j) {
    const SavedStateInfo& entry = saved[j];
    const std::optional<size_t> state = find(entry.Id);
    if (!state) {
      repairs.Change(Member("SavedStates", j, "Id"), Quoted(entry.Id), "dropped", "no state has this id");
      continue;
    }
    auto& known = progress[*state];
    if (known) {
      const int kept = std::max(known->done, entry.DoneWavesCount);
      repairs.Change(Member("SavedStates", j, ""), Quoted(entry.Id), "dropped",
                     "a second entry of the state; DoneWavesCount " + std::to_string(kept) + " is kept");
      // The larger count wins, whichever entry holds it: 2 and then 5 keeps 5. The index stays
      // that of the first entry, which later messages point to.
      known->done = kept;
      continue;
    }
    known = Progress{j, entry.DoneWavesCount};
    // Any entry of a known state moves this on, even one with a count of 0, so the states before
    // it count as won.
    furthest = std::max(furthest.value_or(0), rank[*state]);
  }

  std::vector<SavedStateInfo> mended;
  // Stays empty when no entry matched a known state; the list then comes out empty. Example with
  // A, B and C of 3, 4 and 5 waves in that order: a save with only C at 1 becomes A 3, B 4, C 1,
  // with two changes counted.
  if (furthest) {
    const std::string& reached = states[byOrder[*furthest]].Id;
    // Walks the list order, which is the order of the output, while the comparisons below use the
    // rank.
    for (size_t i = 0; i < states.size(); ++i) {
      const auto& state = states[i];
      // Nothing is lost here: a state ranked past the furthest one has no entry by definition.
      if (rank[i] > *furthest) continue;
      std::optional<Progress>& p = progress[i];
      if (rank[i] < *furthest) {
        const std::string why = state.Id + " comes before " + reached + ", which has progress: it was won";
        if (!p && state.Waves == 0) continue;  // nothing to save for a state without waves
        if (!p) {
          repairs.Change("SavedStates", "no entry for " + state.Id,
                         Quoted(state.Id) + " with DoneWavesCount " + std::to_string(state.Waves), why);
          // The added state has no place in the saved list, so the index is one past its end. No
          // later message uses it, as its count is already right.
          p = Progress{saved.size(), state.Waves};
        } else if (p->done != state.Waves) {
          repairs.Change(Member("SavedStates", p->entry, "DoneWavesCount"), p->done, state.Waves, why);
          p->done = state.Waves;
        }
      } else if (p->done > state.Waves) {
        // From here on the state is the furthest one itself, which has an entry by definition, so
        // `p` can be dereferenced without a check.
        repairs.Change(
            Member("SavedStates", p->entry, "DoneWavesCount"), p->done, state.Waves,
            "more than the " + std::to_string(state.Waves) + " waves of " + state.Id + ": the state is done");
        p->done = state.Waves;
      } else if (p->done <= 0) {
        repairs.Change(Member("SavedStates", p->entry, "DoneWavesCount"), std::to_string(p->done), "dropped",
                       "no wave of " + state.Id + " done");
      }
      // Leaves out the entries reported as dropped above, and earlier states without waves, whose
      // count was set to 0.
      if (p->done > 0) mended.push_back({state.Id, p->done});
    }
  }
  saved = std::move(mended);
}

void RepairWeapons(SaveInfo& info, const std::vector<SaveValidator::Content::Weapon>& weapons, Repairs& repairs) {
  // A record without weapons gets the first one when it is completed at load.
  if (weapons.empty() || !info.SavedWeaponInfos) return;
  auto find = [&](const std::string& id) -> const SaveValidator::Content::Weapon* {
    for (const auto& weapon : weapons)
      if (weapon.Id == id) return &weapon;
    return nullptr;
  };
  // A reference into the record, so the level repairs and the weapon added at the end change the
  // save itself.
  auto& saved = *info.SavedWeaponInfos;
  for (size_t i = 0; i < saved.size(); ++i) {
    const auto* weapon = find(saved[i].Id);
    // A weapon of unknown id is left as it is. One without levels has no valid index, and the
    // upper bound would be -1.
    if (!weapon || weapon->Levels <= 0) continue;
    repairs.Clamp(Member("SavedWeaponInfos", i, "Level"), saved[i].Level, 0, weapon->Levels - 1,
                  saved[i].Id + " has " + std::to_string(weapon->Levels) + " levels");
  }
  // The soldier shoots with the selected weapon: it has to be one of the game's.
  if (info.SelectedWeaponId && find(*info.SelectedWeaponId)) return;
  const std::string& first = weapons.front().Id;
  const bool owned = std::any_of(saved.begin(), saved.end(), [&](const SavedWeaponInfo& w) { return w.Id == first; });
  // Logged before the assignment below, while the old selection can still be read.
  repairs.Change("SelectedWeaponId", info.SelectedWeaponId ? Quoted(*info.SelectedWeaponId) : "null", Quoted(first),
                 std::string("no such weapon") + (owned ? "" : "; " + first + " added to SavedWeaponInfos"));
  info.SelectedWeaponId = first;
  // The selected weapon also needs a record of its own, so it is added at level 0 and marked as
  // selected.
  if (!owned) saved.push_back({first, 0, true});
}

}  // namespace

// Null objects, objects without a state view and null weapons are skipped. The first weapon in the
// table is therefore the first one that isn't null, and RepairWeapons falls back to it.
SaveValidator::Content SaveValidator::Content::FromOptions(const PlayerOptions* player, const StatesOptions* states) {
  Content content;
  if (states) {
    for (platform::core::GameObject* object : states->EnemyStates) {
      const IStateSaveView* view = object ? object->GetComponent<IStateSaveView>() : nullptr;
      if (view)
        content.States.push_back({view->Id(), view->Order(), static_cast<int>(view->AttackWaveObjects().size())});
    }
  }
  if (player) {
    content.PlayerStages = static_cast<int>(player->PlayerLevelInfos.size());
    for (const auto& stages : player->CampStatsUpgradingStages)
      content.CampStats.push_back({stages.Type, static_cast<int>(stages.Costs.size())});
    for (const auto& weapon : player->Weapons)
      if (weapon) content.Weapons.push_back({weapon->Id, static_cast<int>(weapon->Levels.size())});
  }
  return content;
}

int SaveValidator::Validate(SaveInfo& info, const Content& content, std::string_view source) {
  Repairs repairs(source);
  RepairStates(info.SavedStates, content.States, repairs);

  if (content.PlayerStages > 0) {
    repairs.Clamp("PlayerUpgradingStage", info.PlayerUpgradingStage, 0, content.PlayerStages - 1,
                  "the player's level table has " + std::to_string(content.PlayerStages) + " stages");
  }
  if (info.CampStatsInfos) {
    auto& stats = *info.CampStatsInfos;
    for (size_t i = 0; i < stats.size(); ++i) {
      const auto table = std::find_if(content.CampStats.begin(), content.CampStats.end(),
                                      [&](const Content::CampStat& c) { return c.Type == stats[i].Type; });
      // A stat without a table has no limit to compare with and keeps its value.
      if (table == content.CampStats.end()) continue;
      // The upper bound is the size itself, not one less, since the table lists purchases: 4 costs
      // allow StageNum 0 to 4.
      repairs.Clamp(Member("CampStatsInfos", i, "StageNum"), stats[i].StageNum, 0, table->Stages,
                    "the camp stat has " + std::to_string(table->Stages) + " stages to buy");
    }
  }
  RepairWeapons(info, content.Weapons, repairs);

  repairs.AtLeast("SoftCount", info.SoftCount, 0, "a balance is never negative");
  repairs.AtLeast("HardCount", info.HardCount, 0, "a balance is never negative");
  repairs.AtLeast("SavedCampUpgradePrice", info.SavedCampUpgradePrice, -1, "-1 is no upgrade in progress");
  // AtLeast works on int, so this float member is compared and reported by hand.
  if (info.PlayerXp < 0.f) {
    repairs.Change("PlayerXp", std::to_string(info.PlayerXp), "0", "experience is never negative");
    info.PlayerXp = 0.f;
  }
  return repairs.Count();
}

}  // namespace data
