// The response's film written with the suite's AVI build from the film
// frames of the response picture, and read back by ffprobe frame by frame:
// the chosen size, the rate of frames over play time and one frame for
// every output step 0 … n, the last one included.

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <filesystem>

#include "common/ui/avi_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/qt/qimage_canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/resp_drawing/resp_animation.h"

namespace vibration {
namespace {

TEST(RespFilm, EveryOutputStepBecomesAFrameThatFfprobeReads) {
  ASSERT_TRUE(testsupport::Installed("ffprobe", "ffmpeg"));
  testsupport::TempFolder tmp("resp_film");
  VibStructTables t = vibtest::Empty(2, 2);
  vibtest::AddSteel(t);
  vibtest::AddNode(t, 0, 0, 0, "全固定");
  vibtest::AddNode(t, 0, 0, 4);
  vibtest::AddNode(t, 6, 0, 4);
  vibtest::AddNode(t, 6, 0, 0, "ピン支持");
  vibtest::AddMember(t, 1, 2, 1);
  vibtest::AddMember(t, 2, 3, 1);
  vibtest::AddMember(t, 3, 4, 1);
  VibAnalysisModel m;
  m.Nodes = {{}, {0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}};
  m.Elems = {{}, {1, 2, 1, 0, 1}, {2, 3, 1, 0, 2}, {3, 4, 1, 0, 3}};
  platform::QImageCanvas screen(600, 400);
  const RespPictureGeometry g = DrawRespPicture(screen, t, {}, {}, {});
  ASSERT_TRUE(g.Drawn);

  constexpr int kLastStep = 24;  // output steps 0 … 24
  int step = 0;
  RespStepShape shape;
  shape.Model = &m;
  shape.Disp = [&](int k) {
    const double sway = std::sin(step * 0.5) * m.Nodes[static_cast<std::size_t>(k)].Z / 4;
    return std::array<double, 3>{sway, 0, 0};
  };
  shape.DMax = 1;
  avi::AviSettings s;
  s.AviFolder = tmp.Path().string();
  s.AviFileName = "resp.avi";
  s.BmpFolder = (tmp.Path() / "frames").string();
  s.BmpHeader = "Vib2Avi";
  s.SizeMode = 1;
  s.WidthPx = 320;
  s.HeightPx = 240;
  s.FrameCount = FilmFrameCount(kLastStep);
  s.PlayTime = 5;
  std::filesystem::create_directories(s.BmpFolder);
  QWidget parent;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  ui::RenderAviFilm(
      s, &parent, ui::kAviFrameFont, [](platform::Canvas&) {},
      [&](platform::Canvas& canvas, std::int32_t k, std::int32_t) {
        step = k;
        DrawFilmFrame(canvas, t, g, {}, shape, {}, TimeLabel(0.1 * k, 4), "");
      });
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(s.Status, avi::WriteStatus::Done);
  const auto fields = testsupport::ProbeVideo((tmp.Path() / "resp.avi").string());
  EXPECT_EQ(fields.at("width"), "320");
  EXPECT_EQ(fields.at("height"), "240");
  EXPECT_EQ(fields.at("r_frame_rate"), "5/1");
  EXPECT_EQ(fields.at("nb_read_frames"), "25");
  EXPECT_EQ(avi::FrameFilesIn(s.BmpFolder, "Vib2Avi").size(), 25u);
}

}  // namespace
}  // namespace vibration
