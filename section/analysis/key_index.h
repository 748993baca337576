#pragma once
// Whole-number keys (a point of the mesh, a pair of node numbers) to
// numbers, in one open-addressed table: a mesh of thousands of nodes is
// indexed without an allocation per key.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace section {

// A whole-number key spread over all 64 bits (the finaliser of splitmix64),
// so that neighbouring points and node pairs land in distant slots of an
// open-addressed table.
inline std::uint64_t SpreadKey(std::uint64_t key) {
  key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9ull;
  key = (key ^ (key >> 27)) * 0x94d049bb133111ebull;
  return key ^ (key >> 31);
}

class KeyIndex {
 public:
  // Room for about `expected` keys before the table grows.
  explicit KeyIndex(std::size_t expected = 0);
  // The value at the key and false when it is there; else the key gets
  // `value` and true.
  std::pair<std::int32_t, bool> Emplace(std::uint64_t key, std::int32_t value);
  // The value at the key, or `absent`.
  std::int32_t Find(std::uint64_t key, std::int32_t absent) const;

 private:
  std::size_t Slot(std::uint64_t key) const;  // the key's slot, or the free one where it goes
  void Grow();
  std::vector<std::uint64_t> keys_;
  std::vector<std::int32_t> values_;
  std::vector<char> used_;
  std::size_t count_ = 0;
};

}  // namespace section
