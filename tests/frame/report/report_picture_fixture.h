#pragma once
// A model to make report pictures of: the document with the built-in
// settings of a new start, its work folder a folder of the test's own, and
// the window's inputs for a picture of 600 × 450 pixels. The model comes
// from a sample model of the program folder or is built by the test; its
// current pattern can be calculated as the Calculate command does it, with
// the result grids filled.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/draw_context.h"
#include "frame/files/model_files.h"
#include "frame/report/report_files.h"
#include "frame/results/result_grid_fill.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "platform/core/twips.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame::test {

struct ReportPictureFixture {
  static constexpr int kWidth = 600, kHeight = 450;

  testsupport::TempFolder work{"report_picture"};
  std::unique_ptr<FrameDoc> owned = std::make_unique<FrameDoc>();
  FrameDoc& doc = *owned;
  DrawInputs in;
  AnalysisRunState run;

  ReportPictureFixture() {
    doc.Session.Paths.WorkDir = work.Path().string();
    doc.Session.Build = MakeBuildConstants("");
    ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, platform::PixelsToTwips(1920), platform::PixelsToTwips(1080));
    in.PicWidthTwips = platform::PixelsToTwips(kWidth);
    in.PicHeightTwips = platform::PixelsToTwips(kHeight);
    in.AccelerationTexts = {"0", "0", "0"};
  }

  // A sample model of the program folder ("sample.ZS12", "sample.ZP12").
  void LoadSample(const std::string& name) {
    ReadDataFile(doc.Model, testsupport::ProgramDir() + "/Sample", name);
    ModelTables& m = doc.Model.Model;
    if (m.Patterns.Current < 1) m.Patterns.Current = 1;
    m.PLoadWork.Loads = m.Patterns.Rec[m.Patterns.Current].Loads;
  }

  // The Calculate steps for the current pattern, the result grids filled and
  // the results shown on the page of the nodes' results.
  void Calculate() {
    ModelTables& m = doc.Model.Model;
    const int p = m.Patterns.Current;
    m.PLoadWork.Loads = m.Patterns.Rec[p].Loads;
    m.PLoadWork.InclinedBasis = m.Patterns.Rec[p].InclinedBasis;
    const CalcDataCheck check = CheckCalcData(m, doc.Model.ClcSet);
    ASSERT_TRUE(check.Passed) << check.Refusal.text;
    run.runStopFlag = 0;
    run.runDispLimit = DisplacementLimit(m.Units.Length);
    const CalcInputs calc = MakeCalcInputs(m, check, DivisionsInUse(doc.Model.ClcSet.TxtBunkatu));
    CalcRun state;
    Calc_Zenk_Model(doc.Model, run, calc, state, {});
    ASSERT_TRUE(RunHasResults(run.runState)) << state.error;
    ASSERT_EQ(m.Patterns.Rec[p].Solved, 1);
    doc.Model.MemberLengths = calc.memberLengths;
    FillResultGrids(doc.Model, doc.Session, doc.View);
    in.ResultsShownFlg = 1;
    in.Pages.TabMain = 1;
    in.Pages.TabPost = 0;
  }

  std::string PicturePath() const { return ReportPicturePath(doc.Session.Paths.WorkDir); }
  std::string DataPath() const { return ReportDataPath(doc.Session.Paths.WorkDir); }
};

}  // namespace frame::test
