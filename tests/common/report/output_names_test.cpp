#include "common/report/output_names.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(ExportNames, ProposalAndCutBack) {
  EXPECT_EQ(ProposedOutputName("frame.ZS12", "LC1"), "frame(LC1)");
  EXPECT_EQ(ProposedOutputName("frame.ZS12", ""), "frame");
  EXPECT_EQ(CutBackOutputName("frame(LC1).dxf", "LC1"), "frame");
  // Without a pattern name the chosen name stays, extension and all.
  EXPECT_EQ(CutBackOutputName("frame.dxf", ""), "frame.dxf");
  // At the first character the name is not cut to nothing.
  EXPECT_EQ(CutBackOutputName("(LC1).dxf", "LC1"), "(LC1).dxf");
}

TEST(ExportNames, FolderIsTheDirectoryPartOfThePath) {
  // A folder whose name holds the file's name is kept whole.
  ChosenOutput c = SplitChosenPath("/home/u/frame.dxf/out/frame.dxf");
  EXPECT_EQ(c.Folder, "/home/u/frame.dxf/out");
  EXPECT_EQ(c.FileName, "frame.dxf");
  c = SplitChosenPath("/tmp/frame(LC1).bmp");
  EXPECT_EQ(c.Folder, "/tmp");
  EXPECT_EQ(c.FileName, "frame(LC1).bmp");
}

}  // namespace
}  // namespace report
