#pragma once
// Whole-number keys (a point of the mesh, a pair of node numbers) to
// numbers, in one open-addressed table: a mesh of thousands of nodes is
// indexed without an allocation per key.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace section {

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
