#pragma once
// The parallel projection of a model onto its picture, which every program
// that shows a structure in space draws with: the view terms of an azimuth
// and an elevation, and the picture position of a model point. The picture
// is measured in model length in the picture plane, its Y growing upward.

namespace drawing {

// A point of the picture, in picture units.
struct PicturePoint {
  double X = 0, Y = 0;
  bool operator==(const PicturePoint&) const = default;
};

// A picture position moved by a picture offset, and the middle of two.
inline PicturePoint operator+(const PicturePoint& a, const PicturePoint& b) { return {a.X + b.X, a.Y + b.Y}; }
inline PicturePoint Mid(const PicturePoint& a, const PicturePoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

// cos and sin of the azimuth and of the elevation; the projection reads
// nothing else. The defaults look along the Y axis (azimuth and elevation 0).
struct ViewTerms {
  double CosAzimuth = 1, SinAzimuth = 0, CosElevation = 1, SinElevation = 0;
  bool operator==(const ViewTerms&) const = default;
};

// The four view terms of an azimuth and an elevation in degrees.
ViewTerms MakeViewTerms(double azimuthDeg, double elevationDeg);

// Picture position of the model point (x, y, z), or picture offset of the
// model offset (x, y, z): the projection is linear.
//   X = cos(a)·x − sin(a)·y
//   Y = (sin(a)·x + cos(a)·y)·sin(e) + cos(e)·z
PicturePoint Zahyo_To_Pic(const ViewTerms& terms, double x, double y, double z);

}  // namespace drawing
