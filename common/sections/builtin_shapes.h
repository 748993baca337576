#pragma once
// The section shapes whose properties the section dialogs compute from one
// or two dimensions instead of reading them from the library: the circular
// pipe "鋼管", the solid round bar "丸鋼" and the flat bar "平鋼".

#include <array>
#include <optional>
#include <string>

namespace sections {

enum class BuiltInShape { None, Pipe, RoundBar, FlatBar };

// The built-in shape a kind name stands for (the whole name, exactly).
BuiltInShape BuiltInShapeOf(const std::string& kindName);

// The properties of a built-in section in millimetre units (mm2, mm4, mm3,
// mm). The x axis bends the second dimension (the flat bar's thickness t)
// as its depth, the y axis the first (its width B); a pipe and a round bar
// are the same about both. J and Zt are the torsion constant and modulus.
// The shear areas of a built-in section are its area.
struct BuiltInSection {
  double A = 0;
  double Ix = 0, Iy = 0;
  double Ie = 0;  // the smallest radius of gyration
  double Zx = 0, Zy = 0;
  double J = 0, Zt = 0;
  bool operator==(const BuiltInSection&) const = default;
};

// The section from its first dimension (outer diameter D, or the width B
// of a flat bar) and its second (wall or plate thickness t; not used by
// the round bar); none when the dimensions make no section: a pipe needs
// D > 0 and an inner diameter D - 2t of at least 0 and below D, a round bar
// D > 0, a flat bar B > 0 and t > 0. The formulas take π as
// 3.14159265358979, with which the stored sections of earlier models were
// computed.
std::optional<BuiltInSection> BuiltInSectionOf(BuiltInShape shape, double first, double second);

// The captions of the two dimension boxes; the second is empty for the
// round bar, whose second box is hidden.
std::array<std::string, 2> BuiltInDimensionCaptions(BuiltInShape shape);

// The size under which a built-in section typed by its dimensions is stored:
// pipe "φ" + D + "xt" + t, round bar "φ" + D, flat bar B + "xt" + t, from the
// texts of the two boxes as they stand.
std::string BuiltInSizeText(BuiltInShape shape, const std::string& first, const std::string& second);

// A stored size text split back into the two box texts: one leading "φ"
// removed, the rest cut at its first "xt" ("φ100xt5" gives "100" and "5",
// "φ22" gives "22" and nothing).
struct DimensionTexts {
  std::string First;
  std::optional<std::string> Second;  // none: the size had no "xt"
  bool operator==(const DimensionTexts&) const = default;
};
DimensionTexts SplitBuiltInSize(const std::string& size);

}  // namespace sections
