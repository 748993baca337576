#pragma once
// The sample beam of the program folder, its first pattern calculated as
// the Calculate command does, and the output view of it with the shipped
// default template in force: what the tests of the beam's outputs start
// from.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "beam/analysis/calc_run.h"
#include "beam/analysis/fem_engine.h"
#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/drawing/beam_picture.h"
#include "beam/export/output_view.h"
#include "beam/files/beam_files.h"
#include "beam/report/beam_template.h"
#include "platform/core/recording_canvas.h"
#include "tests/support/test_paths.h"

namespace beam::test {

struct CalculatedSample {
  std::unique_ptr<BeamDoc> Doc = std::make_unique<BeamDoc>();
  BeamOutTemplate Template;
  ResultTableSettings Table;
};

// Pattern `pattern` of the document calculated as the Calculate command
// does, with the shipped default template in force.
inline CalculatedSample CalculateDoc(std::unique_ptr<BeamDoc> d, int pattern) {
  CalculatedSample s;
  s.Doc = std::move(d);
  BeamDoc& doc = *s.Doc;
  doc.Model.Patterns.Current = static_cast<std::int16_t>(pattern);
  LoadLoadWork(doc.Model);
  CalcSettings c;
  c.Divisions = 4;
  c.GV = doc.Model.Patterns.Rec[pattern].GV;
  c.Factors = UnitFactorsOf(doc.Model.Units);
  FemModel fem;
  const CalcOutcome o = RunCalculation(doc.Model, fem, c);
  EXPECT_EQ(o.RunState, CalcRunState::Passed);
  s.Table.Factors = c.Factors;
  s.Table.Captions = UnitCaptionsOf(doc.Model.Units);
  BeamTemplateCells cells;
  EXPECT_FALSE(LoadBeamTemplate(BeamOutTemplateFolder(testsupport::ProgramDir() + "/Template"), "Default.ZSB", cells));
  ApplyBeamTemplate(cells, "Default.ZSB", cells.Cell(1, 2), s.Template);
  return s;
}

inline std::unique_ptr<BeamDoc> SampleDoc() {
  auto doc = std::make_unique<BeamDoc>();
  doc->Model = ReadBeamFile(testsupport::ProgramDir() + "/Sample/sample.ZB12", {}).Model;
  return doc;
}

// The sample with pattern `pattern` calculated.
inline CalculatedSample CalculateSample(int pattern = 1) { return CalculateDoc(SampleDoc(), pattern); }

// Materials 1 and 2 of the grades with their long names, in a group of the
// name and comment given whose strengths are long-term allowable stresses.
inline void LongGradeNames(BeamDoc& doc, const std::string& grade1, const std::string& grade2, const std::string& group,
                           const std::string& comment) {
  doc.Model.Materials.Rec[1].Grade = grade1;
  doc.Model.Materials.Rec[2].Grade = grade2;
  MatGradeGroup g;
  g.Name = group;
  g.StrengthCaption = "長期許容応力度";
  g.Note = comment;
  doc.Session.Grades.Groups = {g};
  doc.Session.Grades.Current = 0;
}

// The sample with every kind of load and condition in its second pattern:
// point loads and a moment, two trapezoidal loads and the self weight, a
// short-term pattern of a group whose strengths are long-term allowable
// stresses (with a long comment), grades written with their long names,
// and moving conditions of every support kind with loads, a moment and a
// mass on two base points; that pattern calculated.
inline CalculatedSample CalculateFullBeam() {
  std::unique_ptr<BeamDoc> doc = SampleDoc();
  BeamModel& m = doc->Model;
  LongGradeNames(*doc, "SN400B 建築構造用圧延鋼材", "SS400 一般構造用圧延鋼材", "鉄骨",
                 "鋼材の許容応力度は基準強度Fによる（板厚40mm以下） 平成12年建設省告示第2464号");
  BeamLoadPattern& p = m.Patterns.Rec[2];
  p.GV = 1;
  p.Comments[1] = "自重を含む";
  p.Loads.P[4] = -12.5;
  p.Loads.M[5] = 3.25;
  p.Loads.TrapCount = 2;
  p.Loads.Trap[1] = {1, 3, 5, 15, m.Nodes.Rec[1].X, m.Nodes.Rec[3].X};
  p.Loads.Trap[2] = {3, 5, 12.5, 0, m.Nodes.Rec[3].X, m.Nodes.Rec[5].X};
  MoveNodeTable& mv = m.MoveNodes;
  mv.BaseX[2] = 7.5;
  mv.Rec[2].SupportKind = kSupportSpring;
  mv.Rec[2].SpringK = 2000;
  mv.Rec[2].M = 5;
  mv.Rec[2].Mass = 100;
  mv.Rec[3] = {2, 1, kSupportPinned, 0, 10, 0, 0};
  mv.Rec[4] = {2, 2.5, kSupportFixed, 0, 0, -2, 50};
  mv.Count = 4;
  return CalculateDoc(std::move(doc), 2);
}

// A beam of twenty spans of the sample's materials and units, whose report
// tables run over several pages with long numbers and texts: 6 m and 7.5 m
// spans on pins with a fixed end and springs, masses and flags, large point
// loads, moments and a trapezoidal load on every span, moving conditions on
// two base points, grades written with their long names and a group with a
// long comment; its first pattern calculated.
inline CalculatedSample CalculateTwentySpanBeam() {
  std::unique_ptr<BeamDoc> doc = SampleDoc();
  BeamModel& m = doc->Model;
  m.Info.Title = "二十径間連続はり（報告書の表の幅の確認）";
  m.Info.Comment =
      "二十径間の連続はり。各スパンに台形分布荷重、節点に大きな集中荷重とモーメントを載荷する。\r\n"
      "可動節点は基準点1と2の二組。";
  m.Nodes.Count = 21;
  double x = 0;
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    BeamNode& n = m.Nodes.Rec[i];
    n = BeamNode{};
    n.X = x;
    x += i % 3 == 0 ? 7.5 : 6;
    n.SupportKind = i == 1 ? kSupportFixed : i % 5 == 3 ? kSupportSpring : kSupportPinned;
    n.SpringK = n.SupportKind == kSupportSpring ? 8500 : 0;
    n.MaterialNo = static_cast<std::int16_t>(i % 2 == 1 ? 1 : 2);
    n.Mass = i % 4 == 0 ? 1250 : 0;
    n.Flag = i % 7 == 0 ? "C" : "";
  }
  LongGradeNames(*doc, "SN490B 建築構造用圧延鋼材", "SS400 一般構造用圧延鋼材", "鉄骨（建築構造用）",
                 "鋼材の許容応力度は基準強度Fによる（板厚40mm以下、SN材は板厚40mm超も含む） 平成12年建設省告示第2464号");
  BeamLoadPattern& p = m.Patterns.Rec[1];
  p.Loads = BeamLoadSet{};
  p.Loads.P[4] = 250;
  p.Loads.P[9] = -180.5;
  p.Loads.P[15] = 312.25;
  p.Loads.M[6] = 85;
  p.Loads.M[12] = -120.75;
  p.Loads.TrapCount = 20;
  for (int k = 1; k <= 20; ++k) {
    p.Loads.Trap[k] = {static_cast<std::int16_t>(k), static_cast<std::int16_t>(k + 1), 10.0 + k, 12.5 + 1.5 * k,
                       m.Nodes.Rec[k].X, m.Nodes.Rec[k + 1].X};
  }
  MoveNodeTable& mv = m.MoveNodes;
  mv.BaseX[2] = 61.5;
  mv.Rec[3] = {2, 1.25, kSupportSpring, 12000, 45, 0, 0};
  mv.Rec[4] = {2, 3.5, kSupportFree, 0, 45, -15.5, 800};
  mv.Count = 4;
  return CalculateDoc(std::move(doc), 1);
}

// The output view as the window gives it: besides the document's texts the
// labels beside the picture (the maxima and the total mass) as the
// picture's redraw with results leaves them.
inline BeamOutputView WindowView(const CalculatedSample& s, const std::string& headerLine) {
  BeamOutputView v = OutputViewOf(s.Doc->Model, s.Doc->Session, s.Table, headerLine);
  BeamPictureInput in;
  in.Model = &s.Doc->Model;
  in.Img = &s.Doc->Session.Settings.ImgSet;
  in.ResultShown = true;
  in.Results = &v.Results;
  in.SigDigits = s.Doc->Session.ClcSet.SigDigits;
  platform::RecordingCanvas pic(1200, 300);
  const BeamPictureOutcome out = DrawBeamPicture(pic, in);
  EXPECT_TRUE(out.Labels.has_value());
  if (!out.Labels) return v;
  const BeamPictureLabels& l = *out.Labels;
  v.YMax = l.LblYMax, v.YMaxPos = l.LblYMaxPos, v.MMax = l.LblMMax, v.MMaxPos = l.LblMMaxPos;
  v.MOMax = l.LblMOMax, v.MOMaxPos = l.LblMOMaxPos, v.MSafeMin = l.LblMSafeMin, v.MSafeMinPos = l.LblMSafeMinPos;
  v.TotalMassLabel = l.LblJuryo;
  return v;
}

}  // namespace beam::test
