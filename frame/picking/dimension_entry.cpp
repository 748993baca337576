/*
 * Computes where a dimension line lies from two model points and the pointer, and edits the table
 * that holds such lines. The placing functions write type, value and either a signed picture
 * offset or two model points into the entry; DimLineEnds reads back whichever the type calls for.
 * Entry 0 is the working slot: storing copies it to the end, pulling a line out overwrites it.
 */
#include "frame/picking/dimension_entry.h"

#include <cmath>
#include <optional>

#include "common/drawing/projection.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "frame/picking/inverse_projection.h"

namespace frame {
namespace {

PicturePoint Project(const ViewTerms& t, const ModelPoint& p) { return drawing::Zahyo_To_Pic(t, p.X, p.Y, p.Z); }

// Moves p by len at right angles to the direction angleDeg; at angle 0 a positive len adds to Y, a
// negative one subtracts.
PicturePoint Beside(const PicturePoint& p, double angleDeg, double len) {
  return {p.X + len * geometry::CosDeg(angleDeg + 90), p.Y + len * geometry::SinDeg(angleDeg + 90)};
}

double Along(const ModelPoint& p, KnownAxis a) { return a == KnownAxis::X ? p.X : a == KnownAxis::Y ? p.Y : p.Z; }

}  // namespace

DimPlacement PlaceParallelDimension(DimLineRecord& entry, const ViewTerms& terms, const PicturePoint& pointer) {
  const ModelPoint p1 = DimPoint(entry, 0), p2 = DimPoint(entry, 1);
  if (p1 == p2) return DimPlacement::Coincident;
  const PicturePoint s1 = Project(terms, p1), s2 = Project(terms, p2);
  const auto foot = geometry::PerpFoot3(s1.X, s1.Y, 0, s2.X, s2.Y, 0, pointer.X, pointer.Y, 0);
  const double a1 = geometry::GetAngleXY(s2.X - s1.X, s2.Y - s1.Y);
  const double a2 = geometry::GetAngleXY(pointer.X - s1.X, pointer.Y - s1.Y);
  // The turn from segment to pointer is brought into (-180, 180] so that its sign tells the side:
  // angles 350 and 10 give -340, then 20, a positive offset.
  double d = a2 - a1;
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  const double len = std::hypot(pointer.X - foot.x, pointer.Y - foot.y);
  entry.Len = d < 0 ? -len : len;
  entry.Type = kDimParallel;
  entry.Val = geometry::Dist3(p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z);
  return DimPlacement::Placed;
}

DimPlacement PlaceLengthDimension(DimLineRecord& entry, const ViewTerms& terms, const PicturePoint& pointer,
                                  bool keepType) {
  const ModelPoint p1 = DimPoint(entry, 0), p2 = DimPoint(entry, 1);
  if (p1 == p2) return DimPlacement::Coincident;
  const bool ex = p1.X == p2.X, ey = p1.Y == p2.Y, ez = p1.Z == p2.Z;
  if (!ex && !ey && !ez) return DimPlacement::Oblique;
  // The plane through the points on which the pointer is read back (Q), and
  // for a segment along an axis the second such plane (R).
  const KnownAxis qa = ex ? KnownAxis::X : ey ? KnownAxis::Y : KnownAxis::Z;
  const std::optional<KnownAxis> ra =
      ex && ey ? std::optional(KnownAxis::Y) : (ex || ey) && ez ? std::optional(KnownAxis::Z) : std::nullopt;
  const auto q = Pic_To_Zahyo(terms, qa, pointer.X, pointer.Y, Along(p1, qa));
  std::optional<ModelPoint> r;
  if (ra) r = Pic_To_Zahyo(terms, *ra, pointer.X, pointer.Y, Along(p1, *ra));
  // Without a model point for each plane needed, the entry becomes a parallel one, even when
  // keepType is set.
  if (!q || (ra && !r)) return PlaceParallelDimension(entry, terms, pointer);

  const ModelPoint m{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2, (p1.Z + p2.Z) / 2};
  bool type2;
  ModelPoint a1, b1, a2, b2;  // P3, P4 for type 1 and for type 2
  double val1, val2;
  if (!ra) {
    if (ex) {
      // Type 1 is offset along one axis of the shared plane and measures the other; type 2 swaps
      // them. For (0,0,0) and (0,4,3) with the pointer read at (0,2,9), Z is 7.5 from the middle
      // and Y is 0, so type 2 puts the line at Z 9 with value 4.
      type2 = std::abs(q->Z - m.Z) >= std::abs(q->Y - m.Y);
      a1 = {p1.X, q->Y, p1.Z}, b1 = {p2.X, q->Y, p2.Z};
      a2 = {p1.X, p1.Y, q->Z}, b2 = {p2.X, p2.Y, q->Z};
      val1 = std::abs(p1.Z - p2.Z), val2 = std::abs(p1.Y - p2.Y);
    } else if (ey) {
      type2 = std::abs(q->Z - m.Z) >= std::abs(q->X - m.X);
      a1 = {q->X, p1.Y, p1.Z}, b1 = {q->X, p2.Y, p2.Z};
      a2 = {p1.X, p1.Y, q->Z}, b2 = {p2.X, p2.Y, q->Z};
      val1 = std::abs(p1.Z - p2.Z), val2 = std::abs(p1.X - p2.X);
    } else {
      type2 = std::abs(q->Y - m.Y) >= std::abs(q->X - m.X);
      a1 = {q->X, p1.Y, p1.Z}, b1 = {q->X, p2.Y, p2.Z};
      a2 = {p1.X, q->Y, p1.Z}, b2 = {p2.X, q->Y, p2.Z};
      val1 = std::abs(p1.Y - p2.Y), val2 = std::abs(p1.X - p2.X);
    }
  } else if (ex && ey) {
    // The segment runs along Z, so both types measure the same length and differ in the plane.
    // Type 2 is taken when q lies no farther from the middle along the segment than r; the two
    // branches below do likewise.
    type2 = std::abs(r->Z - m.Z) >= std::abs(q->Z - m.Z);
    a1 = {r->X, p1.Y, p1.Z}, b1 = {r->X, p2.Y, p2.Z};
    a2 = {p1.X, q->Y, p1.Z}, b2 = {p2.X, q->Y, p2.Z};
    val1 = val2 = std::abs(p1.Z - p2.Z);
  } else if (ex) {  // X and Z
    type2 = std::abs(r->Y - m.Y) >= std::abs(q->Y - m.Y);
    a1 = {r->X, p1.Y, p1.Z}, b1 = {r->X, p2.Y, p2.Z};
    a2 = {p1.X, p1.Y, q->Z}, b2 = {p2.X, p2.Y, q->Z};
    val1 = val2 = std::abs(p1.Y - p2.Y);
  } else {  // Y and Z
    type2 = std::abs(r->X - m.X) >= std::abs(q->X - m.X);
    a1 = {p1.X, r->Y, p1.Z}, b1 = {p2.X, r->Y, p2.Z};
    a2 = {p1.X, p1.Y, q->Z}, b2 = {p2.X, p2.Y, q->Z};
    val1 = val2 = std::abs(p1.X - p2.X);
  }
  // A kept direction must be type 1 or 2; after a parallel placement there is none to keep, so it
  // is chosen afresh. The points and value still follow the pointer.
  if (!keepType || (entry.Type != kDimAlongAxis1 && entry.Type != kDimAlongAxis2)) {
    entry.Type = type2 ? kDimAlongAxis2 : kDimAlongAxis1;
  }
  const bool use2 = entry.Type != kDimAlongAxis1;
  SetDimPoint(entry, 2, use2 ? a2 : a1);
  SetDimPoint(entry, 3, use2 ? b2 : b1);
  entry.Val = use2 ? val2 : val1;
  return DimPlacement::Placed;
}

std::pair<PicturePoint, PicturePoint> DimLineEnds(const DimLineRecord& r, const ViewTerms& terms) {
  if (r.Type != kDimParallel && r.Val != 0) return {Project(terms, DimPoint(r, 2)), Project(terms, DimPoint(r, 3))};
  const PicturePoint s1 = Project(terms, DimPoint(r, 0)), s2 = Project(terms, DimPoint(r, 1));
  const double a1 = geometry::GetAngleXY(s2.X - s1.X, s2.Y - s1.Y);
  return {Beside(s1, a1, r.Len), Beside(s2, a1, r.Len)};
}

bool StoreDimEntry(DimLineSet& set) {
  if (set.Count >= kMaxDimLines) return false;
  ++set.Count;
  set.Rec[set.Count] = set.Rec[0];
  return true;
}

namespace {
void CloseGap(DimLineSet& set, int k) {
  for (int i = k; i < set.Count; ++i) set.Rec[i] = set.Rec[i + 1];
  set.Rec[set.Count].Type = 0;
  set.Rec[set.Count].Val = 0;
  --set.Count;
}
}  // namespace

int PullDimLine(DimLineSet& set, int k) {
  // The copy must come first, since closing the gap overwrites slot k.
  set.Rec[0] = set.Rec[k];
  CloseGap(set, k);
  const DimLineRecord& e = set.Rec[0];
  const ModelPoint p1 = DimPoint(e, 0), p2 = DimPoint(e, 1);
  const bool alongAxis =
      e.Val == std::abs(p1.X - p2.X) || e.Val == std::abs(p1.Y - p2.Y) || e.Val == std::abs(p1.Z - p2.Z);
  return alongAxis ? 1 : 2;
}

void DeleteDimLine(DimLineSet& set, int k) { CloseGap(set, k); }

}  // namespace frame
