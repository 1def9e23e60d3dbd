/*
 * A hash table with linear probing: Find starts at SlotOf and returns the matching entry or claims
 * the first empty slot for the pair.
 */
#include "platform/core/TypeCasts.h"

namespace platform::core {

namespace {

size_t SlotOf(const std::type_info* from, const std::type_info* to, size_t mask) {
  const auto a = reinterpret_cast<uintptr_t>(from);
  const auto b = reinterpret_cast<uintptr_t>(to);
  uint64_t h = (static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(b) * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 29;
  return static_cast<size_t>(h) & mask;
}

}  // namespace

TypeCasts::Entry& TypeCasts::Find(const std::type_info* from, const std::type_info* to) {
  // Keeping at least half the slots empty guarantees that the probe ends: 128 of 256 may be used,
  // then the table doubles. Growing moves the entries, so a returned reference holds only until
  // the next Find.
  if (slots.empty() || (used + 1) * 2 > slots.size()) Grow();
  const size_t mask = slots.size() - 1;
  for (size_t i = SlotOf(from, to, mask);; i = (i + 1) & mask) {
    Entry& e = slots[i];
    if (e.from == from && e.to == to) return e;
    if (!e.from) {
      e.from = from;
      e.to = to;
      ++used;
      return e;
    }
  }
}

void TypeCasts::Grow() {
  std::vector<Entry> old = std::move(slots);
  slots.assign(old.empty() ? 256 : old.size() * 2, Entry{});
  const size_t mask = slots.size() - 1;
  for (const Entry& e : old) {
    if (!e.from) continue;
    size_t i = SlotOf(e.from, e.to, mask);
    while (slots[i].from) i = (i + 1) & mask;
    slots[i] = e;
  }
}

}  // namespace platform::core
