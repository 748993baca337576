#pragma once
// Entering dimension lines on the picture: the placement of the line being
// entered (entry 0 of the dimension table) from the pointer, the picture
// ends of a stored line for picking it, and the table edits of the clicks
// that store, pull out or delete a line.

#include <utility>

#include "frame/document/model_tables.h"
#include "frame/document/picture_view.h"

namespace frame {

// Entry kinds: 1 and 2 measured along a model axis (the two offset
// directions), 3 parallel to the picked segment in the picture.
inline constexpr std::int16_t kDimAlongAxis1 = 1;
inline constexpr std::int16_t kDimAlongAxis2 = 2;
inline constexpr std::int16_t kDimParallel = 3;

inline ModelPoint DimPoint(const DimLineRecord& r, int i) {
  const auto at = static_cast<std::size_t>(3 * i);
  return {r.P[at], r.P[at + 1], r.P[at + 2]};
}
inline void SetDimPoint(DimLineRecord& r, int i, const ModelPoint& p) {
  const auto at = static_cast<std::size_t>(3 * i);
  r.P[at] = p.X;
  r.P[at + 1] = p.Y;
  r.P[at + 2] = p.Z;
}

enum class DimPlacement {
  Placed,
  Oblique,     // the two points share no coordinate: no length dimension exists
  Coincident,  // the two points are one: nothing to measure
};

// Length dimension: the line lies in the axis plane that holds both points,
// at the pointer's offset, in the direction the pointer moved farther from
// the middle; `keepType` (a modifier key held) keeps the direction chosen
// before. In a view where the picture cannot be taken back into the model
// (azimuth or elevation exactly 0) the line is placed as a parallel one.
DimPlacement PlaceLengthDimension(DimLineRecord& entry, const ViewTerms& terms, const PicturePoint& pointer,
                                  bool keepType);

// Parallel dimension: the line runs beside the picked segment in the
// picture at the pointer's signed distance from it; its value is the true
// distance of the two points in space.
DimPlacement PlaceParallelDimension(DimLineRecord& entry, const ViewTerms& terms, const PicturePoint& pointer);

// The picture ends of the dimension line itself (not of the measured
// segment).
std::pair<PicturePoint, PicturePoint> DimLineEnds(const DimLineRecord& r, const ViewTerms& terms);

// Clicks. Storing appends entry 0 as a new line (false at the limit of
// lines). Pulling out line k moves it into entry 0 and closes the gap;
// it returns the entry mode it goes back to: 1 length when its value equals
// one of its coordinate extents, else 2 parallel. Deleting closes the gap.
bool StoreDimEntry(DimLineSet& set);
int PullDimLine(DimLineSet& set, int k);
void DeleteDimLine(DimLineSet& set, int k);

}  // namespace frame
