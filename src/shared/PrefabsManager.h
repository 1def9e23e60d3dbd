// Loads object templates by enumeration value or by path. A value's resource path is its
// description text (EnumHelper), computed once per value and kept for the whole run.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/content/ContentLoader.h"
#include "shared/EnumHelper.h"

namespace platform::ioc {
class Injector;
}

namespace shared {

// A loaded template, ready to be instantiated; empty when the load failed.
struct PrefabTemplate {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
};

class PrefabsManager {
 public:
  void Inject(platform::ioc::Injector& in);

  // A value with no template (a number from content that names no value) is logged once per
  // enumeration and value, then answers the empty template.
  template <class E>
  requires std::is_enum_v<E> PrefabTemplate LoadPrefab(E key) {
    const std::string path = PathOf(key);
    if constexpr (IsTemplateKey<E>())
      if (path.empty()) NoTemplate(platform::core::ShortTypeName<E>(), static_cast<int>(key));
    return LoadPrefab(path);
  }
  PrefabTemplate LoadPrefab(std::string_view path);
  // True when the content has a template file for the key; nothing is logged either way
  // (for decoration that may be left out of a content folder).
  template <class E>
  requires std::is_enum_v<E>
  bool Has(E key) { return Has(PathOf(key)); }
  bool Has(std::string_view path) const;

  // A copy of the template under parent (or a root of the active scene); null on failure.
  platform::core::GameObject* Instantiate(const PrefabTemplate& prefab, platform::core::Transform* parent = nullptr);

  // The resource path of a key, cached for the run; empty (error logged) for keys of other enumerations.
  template <class E>
  requires std::is_enum_v<E>
  static std::string PathOf(E key) {
    const auto cacheKey = std::make_pair(std::type_index(typeid(E)), static_cast<int>(key));
    auto& cache = cachedDescriptions();
    if (auto it = cache.find(cacheKey); it != cache.end()) return it->second;
    std::string path;
    if constexpr (IsTemplateKey<E>()) {
      path = EnumHelper::ToDescription(key);
    } else {
      UnknownKey(platform::core::TypeName<E>(), static_cast<int>(key));
      return {};
    }
    cache[cacheKey] = path;
    return path;
  }

  // Number of cached paths (for tests of the run-wide cache).
  static size_t CachedCount() { return cachedDescriptions().size(); }

 private:
  template <class E>
  static constexpr bool IsTemplateKey() {
    return std::is_same_v<E, Prefabs> || std::is_same_v<E, shared::BulletType> ||
           std::is_same_v<E, shared::PooledFxType> || std::is_same_v<E, shared::ShootFxType> ||
           std::is_same_v<E, shared::EnemyType> || std::is_same_v<E, shared::FakeEnemyType> ||
           std::is_same_v<E, shared::TowerType> || std::is_same_v<E, shared::WeaponType>;
  }
  static void UnknownKey(std::string_view type, int value);
  void NoTemplate(std::string_view type, int value);
  // Shared by every context of the run: paths never change.
  static std::map<std::pair<std::type_index, int>, std::string>& cachedDescriptions();

  platform::content::ContentLoader* loader = nullptr;
  // Keys already reported by NoTemplate.
  std::set<std::pair<std::string, int>> reportedKeys;
};

}  // namespace shared
