// The response's report picture: the scene of the picture in records at
// the picture's window, written whole and read back alike; a structure of
// fewer than two nodes gives none, and the file an earlier run left is
// removed so that no report replays it as this model's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/report/report_picture_file.h"
#include "common/textfile/text_file.h"
#include "platform/core/recording_canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/resp_drawing/resp_report_picture.h"

namespace vibration {
namespace {

VibStructTables SmallFrame() {
  VibStructTables t = vibtest::Empty(2, 2);
  vibtest::AddSteel(t);
  vibtest::AddNode(t, 0, 0, 0, "ピン支持");
  vibtest::AddNode(t, 0, 0, 4);
  vibtest::AddNode(t, 6, 0, 4);
  vibtest::AddMember(t, 1, 2, 1);
  vibtest::AddMember(t, 2, 3, 1);
  t.LoadF[3][1] = 10;
  return t;
}

TEST(RespReportPicture, RecordsAtThePicturesWindow) {
  const VibStructTables t = SmallFrame();
  // A picture box of 600 × 400 pixels.
  const std::optional<report::ReportPicture> p = RespReportPicture(t, {}, {}, {}, 9000, 6000);
  ASSERT_TRUE(p.has_value());
  platform::RecordingCanvas screen(600, 400);
  const RespPictureGeometry g = DrawRespPicture(screen, t, {}, {}, {});
  const report::PictureScale scale = report::ScaleOf(*p);
  EXPECT_DOUBLE_EQ(scale.WidthTwips, 9000);
  EXPECT_NEAR(scale.Left, g.Window.Left, 1e-9);
  EXPECT_NEAR(scale.Top, g.Window.Top, 1e-9);
  EXPECT_NEAR(scale.Right, g.Window.Right, 1e-9);
  EXPECT_NEAR(scale.Bottom, g.Window.Bottom, 1e-9);
  const auto count = [&](report::PictureRecordKind k) {
    return std::count_if(p->Records.begin(), p->Records.end(), [&](const report::PictureRecord& r) { return r.Kind == k; });
  };
  // The triad (3), the pin's legs and ground line (3), the members (2) and
  // the point load (3) draw lines; the pin its circle.
  EXPECT_EQ(count(report::PictureRecordKind::Line), 11);
  EXPECT_EQ(count(report::PictureRecordKind::Circle), 1);
  bool number = false;
  for (const report::PictureRecord& r : p->Records) number = number || (r.Kind == report::PictureRecordKind::Text && r.Text == " 3");
  EXPECT_TRUE(number);

  testsupport::TempFolder tmp("resp_report_picture");
  const std::string path = (tmp.Path() / "ZN3DVIB2IMG.TMP").string();
  ASSERT_TRUE(SaveRespReportPicture(path, t, {}, {}, {}, 9000, 6000));
  // Read back alike (the numbers as the file prints them).
  const report::ReportPicture back = report::ReadReportPicture(path);
  ASSERT_EQ(back.Records.size(), p->Records.size());
  for (std::size_t i = 0; i < back.Records.size(); ++i) {
    EXPECT_EQ(back.Records[i].Kind, p->Records[i].Kind);
    EXPECT_EQ(back.Records[i].Text, p->Records[i].Text);
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_NEAR(back.Records[i].Values[k], p->Records[i].Values[k], 1e-5 * (1 + std::abs(p->Records[i].Values[k])));
    }
  }
}

TEST(RespReportPicture, FewerThanTwoNodesLeaveNoPictureBehind) {
  testsupport::TempFolder tmp("resp_report_picture_none");
  const std::string path = (tmp.Path() / "ZN3DVIB2IMG.TMP").string();
  ASSERT_TRUE(SaveRespReportPicture(path, SmallFrame(), {}, {}, {}, 9000, 6000));
  VibStructTables one = vibtest::Empty();
  vibtest::AddNode(one, 0, 0, 0);
  EXPECT_FALSE(RespReportPicture(one, {}, {}, {}, 9000, 6000).has_value());
  EXPECT_FALSE(SaveRespReportPicture(path, one, {}, {}, {}, 9000, 6000));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace vibration
