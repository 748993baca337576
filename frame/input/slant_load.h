#pragma once
// The inclined-load wizard: a load of value P at angle K (degrees) in one
// of three coordinate planes, turned into the X, Y and Z components the
// load tables hold. K is measured from the negative direction of the
// plane's second axis (-Z, or -Y in the X-Y plane) towards the positive
// direction of its first axis: K = 0 points down that second axis, K = 90
// along the first axis.
//
// The wizard writes no table: the load bulk-edit dialog that opens it takes
// the components into its own boxes and keeps the entry, so that the next
// run starts where this one ended.

#include <array>
#include <string>

namespace platform {
class Canvas;
}  // namespace platform

namespace frame {

// The plane chosen (option 0, 1, 2 of the wizard is plane 1, 2, 3).
enum class SlantPlane { None = 0, XZ = 1, YZ = 2, XY = 3 };

struct SlantComponents {
  double X = 0, Y = 0, Z = 0;
  bool operator==(const SlantComponents&) const = default;
};

// The components of load p at kDeg degrees in the plane; a component whose
// magnitude is below 1e-8 is exactly 0 (P sin 180 counts as 0 for loads of
// ordinary size). No plane gives all zeros.
SlantComponents SlantLoadComponents(SlantPlane plane, double p, double kDeg);

// What the wizard opens with and what its OK hands back: the texts of the
// P and K boxes and the plane option (0 X-Z, 1 Y-Z, 2 X-Y).
struct SlantLoadEntry {
  std::string P = " 0";
  std::string K = " 0";
  int Option = 0;
  bool operator==(const SlantLoadEntry&) const = default;
};

// The values, checks and result of the wizard's form.
class SlantLoadForm {
 public:
  // An option outside 0..2 opens on the X-Z plane.
  explicit SlantLoadForm(const SlantLoadEntry& entry);

  // Each recomputes the components (the boxes' number is the one at the
  // start of the text: while an expression is typed, its left operand).
  void SetOption(int option);
  void SetP(const std::string& text);
  void SetK(const std::string& text);

  SlantPlane Plane() const { return plane_; }
  const SlantComponents& Components() const { return components_; }
  // The components as shown under "X方向分力", "Y方向分力", "Z方向分力".
  std::array<std::string, 3> Captions() const;
  // OK needs a load that is not all zeros.
  bool OkEnabled() const { return okEnabled_; }
  // The entry OK hands back.
  SlantLoadEntry Entry() const;

 private:
  void Calc();

  std::string p_, k_;
  SlantPlane plane_ = SlantPlane::None;
  SlantComponents components_;
  bool okEnabled_ = false;
};

// The picture of plane option 0, 1 or 2 (63 x 45 pixels): the plane's two
// axes from their common origin, the first to the right and the second
// upwards, lettered and coloured X green, Y blue, Z red; a magenta arrow P
// from the upper left into the origin and a grey arc K from the upward axis
// to the arrow's line.
constexpr int kSlantPictureWidth = 63, kSlantPictureHeight = 45;
void DrawSlantPlanePicture(platform::Canvas& canvas, int option);

// What a confirmed wizard hands back: the entry to start the next run from
// and the X, Y, Z components as shown.
struct SlantLoadAnswer {
  SlantLoadEntry Entry;
  std::array<std::string, 3> Components;
};

}  // namespace frame
