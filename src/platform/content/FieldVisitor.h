// One list of designer fields per component or record, walked by visitors: the JSON reader
// fills the fields from content, the JSON writer saves them, the debug panel shows them.
// A component lists its fields in Visit(FieldVisitor&) with v.Field("name", member).
//
// Supported members: bool, int, float, std::string, glm vectors (vec2/3/4, ivec2, ivec3),
// glm::quat (authored as Euler degrees), enumerations (by integer value), std::vector of any
// of these, nested records (any type with a Visit(FieldVisitor&) member), references to
// objects of the same file (GameObject*, or a pointer to a component type: the component of
// that type on the referenced object) and shared assets loaded from their own file
// (std::shared_ptr<T> where T has Visit).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform::core {
class GameObject;
class Component;
}  // namespace platform::core

namespace platform::content {

template <class T>
concept VisitableRecord = requires(T& t, class FieldVisitor& v) {
  t.Visit(v);
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  // True for visitors that write into the fields (loading), false for those that read them.
  virtual bool IsLoading() const = 0;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, int& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, glm::vec2& value) = 0;
  virtual void Field(std::string_view name, glm::vec3& value) = 0;
  virtual void Field(std::string_view name, glm::vec4& value) = 0;
  virtual void Field(std::string_view name, glm::ivec2& value) = 0;
  virtual void Field(std::string_view name, glm::ivec3& value) = 0;
  virtual void Field(std::string_view name, glm::quat& value) = 0;

  template <class E>
  requires std::is_enum_v<E>
  void Field(std::string_view name, E& value) {
    int raw = static_cast<int>(value);
    Field(name, raw);
    if (IsLoading()) value = static_cast<E>(raw);
  }

  template <VisitableRecord R>
  void Field(std::string_view name, R& record) {
    if (!BeginRecord(name)) return;
    record.Visit(*this);
    EndRecord();
  }

  template <class T>
  void Field(std::string_view name, std::vector<T>& list) {
    const std::optional<size_t> count = BeginList(name, list.size());
    if (!count) return;
    if (IsLoading()) list.resize(*count);
    for (size_t i = 0; i < list.size() && i < *count; ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = list[i];
        Element(i, [&] { Field({}, b); });
        list[i] = b;
      } else {
        Element(i, [&] { Field({}, list[i]); });
      }
    }
    EndList();
  }

  // References to other objects of the same scene or template.
  virtual void Field(std::string_view name, core::GameObject*& ref) = 0;

  template <class C>
  requires std::is_base_of_v<core::Component, C>
  void Field(std::string_view name, C*& ref) {
    ComponentReference(
        name, ref, [](core::GameObject& o) -> core::Component* { return FindComponent<C>(o); }, ShortName<C>(),
        [&ref](core::Component* c) { ref = c ? dynamic_cast<C*>(c) : nullptr; });
  }

  // A shared asset in its own file ("Weapons/Assault" -> content/Weapons/Assault.json).
  template <VisitableRecord A>
  void Field(std::string_view name, std::shared_ptr<A>& asset) {
    std::shared_ptr<void> raw = asset;
    AssetReference(name, raw, std::type_index(typeid(A)), [](FieldVisitor& v) -> std::shared_ptr<void> {
      auto made = std::make_shared<A>();
      made->Visit(v);
      return made;
    });
    if (IsLoading()) asset = std::static_pointer_cast<A>(raw);
  }

  // Plumbing for the templates above; visitors implement these.
  using ComponentFinder = core::Component* (*)(core::GameObject&);
  using AssetFactory = std::shared_ptr<void> (*)(FieldVisitor&);
  virtual bool BeginRecord(std::string_view name) = 0;
  virtual void EndRecord() = 0;
  virtual std::optional<size_t> BeginList(std::string_view name, size_t currentSize) = 0;
  virtual void Element(size_t index, const std::function<void()>& visitElement) = 0;
  virtual void EndList() = 0;
  // current: the field's value (for visitors that read fields); assign: sets the field, now
  // or later (the JSON reader resolves references once the whole file is built).
  virtual void ComponentReference(std::string_view name, core::Component* current, ComponentFinder finder,
                                  std::string_view typeName, const std::function<void(core::Component*)>& assign) = 0;
  virtual void AssetReference(std::string_view name, std::shared_ptr<void>& asset, std::type_index type,
                              AssetFactory factory) = 0;

 private:
  template <class C>
  static core::Component* FindComponent(core::GameObject& o);
  template <class C>
  static std::string_view ShortName() {
    std::string_view n = __PRETTY_FUNCTION__;
    auto s = n.find("C = ") + 4;
    auto e = n.find_first_of(";]", s);
    n = n.substr(s, e - s);
    auto c = n.rfind("::");
    return c == std::string_view::npos ? n : n.substr(c + 2);
  }
};

}  // namespace platform::content

#include "platform/core/GameObject.h"

namespace platform::content {
template <class C>
core::Component* FieldVisitor::FindComponent(core::GameObject& o) {
  return o.GetComponent<C>();
}
}  // namespace platform::content
