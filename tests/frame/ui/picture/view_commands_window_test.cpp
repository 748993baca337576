// The view commands on the started main window: presets from the menu and
// the cycling buttons, the previous view, fit all, the display toggles and
// their shortcut keys, the dimension menu and the solved-pattern panel.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "common/commands/shortcut_keys.h"
#include "frame/ui/main_window.h"
#include "frame/view/view_history.h"
#include "frame/view/view_navigation.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "frame/ui/picture/picture_mouse.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class ViewCommandsWindow : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    window_->show();
    window_->ResizeToOuter(kScreenW / 2, kScreenH / 2);
    ModelTables& m = doc_->Model.Model;
    testsupport::MakeCantilever(m);
    m.Nodes.Count = 3;
    m.Nodes.Rec[3].X = 4000;
    m.Nodes.Rec[3].Y = 2000;
    m.Nodes.Rec[3].Z = 3000;
    m.Elems.Count = 2;
    m.Elems.Rec[2] = {2, 3, 1, 0};
    window_->Dsp_Pic();
  }

  PicturePane& Pic() { return window_->Picture(); }
  ViewState& View() { return doc_->Session.Settings.View; }
  QImage Shown() { return Pic().Pic1->Canvas().ScreenImage().copy(); }
  void Key(int keyCode, int shift) { window_->ExecShortCut(commands::GetShortCutNo(static_cast<std::int16_t>(keyCode), static_cast<std::int16_t>(shift))); }
};

TEST_F(ViewCommandsWindow, PresetsPreviousViewAndFit) {
  const QImage before = Shown();
  window_->Menus().MnuSitenPreset[3]->trigger();  // 右側面
  EXPECT_EQ(View().ViewElevation, 0);
  EXPECT_EQ(View().ViewAzimuth, 90);
  EXPECT_NE(Shown(), before) << "the turned view is drawn";
  EXPECT_FALSE(Pic().BtnZMCmd[0]->isEnabled()) << "nothing to go back to";

  // A mouse operation pushes the view before it changes it; the redraw
  // enables the previous view.
  Push_View_Rireki(View());
  Pic().BtnView[30]->click();  // next preset: 左側面
  EXPECT_EQ(View().ViewAzimuth, -90);
  EXPECT_TRUE(window_->Menus().MnuSitenPreset[4]->isChecked());
  EXPECT_FALSE(window_->Menus().MnuSitenPreset[3]->isChecked());
  EXPECT_TRUE(Pic().BtnZMCmd[0]->isEnabled());

  Pic().BtnZMCmd[0]->click();
  EXPECT_EQ(View().ViewAzimuth, 90);
  EXPECT_EQ(View().ViewElevation, 0);
  EXPECT_FALSE(Pic().BtnZMCmd[0]->isEnabled());

  View().ViewFitPreset = 0;
  doc_->Session.Settings.ImgSet.TxtZMoff = "10";
  View().ViewZoom = 0.3;
  View().ViewPanX = 2;
  Pic().BtnZMCmd[2]->click();
  EXPECT_EQ(View().ViewElevation, 35.26438968);
  EXPECT_EQ(View().ViewAzimuth, 55);
  EXPECT_EQ(View().ViewZoom, 1);
  EXPECT_EQ(View().ViewPanX, 0);

  // An offset that is no 16-bit number ends the command before it changes
  // the view.
  doc_->Session.Settings.ImgSet.TxtZMoff = "99999";
  View().ViewZoom = 0.5;
  Pic().BtnZMCmd[2]->click();
  EXPECT_EQ(View().ViewZoom, 0.5);
  EXPECT_EQ(View().ViewAzimuth, 55);
  doc_->Session.Settings.ImgSet.TxtZMoff = "10";

  // The same commands from the keys: Ctrl+5 the isometric preset, Ctrl+B
  // back, Ctrl+A fit.
  Push_View_Rireki(View());
  Key(platform::vk::Digit0 + 6, platform::kCtrlBit);  // Ctrl+6: 右側面
  EXPECT_EQ(View().ViewAzimuth, 90);
  Key(platform::vk::A + 1, platform::kCtrlBit);  // Ctrl+B
  EXPECT_EQ(View().ViewAzimuth, 55);
  View().ViewZoom = 4;
  Key(platform::vk::A, platform::kCtrlBit);  // Ctrl+A
  EXPECT_EQ(View().ViewZoom, 1);
}

// The wheel over the picture magnifies toward the pointer: the window's
// centre moves to the pointer's side, and the point under the pointer
// stays near it.
TEST_F(ViewCommandsWindow, WheelZoomsAboutThePointer) {
  PictureBox* pic = Pic().Pic1;
  const QPointF at(pic->width() * 0.8, pic->height() * 0.3);  // right of and above the centre
  QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pic, &move);
  ASSERT_TRUE(doc_->View.MouseOnPic);
  const double zoom = View().ViewZoom;
  QWheelEvent wheel(at, pic->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(window_.get(), &wheel);  // away from the user: magnify
  EXPECT_DOUBLE_EQ(View().ViewZoom, zoom * 0.8);
  EXPECT_GT(View().ViewPanX, 0);
  EXPECT_GT(View().ViewPanY, 0);
  EXPECT_FALSE(Pic().BtnZMCmd[0]->isEnabled()) << "the wheel keeps no history";
}

TEST_F(ViewCommandsWindow, TogglesFromButtonsKeysAndMenu) {
  ImgSetSettings& s = doc_->Session.Settings.ImgSet;
  s.ChkNodeNo = 0;
  s.ChkNodePntDsp = 0;
  s.OptUserSet = 3;
  const QImage before = Shown();
  Pic().BtnView[0]->click();
  EXPECT_EQ(s.ChkNodeNo, 1);
  EXPECT_EQ(s.OptUserSet, 0) << "a change by hand forgets the template";
  EXPECT_NE(Shown(), before) << "node numbers drawn";
  Key(platform::vk::F1, 0);  // F1 = the same button
  EXPECT_EQ(s.ChkNodeNo, 1);
  EXPECT_EQ(s.ChkNodePntDsp, 1);
  window_->Menus().MnuViewSet[0]->trigger();
  EXPECT_EQ(s.ChkNodeNo, 0);
  window_->Menus().MnuViewAxisG[3]->trigger();
  EXPECT_EQ(s.OptAxisG, 3);
  // The marks of the view menu follow the switches at the redraw.
  EXPECT_FALSE(window_->Menus().MnuViewSet[0]->isChecked());
  Key(platform::vk::F1 + 1, 0);  // F2: member numbers
  EXPECT_TRUE(window_->Menus().MnuViewSet[1]->isChecked());
  // The member colouring entry clicks the material page's box.
  QCheckBox* colouring = window_->Input().Material().ChkZaiImg[2];
  const bool was = colouring->isChecked();
  window_->Menus().MnuZaiCol[1]->trigger();
  EXPECT_NE(colouring->isChecked(), was);
  EXPECT_EQ(window_->Menus().MnuZaiCol[1]->isChecked(), colouring->isChecked());
}

TEST_F(ViewCommandsWindow, DimensionMenuLimitUndoAndRedo) {
  DimLineTable& dims = doc_->Model.Model.DimLines;
  // As a file of thirty lines leaves it.
  dims.Lines.Count = 30;
  dims.History[1] = dims.Lines;
  dims.HistoryLevel = 1;
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Menus().MnuDim[0]->trigger();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "３０か所を越える寸法線は記入できません。");
    EXPECT_EQ(window_->Mouse().Modes().DimMode, kDimNone) << "a refused entry starts no dimension mode";
  }
  window_->Menus().MnuDim[4]->trigger();  // delete all
  EXPECT_EQ(dims.Lines.Count, 0);
  EXPECT_TRUE(window_->Menus().MnuDim[5]->isEnabled());
  EXPECT_FALSE(window_->Menus().MnuDim[6]->isEnabled());
  Key(platform::vk::F1 + 10, platform::kAltBit);  // Alt+F11: undo
  EXPECT_EQ(dims.Lines.Count, 30);
  EXPECT_FALSE(window_->Menus().MnuDim[5]->isEnabled()) << "the loaded table is the base";
  EXPECT_TRUE(window_->Menus().MnuDim[6]->isEnabled());
  window_->Menus().MnuDim[6]->trigger();
  EXPECT_EQ(dims.Lines.Count, 0);
  EXPECT_FALSE(window_->Menus().MnuDim[6]->isEnabled());
}

// Choosing a template in the list applies it with its values in range; a
// file of another program changes nothing.
TEST_F(ViewCommandsWindow, ImageTemplateFromTheList) {
  std::vector<std::string> lines = {"テンプレート,ZENK3D12", "タイトル,表示"};
  for (int line = 3; line < 130; ++line) lines.push_back(line == 29 ? "全体座標,9" : "値,1");
  lines.push_back("ImgSet_End");
  textfile::WriteLines((fs::path(doc_->Session.Templates.TemplateDir) / "Tpl3dImgSet02.csv").string(), lines);
  lines[0] = "テンプレート,ZENK2D12";
  textfile::WriteLines((fs::path(doc_->Session.Templates.TemplateDir) / "Tpl3dImgSet03.csv").string(), lines);
  ASSERT_GE(Pic().ComboImgTemplate->count(), 3);
  ImgSetSettings& s = doc_->Session.Settings.ImgSet;
  s.ChkElemNo = 0;
  Pic().ComboImgTemplate->setCurrentIndex(1);
  EXPECT_EQ(s.ChkElemNo, 1);
  EXPECT_EQ(s.OptAxisG, 4);
  EXPECT_EQ(s.OptUserSet, 2);
  s.ChkElemNo = 0;
  Pic().ComboImgTemplate->setCurrentIndex(2);
  EXPECT_EQ(s.ChkElemNo, 0);
  EXPECT_EQ(s.OptUserSet, 2);
  Pic().BtnView[1]->click();
  EXPECT_EQ(s.OptUserSet, 0);
  EXPECT_EQ(Pic().ComboImgTemplate->currentIndex(), -1);
}

TEST_F(ViewCommandsWindow, SolvedPatternPanelStepsThroughSolvedPatterns) {
  LoadPatternTable& patterns = doc_->Model.Model.Patterns;
  doc_->Session.Settings.ImgSet.ChkPloadScroll = 1;
  for (int p : {2, 5, 9}) patterns.Rec[p].Solved = 1;
  window_->Input().Load().ComboPLoadScroll->setCurrentIndex(4);
  ASSERT_EQ(patterns.Current, 5);
  window_->Dsp_Pic();
  ASSERT_TRUE(Pic().FrmPloadScrollBtn->isVisible());
  EXPECT_EQ(Pic().LblPloadCnt[0]->text(), "2");
  EXPECT_EQ(Pic().LblPloadCnt[1]->text(), "3");
  EXPECT_EQ(Pic().ComboPLoadScroll2->count(), 3);
  EXPECT_EQ(Pic().ComboPLoadScroll2->currentIndex(), 1);

  Pic().BtnScrollPLoad[7]->click();
  EXPECT_EQ(patterns.Current, 9);
  window_->Dsp_Pic();
  EXPECT_EQ(Pic().LblPloadCnt[0]->text(), "3");
  EXPECT_FALSE(Pic().BtnScrollPLoad[7]->isEnabled());
  EXPECT_TRUE(Pic().BtnScrollPLoad[6]->isEnabled());

  Key(platform::vk::Left, platform::kCtrlBit);  // Ctrl+←: the panel's "<"
  EXPECT_EQ(patterns.Current, 5);
  Pic().BtnScrollPLoad[6]->click();
  EXPECT_EQ(patterns.Current, 2);
  window_->Dsp_Pic();
  EXPECT_FALSE(Pic().BtnScrollPLoad[6]->isEnabled());

  Pic().ComboPLoadScroll2->setCurrentIndex(2);  // choose pattern 9 directly
  EXPECT_EQ(patterns.Current, 9);

  doc_->Session.Settings.ImgSet.ChkPloadScroll = 0;
  window_->Dsp_Pic();
  EXPECT_FALSE(Pic().FrmPloadScrollBtn->isVisible());
}

// Every redraw shows the colour legend of the member colouring in the sign
// convention of the options, and the caption of the positive sign.
TEST_F(ViewCommandsWindow, ColourLegendAndSignCaptionFollowTheOptions) {
  auto shownFrames = [&] {
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
      if (Pic().FrmDispCol[static_cast<std::size_t>(i)]->isVisible()) shown.push_back(i);
    }
    return shown;
  };
  ImgSetSettings& img = doc_->Session.Settings.ImgSet;
  std::array<std::int16_t, 3>& options = doc_->Session.Settings.OptionSet.ChkForceXSet;
  img.OptDspCol = 0;
  window_->Dsp_Pic();
  EXPECT_TRUE(shownFrames().empty());
  EXPECT_EQ(Pic().LblForceXSng->text(), "（軸力・応力は＋が圧縮）");
  img.OptDspCol = 1;
  window_->Dsp_Pic();
  EXPECT_EQ(shownFrames(), std::vector<int>{1});
  const QStringList texts = [&] {
    QStringList t;
    for (const QLabel* l : Pic().FrmDispCol[1]->findChildren<QLabel*>()) {
      if (!l->text().isEmpty()) t << l->text();
    }
    return t;
  }();
  EXPECT_TRUE(texts.contains("＋圧縮") && texts.contains("－引張り")) << texts.join(",").toStdString();
  options[0] = 1;
  options[1] = 1;
  window_->Dsp_Pic();
  EXPECT_EQ(shownFrames(), std::vector<int>{3});
  EXPECT_EQ(Pic().LblForceXSng->text(), "（軸力・応力は＋が引張り）");
  options[1] = 0;
  window_->Dsp_Pic();
  EXPECT_EQ(shownFrames(), std::vector<int>{4});
  img.OptDspCol = 2;
  window_->Dsp_Pic();
  EXPECT_EQ(shownFrames(), std::vector<int>{0});
}

}  // namespace
}  // namespace frame
