#include "frame/results/result_grid_fill.h"

#include <string>

#include "frame/document/frame_doc.h"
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
void ShowNoResults(FrameDoc& doc, const std::string& notice) {
  FrameGrids& g = doc.Grids;
  HeaderRowOnly(g.GridNode);
  HeaderRowOnly(g.GridForce);
  HeaderRowOnly(g.GridSetuLoad);
  ResultView& v = doc.ResultPages;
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

void FillShowableResults(FrameDoc& doc, const ResultSource& src);

}  // namespace

void WriteUnitCaptions(FrameDoc& doc) {
  const UnitLabels u = MakeUnitLabels(doc.Model.Units, MassUnitLabel(doc.Model), doc.Settings.SectionUnitLabels);
  FrameGrids& g = doc.Grids;
  WriteNodeHeaders(u, DisplayOptionsOf(doc).ReactionWithZ, g.GridNode);
  WriteJointHeaders(u, g.GridSetuLoad);
  WriteMemberGridHeaders(u, g.GridForce);
  doc.ResultPages.MaxResultTitles = MaxResultTitles(u);
  doc.ResultPages.DeltaMaxTitles = DeltaMaxTitles(u);
  WriteMaterialMaximaTitles(u, doc.ResultPages);
}

void FillResultGrids(FrameDoc& doc) {
  // The pages filled from these grids start again from this fill.
  doc.ResultPages.DetailNotice.clear();
  doc.ResultPages.MaterialNotice.clear();
  const ResultSourceCheck check = MakeResultSource(doc, doc.Model.Patterns.Current);
  if (!check.Source) {
    ShowNoResults(doc, check.Notice);
    return;
  }
  // A fill that fails part-way would leave numbers of two states side by
  // side; none are shown then, and the notice says why.
  try {
    FillShowableResults(doc, *check.Source);
  } catch (const std::exception& e) {
    ShowNoResults(doc, FillFailedNotice(e));
  }
}

namespace {

void FillShowableResults(FrameDoc& doc, const ResultSource& src) {
  const ResultDisplayOptions opt = DisplayOptionsOf(doc);
  ResultView& view = doc.ResultPages;
  FrameGrids& g = doc.Grids;
  view.Notice.clear();

  ScanResultMaxima(src, view.Maxima);
  if (opt.AllPatternsDisp) view.AllPatternsMaxDisp = AllPatternsMaxDisplacement(doc, src, view.Maxima.maxDisp);

  FillNodeResultGrid(src, opt, view.Maxima, g.GridNode);
  WriteMemberGridHeaders(src.Units.Labels, g.GridForce);
  FillMemberResultGrid(src, opt, view.Maxima, view, g.GridForce);

  // Without joints the joint grid holds no rows, so that nothing of an
  // earlier model is left in it for the outputs to copy.
  view.JointFrameShown = doc.Model.Joints.Count >= 1;
  if (view.JointFrameShown) {
    FillJointResultGrid(src, g.GridSetuLoad);
  } else {
    HeaderRowOnly(g.GridSetuLoad);
  }

  WriteMaximaLabels(src, view);
}

}  // namespace

}  // namespace frame
