#pragma once
// The geometry of the result diagrams along the beam, as plain values: the
// analysis model of a pattern's results as the picture reads it, the
// largest values with where they stand, the lines of the deflection curve
// and of the moment and shear diagrams as offsets from the beam line, the
// colour that shows a support's reaction and the texts of the value labels.
// The still picture, the animation and the film draw these lines; tests
// check them against closed-form beams.

#include <cstdint>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/results/result_table.h"
#include "platform/core/color.h"

namespace beam {

// The results of one pattern on the analysis model of the last
// calculation: Na nodes (the calculation rows' spans cut into Divisions
// elements each, springs left out), element e from node e to node e + 1.
class AnalysisView {
 public:
  AnalysisView(const BeamModel& model, int pattern);

  int Rows() const { return rows_; }            // N, the calculation rows
  int Divisions() const { return divisions_; }  // v
  int Nodes() const { return nodes_; }          // Na = (N - 1) v + 1
  int Elements() const { return nodes_ > 0 ? nodes_ - 1 : 0; }
  // The analysis node of calculation row i.
  int NodeOfRow(int i) const { return (i - 1) * divisions_ + 1; }
  double XA(int n) const;
  double Deflection(int n) const { return v_.Disp(n, 2); }
  double M1(int e) const { return v_.F(e, 3); }
  double M2(int e) const { return v_.F(e, 6); }
  double Q1(int e) const { return v_.F(e, 2); }
  double Q2(int e) const { return v_.F(e, 5); }
  double Sigma1(int e) const { return v_.S(e, 4); }
  double Sigma2(int e) const { return v_.S(e, 5); }
  // What the solve left uncertain of each kind of value.
  const ResultRounding& InsideRounding() const { return v_.InsideRounding(); }
  // The calculation row element e lies in (its span starts there).
  int RowOfElement(int e) const { return (e - 1) / divisions_ + 1; }

 private:
  const BeamModel& model_;
  PatternValues v_;
  int rows_ = 0, divisions_ = 1, nodes_ = 0;
};

// A largest absolute value and where it stands: the node or element (1..),
// and for an element whether at its second end. Found from -999 upwards, a
// value replacing the kept one only when larger by more than the solve's
// rounding (the first of equal values stays); a largest value below 1e-8
// is 0.
struct LargestValue {
  double Value = 0;
  int At = 0;
  bool SecondEnd = false;
};
LargestValue LargestDeflection(const AnalysisView& a);
LargestValue LargestMoment(const AnalysisView& a);
LargestValue LargestShear(const AnalysisView& a);
LargestValue LargestBendingStress(const AnalysisView& a);

// The smallest bending safety factor fb / |σ| over the element ends whose
// stress is above 1e-7, times 1.5 for a short-term pattern; found from
// 9999999 downwards (strictly smaller replaces). None (Found false) when no
// end carries a stress.
struct SmallestSafety {
  bool Found = false;
  double Value = 0;
  double X = 0;  // the element end's X
};
SmallestSafety SmallestBendingSafety(const AnalysisView& a, const BeamModel& model, int pattern);

// A line of a diagram between two points given as (x, offset from the beam
// line in picture units before the zoom).
struct DiagramLine {
  double X1 = 0, D1 = 0, X2 = 0, D2 = 0;
  bool operator==(const DiagramLine&) const = default;
};

// The deflection curve: node to node at -δ · scale (a positive
// displacement below the axis).
std::vector<DiagramLine> DeflectionLines(const AnalysisView& a, double scale);
// The moment diagram: each element from +M1 · scale to -M2 · scale, then at
// every inner node where the two sides differ by more than 0.1 the jump
// between them; not closed at the beam's ends. scale carries the sign.
std::vector<DiagramLine> MomentLines(const AnalysisView& a, double scale);
// The shear diagram: each element from -Q1 · scale to +Q2 · scale, closed
// to the axis at both ends of the beam, then the jumps at the inner nodes.
std::vector<DiagramLine> ShearLines(const AnalysisView& a, double scale);

// The colour of a support that carries the reaction r when the largest
// absolute reaction is rmax: green without a reaction, towards red
// (RGB(100 + 155·√q, 255·√(1 - q), 0)) for an upward one and towards blue
// for a downward one, q = |r| / rmax at most 1.
platform::VbColor ReactionColor(double r, double rmax);
// Its components before they are rounded, as the report writes them.
struct ReactionShade {
  double Red = 0, Green = 255, Blue = 0;
};
ReactionShade ReactionShadeOf(double r, double rmax);

// The text of a value label of the picture: the value to `digits`
// significant digits (FormatSigN), the unit caption after it when
// withUnit, and with withMark the prefix before the text trimmed of its
// blanks; without the prefix the text keeps its blanks.
std::string ResultLabel(double value, std::int16_t digits, bool withUnit, const std::string& unit, bool withMark,
                        const std::string& prefix);

}  // namespace beam
