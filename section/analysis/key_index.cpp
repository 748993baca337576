/*
 * Open addressing with linear probing over three parallel arrays whose length stays a power of
 * two; lookup and insertion both go through Slot, and Emplace keeps the table at most half full,
 * so a probe always ends.
 */
#include "section/analysis/key_index.h"

namespace section {

KeyIndex::KeyIndex(std::size_t expected) {
  std::size_t slots = 16;
  while (slots < 2 * expected + 2) slots *= 2;
  keys_.assign(slots, 0);
  values_.assign(slots, 0);
  used_.assign(slots, 0);
}

std::size_t KeyIndex::Slot(std::uint64_t key) const {
  std::uint64_t h = key;
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
  h ^= h >> 31;
  const std::size_t mask = keys_.size() - 1;
  std::size_t s = static_cast<std::size_t>(h) & mask;
  while (used_[s] != 0 && keys_[s] != key) s = (s + 1) & mask;
  return s;
}

void KeyIndex::Grow() {
  // The present size n passed as the expected count gives 4n slots, as 2n + 2 just exceeds 2n: 16
  // become 64.
  KeyIndex grown(keys_.size());
  for (std::size_t s = 0; s < keys_.size(); ++s)
    if (used_[s] != 0) grown.Emplace(keys_[s], values_[s]);
  *this = std::move(grown);
}

std::pair<std::int32_t, bool> KeyIndex::Emplace(std::uint64_t key, std::int32_t value) {
  std::size_t s = Slot(key);
  if (used_[s] != 0) return {values_[s], false};
  if (2 * (count_ + 1) > keys_.size()) {
    Grow();
    // Growing rehashed the keys, so the slot found before no longer holds.
    s = Slot(key);
  }
  used_[s] = 1;
  keys_[s] = key;
  values_[s] = value;
  ++count_;
  return {value, true};
}

std::int32_t KeyIndex::Find(std::uint64_t key, std::int32_t absent) const {
  const std::size_t s = Slot(key);
  return used_[s] != 0 ? values_[s] : absent;
}

}  // namespace section
