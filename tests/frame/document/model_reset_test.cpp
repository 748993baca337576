// The empty model New and every file read begin from: every load pattern,
// the last one included, takes the accelerations of the self-weight boxes
// and the inclined-member option; what the window owns stays.

#include "frame/document/model_reset.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(ModelReset, EveryPatternTakesTheSelfWeightAndTheInclinedOption) {
  ClcSettings clc;
  clc.SelfWeightFactors = {"0.25", "-0.5", "-1"};
  clc.InclinedLengthOption = 1;
  ModelTables model;
  model.Title = "kept";
  model.Patterns.Rec[kMaxLoadPatterns].Name = "last";
  model.Patterns.Rec[kMaxLoadPatterns].GZ = 7;
  ResetModel(model, clc);
  EXPECT_EQ(model.Title, "kept");
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    SCOPED_TRACE(p);
    const LoadPatternRecord& r = model.Patterns.Rec[p];
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(r.GX, 0.25);
    EXPECT_EQ(r.GY, -0.5);
    EXPECT_EQ(r.GZ, -1.0);
    EXPECT_EQ(r.InclinedBasis, 1);
  }
  EXPECT_EQ(model.PLoadWork.InclinedBasis, 1);
}

}  // namespace
}  // namespace frame
