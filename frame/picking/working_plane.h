#pragma once
// Adding and moving nodes on the picture: the working plane's two axes as
// the picture shows them, the checks that refuse a view in which they cannot
// be told apart, the snap of the pointer to whole pitches along them, and the
// steps of the snap pitch.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/document/picture_view.h"

namespace frame {

// One pitch along each axis of the working plane, as the picture shows it.
struct WorkingPlaneAxes {
  std::array<int, 2> Axis{0, 1};        // model axes: 0 X, 1 Y, 2 Z
  std::array<double, 2> Angle{};        // picture direction, degrees in (-180, 180]
  std::array<double, 2> Len{};          // picture length of one pitch
};

// The axes of "XY" (X, Y), "XZ" (X, Z) or "YZ" (Y, Z); any other text is
// taken as "XY".
WorkingPlaneAxes MakePlaneAxes(const ViewTerms& terms, std::string_view plane, double pitch);

enum class PlaneCheck {
  Ok,
  AxisEdgeOn,     // an axis is seen end-on (drawn with length 0)
  AxesCollinear,  // the two axes are drawn within 5 degrees of one line
};
PlaneCheck CheckPlaneAxes(const WorkingPlaneAxes& axes);

// The texts the node modes show for a refused check.
inline constexpr char kSnapPitchTitle[] = "スナップピッチチェック";
inline constexpr char kSnapPitchMissing[] = "先にスナップピッチを入力してください。";
inline constexpr char kPlaneCheckTitle[] = "処理平面座標軸チェック";
inline constexpr char kPlaneAxisEdgeOn[] =
    "処理平面の座標軸の一つが画面に垂直になっていますので座標軸を変更してから処理してください。";
inline constexpr char kPlaneAxesCollinear[] =
    "処理平面の座標軸がほぼ同一直線になっていますので座標軸を変更してから処理してください。";

// The pointer snapped to the working plane from a base point.
struct PlaneSnap {
  std::array<int, 2> Steps{};  // whole pitches along each axis, negative behind the base
  PicturePoint C1, C2, S;      // base + steps along axis 1, along axis 2, and both (the pointer)
  ModelPoint NewPoint;         // the base point moved by the steps
  std::string Readout;         // "(@X=a:@Y=b:@Z=c", without a closing bracket
};

// Snaps `pointer` to the nearest whole pitches along the two axes from the
// picture base point `base` (model point `basePoint`). An exact half pitch
// goes up. A pointer behind the base along an axis counts negative steps;
// the side is told by the direction difference wrapped into (-180, 180], so
// an axis drawn near ±180 degrees does not flip. No snap when the
// construction lines are parallel.
std::optional<PlaneSnap> SnapToPlane(const WorkingPlaneAxes& axes, const PicturePoint& base, const ModelPoint& basePoint,
                                     const PicturePoint& pointer, double pitch);

// A direction difference in degrees wrapped into (-180, 180].
double WrapDegrees(double d);

// The snap pitch one step up (▲) or down (▼) in the 1-2-5 sequence: up
// multiplies by 2.5 from a leading 2 and by 2 otherwise, capped at 500000,
// and an empty pitch becomes the smallest of the unit; down divides by 2.5
// from a leading 5 and by 2 otherwise, not below the smallest of the unit
// (length code 0 mm: 1, 1 cm: 0.1, 2 m: 0.001).
double StepSnapPitch(double pitch, bool up, int lengthCode);

}  // namespace frame
