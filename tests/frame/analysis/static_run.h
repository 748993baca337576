#pragma once
// A static calculation as the Calculate command runs it, for tests that
// fill the model's tables themselves: the data check first (its refusal a
// test failure), then the run of load pattern 1 at the given divisions.

#include <gtest/gtest.h>

#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/document/frame_doc.h"
#include "frame/document/unit_factors.h"

namespace testsupport {

struct FrameStaticRun {
  frame::FrameDoc doc;
  frame::AnalysisRunState run;
  frame::CalcInputs in;
  frame::CalcRun state;

  frame::ModelTables& Model() { return doc.Model.Model; }

  // digits: the significant digits the results are shown with.
  bool Calculate(int divisions, int digits = 4) {
    frame::ModelTables& m = Model();
    m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
    const frame::CalcDataCheck check = frame::CheckCalcData(m, doc.Model.ClcSet);
    if (!check.Passed) {
      ADD_FAILURE() << "refused: " << check.Refusal.text;
      return false;
    }
    run.runStopFlag = 0;
    run.runDispLimit = frame::DisplacementLimit(m.Units.Length);
    in = frame::MakeCalcInputs(m, check, divisions);
    in.sigDigits = digits;
    frame::Calc_Zenk_Model(doc.Model, run, in, state, {});
    return true;
  }
};

}  // namespace testsupport
