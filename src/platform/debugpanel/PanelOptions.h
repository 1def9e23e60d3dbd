// The object a debug panel lists: its properties and actions, in the order they were added,
// each under a group. An application derives one, adds its rows in the constructor and hands
// it to the DebugPanel. Refresh runs before the panel reads the values of a frame, so a
// subclass can take one snapshot of what it shows; PropertyChanged tells the panel that a
// value changed behind its back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debugpanel/PanelProperty.h"
#include "platform/ioc/Signal.h"

namespace platform::debugpanel {

class PanelOptions {
 public:
  explicit PanelOptions(std::string title) : title_(std::move(title)) {}
  virtual ~PanelOptions() = default;
  PanelOptions(const PanelOptions&) = delete;
  PanelOptions& operator=(const PanelOptions&) = delete;

  const std::string& Title() const { return title_; }
  const std::vector<PanelProperty>& Properties() const { return properties; }
  const std::vector<PanelAction>& Actions() const { return actions; }
  // Null when there is none of that name.
  const PanelProperty* FindProperty(std::string_view name) const;
  const PanelAction* FindAction(std::string_view name) const;
  // The groups of the properties and actions, in order of first appearance.
  std::vector<std::string> Groups() const;

  virtual void Refresh() {}

  // The name of a property whose value changed.
  ioc::Signal<std::string> PropertyChanged;

 protected:
  void AddValue(std::string name, std::string group, std::function<PanelValue()> get);
  void AddToggle(std::string name, std::string group, std::function<PanelValue()> get, std::function<void(bool)> set);
  void AddInt(std::string name, std::string group, std::function<PanelValue()> get, std::function<void(int)> set,
              int min = 0, int max = 0);
  void AddFloat(std::string name, std::string group, std::function<PanelValue()> get, std::function<void(float)> set,
                float min = 0, float max = 0);
  void AddAction(std::string name, std::string group, std::function<void()> run);
  void OnPropertyChanged(std::string_view name) { PropertyChanged.Dispatch(std::string(name)); }

 private:
  std::string title_;
  std::vector<PanelProperty> properties;
  std::vector<PanelAction> actions;
};

}  // namespace platform::debugpanel
