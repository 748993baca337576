#include "frame/drawing/model_view_pass.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "frame/document/unit_factors.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/picture_furniture.h"
#include "frame/drawing/projection.h"

namespace frame {
namespace {

using platform::RGB;

// Base font sizes in points for the settings -6..5.
constexpr std::array<double, 12> kBaseFontSizes{24, 22, 20, 18, 16, 14, 12, 10, 9, 8, 7, 6};
constexpr int kFirstFontSetting = -6;
constexpr int kDesignedFontSetting = 0;  // 12 points

constexpr int kPreviewIconEnabled = 6;
constexpr int kPreviewIconDisabled = 7;

// FNV-1a over what the model picture draws from, so that the scale message
// can tell a changed model from the same one drawn again.
class Fingerprint {
 public:
  void Add(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Bytes(&bits, sizeof bits);
  }
  void Add(std::int64_t v) { Bytes(&v, sizeof v); }
  void Add(const std::string& s) {
    Add(static_cast<std::int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Records 1..count of a table whose count may be out of its bounds.
int InBounds(int count, int last) { return std::clamp(count, 0, last); }

std::uint64_t ModelKey(const ModelTables& m) {
  Fingerprint f;
  for (std::int64_t v : {m.Units.Deflection, m.Units.Force, m.Units.Length, m.Units.Pascal, m.MassInNewton,
                         m.Patterns.Current}) {
    f.Add(v);
  }
  const int nodes = InBounds(m.Nodes.Count, kMaxNodes);
  f.Add(std::int64_t{m.Nodes.Count});
  for (int n = 1; n <= nodes; ++n) {
    const NodeRecord& r = m.Nodes.Rec[n];
    for (double v : {r.X, r.Y, r.Z, r.Mass}) f.Add(v);
    f.Add(r.SupportKind);
    f.Add(r.Flag);
    for (double v : m.PLoadWork.Loads.PointLoad[n]) f.Add(v);
    for (double v : m.PLoadWork.Loads.MomentLoad[n]) f.Add(v);
  }
  f.Add(std::int64_t{m.Elems.Count});
  for (int e = 1; e <= InBounds(m.Elems.Count, kMaxElems); ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    for (std::int64_t v : {r.StartNode, r.EndNode, r.Material}) f.Add(v);
    f.Add(r.Angle);
    for (double v : m.PLoadWork.Loads.DistLoad[e]) f.Add(v);
  }
  f.Add(std::int64_t{m.PLoadWork.Loads.TrapCount});
  for (int t = 1; t <= InBounds(m.PLoadWork.Loads.TrapCount, kMaxTrapezoids); ++t) {
    for (std::int64_t v : m.PLoadWork.Loads.TrapNodes[t]) f.Add(v);
    for (double v : m.PLoadWork.Loads.TrapValues[t]) f.Add(v);
  }
  f.Add(std::int64_t{m.Joints.Count});
  for (int j = 1; j <= InBounds(m.Joints.Count, kMaxJoints); ++j) {
    const JointRecord& r = m.Joints.Rec[j];
    f.Add(std::int64_t{r.Node1});
    f.Add(std::int64_t{r.Node2});
    f.Add(r.PositionConstraint);
    f.Add(r.RotationConstraint);
  }
  for (int k = 1; k <= kMaxMaterials; ++k) {
    const MaterialRecord& r = m.Materials.Rec[k];
    for (std::int64_t v : {r.TrussKind, r.Color[0], r.Color[1], r.Color[2]}) f.Add(v);
    f.Add(r.IyB);
    f.Add(r.IzB);
    f.Add(r.SectionName);
  }
  f.Add(std::int64_t{m.Materials.AllTruss});
  const DimLineSet& dims = m.DimLines.Lines;
  f.Add(std::int64_t{dims.Count});
  for (int d = 1; d <= InBounds(dims.Count, kMaxDimLines); ++d) {
    for (double v : dims.Rec[d].P) f.Add(v);
    for (double v : {dims.Rec[d].Len, dims.Rec[d].Val}) f.Add(v);
    f.Add(std::int64_t{dims.Rec[d].Type});
  }
  return f.Value();
}

// The latch of a scale message shown for this picture as it is now.
ScaleErrorLatch LatchNow(const DrawContext& ctx) {
  ScaleErrorLatch l;
  l.Shown = true;
  l.View = ctx.Session.Settings.View;
  l.ImgSet = ctx.Session.Settings.ImgSet;
  l.Pages = ctx.In.Pages;
  l.PicWidthTwips = ctx.In.PicWidthTwips;
  l.PicHeightTwips = ctx.In.PicHeightTwips;
  l.EditMode = ctx.Shown.Pick.NodePickMode;
  l.ModelKey = ModelKey(ctx.Doc.Model);
  return l;
}

bool HasArea(const DrawContext& ctx) {
  return ctx.In.PicWidthTwips > 0 && ctx.In.PicHeightTwips > 0 && ctx.Pic.WidthPixels() > 0 &&
         ctx.Pic.HeightPixels() > 0;
}

// Background white (which erases the picture), foreground black, persistent
// drawing on, and the line width factor of this pass. A screen pass turns a
// line width setting of 0 into 標準 for good.
void ResetPicture(DrawContext& ctx) {
  platform::Canvas& pic = ctx.Pic;
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetAutoRedraw(true);
  if (ctx.KeepsSession && ctx.KeepsSession->Settings.ImgSet.OptLineWide == 0) {
    ctx.KeepsSession->Settings.ImgSet.OptLineWide = 1;
  }
  const std::int16_t wide = ctx.Img().OptLineWide;
  ctx.View().LineWidthFactor = wide == 0 ? std::int16_t{1} : wide;
}

// The font of the picture's texts. A setting outside the list leaves the
// screen's font as it is; a report, which has no font of its own before,
// takes the size of the designed setting.
void SetPictureFont(DrawContext& ctx) {
  std::optional<double> base = BaseFontSize(ctx.Img().ComboFontSize);
  if (!base && ctx.ForReport()) base = BaseFontSize(kDesignedFontSetting);
  if (base) ctx.Pic.SetFontSize(ctx.View().LineWidthFactor * *base);
}

// Everything after the guard, in the pass's order. Returns how far it got.
PassStatus DrawPicture(DrawContext& ctx, PassResult& result) {
  platform::Canvas& pic = ctx.Pic;
  PictureView& v = ctx.View();
  v.MomentDiagramSign = ctx.Img().ChkMomentFlg == 1 ? -1 : 1;
  SetRegionCorners(v, ctx.Doc.Ryoiki);
  ResetPicture(ctx);
  SetPictureFont(ctx);
  result.Commands = ComputeCommandState(ctx.Doc, ctx.Session, ctx.In);
  // The result page cannot stay shown without results; the rest of the pass
  // draws for the data page that the window shows in its place.
  if (result.Commands->ShowDataPage) ctx.In.Pages.TabMain = 0;

  if (!HasArea(ctx)) return PassStatus::NoPictureArea;
  if (!FitModel(ctx)) return PassStatus::NothingToFit;
  ComputeLoadScale(ctx);
  ComputeMaxAcceleration(ctx);
  SetSupportSymbolUnit(ctx);
  v.HighlightColor = ColorOfTexts(ctx.Img().TxtHiCol);
  pic.SetDrawWidth(v.LineWidthFactor);
  SetViewWindow(ctx);
  DrawRegionBox(ctx);
  PrepareSectionOutlines(ctx);
  StoreFitRecord(ctx);
  v.CurrentMaterial = static_cast<std::int16_t>(ctx.Shown.Grids.GridZairyo.LeftCol());
  DrawPatternLabel(ctx);
  DrawAxisMark(ctx);

  // The joints are found again from the nodes on the screen; a report
  // labels the joints the screen found.
  if (ctx.Keeps) RebuildJointTable(ctx);
  DrawDimensionLines(ctx);
  DrawAttentionFlags(ctx);
  DrawNodes(ctx);
  DrawJointLabels(ctx);
  DrawSupports(ctx);
  DrawMembers(ctx);
  DrawPointLoads(ctx);
  DrawDistributedLoads(ctx);
  DrawMomentLoads(ctx);
  DrawTrapezoidLoads(ctx);
  DrawMasses(ctx);
  // The load pens are wider; what follows starts from the plain pen.
  pic.SetDrawWidth(v.LineWidthFactor);
  DrawMemberLabels(ctx);
  DrawMemberAxes(ctx);
  DrawSectionOutlines(ctx);
  DrawCentreOfGravity(ctx);
  if (ctx.In.ResultsShownFlg == 1) {
    Dsp_Pic_Result(ctx);
  } else if (IsOverLimit(ctx.In.RunState)) {
    DrawOverLimitShape(ctx);
  } else if (MarksFault(ctx.In.RunState)) {
    DrawRunFault(ctx);
  }
  return PassStatus::Drawn;
}

}  // namespace

bool PassGuarded(const FrameModel& model, const DrawInputs& in) {
  if (in.FileReadingFlg == 1 || in.GridRefillFlg == 1 || in.HandlerBusyFlg == 1) return true;
  // A length unit the model does not know counts as a model not set up.
  try {
    return LengthFactor(model.Model.Units.Length) == 0;
  } catch (const std::out_of_range&) {
    return true;
  }
}

std::optional<double> BaseFontSize(int setting) {
  const int i = setting - kFirstFontSetting;
  if (i < 0 || i >= static_cast<int>(kBaseFontSizes.size())) return std::nullopt;
  return kBaseFontSizes[static_cast<std::size_t>(i)];
}

CommandState ComputeCommandState(const FrameModel& model, const FrameSession& session, const DrawInputs& in) {
  CommandState c;
  const bool results = in.ResultsShownFlg != 0;
  c.ResultsPageEnabled = results;
  c.ShowDataPage = !results && in.Pages.TabMain == 1;
  c.AnimationEnabled = results;
  for (std::size_t i : {0u, 3u, 4u, 5u, 7u, 8u}) c.OutPutEnabled[i] = results;
  c.OutPutEnabled[2] = true;  // a bitmap of the picture is always possible
  c.OutPutEnabled[6] = results && !session.Paths.CadName.empty() && !session.Paths.CadExe.empty();
  c.CadMenuEnabled = c.OutPutEnabled[6];
  c.OutputMenusEnabled = results;
  c.ResultViewButtonsEnabled = results;
  c.JuusinRunEnabled = results;
  c.JuusinToggleEnabled = model.Juusin.Valid != 0;

  // PDF and preview: a page with a report of its own (nodes, members,
  // materials) or another main page with a model to report.
  const int mainPage = c.ShowDataPage ? 0 : in.Pages.TabMain;
  const int prePage = in.Pages.TabPre;
  const bool inputReport = mainPage == 0 && (prePage == 0 || prePage == 4 || prePage == 5);
  const bool modelReport = mainPage != 0 && model.Model.Elems.Count >= 1 && model.Model.Nodes.Count >= 1;
  c.PreviewEnabled = inputReport || modelReport;
  c.OutPutEnabled[1] = c.PreviewEnabled;
  c.PreviewIcon = c.PreviewEnabled ? kPreviewIconEnabled : kPreviewIconDisabled;

  if (!results) {
    c.VibrationRunEnabled = false;
  } else if (in.VibrationOpenEnabled) {
    c.VibrationRunEnabled = true;
  }
  return c;
}

ViewMenuChecks ComputeViewMenuChecks(const ImgSetSettings& img) {
  ViewMenuChecks m;
  m.AxisG = img.OptAxisG;
  m.VesDsp = img.OptVesDsp;
  m.AxisB = img.ChkAxisB == 1;
  m.Senzu = {img.ChkMoY == 1, img.ChkMoZ == 1, img.ChkSFY == 1, img.ChkSFZ == 1};
  return m;
}

PassResult RunModelViewPass(platform::Canvas& pic, FrameModel& model, FrameSession& session, ShownView& shown,
                            const DrawInputs& in) {
  PassResult result;
  if (PassGuarded(model, in)) return result;
  DrawContext ctx{pic, model, session, shown, in};
  PictureView& v = ctx.View();
  try {
    result.Status = DrawPicture(ctx, result);
    if (result.Status != PassStatus::NoPictureArea) v.ScaleError.Shown = false;
  } catch (const PassStop& stop) {
    result.Status = PassStatus::Stopped;
    result.Message = stop.Message;
    result.TabPrePage = stop.TabPrePage;
  } catch (...) {
    // Whatever failed, the user is told once until the view or the model
    // changes, not on every redraw of the same picture.
    result.Status = PassStatus::ScaleError;
    ScaleErrorLatch now = LatchNow(ctx);
    if (!(v.ScaleError == now)) {
      result.Message = platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok,
                                         session.Build.ExecutableName, kScaleErrorMessage);
    }
    v.ScaleError = std::move(now);
  }
  return result;
}

PassStatus RunReportPicturePass(platform::Canvas& pic, const FrameModel& model, const FrameSession& session,
                                const ShownView& shown, const ImgSetSettings& img, const DrawInputs& in) {
  if (PassGuarded(model, in)) return PassStatus::Guarded;
  PictureView view = shown.Picture;
  DrawInputs report = in;
  report.Target = PictureTarget::Report;
  DrawContext ctx(pic, model, session, shown, view, img, std::move(report));
  PassResult ignored;
  return DrawPicture(ctx, ignored);
}

}  // namespace frame
