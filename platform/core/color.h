#pragma once
// Colours as the programs store them: a 32-bit value 0x00BBGGRR.

#include <cstdint>

namespace platform {

using VbColor = std::uint32_t;

namespace detail {
constexpr VbColor ColorByte(int v) { return static_cast<VbColor>(v < 0 ? 0 : v > 255 ? 255 : v); }
}  // namespace detail

// Components outside 0..255 are taken as the nearest bound.
constexpr VbColor RGB(int r, int g, int b) {
  return detail::ColorByte(r) | (detail::ColorByte(g) << 8) | (detail::ColorByte(b) << 16);
}
constexpr int RedOf(VbColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(VbColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(VbColor c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace platform
