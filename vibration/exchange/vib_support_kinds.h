#pragma once
// The support kinds and units of the structure as the frame program hands
// it over, read the same way by the models of both vibration programs.

#include <array>
#include <optional>
#include <string>

namespace vibration {

inline constexpr char kSupportFree[] = "自由";
inline constexpr char kSupportSpring[] = "バネ支持";
inline constexpr char kSupportForced[] = "強制変位";
// A pin support with rotational springs about the three axes.
inline constexpr char kSupportColumnBase[] = "柱脚";
inline constexpr char kJointOff[] = "接合無効";
inline constexpr char kJointPin[] = "ピン接合";

// The full-width form of the half-width pin name ("ﾋﾟﾝ支持" as "ピン支持");
// every other name as it is.
std::string FullWidthSupportName(const std::string& kind);

// The components (X, Y, Z, rX, rY, rZ) that a support kind holds, for a
// kind that holds fixed components: "全固定", "ピン支持" (either width),
// the axis-fixed, release and rotation kinds, "柱脚", and the frame
// program's one-way kinds ("Ｘ＋自由" ... "Ｚ－固定"), which hold their axis
// both ways since a linear vibration has no lifting off. Nothing for any
// other name ("自由", "バネ支持", "強制変位", a name neither program knows).
std::optional<std::array<bool, 6>> HeldComponents(const std::string& kind);

// True for a support kind the frame program hands over: one that holds
// fixed components, or "自由", "バネ支持", "強制変位".
bool IsSupportKind(const std::string& kind);

// Newtons per force unit (0 kgf, 1 t, 2 N, 3 kN) and metres per length
// unit (0 mm, 1 cm, 2 m) of the structure; an unknown code throws
// std::out_of_range (the exchange reader refuses one).
double ForceToNewton(int forceUnitCode);
double LengthToMetre(int lengthUnitCode);

}  // namespace vibration
