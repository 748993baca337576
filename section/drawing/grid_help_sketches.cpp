#include "section/drawing/grid_help_sketches.h"

#include <numbers>

namespace section {

namespace {

const platform::VbColor kBlack = platform::RGB(0, 0, 0);
const platform::VbColor kRed = platform::RGB(255, 0, 0);
const platform::VbColor kBlue = platform::RGB(0, 0, 255);

void Vertical(platform::Canvas& pic, double x) { pic.Line(x, 5, x, 95, kRed); }
void Horizontal(platform::Canvas& pic, double y) { pic.Line(5, y, 95, y, kBlue); }

// A rectangle 20..80 with corners rounded by r, crossed at the arcs' ends.
void RoundedRectangle(platform::Canvas& pic) {
  constexpr double lo = 20, hi = 80, r = 15;
  for (double x : {lo, lo + r, hi - r, hi}) Vertical(pic, x);
  for (double y : {lo, lo + r, hi - r, hi}) Horizontal(pic, y);
  pic.Line(lo + r, lo, hi - r, lo, kBlack);
  pic.Line(hi, lo + r, hi, hi - r, kBlack);
  pic.Line(hi - r, hi, lo + r, hi, kBlack);
  pic.Line(lo, hi - r, lo, lo + r, kBlack);
  constexpr double pi = std::numbers::pi;
  // Angles turn counter-clockwise on the screen from 3 o'clock, whichever
  // way the scale runs: the top right corner is the first quarter.
  pic.Circle(hi - r, lo + r, r, kBlack, 0, 0.5 * pi);
  pic.Circle(lo + r, lo + r, r, kBlack, 0.5 * pi, pi);
  pic.Circle(lo + r, hi - r, r, kBlack, pi, 1.5 * pi);
  pic.Circle(hi - r, hi - r, r, kBlack, 1.5 * pi, 2 * pi);
}

// A circle of radius 30 about the middle, crossed at its quadrant points.
void QuadrantCircle(platform::Canvas& pic) {
  for (double x : {20.0, 50.0, 80.0}) Vertical(pic, x);
  for (double y : {20.0, 50.0, 80.0}) Horizontal(pic, y);
  pic.Circle(50, 50, 30, kBlack);
}

}  // namespace

void DrawSingularSketch(platform::Canvas& pic, SingularSketch kind) {
  pic.Cls();
  pic.Scale(0, 0, 100, 100);
  pic.SetDrawWidth(1);
  if (kind == SingularSketch::TypeA) {
    RoundedRectangle(pic);
  } else {
    QuadrantCircle(pic);
  }
}

}  // namespace section
