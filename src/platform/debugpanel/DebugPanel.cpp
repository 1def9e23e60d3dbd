/*
 * Reads, edits and runs the rows of the registered options object by name. An edit passes through
 * fixed steps: find the row, refuse a read-only one, convert the value to the row's edit kind, and
 * only then call its setter. With no options registered, each lookup fails just as an unknown name
 * does.
 */
#include "platform/debugpanel/DebugPanel.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform::debugpanel {

namespace {

void Problem(std::string_view what, std::string_view name) {
  core::Log::Error("DebugPanel -> " + std::string(what) + ": " + std::string(name));
}

// The value as the property's edit kind takes it, or none.
std::optional<PanelValue> AsEditKind(const PanelProperty& p, const PanelValue& value) {
  switch (p.edit) {
    case PanelProperty::Edit::Toggle:
      if (std::holds_alternative<bool>(value)) return value;
      return std::nullopt;
    case PanelProperty::Edit::Int: {
      if (!std::holds_alternative<int>(value)) return std::nullopt;
      int v = std::get<int>(value);
      // HasLimits also guarantees min < max, which std::clamp needs. With limits 1 to 5 a 9
      // becomes 5; the default limits 0 and 0 leave it at 9.
      if (p.HasLimits()) v = std::clamp(v, static_cast<int>(p.min), static_cast<int>(p.max));
      return v;
    }
    case PanelProperty::Edit::Float: {
      float v = 0;
      if (std::holds_alternative<float>(value))
        v = std::get<float>(value);
      else if (std::holds_alternative<int>(value))
        v = static_cast<float>(std::get<int>(value));
      else
        return std::nullopt;
      // A typed-in NaN would slip past the limits.
      if (v != v) return std::nullopt;
      if (p.HasLimits()) v = std::clamp(v, p.min, p.max);
      return v;
    }
    case PanelProperty::Edit::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

void DebugPanel::Refresh() {
  if (options_) options_->Refresh();
}

std::optional<PanelValue> DebugPanel::Get(std::string_view property) const {
  const PanelProperty* p = options_ ? options_->FindProperty(property) : nullptr;
  if (!p) {
    Problem("No property", property);
    return std::nullopt;
  }
  // A row without a getter yields an engaged optional holding monostate, so callers can tell it
  // from an unknown name.
  return p->get ? p->get() : PanelValue{};
}

bool DebugPanel::Set(std::string_view property, const PanelValue& value) {
  const PanelProperty* p = options_ ? options_->FindProperty(property) : nullptr;
  if (!p) {
    Problem("No property", property);
    return false;
  }
  if (p->ReadOnly()) {
    Problem("Read-only property", property);
    return false;
  }
  const std::optional<PanelValue> v = AsEditKind(*p, value);
  if (!v) {
    Problem("Value of the wrong kind for property", property);
    return false;
  }
  // Pass the converted value, not the caller's: the setters built by PanelOptions unpack one exact
  // type with std::get, which throws on any other.
  p->set(*v);
  return true;
}

bool DebugPanel::Run(std::string_view action) {
  const PanelAction* a = options_ ? options_->FindAction(action) : nullptr;
  if (!a) {
    Problem("No action", action);
    return false;
  }
  if (a->run) a->run();
  return true;
}

}  // namespace platform::debugpanel
