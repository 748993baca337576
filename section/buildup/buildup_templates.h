#pragma once
// The built-up sections: ten parametrised part templates (T sections, I
// sections, a T with a side plate, a closed box, a flange with two legs, a
// flange with a bulb flat), their dimensions and size names, the file of the
// last inputs, the points of each template's plates, the check that decides
// whether the dimensions make a shape, and the outline written into the
// shape table. All lengths in millimetres.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "section/document/shape_tables.h"

namespace section {

enum class BuildUpKind : std::int16_t { T1, T2, H1, H2, F1, F2, P1, G1, B1, B2 };
inline constexpr int kBuildUpKinds = 10;

// The tag of a template ("T1" ... "B2") and the caption of its tab.
std::string_view BuildUpTag(BuildUpKind kind);
std::string_view BuildUpCaption(BuildUpKind kind);
// The number of values a template keeps (for B1 and B2 the last is the bulb
// flat list index) and the number of dimension boxes it shows (one fewer for
// B1 and B2).
int BuildUpValueCount(BuildUpKind kind);
int BuildUpBoxCount(BuildUpKind kind);
// The letters of the boxes in box order ("A", "B", ..., "T1", ...).
std::vector<std::string> BuildUpBoxLetters(BuildUpKind kind);
bool IsBulbKind(BuildUpKind kind);
BuildUpKind BuildUpKindAt(int index);  // 0..9, clamped

// A bulb flat profile of the size list.
struct BulbFlat {
  std::string_view text;  // height x web thickness x bulb width
  double h = 0, t = 0, g = 0, r = 0;
};
inline constexpr int kBulbFlatCount = 4;
// The profile of list index i; all zero (and an empty text) outside 0..3.
BulbFlat BulbFlatAt(int index);
// The corner radius at the lower left of every bulb profile.
inline constexpr double kBulbCornerRadius = 2;

// The current template and the values of every template, remembered for the
// whole run and in the inputs file.
struct BuildUpDims {
  std::int16_t current = 0;
  std::array<std::vector<double>, kBuildUpKinds> values;
  const std::vector<double>& Of(BuildUpKind k) const { return values[static_cast<std::size_t>(k)]; }
  std::vector<double>& Of(BuildUpKind k) { return values[static_cast<std::size_t>(k)]; }
  bool operator==(const BuildUpDims&) const = default;
};
BuildUpDims DefaultBuildUpDims();

// The file of the last inputs, one number per line: the template index, then
// the values of every template in tab order (64 lines). Read: a missing file
// gives the defaults; the values are taken in order as far as the file goes
// (a shorter file leaves the rest as given by `start`, and so does a last
// line without its line end: the file was cut inside it); blanks around a
// number are allowed. A line that is not one number, a template index
// outside 0..9 or a list index that is not -1..3 refuses the file with its
// name and line (textfile::FileError). Write: atomic, code page 932, CR LF.
BuildUpDims ReadBuildUpDef(const std::string& path);
BuildUpDims ReadBuildUpDef(const std::string& path, BuildUpDims start);
void WriteBuildUpDef(const std::string& path, const BuildUpDims& dims);
// The lines the file holds.
std::vector<std::string> BuildUpDefLines(const BuildUpDims& dims);

// A value of a dimension box: the leading number of its text (500. and 0500
// give 500, an empty or non-numeric box 0); a number too large for a double
// gives infinity, which the check refuses.
double BuildUpBoxValue(std::string_view text);
// The text a box shows for a value: its shortest plain form (500, 9.5).
std::string BuildUpBoxText(double value);

// The size name of a template from the box texts as typed (not from their
// values) and, for B1 and B2, the text of the chosen bulb flat (empty when
// none): "T1_500x600x50x60", "B1_180x9.5x23+200x20".
std::string BuildUpSizeName(BuildUpKind kind, const std::vector<std::string>& boxTexts, std::string_view bulbText);

struct BuildUpPoint {
  double x = 0, y = 0;
  bool operator==(const BuildUpPoint&) const = default;
};

// The plates of a template, five points each (lower left, lower right, upper
// right, upper left, and the closing point), and for B1 and B2 the eleven
// points of the bulb profile after the two plates (the flange and the check
// quadrilateral of the bulb).
struct BuildUpPoints {
  std::vector<BuildUpPoint> points;
  int plates = 0;
  // Profile point n (11..21) of a bulb template.
  const BuildUpPoint& Profile(int n) const { return points[static_cast<std::size_t>(n - 1)]; }
};
// values: the template's values in box order (for B1 and B2 the list index
// last), as BuildUpDims keeps them.
BuildUpPoints BuildUpPointsOf(BuildUpKind kind, const std::vector<double>& values);

// Whether the dimensions make a shape.
enum class BuildUpState : std::int8_t {
  Usable,        // drawn in black, may be taken
  Inconsistent,  // parts overlap or stand out: drawn in red, not taken
  Unusable,      // a part of zero width or height: nothing drawn
  OutOfRange,    // the drawing would reach beyond +-1,000,000 mm
};
struct BuildUpCheck {
  BuildUpState state = BuildUpState::Unusable;
  // The square drawing window of the preview (when drawn): centre and half
  // side, 1.2 x half the larger extent.
  double cx = 0, cy = 0, half = 0;
  bool Drawn() const { return state == BuildUpState::Usable || state == BuildUpState::Inconsistent; }
};
BuildUpCheck CheckBuildUp(BuildUpKind kind, const std::vector<double>& values, const BuildUpPoints& points);

// The outline of a template: the shape table is emptied and the closed
// chain of lines (and the three arcs of a bulb flat) appended. Pieces
// shorter than 1e-8 are left out. False, with the table emptied, when the
// table has no room (never for the ten templates).
bool GenerateBuildUpOutline(BuildUpKind kind, const std::vector<double>& values, ShapeElemTable& table);

}  // namespace section
