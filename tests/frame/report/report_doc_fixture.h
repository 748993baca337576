#pragma once
// Documents for the report data tests: the program's built-in settings and
// the standard output template, a model calculated and its result pages
// filled the way the window fills them, and the window's values a report
// of a given page is made with.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/document/frame_doc.h"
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
  doc->Paths.WorkDir = workDir;
  doc->Build = MakeBuildConstants("");
  ApplyBuiltInDefaults(*doc, 19200, 10800);
  ReadOutTemplateRows(testsupport::ProgramDir() + "/Template/Default.ZSS", doc->OutTemplateTable);
  ApplyOutTemplate(doc->OutTemplateTable, doc->OutTemplate);
  GradeGroup steel;
  steel.Name = "鉄骨";
  steel.StrengthTitle = "長期許容応力度";
  steel.Comment = "鋼材の材質";
  doc->Grades.Groups = {steel};
  doc->Grades.Current = 0;
  doc->CaptionFileName = "portal.ZS12";
  return doc;
}

// The current pattern calculated with the given member divisions, then the
// result pages filled as after a calculation: the result grids, the
// material-wise page of material 1, the quantity take-off. The detail grids
// are left to the test (they hold one detail page at a time). False, with
// the reason reported, when no results came out.
inline bool CalculateAndShow(FrameDoc& doc, AnalysisRunState& run, int divisions) {
  if (!CalculatePattern(doc, run, doc.Model.Patterns.Current, divisions)) return false;
  FillResultGrids(doc);
  doc.ResultShown = true;
  doc.ResultPages.Sel.selZaiNo = 1;
  FillMaterialResultGrid(doc, 1);
  CheckTakeOffData(doc, [](const platform::MsgShown&) { return platform::MsgAnswer::Ok; });
  FillTakeOffGrid(doc, TakeOffChoices{});
  doc.Picture.LblJuryo = "1234.5";
  return true;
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
