#pragma once
// Documents for the report data tests: the program's built-in settings and
// the standard output template, a model calculated and its result pages
// filled the way the window fills them, and the window's values a report
// of a given page is made with.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/document/out_template.h"
#include "frame/report/report_data_writer.h"
#include "frame/results/detail_grids.h"
#include "frame/results/material_result_grid.h"
#include "frame/results/quantity_takeoff.h"
#include "frame/results/result_grid_fill.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/out_template_check.h"
#include "tests/frame/results/portal_model.h"
#include "tests/support/test_paths.h"

namespace frame::test {

// A document with the built-in settings, the standard output template and
// a grade group whose strengths are long-term, working in `workDir`.
inline std::unique_ptr<FrameDoc> ReportDoc(const std::string& workDir) {
  auto doc = std::make_unique<FrameDoc>();
  doc->Session.Paths.WorkDir = workDir;
  doc->Session.Build = MakeBuildConstants("");
  ApplyBuiltInDefaults(doc->Model, doc->Session, doc->View, 19200, 10800);
  ReadOutTemplateRows(testsupport::ProgramDir() + "/Template/Default.ZSS", doc->Session.OutTemplateTable);
  ApplyOutTemplate(doc->Session.OutTemplateTable, doc->Session.OutTemplate);
  GradeGroup steel;
  steel.Name = "鉄骨";
  steel.StrengthTitle = "長期許容応力度";
  steel.Comment = "鋼材の材質";
  doc->Model.Grades.Groups = {steel};
  doc->Model.Grades.Current = 0;
  doc->Session.CaptionFileName = "portal.ZS12";
  return doc;
}

// The current pattern calculated with the given member divisions, then the
// result pages filled as after a calculation: the result grids, the
// material-wise page of material 1, the quantity take-off. The detail grids
// are left to the test (they hold one detail page at a time). False, with
// the reason reported, when no results came out.
inline bool CalculateAndShow(FrameDoc& doc, AnalysisRunState& run, int divisions) {
  if (!CalculatePattern(doc, run, doc.Model.Model.Patterns.Current, divisions)) return false;
  FillResultGrids(doc.Model, doc.Session, doc.View);
  doc.Session.ResultShown = true;
  doc.View.ResultPages.Sel.selZaiNo = 1;
  FillMaterialResultGrid(doc.Model, doc.Session, doc.View, 1);
  CheckTakeOffData(doc.Model, doc.Session.Settings.MainPage, doc.View, [](const platform::MsgShown&) { return platform::MsgAnswer::Ok; });
  FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{});
  doc.View.Picture.LblJuryo = "1234.5";
  return true;
}

// The lines from the one that begins with `first` up to the one before the
// one that begins with `end` (or the end).
inline std::vector<std::string> SliceLines(const std::vector<std::string>& all, const std::string& first,
                                           const std::string& end) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : all) {
    if (!in && l.rfind(first, 0) == 0) in = true;
    else if (in && !end.empty() && l.rfind(end, 0) == 0) break;
    if (in) out.push_back(l);
  }
  return out;
}

// Cells of row r from column `first` on; the grid grows to hold the row.
// One cell of the template file changed, as a template would hold it, and
// the template applied again.
inline void SetTemplateCell(FrameDoc& doc, int line, int field, const std::string& text) {
  doc.Session.OutTemplateTable.Cell(line, field) = text;
  ApplyOutTemplate(doc.Session.OutTemplateTable, doc.Session.OutTemplate);
}

inline void PutCells(platform::FlexGridModel& g, int r, int first, std::initializer_list<std::string> cells) {
  if (g.Rows() <= r) g.SetRows(r + 1);
  int c = first;
  for (const std::string& s : cells) g.SetTextMatrix(r, c++, s);
}

// A small model made by hand: nodes 1 (fixed), 2 (free, flag "A", mass
// 0.5) and 3 (pinned), members 1-2 and 2-3 of material 1 (an H section),
// load pattern 1 "長期".
inline void FillSmallModel(FrameDoc& doc) {
  ModelTables& m = doc.Model.Model;
  m.Title = "T";
  m.Nodes.Count = 3;
  m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
  m.Nodes.Rec[2] = {0, 0, 3000, "自由", 0.5, "A"};
  m.Nodes.Rec[3] = {4000, 0, 3000, "ピン支持", 0, ""};
  m.Elems.Count = 2;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 1, 90};
  MaterialRecord& mat = m.Materials.Rec[1];
  mat.Name = "柱";
  mat.Grade = "SS400 一般構造用";
  mat.SectionName = "H-200x100";
  mat.Size = "200x100x5.5x8";
  mat.E = 205000;
  mat.Strength = {235, 235, 235, 135, 135};
  m.Patterns.Current = 1;
  m.Patterns.Rec[1].Name = "長期";
  doc.Session.ResultShown = true;
}

// The small model with a comment, a material without a section, a point
// load at node 2, a moment at node 3 and a distributed load on member 2,
// shown as calculated: the maximum displacement, the maxima captions and
// the node grid filled as the result page would show them (node 2 free,
// node 1 the largest reactions).
inline void FillSmallModelResults(FrameDoc& doc) {
  FillSmallModel(doc);
  ModelTables& m = doc.Model.Model;
  m.Comment = "c";
  m.Materials.Rec[2].Name = "no section";  // not written
  m.PLoadWork.Loads.PointLoad[2] = {10, 0, -5};
  m.PLoadWork.Loads.MomentLoad[3] = {0, 0, 1};
  m.PLoadWork.Loads.DistLoad[2] = {0, 0, -1.5};

  ResultView& v = doc.View.ResultPages;
  v.LblDeltaMax = {" 10", "0", "0", "3000"};
  v.Maxima.maxDisp = 10;
  v.MaxResultTitles = {"最大曲げﾓｰﾒﾝﾄ(N･mm)", "最大曲げ応力(N/mm2)", "最大せん断力(N)", "最大せん断応力(N/mm2)"};
  v.Maxima.reactionMax = {0, 10, 0, 10, 0, 5, 0, 0, 0, 100};
  platform::FlexGridModel& g = doc.View.Grids.GridNode;
  g.SetRows(1);
  g.SetCols(16);
  PutCells(g, 0, 1, {"総変位δ(mm)", "変位δx(mm)", "変位δy(mm)", "変位δz(mm)", "変位角θx(deg)", "変位角θy(deg)",
                     "変位角θz(deg)", "総反力 Ｆ(N)", "反力Ｆx(N)", "反力Ｆy(N)", "反力Ｆz(N)", "反ﾓｰﾒﾝﾄＭx(N･mm)",
                     "反ﾓｰﾒﾝﾄＭy(N･mm)", "反ﾓｰﾒﾝﾄＭz(N･mm)"});
  PutCells(g, 1, 0, {"1", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 10", "-10", " 0", " 5", " 0", " 0", " 100", "1"});
  PutCells(g, 2, 0, {"2", " 10", " 6", " 0", "-8", " 0", " 0", " 0", "", "", "", "", "", "", "", "2"});
  PutCells(g, 3, 0, {"3", " 8.5", " 8.5", " 0", " 0", " 0", " 0", " 0", " 9.995", " 0", " 0", " 2", " 0", " 0",
                     "*****", "3"});
}

// The window's values of a report made with the given pages shown.
inline ReportDataInputs InputsFor(const ShownPages& pages) {
  ReportDataInputs in;
  in.Pages = pages;
  in.AccelerationTexts = {"0", "0", "-1"};
  in.PatternNameText = "長期";
  in.Today.tm_year = 2026 - 1900;
  in.Today.tm_mon = 4;
  in.Today.tm_mday = 7;
  in.ShosaiText = "1";
  in.ToriNodeText = "1";
  return in;
}

}  // namespace frame::test
