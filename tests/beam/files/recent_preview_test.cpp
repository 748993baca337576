// The recent-files preview of a beam data file: what it reads of the
// current and the older layouts, what it makes of damaged files, and the
// texts the dialog shows.

#include "beam/files/beam_recent_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/files/beam_data_file.h"
#include "beam/files/beam_old_files.h"
#include "common/textfile/text_file.h"
#include "tests/beam/files/beam_fixture_model.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

TEST(BeamRecentPreview, NodesMovingNodesAndTitleOfTheCurrentLayout) {
  const BeamModel m = beamtest::FullModel();
  BeamPreviewData p;
  ParseBeamPreview(ZB12Text(m, {}).Lines(), p);
  EXPECT_EQ(p.LengthUnit, "(m)");
  ASSERT_EQ(p.NodeCount, 5);
  EXPECT_EQ(p.Nodes[1], (BeamPreviewNode{-1.5, "固定"}));
  EXPECT_EQ(p.Nodes[4], (BeamPreviewNode{5.25, "バネ支持"}));
  EXPECT_EQ(p.BaseX[10], 705);
  ASSERT_EQ(p.MoveCount, 3);
  EXPECT_EQ(p.MoveNodes[2], (BeamPreviewMoveNode{10, -2.5, "支持"}));
  EXPECT_DOUBLE_EQ(PreviewMoveNodeX(p, 2), 705 - 2.5);
  EXPECT_EQ(p.Title, m.Info.Title);  // the quotes the file doubled undone
  EXPECT_EQ(PreviewLengthText(p), "全長= 9 (m)");
}

TEST(BeamRecentPreview, TheOlderLayoutsAndTheirBounds) {
  BeamModel m = beamtest::FullModel();
  m.Units.Length = 1;
  BeamPreviewData p;
  ParseBeamPreview(Z6BText(m, {}).Lines(), p);
  EXPECT_EQ(p.LengthUnit, "(cm)");
  EXPECT_EQ(p.NodeCount, 5);
  EXPECT_EQ(p.MoveCount, 3);
  EXPECT_EQ(p.BaseX[1], -199.5);
  EXPECT_EQ(p.Title, m.Info.Title);

  // 99 nodes: one moving node more, and the preview is full.
  m.Nodes.Count = 99;
  for (int n = 1; n <= 99; ++n) m.Nodes.Rec[n].X = n;
  ParseBeamPreview(ZB12Text(m, {}).Lines(), p);
  EXPECT_EQ(p.NodeCount, 99);
  EXPECT_EQ(p.MoveCount, 1);
}

TEST(BeamRecentPreview, DamagedFilesGiveWhatCouldBeRead) {
  std::vector<std::string> lines = ZB12Text(beamtest::FullModel(), {}).Lines();
  BeamPreviewData p;
  p.LengthUnit = "(cm)";
  ParseBeamPreview({"a", "b", "c", "d"}, p);  // fewer than five lines
  EXPECT_EQ(p.NodeCount, 0);
  EXPECT_EQ(p.LengthUnit, "(cm)");
  std::vector<std::string> cut(lines.begin(), lines.begin() + 11);  // three node rows
  cut[4] = "0,0,0,7,0";  // an unknown length code keeps the label
  cut[9] = "2,1E999,\"自由\"";  // a number beyond a double reads as 0
  ParseBeamPreview(cut, p);
  EXPECT_EQ(p.LengthUnit, "(cm)");
  EXPECT_EQ(p.NodeCount, 3);
  EXPECT_EQ(p.Nodes[2].X, 0);
  EXPECT_EQ(p.MoveCount, 0);
  EXPECT_EQ(p.Title, "");
  EXPECT_EQ(PreviewLengthText(p), "全長= 4.5 (cm)");
  // Nodes all at one X, or one node: no length.
  for (int n = 1; n <= 3; ++n) p.Nodes[n].X = 2;
  EXPECT_EQ(PreviewLengthText(p), "");
  p.NodeCount = 1;
  EXPECT_EQ(PreviewLengthText(p), "");
}

TEST(BeamRecentPreview, ReadFromAFileOnlyWhenItExists) {
  testsupport::TempFolder dir("beam_preview");
  BeamPreviewData p;
  p.Title = "kept";
  EXPECT_FALSE(ReadBeamPreview("", p));
  EXPECT_FALSE(ReadBeamPreview((dir.Path() / "none.ZB12").string(), p));
  EXPECT_EQ(p.Title, "kept");
  const std::string path = (dir.Path() / "a.ZB12").string();
  WriteZB12Data(beamtest::FullModel(), {}, path);
  EXPECT_TRUE(ReadBeamPreview(path, p));
  EXPECT_EQ(p.NodeCount, 5);
  EXPECT_EQ(PreviewTitleText(p.Title), p.Title);
  EXPECT_EQ(PreviewTitleText("ここに出力タイトルを入力して下さい"), "");
  EXPECT_EQ(PreviewTitleText("タイトルを入力してください"), "");
}

}  // namespace
}  // namespace beam
