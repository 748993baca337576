#pragma once
// A model picture with results typed in: the analysis model is built from
// the model (plain members cut into equal segments, every other member one
// segment, interior nodes numbered after the input nodes, no renumbering),
// pattern 1 is solved with all results zero, and the view values the
// result layers read are set as a pass would leave them. Tests then type
// in the reactions, end forces and maxima they need.

#include <array>
#include <cstdint>
#include <vector>

#include "common/drawing/projection.h"
#include "frame/analysis/analysis_build.h"
#include "frame/drawing/layers.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame::test {

using Vec3 = std::array<double, 3>;

struct ResultPictureFixture : PictureFixture {
  static constexpr double kLoadUnit = 10;     // u of the reaction symbols
  static constexpr double kSymbolUnit = 100;  // V of the diagrams and marks

  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};

  int Member(int a, int b, int material = 1) {
    const int e = ++doc.Model.Model.Elems.Count;
    doc.Model.Model.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                              static_cast<std::int16_t>(material), 0};
    return e;
  }

  // The analysis model and a solved, all-zero pattern 1. Every element
  // gets the local axes ey and ez.
  void Solve(int segments, const Vec3& ey = {0, 1, 0}, const Vec3& ez = {0, 0, 1}) {
    const ModelTables& m = doc.Model.Model;
    std::vector<Vec3> nodes;
    for (int n = 1; n <= m.Nodes.Count; ++n) nodes.push_back({m.Nodes.Rec[n].X, m.Nodes.Rec[n].Y, m.Nodes.Rec[n].Z});
    struct Element {
      int a, b, source;
    };
    std::vector<Element> elems;
    for (int e = 1; e <= m.Elems.Count; ++e) {
      const ElemRecord& r = m.Elems.Rec[e];
      const int k = IsSubdividedMember(m, e) ? segments : 1;
      const NodeRecord& A = m.Nodes.Rec[r.StartNode];
      const NodeRecord& B = m.Nodes.Rec[r.EndNode];
      int previous = r.StartNode;
      for (int s = 1; s <= k; ++s) {
        int next = r.EndNode;
        if (s < k) {
          const double t = static_cast<double>(s) / k;
          nodes.push_back({A.X + t * (B.X - A.X), A.Y + t * (B.Y - A.Y), A.Z + t * (B.Z - A.Z)});
          next = static_cast<int>(nodes.size());
        }
        elems.push_back({previous, next, e});
        previous = next;
      }
    }
    AnalysisModel& an = doc.Model.Analysis;
    const auto nn = static_cast<std::int32_t>(nodes.size());
    const auto ne = static_cast<std::int32_t>(elems.size());
    an.Resize(nn, ne);
    an.anNodeCount = an.anNodeTotal = nn;
    an.anElemCount = an.anElemTotal = ne;
    for (std::int32_t i = 1; i <= nn; ++i) {
      const auto at = static_cast<std::size_t>(i);
      an.anNodeX[at] = nodes[at - 1][0];
      an.anNodeY[at] = nodes[at - 1][1];
      an.anNodeZ[at] = nodes[at - 1][2];
      an.anRenumOld[at] = an.anRenumNew[at] = i;
    }
    for (std::int32_t i = 1; i <= ne; ++i) {
      const auto at = static_cast<std::size_t>(i);
      an.anElemNode[at] = {elems[at - 1].a, elems[at - 1].b};
      an.anElemSource[at] = elems[at - 1].source;
      an.anElemSection[at] = 1;
      an.anAxisY[at] = ey;
      an.anAxisZ[at] = ez;
    }
    doc.Model.Results.Redim(nn, ne);
    PatternResults& p = doc.Model.Results.Writable(1);
    p.Basis.Units = doc.Model.Model.Units;
    for (std::int32_t i = 1; i <= ne; ++i) p.ElemSection[static_cast<std::size_t>(i)] = 1;
    doc.Model.Model.Patterns.Rec[1].Solved = 1;
    doc.Model.Model.Patterns.Current = 1;
    doc.Model.MemberLengths.assign(static_cast<std::size_t>(m.Elems.Count) + 1, 0.0);
  }

  NodeResult& NodeRes(int node) { return doc.Model.Results.Writable(1).Node.at(static_cast<std::size_t>(node)); }
  ElemEndResult& ElemRes(int elem, int end) {
    return doc.Model.Results.Writable(1).Elem.at(static_cast<std::size_t>(elem)).at(static_cast<std::size_t>(end));
  }

  // The view values of a pass for the view (azimuth, elevation).
  void Prepare(double azimuth = 0, double elevation = 0) {
    View(azimuth, elevation);
    PictureView& v = doc.View.Picture;
    v.Terms = drawing::MakeViewTerms(azimuth, elevation);
    for (int n = 1; n <= doc.Model.Model.Nodes.Count; ++n) {
      const NodeRecord& r = doc.Model.Model.Nodes.Rec[n];
      v.NodePic.at(static_cast<std::size_t>(n)) = drawing::Zahyo_To_Pic(v.Terms, r.X, r.Y, r.Z);
    }
    v.LoadUnit = kLoadUnit;
    v.ViewSymbolUnit = kSymbolUnit;
    v.LineWidthFactor = 1;
    v.LoadPenFactor = 1;
    v.MomentDiagramSign = 1;
  }

  std::vector<platform::CanvasRecord> Of(platform::CanvasOp op) const { return pic.RecordsOf(op); }
};

}  // namespace frame::test
