/*
 * Builds and searches the two lists behind a debug panel. Each Add method turns a typed setter
 * into one that takes a PanelValue, so rows of different kinds fit in one vector. Lookups and
 * groups are worked out by scanning the lists, so nothing else has to be kept in step when a row
 * is added.
 */
#include "platform/debugpanel/PanelOptions.h"

#include <algorithm>

namespace platform::debugpanel {

// The first row wins when names repeat. The pointer aims into the vector, so adding another
// property may leave it dangling; use it at once rather than keep it.
const PanelProperty* PanelOptions::FindProperty(std::string_view name) const {
  auto it = std::find_if(properties.begin(), properties.end(), [&](const PanelProperty& p) { return p.name == name; });
  return it == properties.end() ? nullptr : &*it;
}

const PanelAction* PanelOptions::FindAction(std::string_view name) const {
  auto it = std::find_if(actions.begin(), actions.end(), [&](const PanelAction& a) { return a.name == name; });
  return it == actions.end() ? nullptr : &*it;
}

std::vector<std::string> PanelOptions::Groups() const {
  std::vector<std::string> groups;
  auto note = [&](const std::string& group) {
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  };
  // Properties are noted before actions, so a group that holds only actions comes after all the
  // groups that hold properties.
  for (const PanelProperty& p : properties) note(p.group);
  for (const PanelAction& a : actions) note(a.group);
  return groups;
}

void PanelOptions::AddValue(std::string name, std::string group, std::function<PanelValue()> get) {
  // Edit::None and the empty setter each make the row read-only.
  properties.push_back({std::move(name), std::move(group), PanelProperty::Edit::None, std::move(get), {}, 0, 0});
}

void PanelOptions::AddToggle(std::string name, std::string group, std::function<PanelValue()> get,
                             std::function<void(bool)> set) {
  // The wrapper's std::get throws unless the value holds a bool; DebugPanel::Set checks the kind
  // before it calls.
  properties.push_back({std::move(name), std::move(group), PanelProperty::Edit::Toggle, std::move(get),
                        [set = std::move(set)](const PanelValue& v) { set(std::get<bool>(v)); }, 0, 0});
}

void PanelOptions::AddInt(std::string name, std::string group, std::function<PanelValue()> get,
                          std::function<void(int)> set, int min, int max) {
  // The limits become floats because PanelProperty keeps one pair for both number kinds.
  properties.push_back({std::move(name), std::move(group), PanelProperty::Edit::Int, std::move(get),
                        [set = std::move(set)](const PanelValue& v) { set(std::get<int>(v)); }, static_cast<float>(min),
                        static_cast<float>(max)});
}

void PanelOptions::AddFloat(std::string name, std::string group, std::function<PanelValue()> get,
                            std::function<void(float)> set, float min, float max) {
  properties.push_back({std::move(name), std::move(group), PanelProperty::Edit::Float, std::move(get),
                        [set = std::move(set)](const PanelValue& v) { set(std::get<float>(v)); }, min, max});
}

void PanelOptions::AddAction(std::string name, std::string group, std::function<void()> run) {
  actions.push_back({std::move(name), std::move(group), std::move(run)});
}

}  // namespace platform::debugpanel
