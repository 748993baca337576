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
#include "beam/export/output_view.h"
#include "beam/files/beam_files.h"
#include "beam/report/beam_template.h"
#include "tests/support/test_paths.h"

namespace beam::test {

struct CalculatedSample {
  std::unique_ptr<BeamDoc> Doc = std::make_unique<BeamDoc>();
  BeamOutTemplate Template;
  ResultTableSettings Table;
};

// The sample with pattern `pattern` calculated.
inline CalculatedSample CalculateSample(int pattern = 1) {
  CalculatedSample s;
  BeamDoc& doc = *s.Doc;
  static_cast<BeamModel&>(doc) = ReadBeamFile(testsupport::ProgramDir() + "/Sample/sample.ZB12", {}).Model;
  doc.Patterns.Current = static_cast<std::int16_t>(pattern);
  LoadLoadWork(doc);
  CalcSettings c;
  c.Divisions = 4;
  c.GV = doc.Patterns.Rec[pattern].GV;
  c.Factors = UnitFactorsOf(doc.Units);
  FemModel fem;
  const CalcOutcome o = RunCalculation(doc, fem, c);
  EXPECT_EQ(o.RunState, CalcRunState::Passed);
  s.Table.Factors = c.Factors;
  s.Table.Captions = UnitCaptionsOf(doc.Units);
  BeamTemplateCells cells;
  EXPECT_FALSE(LoadBeamTemplate(BeamOutTemplateFolder(testsupport::ProgramDir() + "/Template"), "Default.ZSB", cells));
  ApplyBeamTemplate(cells, "Default.ZSB", cells.Cell(1, 2), s.Template);
  return s;
}

}  // namespace beam::test
