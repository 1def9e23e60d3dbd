// Fills designer fields from a JSON object. Every problem (wrong type, bad reference, unknown
// member) is logged once with the file and the path of the field, and the field keeps its
// default. References to other objects are collected and resolved by the caller once every
// object of the file exists.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/content/FieldVisitor.h"

namespace platform::content {

class ContentLoader;

// Where a record sits in its file ("objects[2].components[0](Gun)"), spelled out only when a
// message needs it: objects nested deep in a file must not carry a growing path each.
using PathOf = std::function<std::string()>;

// "a.b" from "a" and "b"; either may be empty, and a list index joins without a dot.
std::string JoinPath(const std::string& outer, const std::string& inner);

// A reference read from content, to be resolved when the whole file is built.
struct PendingReference {
  std::string id;         // the object's id in the file
  std::string childPath;  // optional path below it ("Body/Gun")
  PathOf recordPath;      // for messages: the record the field belongs to (may be empty)
  std::string fieldPath;  // for messages: the field below that record
  std::string Where() const { return JoinPath(recordPath ? recordPath() : std::string(), fieldPath); }
  core::GameObject** objectSlot = nullptr;
  std::function<void(core::Component*)> componentSlot;
  FieldVisitor::ComponentFinder finder = nullptr;
  std::string componentType;
};

class JsonFieldReader : public FieldVisitor {
 public:
  // file: for messages; path: where the record is in the file; root: the JSON object of the
  // record; loader: for assets (may be null).
  JsonFieldReader(std::string file, std::string path, const nlohmann::json& root, ContentLoader* loader,
                  std::vector<PendingReference>* references);
  // The same with the record's place worked out only for a message.
  JsonFieldReader(std::string file, PathOf path, const nlohmann::json& root, ContentLoader* loader,
                  std::vector<PendingReference>* references);

  bool IsLoading() const override { return true; }
  void Field(std::string_view name, bool& value) override;
  void Field(std::string_view name, int& value) override;
  void Field(std::string_view name, float& value) override;
  void Field(std::string_view name, std::string& value) override;
  void Field(std::string_view name, glm::vec2& value) override;
  void Field(std::string_view name, glm::vec3& value) override;
  void Field(std::string_view name, glm::vec4& value) override;
  void Field(std::string_view name, glm::ivec2& value) override;
  void Field(std::string_view name, glm::ivec3& value) override;
  void Field(std::string_view name, glm::quat& value) override;
  void Field(std::string_view name, core::GameObject*& ref) override;
  using FieldVisitor::Field;

  bool BeginRecord(std::string_view name) override;
  void EndRecord() override;
  std::optional<size_t> BeginList(std::string_view name, size_t currentSize) override;
  void Element(size_t index, const std::function<void()>& visitElement) override;
  void EndList() override;
  void ComponentReference(std::string_view name, core::Component* current, ComponentFinder finder,
                          std::string_view typeName, const std::function<void(core::Component*)>& assign) override;
  void AssetReference(std::string_view name, std::shared_ptr<void>& asset, std::type_index type,
                      AssetFactory factory) override;

  // Logs a warning for members of the root object that no field read (typing mistakes).
  void ReportUnknownMembers(const std::set<std::string>& ignored);

 private:
  struct Frame {
    const nlohmann::json* node;
    std::string path;  // below the record's own place
    std::set<std::string> seen;
  };
  // The whole path of a field for a message: the record's place joined with `inner`.
  std::string FullPath(const std::string& inner) const;
  // The member to read, or null when absent; records it as seen.
  const nlohmann::json* Member(std::string_view name, std::string& pathOut);
  void TypeError(const std::string& path, const char* expected);
  // A record type that holds itself could follow the file down any depth: stop (logged).
  static constexpr size_t MaxNesting = 64;
  bool TooDeep(const std::string& path);
  template <int N, class V>
  bool ReadVector(std::string_view name, V& value, bool integers);
  bool ReadReference(const nlohmann::json& j, const std::string& path, PendingReference& out);

  std::string file_;
  PathOf recordPath;
  ContentLoader* loader_;
  std::vector<PendingReference>* references_;
  std::vector<Frame> stack;
};

}  // namespace platform::content
