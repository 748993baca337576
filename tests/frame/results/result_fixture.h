#pragma once
// A model with results typed in by hand, as a run leaves them: input nodes,
// members cut into segments (truss, brace and material-less members are
// not), joints with their twelve link elements, and result tables for the
// chosen patterns. The solver numbering is the reverse of the numbering
// before renumbering, so every test also checks that a page maps node
// numbers both ways. Units of the model: mm and N unless a test sets others.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"

namespace frame::test {

struct ResultFixture {
  std::unique_ptr<FrameDoc> owned = std::make_unique<FrameDoc>();
  FrameDoc& doc = *owned;
  int divisions = 1;

  ResultFixture() {
    doc.Model.Model.Units = UnitCodes{0, 2, 0, 0};  // mm:deg, N, mm
    doc.Session.Paths.SigDigits = 4;
    MaterialRecord& m = doc.Model.Model.Materials.Rec[1];
    m.Name = "柱";
    m.A = 5000;
    m.Ie = 50;
    m.Density = 7.85;
  }

  int Node(double x, double y, double z, const std::string& support = "自由", const std::string& flag = "") {
    const int n = ++doc.Model.Model.Nodes.Count;
    NodeRecord& r = doc.Model.Model.Nodes.Rec[n];
    r.X = x;
    r.Y = y;
    r.Z = z;
    r.SupportKind = support;
    r.Flag = flag;
    return n;
  }

  int Member(int a, int b, int material = 1) {
    const int e = ++doc.Model.Model.Elems.Count;
    doc.Model.Model.Elems.Rec[e] = ElemRecord{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                        static_cast<std::int16_t>(material), 0};
    return e;
  }

  int Joint(int a, int b, const std::string& position = "全拘束", const std::string& rotation = "全回転",
            const std::string& frame = "全体座標") {
    const int j = ++doc.Model.Model.Joints.Count;
    JointRecord& r = doc.Model.Model.Joints.Rec[j];
    r.Node1 = static_cast<std::int16_t>(a);
    r.Node2 = static_cast<std::int16_t>(b);
    r.PositionConstraint = position;
    r.RotationConstraint = rotation;
    r.ReferenceFrame = frame;
    return j;
  }

  bool Subdivided(int e) const {
    const int mat = doc.Model.Model.Elems.Rec[e].Material;
    return mat >= 1 && doc.Model.Model.Materials.Rec[mat].TrussKind == 0 && doc.Model.Model.Materials.AllTruss == 0;
  }

  // Builds the analysis model with `d` segments per beam member and empty
  // results for the patterns, which are marked solved with the model's
  // units. Member lengths are the distances between their end nodes.
  void Analyse(int d, std::vector<int> patterns = {1}) {
    divisions = d;
    const ModelTables& m = doc.Model.Model;
    std::vector<std::array<double, 3>> pos{{0, 0, 0}};  // by number before renumbering
    for (int n = 1; n <= m.Nodes.Count; ++n) pos.push_back({m.Nodes.Rec[n].X, m.Nodes.Rec[n].Y, m.Nodes.Rec[n].Z});
    std::vector<std::array<int, 3>> elems{{0, 0, 0}};  // start, end, member
    for (int e = 1; e <= m.Elems.Count; ++e) {
      const int a = m.Elems.Rec[e].StartNode, b = m.Elems.Rec[e].EndNode;
      const int cuts = Subdivided(e) ? d : 1;
      int from = a;
      for (int k = 1; k <= cuts; ++k) {
        int to = b;
        if (k < cuts) {
          const double t = static_cast<double>(k) / cuts;
          pos.push_back({pos[a][0] + t * (pos[b][0] - pos[a][0]), pos[a][1] + t * (pos[b][1] - pos[a][1]),
                         pos[a][2] + t * (pos[b][2] - pos[a][2])});
          to = static_cast<int>(pos.size()) - 1;
        }
        elems.push_back({from, to, e});
        from = to;
      }
    }
    const int nodeCount = static_cast<int>(pos.size()) - 1;
    const int elemCount = static_cast<int>(elems.size()) - 1;
    // Joints: six link nodes at the first node and twelve link elements.
    for (int j = 1; j <= m.Joints.Count; ++j) {
      const int a = m.Joints.Rec[j].Node1;
      const int firstNode = static_cast<int>(pos.size());
      for (int k = 0; k < 6; ++k) pos.push_back(pos[a]);
      doc.Model.Model.Joints.Rec[j].FirstLinkElem = static_cast<std::int32_t>(elems.size());
      for (int k = 0; k < 6; ++k) {
        elems.push_back({a, firstNode + k, 0});
        elems.push_back({firstNode + k, m.Joints.Rec[j].Node2, 0});
      }
    }
    const int nodeTotal = static_cast<int>(pos.size()) - 1;
    const int elemTotal = static_cast<int>(elems.size()) - 1;

    AnalysisModel& an = doc.Model.Analysis;
    an.Resize(nodeTotal, elemTotal);
    an.anNodeCount = nodeCount;
    an.anNodeTotal = nodeTotal;
    an.anElemCount = elemCount;
    an.anElemTotal = elemTotal;
    for (int old = 1; old <= nodeTotal; ++old) {
      const int solver = nodeTotal + 1 - old;
      an.anRenumNew[old] = solver;
      an.anRenumOld[solver] = old;
      an.anNodeX[solver] = pos[old][0];
      an.anNodeY[solver] = pos[old][1];
      an.anNodeZ[solver] = pos[old][2];
    }
    for (int k = 1; k <= elemTotal; ++k) {
      an.anElemNode[k] = {an.anRenumNew[elems[k][0]], an.anRenumNew[elems[k][1]]};
      an.anElemSource[k] = elems[k][2];
      an.anElemSection[k] = elems[k][2] == 0 ? 201 : m.Elems.Rec[elems[k][2]].Material;
    }
    doc.Model.Results.Redim(nodeTotal, elemTotal);
    for (const int p : patterns) {
      PatternResults& r = doc.Model.Results.Writable(p);
      r.Basis = ResultBasis{m.Units, 1};
      for (int k = 1; k <= elemTotal; ++k) {
        r.ElemSection[k] = an.anElemSection[k];
        for (int end = 1; end <= 2; ++end) r.Elem[k][end].Safety.fill(999999);
      }
      doc.Model.Model.Patterns.Rec[p].Solved = 1;
    }
    doc.Model.MemberLengths.assign(static_cast<std::size_t>(m.Elems.Count) + 1, 0.0);
    for (int e = 1; e <= m.Elems.Count; ++e) {
      const auto& a = pos[m.Elems.Rec[e].StartNode];
      const auto& b = pos[m.Elems.Rec[e].EndNode];
      doc.Model.MemberLengths[e] = std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
    }
  }

  // Results by input node (or inner node, numbered before renumbering),
  // and by analysis element and end.
  NodeResult& NodeRes(int oldNumber, int pattern = 1) {
    return doc.Model.Results.Writable(pattern).Node.at(doc.Model.Analysis.anRenumNew.at(oldNumber));
  }
  ElemEndResult& End(int elem, int end, int pattern = 1) {
    return doc.Model.Results.Writable(pattern).Elem.at(elem).at(end);
  }
};

}  // namespace frame::test
