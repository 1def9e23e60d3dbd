// The injection container of one context. Types are bound as lazily created singletons
// (optionally behind an interface), as existing values, or as another name for a bound type;
// Get<T>() hands out the instance. An object the container fills (a singleton, a command, a
// mediator, a mediated view) lists its dependencies in `void Inject(Injector& in)`:
// `in(dataManager); in(isPause); in.Optional(sounds);`. A required request that finds nothing
// is a wiring fault: one error naming the class and the type, and the object counts as
// incomplete (its command does not run, its view gets no mediator).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/ioc/BindingRecord.h"
#include "platform/ioc/TypeKey.h"

namespace platform::ioc {

class Injector {
 public:
  Injector() = default;
  // Destroys the singletons it created, last created first.
  ~Injector();
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  // T as its own singleton, created on the first request.
  template <class T>
  void Bind() {
    BindSingleton<T, T>(BindingKind::Singleton);
  }
  // Requests for I get the one Impl instance.
  template <class I, class Impl>
  void Bind() {
    static_assert(std::is_base_of_v<I, Impl>, "the implementation must derive from the interface");
    BindSingleton<I, Impl>(BindingKind::Singleton);
  }
  // A signal is a plain singleton; the record tells it apart in the wiring list.
  template <class S>
  void BindSignal() {
    BindSingleton<S, S>(BindingKind::Signal);
  }
  // Requests for I get the instance bound for T, made on the first request of either. Lets a
  // service be known by its interfaces before it exists, so two services that need each
  // other can both say so (the container hands out an instance while it is still injected).
  template <class I, class T>
  void BindAlias() {
    static_assert(std::is_base_of_v<I, T>, "the bound type must derive from the interface");
    AddEntry(KeyOf<I>(), nullptr, &ResolveAlias<I, T>, {core::TypeName<I>(), core::TypeName<T>(), BindingKind::Alias});
  }
  // An object owned elsewhere (an option record on a scene object) returned for its type.
  template <class T>
  void BindValue(T* existing) {
    if (!existing) {
      LogNullValue(core::TypeName<T>());
      return;
    }
    using U = std::remove_cv_t<T>;
    AddEntry(KeyOf<T>(), const_cast<U*>(existing), nullptr,
             {core::TypeName<T>(), core::TypeName<T>(), BindingKind::Value});
  }

  // The bound instance; an unbound type is a missing binding (see ReportMissing) and gives
  // nullptr.
  template <class T>
  T* Get() {
    Entry* e = Find(KeyOf<T>());
    if (!e) {
      ReportMissing(core::TypeName<T>());
      return nullptr;
    }
    return static_cast<T*>(Resolve(*e));
  }
  template <class T>
  bool Has() const {
    return entries.count(KeyOf<T>()) != 0;
  }

  // Required field requests, for use inside Inject(Injector&). A pointer field takes a
  // dispatch payload of the same pointer type, else the address of a payload of the pointed
  // type, else the bound instance. A value field (bool, float, string...) takes the payload
  // of its exact type, else a copy of the bound value. Nothing found: a missing binding.
  template <class T>
  void operator()(T*& field) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, Injector>) {
      field = this;
    } else if (!Lookup(field)) {
      field = nullptr;
      ReportMissing(core::TypeName<T>());
    }
  }
  template <class T>
  requires(!std::is_pointer_v<T>) void operator()(T& field) {
    if (void* p = FindPayload(KeyOf<T>())) {
      field = *static_cast<T*>(p);
    } else if (Entry* e = Find(KeyOf<T>())) {
      if (void* v = Resolve(*e)) field = *static_cast<T*>(v);
    } else {
      ReportMissing(core::TypeName<T>());
    }
  }
  // For what may legitimately be absent (a service that only some builds have): the same
  // search as a required request, but nothing found leaves the field null, without an error.
  template <class T>
  void Optional(T*& field) {
    if (!Lookup(field)) field = nullptr;
  }

  // Calls target.Inject(*this) when the class declares it; false when one of its required
  // requests found nothing (requests of objects created meanwhile count for those objects).
  template <class T>
  bool InjectInto(T& target) {
    if constexpr (requires(T & t, Injector & in) { t.Inject(in); }) {
      targets.push_back({core::ShortTypeName<T>(), false});
      target.Inject(*this);
      const bool complete = !targets.back().missing;
      targets.pop_back();
      return complete;
    }
    return true;
  }

  // Distinct missing bindings reported so far (a class and a type count once).
  size_t MissingCount() const { return reported.size(); }

  // Every binding made so far, in order.
  const std::vector<BindingRecord>& Records() const { return records; }

 private:
  friend class PayloadScope;

  struct Entry {
    void* instance = nullptr;                     // stored as a pointer to the bound type
    void (*create)(Injector&, Entry&) = nullptr;  // null for values
  };
  struct Owned {
    void* object;
    void (*destroy)(void*);
  };
  struct Payload {
    TypeKey key;
    void* value;
  };
  struct Target {
    std::string_view name;  // the class whose Inject runs
    bool missing;           // one of its required requests found nothing
  };

  template <class I, class Impl>
  void BindSingleton(BindingKind kind) {
    static_assert(std::is_default_constructible_v<Impl>, "singletons are made with their default constructor");
    AddEntry(KeyOf<I>(), nullptr, &Create<I, Impl>, {core::TypeName<I>(), core::TypeName<Impl>(), kind});
  }
  template <class I, class Impl>
  static void Create(Injector& in, Entry& e) {
    Impl* object = new Impl();
    // Stored before injection so that a dependency cycle finds this instance instead of looping.
    e.instance = static_cast<I*>(object);
    in.Adopt(object, [](void* p) { delete static_cast<Impl*>(p); });
    in.InjectInto(*object);
  }

  template <class I, class T>
  static void ResolveAlias(Injector& in, Entry& e) {
    e.instance = static_cast<I*>(in.Get<T>());
  }

  // Payload or binding; false when neither exists.
  template <class U>
  bool Lookup(U*& field) {
    using T = std::remove_cv_t<U>;
    if (void* p = FindPayload(KeyOf<T*>())) {
      field = *static_cast<T**>(p);
    } else if (void* v = FindPayload(KeyOf<T>())) {
      field = static_cast<T*>(v);
    } else if (Entry* e = Find(KeyOf<T>())) {
      field = static_cast<T*>(Resolve(*e));
    } else {
      return false;
    }
    return true;
  }

  void AddEntry(TypeKey key, void* instance, void (*create)(Injector&, Entry&), BindingRecord record);
  Entry* Find(TypeKey key) {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
  }
  void* Resolve(Entry& e) {
    if (!e.instance && e.create && !tearingDown) CreateInstance(e);
    return tearingDown ? nullptr : e.instance;
  }
  void CreateInstance(Entry& e);
  void Adopt(void* object, void (*destroy)(void*)) { owned.push_back({object, destroy}); }
  void* FindPayload(TypeKey key) const {
    for (size_t i = payloadFrom; i < payload.size(); ++i)
      if (payload[i].key == key) return payload[i].value;
    return nullptr;
  }
  // A required request of the innermost class being injected (or a plain Get) found nothing:
  // one error per class and type, "Injector -> TouchManager needs shared::IContextObject,
  // which is not bound", and that class's injection is incomplete.
  void ReportMissing(std::string_view type);
  static void LogNullValue(std::string_view type);

  std::unordered_map<TypeKey, Entry> entries;
  std::vector<Owned> owned;  // creation order
  std::vector<BindingRecord> records;
  std::vector<Payload> payload;
  size_t payloadFrom = 0;       // only the innermost dispatch's payload is visible
  std::vector<Target> targets;  // classes whose Inject is running, innermost last
  std::set<std::pair<std::string, std::string>> reported;
  bool tearingDown = false;
};

}  // namespace platform::ioc
