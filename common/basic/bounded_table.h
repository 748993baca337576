#pragma once
// Fixed-bound tables with 1-based record numbers, as the model keeps them:
// record 0 exists (unused unless a table says otherwise) and no table grows
// beyond its bound. An index outside 0..Last is an error with a clear
// message, never a stray write.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace basic {

template <class T, std::size_t Last>
class BoundedTable {
 public:
  BoundedTable() : items_(Last + 1) {}

  static constexpr std::size_t kLast = Last;

  T& operator[](std::ptrdiff_t i) { return items_[Check(i)]; }
  const T& operator[](std::ptrdiff_t i) const { return items_[Check(i)]; }

  void Reset() { items_.assign(Last + 1, T{}); }

  bool operator==(const BoundedTable&) const = default;

 private:
  static std::size_t Check(std::ptrdiff_t i) {
    if (i < 0 || static_cast<std::size_t>(i) > Last) {
      throw std::out_of_range("record " + std::to_string(i) + " outside 0.." + std::to_string(Last));
    }
    return static_cast<std::size_t>(i);
  }
  std::vector<T> items_;
};

}  // namespace basic
