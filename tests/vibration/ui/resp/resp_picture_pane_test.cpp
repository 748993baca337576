// The response window's picture driven as a user drives it: drawn from the
// structure handed over, its displaced shape after a calculation at the
// output step and with the marks the result page chooses, the view strip
// with the mouse and the wheel, the view buttons and the View menu's
// switches with their check marks, the image settings through the display
// button, and the bitmap written from the picture shown.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <filesystem>

#include "common/avi/avi_writer.h"
#include "common/report/report_picture_file.h"
#include "common/textfile/text_file.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/avi_dialogs.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "vibration/drawing/vib_report_settings.h"
#include "vibration/resp_drawing/resp_picture.h"
#include "vibration/ui/picture/vib_img_set_dialog.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace vibration {
namespace {

class RespPicturePaneTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w_.Form_Load(resptest::SampleInputs(dir_))); }
  template <class T>
  T* Get(const char* name) {
    return qobject_cast<T*>(w_.Control(name));
  }
  void Calculate() {
    resptest::ShortRun(w_);
    ASSERT_TRUE(w_.BtnClc_Click()) << (boxes_.Shown().empty() ? "" : boxes_.Shown().back().text);
  }
  QAction* MenuEntry(const std::string& id) {
    for (QAction* a : w_.menuBar()->findChildren<QAction*>()) {
      if (commands::CommandOfEntry(a) == id) return a;
    }
    return nullptr;
  }
  // The View menu as it opens: enabling and check marks set.
  void OpenViewMenu() {
    for (QMenu* m : w_.menuBar()->findChildren<QMenu*>()) {
      QMetaObject::invokeMethod(m, "aboutToShow");
    }
  }

  testsupport::TempFolder dir_{"resp_picture_pane"};
  platform::ScriptedMessageBoxes boxes_;
  QxResp12 w_;
};

TEST_F(RespPicturePaneTest, TheStructureIsDrawnAndAfterCalculatingItsShapeAtTheStepShown) {
  RespPicturePane& p = w_.Picture();
  ASSERT_TRUE(p.Geometry().Drawn);
  EXPECT_EQ(p.Geometry().NodePic.size(), static_cast<std::size_t>(w_.Shown().Structure.NodeCount) + 1);
  EXPECT_TRUE(p.Geometry().ShapePic.empty()) << "no shape without a result";
  Calculate();
  ASSERT_TRUE(p.Geometry().Drawn);
  ASSERT_FALSE(p.Geometry().ShapeElems.empty());
  const RespResultTables& r = w_.Shown().Tables;
  // The first extreme is chosen: its step is shown and its node marked.
  EXPECT_EQ(w_.Results().TimeIndex(), r.Max[kMaxDisp].Step);
  EXPECT_EQ(w_.Results().MarkNode(), r.Max[kMaxDisp].Node);
  // At the step of the largest displacement the node that reaches it is
  // moved by exactly the deformation size (5) times the unit.
  const int n = r.Max[kMaxDisp].Node, t = r.Max[kMaxDisp].Step;
  ASSERT_GE(n, 1);
  const drawing::PicturePoint moved = p.Geometry().ShapePic[static_cast<std::size_t>(n)];
  const drawing::PicturePoint rest =
      DisplacedPoint(p.Geometry().Terms, w_.Shown().Analysis, n, {0, 0, 0}, 1, 0, p.Geometry().Unit);
  const double dx = r.N(NodeHistory::DispX, t, n), dy = r.N(NodeHistory::DispY, t, n), dz = r.N(NodeHistory::DispZ, t, n);
  EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), r.Max[kMaxDisp].Value, 1e-9 * r.Max[kMaxDisp].Value);
  const drawing::PicturePoint expected =
      DisplacedPoint(p.Geometry().Terms, w_.Shown().Analysis, n, {dx, dy, dz}, r.Max[kMaxDisp].Value, 5, p.Geometry().Unit);
  EXPECT_NEAR(moved.X, expected.X, 1e-9);
  EXPECT_NEAR(moved.Y, expected.Y, 1e-9);
  EXPECT_GT(std::hypot(moved.X - rest.X, moved.Y - rest.Y), 0);
  // The free time at another step: the node where the tables put it then,
  // no mark.
  w_.Results().OptMaxKind[kMaxKinds]->click();
  const int other = t == 3 ? 4 : 3;
  w_.Results().ComboTime->setCurrentIndex(other);
  EXPECT_EQ(w_.Results().TimeIndex(), other);
  EXPECT_EQ(w_.Results().MarkNode(), 0);
  const drawing::PicturePoint then = p.Geometry().ShapePic[static_cast<std::size_t>(n)];
  const drawing::PicturePoint expectedThen = DisplacedPoint(
      p.Geometry().Terms, w_.Shown().Analysis, n,
      {r.N(NodeHistory::DispX, other, n), r.N(NodeHistory::DispY, other, n), r.N(NodeHistory::DispZ, other, n)},
      r.Max[kMaxDisp].Value, 5, p.Geometry().Unit);
  EXPECT_NEAR(then.X, expectedThen.X, 1e-9);
  EXPECT_NEAR(then.Y, expectedThen.Y, 1e-9);
  EXPECT_NE(then.Y, moved.Y);
  // A row of the node grid chooses its step.
  w_.Results().GridNodeModel.SetRow(11);
  w_.Results().GridNode_Click();
  EXPECT_EQ(w_.Results().TimeIndex(), 10);
  // A change of a condition: the shape goes, the structure stays.
  w_.Conditions().TxtDampMass->setText("0.1");
  EXPECT_TRUE(p.Geometry().Drawn);
  EXPECT_TRUE(p.Geometry().ShapePic.empty());
}

TEST_F(RespPicturePaneTest, TheViewStripMovesZoomsAndGoesBack) {
  RespPicturePane& p = w_.Picture();
  Calculate();
  ASSERT_TRUE(p.Geometry().Drawn);
  picture::VibPictureStrip& s = p.Strip();
  EXPECT_FALSE(s.BtnZMBak->isEnabled());
  s.OptImgMode[0]->click();
  const double u = p.Geometry().Unit;
  s.Pic1_MouseDown(picture::kLeftButton, 0, 0);
  EXPECT_TRUE(s.BtnZMBak->isEnabled());
  s.Pic1_MouseMove(picture::kLeftButton, 8 * u, 0);
  EXPECT_NEAR(p.View().Pan.PanX, -0.1, 1e-12);
  s.Pic1_MouseUp(picture::kLeftButton, 8 * u, 0);
  Get<QPushButton>("BtnZMBak")->click();
  EXPECT_EQ(p.View().Pan.PanX, 0);
  EXPECT_FALSE(s.BtnZMBak->isEnabled());
  // Click style: the zoom box is a rubber band until the release.
  Get<QPushButton>("BtnZMMode")->click();
  EXPECT_EQ(s.BtnZMMode->text().toStdString(), "ｸﾘｯｸ");
  EXPECT_EQ(w_.Settings().ZoomMode, 1);
  s.OptImgMode[1]->click();
  const drawing::ViewWindow win = p.Geometry().Window;
  const double cx = (win.Left + win.Right) / 2, cy = (win.Top + win.Bottom) / 2, q = (win.Right - win.Left) / 4;
  s.Pic1_MouseDown(picture::kLeftButton, cx - q / 2, cy);
  s.Pic1_MouseMove(picture::kLeftButton, cx + q / 2, cy + q / 4);
  EXPECT_EQ(s.Pic1->Overlay().RecordsOf(platform::CanvasOp::Line).size(), 4u);
  s.Pic1_MouseUp(picture::kLeftButton, cx + q / 2, cy + q / 4);
  EXPECT_TRUE(s.Pic1->Overlay().Records().empty());
  EXPECT_NEAR(p.View().Pan.Zoom, 0.25, 1e-9);
  // The wheel over the picture in the rotate mode turns by 5 degrees.
  s.OptImgMode[2]->click();
  const double az = p.View().Azimuth;
  s.Pic1_MouseMove(0, cx, cy);
  s.WheelTurned(120);
  EXPECT_NEAR(std::abs(p.View().Azimuth - az), s.ViewControl().WheelOverPicture ? 5 : 0, 1e-9);
  // Show all: the fitted view again.
  Get<QPushButton>("BtnZMClr")->click();
  EXPECT_EQ(p.View().Pan.Zoom, 1);
  EXPECT_EQ(p.View().Azimuth, 45);
  // A right press ends the mouse mode.
  s.Pic1_MouseDown(picture::kRightButton, 0, 0);
  EXPECT_FALSE(s.OptImgMode[2]->isChecked());
  EXPECT_EQ(s.ViewControl().Mode, picture::MouseMode::None);
}

TEST_F(RespPicturePaneTest, TheViewButtonsAndTheViewMenuTurnTheSwitchesWithoutCheckMarks) {
  // The strip stands on the result page, which opens with a result.
  Calculate();
  const RespSettings& st = w_.Settings();
  // The node button's cycle of (numbers, dots) returns after four presses.
  const std::int16_t numbers = st.NodeNumbers, dots = st.NodeDots;
  for (int i = 0; i < 4; ++i) Get<QPushButton>("BtnView(0)")->click();
  EXPECT_EQ(st.NodeNumbers, numbers);
  EXPECT_EQ(st.NodeDots, dots);
  // The load button: all off while point loads show, then all on, even
  // when only the moment loads were on.
  ASSERT_EQ(st.PointLoads, 1);
  Get<QPushButton>("BtnView(3)")->click();
  EXPECT_EQ(st.PointLoads + st.DistLoads + st.MomentLoads, 0);
  w_.RunCommand("view_menu.moment_loads");
  Get<QPushButton>("BtnView(3)")->click();
  EXPECT_EQ(st.PointLoads + st.DistLoads + st.MomentLoads, 3);
  // The menu's switches turn the settings over and carry no check marks.
  w_.RunCommand("view_menu.element_numbers");
  EXPECT_EQ(st.ElemNumbers, 1);
  w_.RunCommand("view_menu.element_numbers");
  EXPECT_EQ(st.ElemNumbers, 0);
  w_.RunCommand("view_menu.global_axes.top_left");
  EXPECT_EQ(st.GlobalAxes, 3);
  w_.RunCommand("view_menu.section_shape.hidden");
  EXPECT_EQ(st.SectionShapes, 0);
  OpenViewMenu();
  for (const char* id : {"view_menu.node_numbers", "view_menu.element_numbers", "view_menu.material_numbers", "view_menu.point_loads",
                         "view_menu.distributed_loads", "view_menu.moment_loads", "view_menu.member_axes", "view_menu.global_axes.top_left", "view_menu.global_axes.bottom_right",
                         "view_menu.section_shape.hidden", "view_menu.section_shape.auto_scale"}) {
    QAction* a = MenuEntry(id);
    ASSERT_NE(a, nullptr) << id;
    EXPECT_FALSE(a->isCheckable()) << id;
    EXPECT_FALSE(a->isChecked()) << id;
  }
  EXPECT_EQ(MenuEntry("view_menu.global_axes.top_left")->text().toStdString(), "左上(&M)");
}

TEST_F(RespPicturePaneTest, TheDisplayButtonOpensTheResponseImageSettings) {
  Calculate();
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto* set = dynamic_cast<picture::VibImgSetDialog*>(&d);
    ASSERT_NE(set, nullptr);
    // The response program's version: the load switches are there.
    ASSERT_NE(set->Check("ChkLoad"), nullptr);
    set->Check("ChkLoad")->setChecked(false);
    set->Check("ChkAxisB")->setChecked(true);
    set->Box("TxtZMAng")->setText("45.5");
    set->Box("TxtZMoff")->setText("10");
    set->OptZoomMode[1]->setChecked(true);
    set->BtnOK_Click();
  });
  Get<QPushButton>("BtnDspSet")->click();
  const RespSettings& st = w_.Settings();
  EXPECT_EQ(st.PointLoads, 0);
  EXPECT_EQ(st.MemberAxes, 1);
  EXPECT_EQ(st.ZoomAngleText, "45.5");
  EXPECT_EQ(st.ClickRotation, 46);  // halves to even
  EXPECT_EQ(st.OffsetAngle, 10);
  EXPECT_TRUE(w_.Picture().Strip().ViewControl().WheelZoomIn);
  Get<QPushButton>("BtnZMClr")->click();
  EXPECT_EQ(w_.Picture().View().Azimuth, 55);
  // Cancelled: nothing changes.
  dialogs.Queue([&](QDialog& d) {
    auto* set = dynamic_cast<picture::VibImgSetDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->Check("ChkAxisB")->setChecked(false);
    set->BtnCancel_Click();
  });
  w_.RunCommand("settings.image");
  EXPECT_EQ(st.MemberAxes, 1);
}

TEST_F(RespPicturePaneTest, TheBitmapIsTheWindowsPicture) {
  Calculate();
  const QImage shown = w_.Picture().Image();
  ASSERT_FALSE(shown.isNull());
  const std::string path = (dir_.Path() / "応答図.bmp").string();
  boxes_.Clear();
  ASSERT_TRUE(w_.Outputs().WriteBitmap(path)) << (boxes_.Shown().empty() ? "" : boxes_.Shown().back().text);
  QImage written(QString::fromStdString(path));
  ASSERT_FALSE(written.isNull());
  EXPECT_EQ(written.size(), shown.size());
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
  if (testsupport::HaveTool("identify")) {
    const testsupport::ToolRun id = testsupport::RunTool("identify -format '%m %w %h' '" + path + "'");
    EXPECT_EQ(id.out, "BMP3 " + std::to_string(shown.width()) + " " + std::to_string(shown.height()));
  }
}

}  // namespace
}  // namespace vibration

namespace vibration {
namespace {

TEST_F(RespPicturePaneTest, TheAnimationPlaysTheHistoryOnceAndEveryStopGivesTheWindowBack) {
  Calculate();
  RespPicturePane& p = w_.Picture();
  RespResultPage& page = w_.Results();
  page.TxtDspStep->setText("3");
  p.Strip().OptImgMode[0]->click();
  page.BtnAnimation->click();
  ASSERT_TRUE(p.AnimationRunning());
  EXPECT_EQ(page.BtnAnimation->toolTip().toStdString(), "アニメーション表示を中止します");
  EXPECT_FALSE(p.Strip().Pic1->isEnabled());
  EXPECT_EQ(p.Strip().ViewControl().Mode, picture::MouseMode::None);
  EXPECT_EQ(p.FrameStep(), 0);
  p.NextFrame();
  EXPECT_EQ(p.FrameStep(), 3);
  // A frame is drawn over the kept background and wiped by the next.
  EXPECT_FALSE(p.Strip().Pic1->Canvas().AutoRedraw());
  // A change of page stops it: the button, the picture and the mouse
  // come back, the still picture is drawn again.
  page.TabPost->setCurrentIndex(2);
  EXPECT_FALSE(p.AnimationRunning());
  EXPECT_FALSE(page.BtnAnimation->isChecked());
  EXPECT_EQ(page.BtnAnimation->toolTip().toStdString(), "アニメーション表示を実行します");
  EXPECT_TRUE(p.Strip().Pic1->isEnabled());
  EXPECT_TRUE(p.Strip().Pic1->Canvas().AutoRedraw());
  EXPECT_FALSE(p.Strip().OptImgMode[0]->isChecked()) << "no mouse mode after an animation";
  // Played to the end: steps 0, 3, … 39 and then it stops by itself.
  page.BtnAnimation->click();
  ASSERT_TRUE(p.AnimationRunning());
  int frames = 1;
  while (p.AnimationRunning() && frames < 100) {
    p.NextFrame();
    if (p.AnimationRunning()) ++frames;
  }
  EXPECT_EQ(frames, 14);
  EXPECT_EQ(p.FrameStep(), 39);
  EXPECT_FALSE(p.AnimationRunning());
  // Another command stops it too.
  page.BtnAnimation->click();
  ASSERT_TRUE(p.AnimationRunning());
  w_.RunCommand("view_menu.element_numbers");
  EXPECT_FALSE(p.AnimationRunning());
  // The pointer over the window's own surface: lower down it goes on, less
  // than 840 twips below the top (over the tool strip) it ends.
  page.BtnAnimation->click();
  w_.Form_MouseMove(900);
  EXPECT_TRUE(p.AnimationRunning());
  QWidget* surface = w_.centralWidget();
  const QPointF near(2, 30);  // 450 twips down, beside the buttons
  ASSERT_EQ(surface->childAt(near.toPoint()), nullptr);
  QMouseEvent move(QEvent::MouseMove, near, surface->mapToGlobal(near), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &move);
  EXPECT_FALSE(p.AnimationRunning());
}

TEST_F(RespPicturePaneTest, TheFilmHasOneFrameForEveryOutputStepAndLeavesOtherFilesAlone) {
  ASSERT_TRUE(testsupport::Installed("ffprobe", "ffmpeg"));
  Calculate();
  const std::string film = (dir_.Path() / "resp.avi").string();
  // The frames of this running program in a folder of its own.
  const std::filesystem::path frames = dir_.Path() / "ZR12TEST_BmpForAvi";
  std::filesystem::create_directories(frames);
  const std::filesystem::path other = frames / "RespNotes.bmp";
  textfile::WriteFileAtomic(other.string(), "keep");
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto* set = dynamic_cast<ui::AviSettingsDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->TxtAviFile->setText(QString::fromStdString(film));
    set->TxtFrameCnt->setText("20");  // the frames are the output steps whatever it says
    set->TxtBmpHeader->setText("Resp");
    set->OptBmpMode[1]->setChecked(true);
    set->TxtW->setText("240");
    set->TxtH->setText("180");
    set->TxtPlayTime->setText("4");
    set->BtnOK_Click();
  });
  boxes_.Clear();
  boxes_.QueueAnswer(platform::MsgAnswer::No);
  w_.Results().BtnGenAVI->click();
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text.rfind(film + "にＡＶＩファイルを出力しました．", 0), 0u) << boxes_.Shown()[0].text;
  const int steps = w_.Shown().Tables.OutCount;
  ASSERT_EQ(steps, 40);
  const auto fields = testsupport::ProbeVideo(film);
  EXPECT_EQ(fields.at("width"), "240");
  EXPECT_EQ(fields.at("height"), "180");
  EXPECT_EQ(fields.at("nb_read_frames"), std::to_string(steps + 1)) << "steps 0 … n, the last one included";
  EXPECT_EQ(fields.at("r_frame_rate"), "41/4");
  EXPECT_EQ(avi::FrameFilesIn(frames.string(), "Resp").size(), static_cast<std::size_t>(steps + 1));
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_TRUE(w_.centralWidget()->isEnabled());
}

}  // namespace
}  // namespace vibration

namespace vibration {
namespace {

TEST_F(RespPicturePaneTest, TheReportCarriesThePictureOfWhatIsShownReadBackFromItsFile) {
  Calculate();
  boxes_.Clear();
  // The report's settings as the preview takes them from the window's.
  picture::ToReportSettings(w_.Settings(), w_.Outputs().Report());
  const std::optional<report::ReportPages> pages = w_.Outputs().MakeReport("プレビュー");
  ASSERT_TRUE(pages.has_value()) << (boxes_.Shown().empty() ? "" : boxes_.Shown().back().text);
  const RespResultTables& r = w_.Shown().Tables;
  const std::string label = TimeLabel(r.TimeOf(w_.Results().TimeIndex()), 4);
  // The picture file the report replayed holds the step's time label.
  const report::ReportPicture back =
      report::ReadReportPicture((std::filesystem::path(dir_.Path()) / "ZR12TEST_ZN3DVIB2IMG.TMP").string());
  bool labelled = false;
  for (const report::PictureRecord& rec : back.Records) labelled |= rec.Kind == report::PictureRecordKind::Text && rec.Text == label;
  EXPECT_TRUE(labelled) << label;
  // The first page draws it under the heading.
  ASSERT_FALSE(pages->Pages.empty());
  bool onPage = false;
  for (const report::PageOp& op : pages->Pages[0].Ops) onPage |= op.Kind == report::PageOpKind::Text && op.Text == label;
  EXPECT_TRUE(onPage) << label;
  // At the picture's size on screen.
  ASSERT_FALSE(back.Records.empty());
  EXPECT_EQ(back.Records.front().Kind, report::PictureRecordKind::Scale);
  const QImage shown = w_.Picture().Image();
  EXPECT_NEAR(back.Records.front().Values[0], shown.width() * 15.0, 15);
  EXPECT_NEAR(back.Records.front().Values[1], shown.height() * 15.0, 15);
}

}  // namespace
}  // namespace vibration
