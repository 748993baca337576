/*
 * Works out what a pointer move means in the current picking mode, draws the feedback on the
 * overlay and leaves the outcome in the mode state. HoverModel bundles its arguments into one Move
 * and runs the first handler whose mode is active. A handler usually resets PickNo and the
 * tooltip, searches, then highlights the hit and records its number, so a PickNo of 0 means no
 * hit. PickStep tells the modes with several clicks which step they are in. In the last step of a
 * dimension, entry 0 of the dimension table is rewritten on each move.
 */
#include "frame/picking/hover.h"

#include "common/basic/number_text.h"
#include "common/drawing/projection.h"
#include "common/format/number_format.h"
#include "common/basic/string_functions.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/draw_context.h"
#include "frame/picking/dimension_entry.h"
#include "frame/picking/element_edits.h"
#include "frame/picking/hit_test.h"
#include "frame/picking/multi_select.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kGreen = RGB(0, 255, 0);
constexpr VbColor kRed = RGB(255, 0, 0);
constexpr VbColor kBlue = RGB(0, 0, 255);
constexpr VbColor kMagenta = RGB(255, 0, 255);
constexpr VbColor kWhiteInk = RGB(255, 255, 255);

// What every search of one move shares.
struct Move {
  // The references are borrowed for one HoverModel call; Tol and Highlight are copies taken at its
  // start.
  FrameDoc& Doc;
  PictureModes& Modes;
  PickState& Pick;
  const HoverInput& In;
  platform::Canvas& Ov;
  PickScene Scene;
  double Tol;
  VbColor Highlight;

  PicturePoint NodePic(int n) const { return Doc.View.Picture.NodePic[static_cast<std::size_t>(n)]; }
  const NodeRecord& Node(int n) const { return Doc.Model.Model.Nodes.Rec[n]; }
  // Needs both end nodes to be valid numbers, which FindElementAt checks for the members it
  // returns.
  std::pair<PicturePoint, PicturePoint> ElemEnds(int e) const {
    const ElemRecord& r = Doc.Model.Model.Elems.Rec[e];
    return {NodePic(r.StartNode), NodePic(r.EndNode)};
  }
  int FindNode(SearchOrder order = SearchOrder::HighestFirst, int skip = 0) const {
    return FindNodeAt(Scene, In.Pointer, Tol, order, skip);
  }
  int FindElem(SearchOrder order = SearchOrder::HighestFirst, const std::function<bool(int)>& accept = {}) const {
    return FindElementAt(Scene, In.Pointer, Tol, order, accept);
  }
  void Line(const PicturePoint& a, const PicturePoint& b, VbColor c) { Ov.Line(a.X, a.Y, b.X, b.Y, c); }
  void Dot(const PicturePoint& p, VbColor c) {
    // The width stays at 5 afterwards, so a thin line drawn after a dot needs SetDrawWidth again.
    Ov.SetDrawWidth(5);
    Ov.PSet(p.X, p.Y, c);
  }
  void Ring(const PicturePoint& p) { Ov.Circle(p.X, p.Y, Tol / 2, kGreen); }
  std::string NodeReadout(int n) const {
    const NodeRecord& r = Node(n);
    return std::to_string(n) + " X=" + ReadoutNumber(r.X) + " Y=" + ReadoutNumber(r.Y) + " Z=" + ReadoutNumber(r.Z);
  }
};

// ---- Dimension modes ---------------------------------------------------------

void DrawDimValue(Move& m, const DimLineRecord& e, const PicturePoint& t3, const PicturePoint& t4) {
  const std::string text = format::FormatSig(e.Val, m.Doc.Session.Paths.SigDigits);
  const double fs = m.Ov.FontSize(), n = static_cast<double>(basic::Len(text));
  const double u = m.Doc.View.Picture.ViewSymbolUnit, z = m.Doc.Session.Settings.View.ViewZoom;
  // The print position is moved left of the line's middle in proportion to the number of
  // characters: with z = 1, u = 1, a font size of 10 and five characters, x drops by 3 and y grows
  // by 0.4.
  const double x = (t3.X + t4.X) / 2 - z * 0.06 * fs * n * u;
  const double y = (t3.Y + t4.Y) / 2 + z * 0.04 * fs * u;
  auto printAt = [&](double px, double py, const std::string& s, VbColor c) {
    m.Ov.SetForeColor(c);
    m.Ov.SetCurrentX(px);
    m.Ov.SetCurrentY(py);
    m.Ov.Print(s);
  };
  // The white blocks are a backing for the value, so they must be printed before it; the second
  // pair, shifted to the right, widens the patch.
  printAt(x, y, "■■", kWhiteInk);
  printAt(x + z * 0.8 * u, y, "■■", kWhiteInk);
  printAt(x, y, text, ColorOfTexts(m.Doc.Session.Settings.ImgSet.TxtDimValDspCol));
}

void HoverDimension(Move& m) {
  PictureModes& md = m.Modes;
  DimLineSet& lines = m.Doc.Model.Model.DimLines.Lines;
  md.PickNo = 0;
  md.Tooltip.clear();
  const ViewTerms& terms = m.Doc.View.Picture.Terms;
  // These two modes pick a stored line and skip the steps below. Lines are tried from 1 upwards,
  // so of overlapping ones the lowest number wins.
  if (md.DimMode == kDimMoveValue || md.DimMode == kDimDeleteOne) {
    md.Tooltip = md.DimMode == kDimMoveValue ? "寸法値位置を変更したい寸法線を指定" : "個別削除したい寸法線を指定";
    for (int k = 1; k <= lines.Count; ++k) {
      const auto [t3, t4] = DimLineEnds(lines.Rec[k], terms);
      if (!SegmentUnderPointer(t3, t4, m.In.Pointer, m.Tol)) continue;
      // The first six values of P are the two measured points, from which the extension lines run
      // to the dimension line.
      const PicturePoint s1 = drawing::Zahyo_To_Pic(terms, lines.Rec[k].P[0], lines.Rec[k].P[1], lines.Rec[k].P[2]);
      const PicturePoint s2 = drawing::Zahyo_To_Pic(terms, lines.Rec[k].P[3], lines.Rec[k].P[4], lines.Rec[k].P[5]);
      m.Ov.SetDrawWidth(3);
      m.Line(s1, t3, m.Highlight);
      m.Line(s2, t4, m.Highlight);
      m.Line(t3, t4, m.Highlight);
      md.PickNo = k;
      break;
    }
    return;
  }
  switch (m.Pick.PickStep) {
    case 0: {
      md.Tooltip = "１本目の寸法補助線の始点を指定";
      const int n = m.FindNode(SearchOrder::LowestFirst);
      if (n > 0) {
        m.Dot(m.NodePic(n), m.Highlight);
        md.PickNo = n;
        md.Tooltip = "１本目の認識節点No" + m.NodeReadout(n);
      }
      break;
    }
    case 1: {
      md.Tooltip = "２本目の寸法補助線の始点を指定";
      const int n = m.FindNode(SearchOrder::LowestFirst);
      // The first node is refused as the second, since two equal points give no dimension.
      if (n > 0 && n != md.DimNode1) {
        m.Dot(m.NodePic(n), m.Highlight);
        md.PickNo = n;
        md.Tooltip = "２本目の認識節点No" + m.NodeReadout(n);
      }
      m.Ov.SetDrawWidth(1);
      m.Line(md.PickPos, m.In.Pointer, kMagenta);
      break;
    }
    case 2: {
      md.Tooltip = "寸法線の位置を指定(Shiftキーで引出方向固定）";
      // Entry 0 carries the line being placed: its first two points are read here, while each move
      // rewrites its type, value and position.
      DimLineRecord& e0 = lines.Rec[0];
      PicturePoint pointer = m.In.Pointer;
      DimPlacement placed;
      if (md.DimMode == kDimLength) {
        // The end of an existing line under the pointer lines the new one up
        // with it.
        for (int k = 1; k <= lines.Count; ++k) {
          bool hit = false;
          for (int i : {2, 3}) {
            const ModelPoint p = DimPoint(lines.Rec[k], i);
            const PicturePoint s = drawing::Zahyo_To_Pic(terms, p.X, p.Y, p.Z);
            if (PointUnderPointer(s, pointer, m.Tol)) {
              m.Dot(s, m.Highlight);
              // The placement below gets the stored end instead of the pointer; the first end
              // found ends both loops.
              pointer = s;
              hit = true;
              break;
            }
          }
          if (hit) break;
        }
        placed = PlaceLengthDimension(e0, terms, pointer, m.In.Shift != 0);
      } else {
        placed = PlaceParallelDimension(e0, terms, pointer);
      }
      if (placed != DimPlacement::Placed) {
        // Oblique or coincident points cannot be placed by moving the pointer, so this step could
        // not be finished; going back to 0 asks for the first node again.
        m.Pick.PickStep = 0;  // no line between these points: start again
        return;
      }
      const ModelPoint p1 = DimPoint(e0, 0), p2 = DimPoint(e0, 1);
      const PicturePoint s1 = drawing::Zahyo_To_Pic(terms, p1.X, p1.Y, p1.Z);
      const PicturePoint s2 = drawing::Zahyo_To_Pic(terms, p2.X, p2.Y, p2.Z);
      // DimLineEnds also serves the picking of stored lines, so the preview and the pick test
      // share one calculation.
      const auto [t3, t4] = DimLineEnds(e0, terms);
      m.Ov.SetDrawWidth(1);
      m.Line(s1, t3, kMagenta);
      m.Line(s2, t4, kMagenta);
      m.Line(t3, t4, kMagenta);
      DrawDimValue(m, e0, t3, t4);
      break;
    }
    default:
      break;
  }
}

// ---- Node add and move, joint add ------------------------------------------

void HoverNodeMode(Move& m) {
  PictureModes& md = m.Modes;
  const bool add = m.Pick.NodePickMode == kNodeAdd;
  md.PickNo = 0;
  m.Ov.SetDrawWidth(1);
  if (m.Pick.PickStep == 0) {
    md.Tooltip = add ? "基点を指示" : "移動したい節点を指示";
    const int n = m.FindNode();
    if (n > 0) {
      m.Ring(m.NodePic(n));
      md.PickNo = n;
    } else if (add && m.Doc.Model.Ryoiki.RegionShown == 1) {
      const int c = FindRegionCornerAt(m.Doc.View.Picture, m.In.Pointer, m.Tol);
      if (c > 0) {
        m.Ring(m.Doc.View.Picture.RegionPic[static_cast<std::size_t>(c)]);
        // Corners are recorded as negative numbers, so corner 3 is -3 and cannot be mistaken for
        // node 3.
        md.PickNo = -c;
      }
    }
    return;
  }
  // Only the prompt is set here; HoverModel draws the guides and appends the readout to it.
  md.Tooltip = add ? "追加点を指示" : "移動点を指示";
}

void HoverJointAdd(Move& m) {
  m.Modes.PickNo = 0;
  m.Modes.Tooltip.clear();
  m.Ov.SetDrawWidth(1);
  if (m.Pick.PickStep != 0) return;
  m.Modes.Tooltip = "接合設定を追加したい節点を指示";
  const int n = m.FindNode();
  if (n > 0) {
    m.Ring(m.NodePic(n));
    m.Modes.PickNo = n;
  }
}

// ---- Element modes ----------------------------------------------------------

void HoverElementMode(Move& m) {
  PictureModes& md = m.Modes;
  const int mode = m.Pick.ElemPickMode;
  // In the second step of a cross node the first member stays picked.
  if (!(mode == kElemCrossNode && m.Pick.PickStep > 0)) md.PickNo = 0;
  md.Tooltip.clear();
  auto lit = [&](int e, VbColor c) {
    const auto [a, b] = m.ElemEnds(e);
    m.Line(a, b, c);
  };
  if (mode == kElemAdd) {
    m.Ov.SetDrawWidth(1);
    // From step 2 on nothing is picked: PickNo is 0 and the tooltip empty by now.
    if (m.Pick.PickStep >= 2) return;
    const bool end = m.Pick.PickStep == 1;
    md.Tooltip = end ? "終点を指示" : "始点を指示";
    int n = m.FindNode(ShiftOrder(m.In.Shift));
    // The start node cannot be the end as well; it counts as no hit, so the band stays red.
    if (end && n == md.ElemStartNode) n = 0;
    VbColor band = kRed;
    if (n > 0) {
      m.Ring(m.NodePic(n));
      md.PickNo = n;
      band = kGreen;
    }
    if (end) m.Line(md.PickPos, m.In.Pointer, band);
    return;
  }
  m.Ov.SetDrawWidth(3);
  switch (mode) {
    case kElemGridWallDelete: {
      md.Tooltip = "削除したい格子壁の要素をピック";
      const int e = m.FindElem(SearchOrder::HighestFirst,
                               [&](int k) { return GridWallKey(m.Doc.Model.Model, k).has_value(); });
      if (e > 0) {
        lit(e, kRed);
        md.PickNo = e;
      }
      break;
    }
    case kElemCrossNode:
      if (m.Pick.PickStep == 0) {
        md.Tooltip = "交差する要素に節点を挿入したい要素１をピック";
        const int e = m.FindElem();
        if (e > 0) {
        lit(e, kGreen);
        md.PickNo = e;
      }
      } else {
        // The first member stays in PickNo and the second goes to PickNo2, which is reset on each
        // move.
        md.PickNo2 = 0;
        md.Tooltip = "交差する要素に節点を挿入したい要素２をピック";
        const int first = md.PickNo;
        if (first > 0) lit(first, m.Highlight);
        // Without this filter the search could hit the first member again where the two lines
        // meet.
        const int e = m.FindElem(SearchOrder::HighestFirst, [&](int k) { return k != first; });
        if (e > 0) {
        lit(e, kGreen);
        md.PickNo2 = e;
      }
      }
      break;
    case kElemInsertMiddle:
    case kElemInsertAt: {
      md.Tooltip = "節点を挿入したい要素をピック";
      const int e = m.FindElem();
      if (e > 0) {
        lit(e, kGreen);
        md.PickNo = e;
      }
      break;
    }
    case kElemDelete: {
      md.Tooltip = "削除したい要素をピック";
      const int e = m.FindElem();
      if (e > 0) {
        lit(e, kRed);
        md.PickNo = e;
      }
      break;
    }
    default:
      break;
  }
}

// ---- Multi-selection ----------------------------------------------------------

void HoverMultiSelect(Move& m, SelectKind kind) {
  PictureModes& md = m.Modes;
  const MultiSelection& sel = m.Doc.View.Select;
  md.PickNo = 0;
  md.Tooltip = "マウス右クリックで複数選択処理を解除";
  if (kind == SelectKind::Elements) {
    m.Ov.SetDrawWidth(3);
    const int e = m.FindElem();
    if (e > 0) {
      const auto [a, b] = m.ElemEnds(e);
      m.Line(a, b, kRed);
      md.PickNo = e;
      md.Tooltip = "選択No" + ReadoutNumber(sel.ElemSelCount) + ":要素No" + std::to_string(e);
    }
    return;
  }
  // PickStep 1 marks the number in PickNo as a node, as in the plain hover; the member branch
  // above leaves PickStep alone.
  m.Pick.PickStep = 1;
  const int n = m.FindNode();
  if (n > 0) {
    m.Dot(m.NodePic(n), m.Highlight);
    md.PickNo = n;
    md.Tooltip = "選択No" + ReadoutNumber(sel.NodeSelCount) + ":節点No" + m.NodeReadout(n);
  }
}

// ---- Display-group pick -------------------------------------------------------

// The two nodes of a display group are picked like a node multi-select.
void HoverGroupPick(Move& m) {
  PictureModes& md = m.Modes;
  md.PickNo = 0;
  md.Tooltip.clear();
  const int n = m.FindNode();
  if (n > 0) {
    m.Dot(m.NodePic(n), m.Highlight);
    md.PickNo = n;
    md.Tooltip = "表示グループNo" + std::to_string(m.Doc.Session.Settings.View.GroupPickState) + ":節点No" + m.NodeReadout(n);
  }
}

// ---- Lattice corner pick ------------------------------------------------------

// The corner the next click takes is read out with the node under the
// pointer; there is no prompt.
void HoverLatticePick(Move& m) {
  PictureModes& md = m.Modes;
  md.PickNo = 0;
  md.Tooltip.clear();
  m.Pick.PickStep = 1;
  const int n = m.FindNode();
  if (n > 0) {
    m.Dot(m.NodePic(n), m.Highlight);
    md.PickNo = n;
    md.Tooltip = "格子No" + std::to_string(m.Doc.Session.Generators.LatticePickMode) + ":節点No" + m.NodeReadout(n);
  }
}

// ---- Plain hover ------------------------------------------------------------

void HoverPlain(Move& m) {
  PictureModes& md = m.Modes;
  // Plain hover lets PickPos follow the pointer, whereas the mode handlers read it as the fixed
  // start of their band lines; HoverModel's branch order keeps the two apart.
  md.PickPos = m.In.Pointer;
  md.PickNo = 0;
  md.Tooltip.clear();
  const ShownPages& pages = m.In.Pages;
  // The member-force and per-material pages pick members without a kind.
  if (pages.TabMain == 1 && (pages.TabPost == 1 || pages.TabPost == 3)) m.Pick.PickStep = 0;
  auto lightMember = [&](int e, int width, bool withMaterial) {
    const ElemRecord& r = m.Doc.Model.Model.Elems.Rec[e];
    m.Ov.SetDrawWidth(width);
    const auto [a, b] = m.ElemEnds(e);
    m.Line(a, b, m.Highlight);
    md.PickNo = e;
    md.Tooltip = "要素No" + std::to_string(e) + " 節点" + std::to_string(r.StartNode) + "-" + std::to_string(r.EndNode);
    if (withMaterial) md.Tooltip += " 材料" + std::to_string(r.Material);
  };
  switch (PlainHoverTarget(pages, m.In.TabLoad, m.In.Links)) {
    case HoverTarget::Nodes: {
      // PickStep tells the kind of item PickNo refers to: 1 for a node, 2 for a member.
      m.Pick.PickStep = 1;
      const int n = m.FindNode();
      if (n > 0) {
        m.Dot(m.NodePic(n), m.Highlight);
        md.PickNo = n;
        md.Tooltip = "節点No" + m.NodeReadout(n);
      }
      break;
    }
    case HoverTarget::Elements: {
      m.Pick.PickStep = 2;
      // A held Shift turns the search round: of overlapping members 3 and 7 it gives 3 instead of
      // 7.
      const int e = m.FindElem(ShiftOrder(m.In.Shift));
      if (e > 0) lightMember(e, 1, true);
      break;
    }
    case HoverTarget::ForceElements: {
      const int e = m.FindElem();
      if (e > 0) lightMember(e, 1, true);
      break;
    }
    case HoverTarget::MaterialElements: {
      const int material = m.In.Links.Material;
      const int e = m.FindElem(SearchOrder::HighestFirst,
                               [&](int k) { return m.Doc.Model.Model.Elems.Rec[k].Material == material; });
      if (e > 0) lightMember(e, m.In.Links.ThickLines ? 6 : 1, false);
      break;
    }
    case HoverTarget::None:
      break;
  }
}

}  // namespace

std::string ReadoutNumber(double v) { return basic::PlainNumberText(v); }

// Depends on its arguments alone: TabMain 0 with TabPre 6 gives members for tabLoad 1, nothing for
// 3 and nodes otherwise. On the result pages 0, 1 and 3 a target appears only when a link flag for
// that page is set; page 2 ignores the flags.
HoverTarget PlainHoverTarget(const ShownPages& pages, int tabLoad, const ResultLinks& links) {
  if (pages.TabMain == 0) {
    switch (pages.TabPre) {
      case 0: case 1: case 2: case 3: case 7:
        return HoverTarget::Nodes;
      case 4:
        return HoverTarget::Elements;
      case 6:
        return tabLoad == 1 ? HoverTarget::Elements : tabLoad == 3 ? HoverTarget::None : HoverTarget::Nodes;
      default:
        return HoverTarget::None;
    }
  }
  if (pages.TabMain != 1) return HoverTarget::None;
  switch (pages.TabPost) {
    case 0: return links.Node || links.JointForce ? HoverTarget::Nodes : HoverTarget::None;
    case 1: return links.Force ? HoverTarget::ForceElements : HoverTarget::None;
    case 2: return pages.TabShosai == 0 ? HoverTarget::Elements : HoverTarget::Nodes;
    case 3: return links.Force3 ? HoverTarget::MaterialElements : HoverTarget::None;
    default: return HoverTarget::None;
  }
}

// The order of the branches is the priority: dimensions first, then multi-selection, group and
// lattice picks, and then the node, joint and member modes; plain hover comes last. NewNodePoint
// is filled only while a node is being added or moved and a snap was found.
HoverResult HoverModel(FrameDoc& doc, PictureModes& modes, PickState& pick, const HoverInput& in,
                       platform::Canvas& overlay) {
  Move m{doc, modes, pick, in, overlay, PickScene{doc.Model.Model, doc.View.Picture, doc.Session.Settings.View},
         doc.View.Picture.PickTolerance, doc.View.Picture.HighlightColor};
  HoverResult result;
  const bool inputSide = in.Pages.TabMain == 0;
  // The range test stands for the dimension modes as a group, so it relies on kDimLength and
  // kDimDeleteOne being the lowest and highest of them.
  if (modes.DimMode >= kDimLength && modes.DimMode <= kDimDeleteOne) {
    HoverDimension(m);
  } else if (const SelectKind sel = ActiveSelection(doc.View.Select, pick.PicMode); sel != SelectKind::None) {
    HoverMultiSelect(m, sel);
  } else if (GroupPickActive(doc.Session.Settings.View, pick.PicMode)) {
    HoverGroupPick(m);
  } else if (LatticePickActive(doc.Session.Generators)) {
    HoverLatticePick(m);
  } else if (inputSide && in.Pages.TabPre == 0 && pick.NodePickMode >= kNodeAdd) {
    // Must run before the snap, because it resets PickNo and the tooltip that the snap then sets.
    HoverNodeMode(m);
    if (pick.PickStep == 1) {
      const auto snap = SnapToPlane(modes.Axes, modes.PickPos, modes.PickBasePt, in.Pointer, doc.Model.Ryoiki.SnapPit);
      if (snap) {
        // The guides form a four-sided figure from PickPos over C1 and C2 to S, opposite sides in
        // one colour: green and blue by default, green and red in XZ, blue and red in YZ.
        const bool xz = doc.Model.Ryoiki.RegionPlane == "XZ", yz = doc.Model.Ryoiki.RegionPlane == "YZ";
        const VbColor first = yz ? kBlue : kGreen, second = xz || yz ? kRed : kBlue;
        overlay.SetDrawWidth(1);
        m.Line(modes.PickPos, snap->C1, first);
        m.Line(snap->C2, snap->S, first);
        m.Line(modes.PickPos, snap->C2, second);
        m.Line(snap->C1, snap->S, second);
        modes.PickNewPt = snap->NewPoint;
        modes.Tooltip += snap->Readout;
        if (pick.NodePickMode == kNodeMove) m.Dot(modes.PickPos, kGreen);
        // Here 1 means that a snapped point exists, not node 1; without a snap the 0 from
        // HoverNodeMode stands.
        modes.PickNo = 1;
        result.NewNodePoint = snap->NewPoint;
      }
    }
  } else if (inputSide && in.Pages.TabPre == 3 && pick.NodePickMode >= kNodeAdd) {
    HoverJointAdd(m);
  } else if (pick.ElemPickMode > kElemOff) {
    HoverElementMode(m);
  } else if (pick.NodePickMode == 0 && pick.PicMode == 0) {
    // With a picture mode on that no branch above handles, nothing runs, and PickNo and the
    // tooltip keep their last values.
    HoverPlain(m);
  }
  return result;
}

}  // namespace frame
