/*
 * Finds nodes, members and region corners under the pointer by comparing stored picture positions
 * with a tolerance. FindNodeAt and FindElementAt hand Search a test for one number; Search walks
 * the numbers in the asked order and returns the first that passes. Numbers start at 1, so 0 can
 * stand for no hit.
 */
#include "frame/picking/hit_test.h"

#include <algorithm>
#include <cmath>

namespace frame {

double DistanceToSegment(const PicturePoint& a, const PicturePoint& b, const PicturePoint& p) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double len2 = dx * dx + dy * dy;
  double t = 0;
  // t is the foot of the perpendicular as a fraction of the segment, held to its ends: with a
  // (0,0), b (10,0) and p (13,4), 1.3 becomes 1 and the distance is 5.
  if (len2 > 0) t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2, 0.0, 1.0);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

bool PointUnderPointer(const PicturePoint& at, const PicturePoint& pointer, double tol) {
  return std::abs(at.X - pointer.X) < tol && std::abs(at.Y - pointer.Y) < tol;
}

bool SegmentUnderPointer(const PicturePoint& a, const PicturePoint& b, const PicturePoint& pointer, double tol) {
  return DistanceToSegment(a, b, pointer) < tol;
}

namespace {

template <class Test>
int Search(int count, SearchOrder order, Test&& test) {
  if (order == SearchOrder::HighestFirst) {
    for (int i = count; i >= 1; --i) {
      if (test(i)) return i;
    }
  } else {
    for (int i = 1; i <= count; ++i) {
      if (test(i)) return i;
    }
  }
  return 0;
}

}  // namespace

int FindNodeAt(const PickScene& scene, const PicturePoint& pointer, double tol, SearchOrder order, int skip) {
  return Search(scene.Model.Nodes.Count, order, [&](int n) {
    return n != skip && NodeInDisplayGroup(scene.View, n) &&
           PointUnderPointer(scene.Picture.NodePic[static_cast<std::size_t>(n)], pointer, tol);
  });
}

int FindElementAt(const PickScene& scene, const PicturePoint& pointer, double tol, SearchOrder order,
                  const std::function<bool(int)>& accept) {
  const ElemTable& elems = scene.Model.Elems;
  const int nodeCount = scene.Model.Nodes.Count;
  return Search(elems.Count, order, [&](int e) {
    const ElemRecord& r = elems.Rec[e];
    // This has to precede the picture lookup below, which uses both node numbers as indices.
    if (r.StartNode <= 0 || r.EndNode <= 0 || r.StartNode > nodeCount || r.EndNode > nodeCount) return false;
    if (!ElemInDisplayGroup(scene.View, e)) return false;
    // An empty accept refuses nothing; it is tested first because calling an empty std::function
    // throws.
    if (accept && !accept(e)) return false;
    return SegmentUnderPointer(scene.Picture.NodePic[static_cast<std::size_t>(r.StartNode)],
                               scene.Picture.NodePic[static_cast<std::size_t>(r.EndNode)], pointer, tol);
  });
}

int FindRegionCornerAt(const PictureView& picture, const PicturePoint& pointer, double tol) {
  for (int c = 1; c <= 8; ++c) {
    if (PointUnderPointer(picture.RegionPic[static_cast<std::size_t>(c)], pointer, tol)) return c;
  }
  return 0;
}

}  // namespace frame
