/*
 * Fills component and record fields from parsed JSON, answering the calls a Visit method makes. A
 * stack of frames follows the nesting: the top one holds the JSON node being read, its path and
 * the member names found so far, and Member looks each field up there. A missing member leaves its
 * field as it was; so does a value of the wrong kind, which also logs an error with file and path.
 * Object references are only queued for later, while assets are loaded at once. Pushes and pops
 * must pair up, and ReportUnknownMembers is meaningful only after the fields have been visited.
 */
#include "platform/content/JsonFieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform::content {

using nlohmann::json;

namespace {
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// A JSON number as an int, when it is one the int can hold; whole numbers written as 2.0 too
// when `wholeFloats`.
bool IntOf(const json& j, bool wholeFloats, int& out) {
  // The library counts unsigned numbers as integers too, so they are tested first: a huge one
  // would wrap in the signed read below. 3000000000 is above 2147483647 and gives false, with out
  // untouched.
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(IntMax)) return false;
  } else if (j.is_number_integer()) {
    const std::int64_t n = j.get<std::int64_t>();
    if (n < IntMin || n > IntMax) return false;
  } else if (j.is_number_float() && wholeFloats) {
    const double d = j.get<double>();
    // Rejects 2.5, and checks the range before converting, because a double outside the int range
    // has no defined conversion.
    if (d != std::floor(d) || d < IntMin || d > IntMax) return false;
  } else {
    return false;
  }
  out = j.get<int>();
  return true;
}

// A JSON number as a float, when the float's range holds it.
bool FloatOf(const json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // Tested on the double, since casting one beyond the float range is undefined; 1e39 fails
  // against a maximum of about 3.4e38.
  if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}
}  // namespace

std::string JoinPath(const std::string& outer, const std::string& inner) {
  if (inner.empty()) return outer;
  if (outer.empty()) return inner;
  // "items" and "[2]" give "items[2]", while "items" and "name" give "items.name".
  return inner.front() == '[' ? outer + inner : outer + "." + inner;
}

JsonFieldReader::JsonFieldReader(std::string file, std::string path, const json& root, ContentLoader* loader,
                                 std::vector<PendingReference>* references)
    : JsonFieldReader(std::move(file), PathOf(), root, loader, references) {
  // A fixed path is wrapped in a function, so both constructors store the same kind of member. An
  // empty path leaves it unset, which FullPath checks for.
  if (!path.empty()) recordPath = [path = std::move(path)] { return path; };
}

JsonFieldReader::JsonFieldReader(std::string file, PathOf path, const json& root, ContentLoader* loader,
                                 std::vector<PendingReference>* references)
    : file_(std::move(file)), recordPath(std::move(path)), loader_(loader), references_(references) {
  // The root frame points at the caller's JSON without copying it, so that JSON must outlive the
  // reader.
  stack.push_back({&root, {}, {}});
}

std::string JsonFieldReader::FullPath(const std::string& inner) const {
  return JoinPath(recordPath ? recordPath() : std::string(), inner);
}

const json* JsonFieldReader::Member(std::string_view name, std::string& pathOut) {
  Frame& top = stack.back();
  if (name.empty()) {  // the current node itself (a list element)
    pathOut = top.path;
    return top.node;
  }
  pathOut = top.path.empty() ? std::string(name) : top.path + "." + std::string(name);
  if (!top.node->is_object()) return nullptr;
  auto it = top.node->find(name);
  if (it == top.node->end()) return nullptr;
  // Marked as soon as it is found, before its type is checked, so a value of the wrong kind is not
  // also reported as an unknown field.
  top.seen.insert(std::string(name));
  return &*it;
}

void JsonFieldReader::TypeError(const std::string& path, const char* expected) {
  core::Log::Error(file_ + ": " + FullPath(path) + ": expected " + expected);
}

bool JsonFieldReader::TooDeep(const std::string& path) {
  // The root, each open list, list element, record and inline asset take one frame. A list of
  // records therefore uses three per level: list, element, record.
  if (stack.size() < MaxNesting) return false;
  core::Log::Error(file_ + ": " + FullPath(path) + ": records and lists nested more than " +
                   std::to_string(MaxNesting) + " deep; left out");
  return true;
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  if (j->is_boolean())
    value = j->get<bool>();
  else
    TypeError(path, "true or false");
}

void JsonFieldReader::Field(std::string_view name, int& value) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  // IntOf writes only on success, so the default survives. An integer that fails can only be out
  // of range, hence the two messages.
  if (!IntOf(*j, true, value))
    TypeError(path, j->is_number_integer() ? "an integer from -2147483648 to 2147483647" : "an integer");
}

void JsonFieldReader::Field(std::string_view name, float& value) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  if (!FloatOf(*j, value)) TypeError(path, j->is_number() ? "a number within the float range" : "a number");
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  // Null empties a string, whereas for bools and numbers it is a type error.
  if (j->is_string())
    value = j->get<std::string>();
  else if (j->is_null())
    value.clear();
  else
    TypeError(path, "a string");
}

template <int N, class V>
bool JsonFieldReader::ReadVector(std::string_view name, V& value, bool integers) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return false;
  if (j->is_array() && j->size() == N) {
    // Filled as a copy, so a bad last element cannot leave the field half overwritten.
    V out = value;
    for (int i = 0; i < N; ++i) {
      const json& e = (*j)[static_cast<size_t>(i)];
      bool read = false;
      // Elements of integer vectors must be written as integers: 2.0 is refused here, though a
      // single int field takes it.
      if constexpr (std::is_same_v<typename V::value_type, int>)
        read = IntOf(e, false, out[i]);
      else
        read = FloatOf(e, out[i]);
      if (!read) {
        TypeError(path, integers ? "a list of integers" : "a list of numbers");
        return false;
      }
    }
    value = out;
    return true;
  }
  static const char* names[] = {"", "", "a list of 2 numbers", "a list of 3 numbers", "a list of 4 numbers"};
  TypeError(path, names[N]);
  return false;
}

void JsonFieldReader::Field(std::string_view name, glm::vec2& value) { ReadVector<2>(name, value, false); }
void JsonFieldReader::Field(std::string_view name, glm::vec3& value) { ReadVector<3>(name, value, false); }
void JsonFieldReader::Field(std::string_view name, glm::ivec2& value) { ReadVector<2>(name, value, true); }
void JsonFieldReader::Field(std::string_view name, glm::ivec3& value) { ReadVector<3>(name, value, true); }

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void JsonFieldReader::Field(std::string_view name, glm::vec4& value) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  // Colours may be written "#RRGGBB" or "#RRGGBBAA".
  if (j->is_string()) {
    const std::string s = j->get<std::string>();
    if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
      glm::vec4 c(0, 0, 0, 1);
      bool ok = true;
      // "#FF8000" has 7 characters, so 3 channels: 255, 128 and 0 over 255 give 1, about 0.502 and
      // 0, and alpha keeps its 1. Nine characters give a fourth channel, which replaces that
      // alpha.
      const size_t channels = (s.size() - 1) / 2;
      for (size_t i = 0; i < channels; ++i) {
        const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
        // The loop runs on after a bad digit, but c is then dropped and the error below is logged.
        if (hi < 0 || lo < 0) ok = false;
        c[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.f;
      }
      if (ok) {
        value = c;
        return;
      }
    }
    TypeError(path, "a colour \"#RRGGBB\" or a list of 4 numbers");
    return;
  }
  // ReadVector looks the member up again and marks it again, so the field still counts as known.
  stack.back().seen.erase(std::string(name));
  if (j->is_array() && j->size() == 3) {  // a colour without alpha
    glm::vec3 rgb(value);
    if (ReadVector<3>(name, rgb, false)) value = glm::vec4(rgb, 1.f);
    return;
  }
  ReadVector<4>(name, value, false);
}

void JsonFieldReader::Field(std::string_view name, glm::quat& value) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  stack.back().seen.erase(std::string(name));
  if (j->is_array() && j->size() == 4) {  // x, y, z, w
    glm::vec4 q;
    // The file order is x, y, z, w but the glm constructor takes w first. Normalizing lets [0, 0,
    // 0, 2] stand for the identity rotation.
    if (ReadVector<4>(name, q, false)) value = glm::normalize(glm::quat(q.w, q.x, q.y, q.z));
    return;
  }
  glm::vec3 euler(0.f);
  // Any other shape lands here too, so a wrong one gets the error asking for 3 numbers.
  if (ReadVector<3>(name, euler, false)) value = core::EulerToQuat(euler);
}

bool JsonFieldReader::ReadReference(const json& j, const std::string& path, PendingReference& out) {
  // Null is a valid way to write no reference: nothing is queued or logged, and the field keeps
  // its value.
  if (j.is_null()) return false;
  if (j.is_string()) {
    out.id = j.get<std::string>();
  } else if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
    out.id = j["ref"].get<std::string>();
    if (j.contains("path") && j["path"].is_string()) out.childPath = j["path"].get<std::string>();
  } else {
    TypeError(path, "a reference {\"ref\": \"id\"}");
    return false;
  }
  // Callers push to references_ without a check, relying on this refusal when there is no list.
  if (!references_) {
    core::Log::Error(file_ + ": " + FullPath(path) + ": references are not allowed here");
    return false;
  }
  // Both paths travel with the entry, so a later message can name the field without this reader.
  out.recordPath = recordPath;
  out.fieldPath = path;
  return true;
}

void JsonFieldReader::Field(std::string_view name, core::GameObject*& ref) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  PendingReference r;
  if (!ReadReference(*j, path, r)) return;
  // Keeps the field's address, so the field must not move before references are resolved. List
  // elements meet this because the vector is resized before they are visited.
  r.objectSlot = &ref;
  references_->push_back(std::move(r));
}

void JsonFieldReader::ComponentReference(std::string_view name, core::Component*, ComponentFinder finder,
                                         std::string_view typeName,
                                         const std::function<void(core::Component*)>& assign) {
  std::string path;
  const json* j = Member(name, path);
  if (!j) return;
  PendingReference r;
  if (!ReadReference(*j, path, r)) return;
  r.componentSlot = assign;
  r.finder = finder;
  r.componentType = std::string(typeName);
  references_->push_back(std::move(r));
}

void JsonFieldReader::AssetReference(std::string_view name, std::shared_ptr<void>& asset, std::type_index type,
                                     AssetFactory factory) {
  std::string path;
  const json* j = Member(name, path);
  if (!j || j->is_null()) return;
  std::string assetPath;
  if (j->is_string())
    assetPath = j->get<std::string>();
  else if (j->is_object() && j->contains("asset") && (*j)["asset"].is_string())
    assetPath = (*j)["asset"].get<std::string>();
  else if (j->is_object()) {
    // An asset written inline.
    if (TooDeep(path)) return;
    // The factory visits the new asset with this same reader, so the frame makes its fields come
    // from the inline object. Such an asset is built anew here and bypasses the loader.
    stack.push_back({j, path, {}});
    auto inlineAsset = factory(*this);
    stack.pop_back();
    asset = inlineAsset;
    return;
  } else {
    TypeError(path, "an asset path");
    return;
  }
  if (!loader_) {
    core::Log::Error(file_ + ": " + FullPath(path) + ": cannot load asset '" + assetPath + "' here");
    return;
  }
  auto loaded = loader_->LoadAsset(assetPath, type, factory);
  if (loaded)
    asset = loaded;
  else
    core::Log::Error(file_ + ": " + FullPath(path) + ": missing asset '" + assetPath + "'");
}

bool JsonFieldReader::BeginRecord(std::string_view name) {
  std::string path;
  const json* j = Member(name, path);
  // False tells the caller to skip both Visit and EndRecord, so every false return must leave the
  // stack unchanged.
  if (!j || j->is_null()) return false;
  if (!j->is_object()) {
    TypeError(path, "an object");
    return false;
  }
  if (TooDeep(path)) return false;
  stack.push_back({j, path, {}});
  return true;
}

void JsonFieldReader::EndRecord() {
  // Has to come before the pop, as it reads the record's own frame.
  ReportUnknownMembers({});
  stack.pop_back();
}

std::optional<size_t> JsonFieldReader::BeginList(std::string_view name, size_t) {
  std::string path;
  const json* j = Member(name, path);
  // Missing or null keeps the current list, while [] returns 0 and empties it.
  if (!j || j->is_null()) return std::nullopt;
  if (!j->is_array()) {
    TypeError(path, "a list");
    return std::nullopt;
  }
  if (TooDeep(path)) return std::nullopt;
  stack.push_back({j, path, {}});
  return j->size();
}

void JsonFieldReader::Element(size_t index, const std::function<void()>& visitElement) {
  const Frame& list = stack.back();
  // The new frame is built from list before the push, which may invalidate that reference; it is
  // not used afterwards.
  stack.push_back({&(*list.node)[index], list.path + "[" + std::to_string(index) + "]", {}});
  visitElement();
  stack.pop_back();
}

void JsonFieldReader::EndList() { stack.pop_back(); }

void JsonFieldReader::ReportUnknownMembers(const std::set<std::string>& ignored) {
  const Frame& top = stack.back();
  if (!top.node->is_object()) return;
  for (auto it = top.node->begin(); it != top.node->end(); ++it) {
    // Compares with the names this frame has found, so calling it before Visit would report every
    // member not in ignored.
    if (top.seen.count(it.key()) || ignored.count(it.key())) continue;
    core::Log::Warning(file_ + ": " + JoinPath(FullPath(top.path), it.key()) + ": unknown field");
  }
}

}  // namespace platform::content
