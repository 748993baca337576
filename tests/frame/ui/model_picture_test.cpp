// The model picture of the started main window: what the window hands to
// the redraw, and what it does with the redraw's answer.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class ModelPictureWindow : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    doc_ = std::make_unique<FrameDoc>();
    doc_->Session.Build = MakeBuildConstants("");
    window_ = std::make_unique<Zenk3D12>(*doc_);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(window_->Form_Load(Inputs()));
    window_->show();
    window_->ResizeToOuter(kScreenW / 2, kScreenH / 2);
  }

  // A cantilever column (nodes 1, 2) and a beam from its top (nodes 2, 3)
  // whose material is a truss, with a point load and a node mass at the top.
  void MakeFrame() {
    ModelTables& m = doc_->Model.Model;
    testsupport::MakeCantilever(m);
    m.Nodes.Count = 3;
    m.Nodes.Rec[3].X = 4000;
    m.Nodes.Rec[3].Z = 3000;
    m.Nodes.Rec[3].SupportKind = "全固定";
    m.Elems.Count = 2;
    m.Elems.Rec[2] = {2, 3, 2, 0};
    m.Materials.Rec[2] = m.Materials.Rec[1];
    m.Materials.Rec[2].TrussKind = 1;
    m.PLoadWork.Loads.PointLoad[2] = {1000, 0, 0};
    m.Nodes.Rec[2].Mass = 1500;
  }

  const QImage& Picture() const { return window_->Picture().Pic1->Canvas().ScreenImage(); }

  int PixelsOf(QRgb colour) const {
    const QImage image = Picture().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
  }
};

TEST_F(ModelPictureWindow, RedrawDrawsTheModelAndChangesNothingOfIt) {
  MakeFrame();
  const ModelTables before = doc_->Model.Model;
  ASSERT_EQ(window_->Dsp_Pic(), PassStatus::Drawn);
  EXPECT_TRUE(doc_->Model.Model == before);
  EXPECT_GT(PixelsOf(qRgb(0, 0, 0)), 100);
  // The nodes were fitted into the picture at distinct positions.
  EXPECT_NE(doc_->View.Picture.NodePic[1], doc_->View.Picture.NodePic[2]);
  EXPECT_NE(doc_->View.Picture.NodePic[2], doc_->View.Picture.NodePic[3]);
}

TEST_F(ModelPictureWindow, WithoutResultsTheResultPageAndItsCommandsAreOff) {
  MakeFrame();
  window_->TabMain->setTabEnabled(1, true);
  window_->TabMain->setCurrentIndex(1);
  window_->Dsp_Pic();
  EXPECT_EQ(window_->TabMain->currentIndex(), 0);
  EXPECT_FALSE(window_->TabMain->isTabEnabled(1));
  EXPECT_FALSE(window_->Bar().BtnOutPut[0]->isEnabled());  // print
  EXPECT_TRUE(window_->Bar().BtnOutPut[2]->isEnabled());   // bitmap of the picture
  EXPECT_FALSE(window_->Picture().BtnAnimation->isEnabled());
  EXPECT_FALSE(window_->Menus().MnuJuusinCmd[0]->isEnabled());
}

TEST_F(ModelPictureWindow, NothingIsDrawnWhileAFileIsRead) {
  MakeFrame();
  window_->Picture().Pic1->Canvas().Cls();
  doc_->View.LoadingFlags[0] = true;
  EXPECT_EQ(window_->Dsp_Pic(), PassStatus::Guarded);
  EXPECT_EQ(PixelsOf(qRgb(0, 0, 0)), 0);
  doc_->View.LoadingFlags[0] = false;
  EXPECT_EQ(window_->Dsp_Pic(), PassStatus::Drawn);
}

TEST_F(ModelPictureWindow, ViewMenuMarksFollowTheImageSettings) {
  MakeFrame();
  ImgSetSettings& img = doc_->Session.Settings.ImgSet;
  img.OptAxisG = 3;
  img.ChkAxisB = 1;
  img.ChkMoY = 1;
  img.ChkSFZ = 0;
  window_->Dsp_Pic();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(window_->Menus().MnuViewAxisG[i]->isChecked(), i == 3) << i;
  EXPECT_TRUE(window_->Menus().MnuViewAxisB->isChecked());
  EXPECT_TRUE(window_->Menus().MnuViewSenzu[0]->isChecked());
  EXPECT_FALSE(window_->Menus().MnuViewSenzu[3]->isChecked());
}

// The truss colouring box reaches the member layer through the window's
// inputs; the two colouring boxes exclude each other.
TEST_F(ModelPictureWindow, TrussColouringBoxColoursTheTrussMember) {
  MakeFrame();
  const QRgb magenta = qRgb(255, 0, 255);
  window_->Dsp_Pic();
  const int elsewhere = PixelsOf(magenta);  // the symbols drawn in magenta anyway
  window_->Input().Material().ChkZaiImg[2]->setChecked(true);
  EXPECT_EQ(doc_->Session.Settings.MainPage.ChkZaiImg2, 1);
  window_->Input().Material().ChkZaiImg[1]->setChecked(true);  // redraws
  EXPECT_FALSE(window_->Input().Material().ChkZaiImg[2]->isChecked());
  EXPECT_EQ(doc_->Session.Settings.MainPage.ChkZaiImg2, 0);
  EXPECT_GT(PixelsOf(magenta), elsewhere + 20);
  window_->Input().Material().ChkZaiImg[2]->setChecked(true);
  EXPECT_FALSE(window_->Input().Material().ChkZaiImg[1]->isChecked());
  EXPECT_EQ(PixelsOf(magenta), elsewhere);
}

TEST_F(ModelPictureWindow, AfterCalculateTheOverlayShowsTheTotalMass) {
  MakeFrame();
  EXPECT_EQ(window_->Results().Node().LblJuryo->text(), "");
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();
  ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
  ASSERT_TRUE(doc_->Session.ResultShown);
  // The members have no unit weight: the node mass alone.
  EXPECT_EQ(doc_->Model.StructureMass, 1500);
  EXPECT_EQ(window_->Results().Node().LblJuryo->text(), " 1500");  // a number text of the runtime, blank for the sign
  EXPECT_TRUE(window_->TabMain->isTabEnabled(1));
  EXPECT_TRUE(window_->Bar().BtnOutPut[0]->isEnabled());
}

}  // namespace
}  // namespace frame
