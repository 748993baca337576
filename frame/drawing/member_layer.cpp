// Member lines in their colours, the highlighted members, the insertion
// point of a node insertion and the members in the plane of the grid-line
// copy or move.

#include <cmath>

#include "common/basic/number_text.h"
#include "frame/drawing/layers.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kFaint = RGB(200, 200, 200);      // outside the group or plane, pale members
constexpr VbColor kPalest = RGB(240, 240, 240);     // pale members without a material
constexpr VbColor kTruss = RGB(255, 0, 255);
constexpr VbColor kBrace = RGB(255, 0, 0);
constexpr int kHighlightWidths = 3;                 // highlights are this many line widths wide
constexpr double kPlaneTolerance = 1e-8;            // model length: an end lies in the plane

// Column of the member number in the distributed-load and element grids.
constexpr int kLoadDElemCol = 6;
constexpr int kZenkElemCol = 0;

// Pages of the tab controls that the highlights look at.
constexpr int kMainData = 0, kMainResults = 1;
constexpr int kPreElements = 4, kPreMaterials = 5, kPreLoads = 6;
constexpr int kPostForces = 1, kPostDetail = 2, kPostPerMaterial = 3;
constexpr int kShosaiMember = 0, kShosaiGridLine = 1;


// The two ends of a member's lines: the end with the larger picture X
// first, so that a member is always drawn in the same direction.
struct Ends {
  PicturePoint from, to;
};

Ends EndsOf(const DrawContext& ctx, const ElemRecord& e) {
  const PicturePoint pa = ctx.NodePic(e.StartNode), pb = ctx.NodePic(e.EndNode);
  if (pb.X > pa.X) return {pb, pa};
  return {pa, pb};
}

void DrawLine(DrawContext& ctx, const Ends& ends, VbColor color) { Line(ctx.Pic, ends.from, ends.to, color); }

// The member number in a grid row, read as a number; a row the grid does
// not have names no member.
double MemberInRow(const platform::FlexGridModel& grid, int row, int col) {
  if (row < 0 || row >= grid.Rows() || col >= grid.Cols()) return 0;
  return basic::Val(grid.TextMatrix(row, col));
}

VbColor BaseColor(const DrawContext& ctx, int material) {
  const bool pale = ctx.Img().ChkElemCol == 1;
  if (pale && material < 1) return kPalest;
  if (pale || material < 1) return kFaint;
  // A material beyond the table has no kind and no colour of its own (the
  // data checks of the calculation reject such members).
  const bool known = material <= kMaxMaterials;
  const MaterialRecord* rec = known ? &ctx.Doc.Model.Materials.Rec[material] : nullptr;
  // ﾄﾗｽ部材色分表示 and 部材別 色分表示 (one excludes the other).
  if (ctx.In.ChkZaiImg1 == 1) {
    if (rec && rec->TrussKind == 1) return kTruss;
    if (rec && rec->TrussKind == 2) return kBrace;
    return kBlack;
  }
  if (ctx.Session.Settings.MainPage.ChkZaiImg2 == 1 && rec) return RGB(rec->Color[0], rec->Color[1], rec->Color[2]);
  return kBlack;
}

// How many times member e is drawn highlighted: each selection that names
// it draws it once more.
int Highlights(const DrawContext& ctx, int e, int material) {
  const ShownPages& p = ctx.In.Pages;
  const ShownView& shown = ctx.Shown;
  const MainPageSettings& page = ctx.Session.Settings.MainPage;
  const bool data = p.TabMain == kMainData;
  const bool results = p.TabMain == kMainResults;
  int count = 0;
  if (data &&
      ((p.TabPre == kPreLoads && MemberInRow(shown.Grids.GridLoadD, ctx.In.LoadDGridRow, kLoadDElemCol) == e) ||
       (p.TabPre == kPreElements && MemberInRow(shown.Grids.GridZenk, ctx.In.ElemGridRow, kZenkElemCol) == e))) {
    ++count;
  }
  if (ctx.In.ChkShosaiImg == 1 && results && p.TabPost == kPostDetail && p.TabShosai == kShosaiMember &&
      e == shown.ShosaiElemNo) {
    ++count;
  }
  if (page.ChkZaiImg0 == 1 && data && p.TabPre == kPreMaterials && material > 0 &&
      material == ctx.View().CurrentMaterial) {
    ++count;
  }
  if (page.ChkForceImg == 1 && results && p.TabPost == kPostForces && e == shown.ForceSelElemNo) ++count;
  if (page.ChkForce3Img == 1 && results && p.TabPost == kPostPerMaterial &&
      e == shown.ResultPages.Sel.selForce3ElemNo) {
    ++count;
  }
  // 0 is no material chosen: it does not pick out the members without one.
  const int zaiBetu = shown.ResultPages.Sel.selZaiNo;
  if (ctx.In.ChkZaiBetuImg == 1 && results && p.TabPost == kPostPerMaterial && zaiBetu > 0 && material == zaiBetu) {
    ++count;
  }
  // A multiple selection and the member of a node insertion are editing
  // states of the screen, not shown in a report.
  if (ctx.ForReport()) return count;
  if (ctx.In.MultiElemSelCount > 0 && ctx.In.MultiElemSelFlag.at(static_cast<std::size_t>(e)) == 1) ++count;
  if (data && p.TabPre == kPreElements && e == ctx.In.InsElemNo) ++count;
  return count;
}

bool GridLineView(const ShownPages& p) {
  return p.TabMain == kMainResults && p.TabPost == kPostDetail && p.TabShosai == kShosaiGridLine;
}

void DrawMember(DrawContext& ctx, int e) {
  const ModelTables& m = ctx.Doc.Model;
  const ElemRecord& rec = m.Elems.Rec[e];
  const bool nodesValid = ctx.EndsInModel(rec);
  const int width = ctx.LineWidth();
  if (!ctx.ElemShown(e)) {
    // Members outside the display group are drawn faintly on the screen
    // only, where they help to place the group.
    if (ctx.In.ChkGroup3 == 1 && nodesValid && !ctx.ForReport()) {
      ctx.Pic.SetDrawWidth(width);
      DrawLine(ctx, EndsOf(ctx, rec), kFaint);
    }
    return;
  }
  if (!nodesValid) return;
  const Ends ends = EndsOf(ctx, rec);
  ctx.Pic.SetDrawWidth(width);
  if (GridLineView(ctx.In.Pages) && ctx.Shown.ResultPages.ToriElemFlag.at(static_cast<std::size_t>(e)) != 1) {
    DrawLine(ctx, ends, kFaint);
    return;
  }
  const ImgSetSettings& img = ctx.Img();
  // While the results colour the undeformed members, the overlay draws them.
  if (ctx.In.ResultsShownFlg == 0 || img.ChkDisp == 1 || img.OptDspCol == 0) {
    DrawLine(ctx, ends, BaseColor(ctx, rec.Material));
  }
  const int highlights = Highlights(ctx, e, rec.Material);
  if (highlights == 0) return;
  ctx.Pic.SetDrawWidth(kHighlightWidths * width);
  for (int i = 0; i < highlights; ++i) DrawLine(ctx, ends, ctx.View().HighlightColor);
}

void DrawInsertionPoint(DrawContext& ctx) {
  if (ctx.In.InsElemNo <= 0) return;
  ctx.Pic.SetDrawWidth(kHighlightWidths * ctx.LineWidth());
  const ModelPoint& q = ctx.In.InsPoint;
  const PicturePoint p = ctx.P(q.X, q.Y, q.Z);
  ctx.Pic.Circle(p.X, p.Y, ctx.View().PickTolerance, ctx.View().HighlightColor);
}

// The coordinate that is constant in a plane of the grid-line copy or move:
// 0 X-Z面 → Y, 1 Y-Z面 → X, 2 X-Y面 → Z.
double PlaneCoordinate(const NodeRecord& n, int plane) {
  switch (plane) {
    case 0: return n.Y;
    case 1: return n.X;
    default: return n.Z;
  }
}

void DrawCopyMovePlane(DrawContext& ctx) {
  if (ctx.In.CopyMoveHiFlag != 1) return;
  const ModelTables& m = ctx.Doc.Model;
  const int base = ctx.In.CopyMoveBaseNode + 1;
  // A base node the model does not have (a stale list index) has no plane.
  if (!ctx.NodeInModel(base)) return;
  const int plane = ctx.In.CopyMovePlane;
  const double c = PlaneCoordinate(m.Nodes.Rec[base], plane);
  const auto inPlane = [&](int n) { return std::fabs(PlaneCoordinate(m.Nodes.Rec[n], plane) - c) <= kPlaneTolerance; };
  ctx.Pic.SetDrawWidth(kHighlightWidths * ctx.LineWidth());
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& rec = m.Elems.Rec[e];
    if (rec.Material <= 0 || !ctx.EndsInModel(rec)) continue;
    if (inPlane(rec.StartNode) && inPlane(rec.EndNode)) DrawLine(ctx, EndsOf(ctx, rec), ctx.View().HighlightColor);
  }
}

}  // namespace

void DrawMembers(DrawContext& ctx) {
  for (int e = 1; e <= ctx.Doc.Model.Elems.Count; ++e) DrawMember(ctx, e);
  const ShownPages& p = ctx.In.Pages;
  if (p.TabMain != kMainData || p.TabPre != kPreElements || ctx.ForReport()) return;
  DrawInsertionPoint(ctx);
  DrawCopyMovePlane(ctx);
}

}  // namespace frame
