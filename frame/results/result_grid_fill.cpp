#include "frame/results/result_grid_fill.h"

#include <string>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/document/unit_labels.h"
#include "frame/results/material_maxima.h"
#include "frame/results/member_result_grid.h"
#include "frame/results/node_result_grid.h"
#include "frame/results/result_maxima.h"
#include "frame/results/result_options.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

void HeaderRowOnly(platform::FlexGridModel& grid) { grid.SetRows(grid.FixedRows()); }

std::array<std::string, 4> MaxResultTitles(const UnitLabels& u) {
  return {"最大曲げﾓｰﾒﾝﾄ" + u.Moment, "最大曲げ応力" + u.Stress, "最大せん断力" + u.Force, "最大せん断応力" + u.Stress};
}

std::array<std::string, 4> DeltaMaxTitles(const UnitLabels& u) {
  return {"最大総変位" + u.Displacement, "発生Ｘ座標" + u.Length, "発生Ｙ座標" + u.Length, "発生Ｚ座標" + u.Length};
}

// Nothing of a pattern whose results cannot be shown: the grids keep their
// header rows, the maxima and their captions are cleared, the notice says
// why.
void ShowNoResults(ShownView& shown, const std::string& notice) {
  FrameGrids& g = shown.Grids;
  HeaderRowOnly(g.GridNode);
  HeaderRowOnly(g.GridForce);
  HeaderRowOnly(g.GridSetuLoad);
  ResultView& v = shown.ResultPages;
  v.Maxima = ResultMaxima{};
  v.LblDeltaMax.fill("");
  v.LblMaxResult.fill("");
  v.LblMaxResultENo.fill("");
  v.Notice = notice;
  v.JointFrameShown = false;
}

// The larger of a y and a z extreme (z on a tie) and its member; no member
// when the value shows as 0.
void PairLabel(ResultView& v, std::size_t k, const ExtremeRecord& y, const ExtremeRecord& z, int sigDigits) {
  const ExtremeRecord& shown = y.AbsMax > z.AbsMax ? y : z;
  v.LblMaxResult[k] = ResultText(shown.AbsMax, sigDigits);
  v.LblMaxResultENo[k] = NumberOfText(v.LblMaxResult[k]) == 0 ? std::string() : std::to_string(shown.Member);
}

void SafetyLabel(ResultView& v, std::size_t k, const SafetyExtreme& s, int sigDigits) {
  if (s.Value >= kNoSafety) {
    v.LblMaxResult[k] = " -";
    v.LblMaxResultENo[k].clear();
  } else {
    v.LblMaxResult[k] = ResultText(s.Value, sigDigits);
    v.LblMaxResultENo[k] = std::to_string(s.Member);
  }
}

void WriteMaximaLabels(const ResultSource& src, ResultView& v) {
  const ResultMaxima& m = v.Maxima;
  const int d = src.SigDigits;
  v.LblDeltaMax[0] = ResultText(m.maxDisp * src.Units.DispFactor, d);
  v.LblDeltaMax[1] = ResultText(m.maxDispX, d);
  v.LblDeltaMax[2] = ResultText(m.maxDispY, d);
  v.LblDeltaMax[3] = ResultText(m.maxDispZ, d);
  PairLabel(v, 0, m.maxMyB, m.maxMzB, d);
  PairLabel(v, 1, m.maxSigmaYB, m.maxSigmaZB, d);
  PairLabel(v, 3, m.maxFyB, m.maxFzB, d);
  PairLabel(v, 4, m.maxTauYB, m.maxTauZB, d);
  SafetyLabel(v, 2, m.minBendSafety, d);
  SafetyLabel(v, 5, m.minShearSafety, d);

  v.MaxResultTitles = MaxResultTitles(src.Units.Labels);
  v.DeltaMaxTitles = DeltaMaxTitles(src.Units.Labels);
}

void FillShowableResults(const FrameModel& model, const FrameSession& session, ShownView& shown,
                         const ResultSource& src);

}  // namespace

void WriteUnitCaptions(const FrameModel& model, const FrameSettings& settings, ShownView& shown) {
  const UnitLabels u = MakeUnitLabels(model.Model.Units, MassUnitLabel(model.Model), settings.SectionUnitLabels);
  FrameGrids& g = shown.Grids;
  WriteNodeHeaders(u, DisplayOptionsOf(model, settings).ReactionWithZ, g.GridNode);
  WriteJointHeaders(u, g.GridSetuLoad);
  WriteMemberGridHeaders(u, g.GridForce);
  shown.ResultPages.MaxResultTitles = MaxResultTitles(u);
  shown.ResultPages.DeltaMaxTitles = DeltaMaxTitles(u);
  WriteMaterialMaximaTitles(u, shown.ResultPages);
}

void FillResultGrids(const FrameModel& model, const FrameSession& session, ShownView& shown) {
  // The pages filled from these grids start again from this fill.
  shown.ResultPages.DetailNotice.clear();
  shown.ResultPages.MaterialNotice.clear();
  const ResultSourceCheck check = MakeResultSource(model, session, model.Model.Patterns.Current);
  if (!check.Source) {
    ShowNoResults(shown, check.Notice);
    return;
  }
  // A fill that fails part-way would leave numbers of two states side by
  // side; none are shown then, and the notice says why.
  try {
    FillShowableResults(model, session, shown, *check.Source);
  } catch (const std::exception& e) {
    ShowNoResults(shown, FillFailedNotice(e));
  }
}

namespace {

void FillShowableResults(const FrameModel& model, const FrameSession& session, ShownView& shown,
                         const ResultSource& src) {
  const ResultDisplayOptions opt = DisplayOptionsOf(model, session.Settings);
  ResultView& view = shown.ResultPages;
  FrameGrids& g = shown.Grids;
  view.Notice.clear();

  ScanResultMaxima(src, view.Maxima);
  if (opt.AllPatternsDisp) {
    view.AllPatternsMaxDisp = AllPatternsMaxDisplacement(model, session, src, view.Maxima.maxDisp);
  }

  FillNodeResultGrid(src, opt, view.Maxima, g.GridNode);
  WriteMemberGridHeaders(src.Units.Labels, g.GridForce);
  FillMemberResultGrid(src, opt, view.Maxima, view, g.GridForce);

  // Without joints the joint grid holds no rows, so that nothing of an
  // earlier model is left in it for the outputs to copy.
  view.JointFrameShown = model.Model.Joints.Count >= 1;
  if (view.JointFrameShown) {
    FillJointResultGrid(src, g.GridSetuLoad);
  } else {
    HeaderRowOnly(g.GridSetuLoad);
  }

  WriteMaximaLabels(src, view);
}

}  // namespace

}  // namespace frame
