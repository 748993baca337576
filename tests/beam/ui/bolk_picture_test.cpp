// The beam picture in the window, headless: the redraw after start-up and
// after Calculate, the mouse's node tools on the sample (an add that every
// pattern's loads follow, a refused add, a delete, a drag that stays
// between neighbours), the view tools and the wheel, the display-cycle
// buttons and the history, the animation's start, stop and refusal, and
// the film of the deflection read back by an independent prober; the layer
// menu, the base-point boxes while a base point is held, and the
// material-colour switch with its swatch.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <sstream>

#include "common/ui/picture_settings/img_set_dialog.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "common/ui/animation_player.h"
#include "common/avi/avi_writer.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/picture_settings/lay_set_dialog.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/tool_run.h"
#include "tests/support/user_input.h"

namespace beam {
namespace {

class BolkPictureTest : public BolkWindowTest {
 protected:
  PicturePane& Pane() { return window_->Picture(); }
  const PictureFrame& Frame() {
    EXPECT_TRUE(Pane().State().Frame);
    return *Pane().State().Frame;
  }
  void Calculate() {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(doc_->ResultShown);
  }
  // A press and release of the left button at x on the beam line.
  void Click(double x, int button = 1) {
    Pane().PicBolk_MouseDown(button, 0, x, Frame().BeamY);
    Pane().PicBolk_MouseUp(button, 0, x, Frame().BeamY);
  }
  void ChooseNodeTool(int index) {
    Pane().OptNodeImg[static_cast<std::size_t>(index)]->setChecked(true);
    Pane().OptNodeImg_Click(index);
  }
  // Runs the event loop until the animation has drawn frames.
  void RunFrames(int frames) {
    QElapsedTimer waited;
    waited.start();
    while (Pane().Player().Running() && Pane().Player().FramesDrawn() < frames && waited.elapsed() < 10000) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  void ExpectIdle() {
    EXPECT_FALSE(Pane().Player().Running());
    EXPECT_FALSE(Pane().BtnGenAVI->isVisible());
    EXPECT_TRUE(Pane().PicBolk->isEnabled());
    EXPECT_EQ(Pane().BtnAnimation->toolTip().toStdString(), "アニメーション表示を実行します");
  }
};

TEST_F(BolkPictureTest, ThePictureIsDrawnAtStartAndAfterCalculate) {
  ASSERT_TRUE(StartOnSample());
  window_->show();
  ASSERT_TRUE(Pane().LastDrawing());
  EXPECT_DOUBLE_EQ(Frame().XMin, 0);
  EXPECT_DOUBLE_EQ(Frame().XMax, 12);
  EXPECT_EQ(Pane().LblZentyo->text().toStdString(), "12");
  EXPECT_FALSE(Pane().LastDrawing()->Labels);
  EXPECT_FALSE(Pane().BtnView[7]->isEnabled()) << "the result switches wait for results";
  Calculate();
  ASSERT_TRUE(Pane().LastDrawing()->Labels);
  EXPECT_FALSE(Pane().LblMMax->text().isEmpty());
  EXPECT_FALSE(Pane().LblYMax->text().isEmpty());
  EXPECT_TRUE(Pane().BtnView[7]->isEnabled());
  EXPECT_TRUE(Pane().BtnAnimation->isEnabled());
  // The picture is not blank.
  const QImage image = Pane().PicBolk->Canvas().Image();
  int coloured = 0;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) coloured += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_GT(coloured, 100);
}

TEST_F(BolkPictureTest, NodesAddedAndDeletedWithTheMouse) {
  ASSERT_TRUE(StartOnSample());
  window_->show();
  Calculate();
  const int nodes = doc_->Nodes.Count;
  // The loads of pattern 2 at node 3 and beyond move with their nodes.
  doc_->Patterns.Rec[2].Loads.P[3] = 7;
  ChooseNodeTool(2);
  doc_->Settings.SizeSet.OptSnap = 1;
  doc_->Settings.SizeSet.SnapPitch = 50;
  platform::ScriptedMessageBoxes boxes;
  Click(4.237);  // snapped to 4.25 m
  ASSERT_EQ(doc_->Nodes.Count, nodes + 1);
  EXPECT_DOUBLE_EQ(doc_->Nodes.Rec[3].X, 4.25);
  EXPECT_EQ(doc_->Patterns.Rec[2].Loads.P[4], 7);
  EXPECT_EQ(doc_->Patterns.Rec[2].Loads.P[3], 0);
  EXPECT_FALSE(doc_->ResultShown);
  EXPECT_TRUE(doc_->DataChanged);
  EXPECT_TRUE(window_->Bar().BtnUndoRedo[0]->isEnabled()) << "the add can be undone";
  EXPECT_TRUE(boxes.Shown().empty());
  // Outside the beam: refused with its message, nothing added.
  Click(-1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "節点追加");
  EXPECT_EQ(boxes.Shown()[0].text, "はりの範囲をはずれています．");
  EXPECT_EQ(doc_->Nodes.Count, nodes + 1);

  // UNDO takes the added node back, REDO adds it again.
  window_->Bar().BtnUndoRedo[0]->click();
  ASSERT_EQ(doc_->Nodes.Count, nodes);
  EXPECT_EQ(doc_->Patterns.Rec[2].Loads.P[3], 7);
  ASSERT_TRUE(window_->Bar().BtnUndoRedo[1]->isEnabled());
  window_->Bar().BtnUndoRedo[1]->click();
  ASSERT_EQ(doc_->Nodes.Count, nodes + 1);
  EXPECT_DOUBLE_EQ(doc_->Nodes.Rec[3].X, 4.25);

  // Delete the node again; its loads' neighbours come back.
  ChooseNodeTool(3);
  Click(4.26);
  ASSERT_EQ(doc_->Nodes.Count, nodes);
  EXPECT_EQ(doc_->Patterns.Rec[2].Loads.P[3], 7);

  // Move node 2 (at 3 m) by dragging; it stops short of its neighbour.
  ChooseNodeTool(1);
  const double x2 = doc_->Nodes.Rec[2].X, x3 = doc_->Nodes.Rec[3].X;
  Pane().PicBolk_MouseDown(1, 0, x2, Frame().BeamY);
  Pane().PicBolk_MouseMove(1, 0, 3.5, Frame().BeamY);
  EXPECT_DOUBLE_EQ(doc_->Nodes.Rec[2].X, 3.5);
  Pane().PicBolk_MouseMove(1, 0, x3 + 1, Frame().BeamY);
  EXPECT_DOUBLE_EQ(doc_->Nodes.Rec[2].X, 3.5) << "never past its neighbour";
  Pane().PicBolk_MouseUp(1, 0, x3 + 1, Frame().BeamY);
  // A right press ends the tool and fits the view.
  doc_->Picture.ZoomX = 0.5;
  Pane().PicBolk_MouseDown(2, 0, 1, Frame().BeamY);
  EXPECT_TRUE(Pane().OptNodeImg[0]->isChecked());
  EXPECT_EQ(Pane().State().NodeEdit, NodeEditMode::Off);
  EXPECT_EQ(doc_->Picture.ZoomX, 1);
}

TEST_F(BolkPictureTest, ViewToolsWheelAndHistory) {
  ASSERT_TRUE(StartOnSample());
  window_->show();
  // The zoom tool by click: a window over the second quarter.
  Pane().BtnZMMode->click();
  EXPECT_EQ(Pane().BtnZMMode->text().toStdString(), "ｸﾘｯｸ");
  Pane().OptImgMode[1]->click();
  EXPECT_EQ(Pane().State().Drag, DragMode::Zoom);
  const PictureFrame before = Frame();
  const double w = before.ScaleX2 - before.ScaleX1;
  Pane().PicBolk_MouseDown(1, 0, before.ScaleX1 + w / 4, 0);
  Pane().PicBolk_MouseMove(1, 0, before.ScaleX1 + w / 2, 0);
  EXPECT_FALSE(Pane().PicBolk->Overlay().Records().empty()) << "the rubber band";
  Pane().PicBolk_MouseUp(1, 0, before.ScaleX1 + w / 2, 0);
  EXPECT_NEAR(doc_->Picture.ZoomX, 0.25, 1e-12);
  EXPECT_NEAR(Frame().ScaleX1, before.ScaleX1 + w / 4, 1e-9);
  EXPECT_TRUE(Pane().BtnZMBak->isEnabled());
  // The wheel steps only after the pointer moved over the picture (again,
  // once it was over the bare window).
  Pane().PointerLeftPicture();
  Pane().WheelTurned(120);
  EXPECT_NEAR(doc_->Picture.ZoomX, 0.25, 1e-12);
  Pane().PicBolk_MouseMove(0, 0, 5, 0);
  Pane().WheelTurned(120);
  EXPECT_NEAR(doc_->Picture.ZoomX, 0.3, 1e-12);
  Pane().PointerLeftPicture();
  Pane().WheelTurned(120);
  EXPECT_NEAR(doc_->Picture.ZoomX, 0.3, 1e-12);
  // Back to the view before the zoom window, not before the wheel.
  Pane().BtnZMBak->click();
  EXPECT_EQ(doc_->Picture.ZoomX, 1);
  EXPECT_FALSE(Pane().BtnZMBak->isEnabled());
  // The display switches by their buttons and keys.
  const std::int16_t nodeNo = doc_->Settings.ImgSet.ChkNodeNo;
  Pane().BtnView[1]->click();
  EXPECT_NE(doc_->Settings.ImgSet.ChkZaiNo, 0);
  Pane().BtnView[0]->click();
  EXPECT_NE(doc_->Settings.ImgSet.ChkNodeNo * 10 + doc_->Settings.ImgSet.ChkNodePos, nodeNo * 10);
  window_->Menus().MnuViewSwitch[5]->trigger();
  EXPECT_EQ(window_->Menus().MnuViewSwitch[5]->isChecked(), doc_->Settings.ImgSet.ChkFlag == 1);
}

TEST_F(BolkPictureTest, AnimationStartsOnlyWithResultsAndAlwaysComesBackIdle) {
  ASSERT_TRUE(StartOnSample());
  window_->show();
  Pane().BtnAnimation_Click();
  EXPECT_FALSE(Pane().Player().Running()) << "no results, no animation";
  Calculate();
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    Pane().ComboAnimationType->setCurrentIndex(kind);
    Pane().BtnAnimation->click();
    EXPECT_TRUE(Pane().Player().Running());
    EXPECT_TRUE(Pane().BtnGenAVI->isVisible());
    EXPECT_FALSE(Pane().PicBolk->isEnabled());
    RunFrames(5);
    EXPECT_GE(Pane().Player().FramesDrawn(), 5);
    Pane().BtnAnimation->click();
    ExpectIdle();
  }
  // A stop request from the bare window ends it at the next frame.
  Pane().ComboAnimationType->setCurrentIndex(0);
  Pane().BtnAnimation->click();
  Pane().PointerLeftPicture();
  RunFrames(1000);
  ExpectIdle();
  // A pattern whose moments are all 0 says so and stays idle.
  for (auto& p : doc_->Results.Patterns[static_cast<std::size_t>(doc_->Patterns.Current)].EndForce) p = {};
  Pane().ComboAnimationType->setCurrentIndex(1);
  platform::ScriptedMessageBoxes boxes;
  Pane().BtnAnimation->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "モーメントがありません.");
  ExpectIdle();
}

// A frame that the picture cannot draw (a diagram size far beyond any
// screen) is named, and the animation comes back idle with the still
// picture; the film's button carries its caption.
TEST_F(BolkPictureTest, AnAnimationThatCannotBeDrawnSaysSo) {
  ASSERT_TRUE(StartOnSample());
  window_->show();
  Calculate();
  EXPECT_EQ(Pane().BtnGenAVI->text().toStdString(), "ｱﾆﾒｰｼｮﾝAVI ﾌｧｲﾙ作成");
  doc_->Settings.ImgSet.txtDMax = "1e300";
  Pane().ComboAnimationType->setCurrentIndex(0);
  platform::ScriptedMessageBoxes boxes;
  Pane().BtnAnimation->click();
  RunFrames(1000);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "イメージ処理に異常がありました。座標の桁数が多い場合は単位を変更してください．");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  ExpectIdle();
  EXPECT_TRUE(Pane().PicBolk->Canvas().AutoRedraw());
  EXPECT_TRUE(Pane().OptImgMode[0]->isEnabled());
}

TEST_F(BolkPictureTest, TheImageSettingsColourBoxesTakeDigitsAndTheReferenceSizesAPoint) {
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto* set = dynamic_cast<picture_settings::ImgSetDialog*>(&d);
    ASSERT_NE(set, nullptr);
    testsupport::TypeOver(set->Box("TxtHiCol(0)"), "1a2.-");
    EXPECT_EQ(set->Box("TxtHiCol(0)")->text(), "12");
    testsupport::TypeOver(set->Box("TxtLoadMax"), "2.5x");
    EXPECT_EQ(set->Box("TxtLoadMax")->text(), "2.5");
    // The boxes whose keys are free keep them.
    testsupport::TypeOver(set->Box("TxtMassMax"), "2x");
    EXPECT_EQ(set->Box("TxtMassMax")->text(), "2x");
    set->close();
  });
  window_->Menus().MnuImgConfig->trigger();
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(BolkPictureTest, TheImageSettingsDialogStoresOnlyOnOk) {
  ASSERT_TRUE(StartOnSample());
  window_->show();
  Calculate();
  const BeamImgSettings before = doc_->Settings.ImgSet;
  platform::ScriptedModalDialogs dialogs;
  // Closed by its close box: nothing changes, the results stay.
  dialogs.Queue([](QDialog& d) {
    auto* set = dynamic_cast<picture_settings::ImgSetDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->Check("ChkZaiNo")->setChecked(!set->Check("ChkZaiNo")->isChecked());
    set->close();
  });
  window_->Menus().MnuImgConfig->trigger();
  EXPECT_EQ(doc_->Settings.ImgSet, before);
  EXPECT_TRUE(doc_->ResultShown);
  // OK with the moments' sign turned: stored, and the results are no longer
  // shown.
  dialogs.Queue([](QDialog& d) {
    auto* set = dynamic_cast<picture_settings::ImgSetDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->Check("ChkZaiNo")->setChecked(!set->Check("ChkZaiNo")->isChecked());
    set->Check("ChkMomentFlg")->click();
    set->BtnOK->click();
  });
  window_->Menus().MnuImgConfig->trigger();
  EXPECT_NE(doc_->Settings.ImgSet.ChkZaiNo == 1, before.ChkZaiNo == 1);
  EXPECT_NE(doc_->Settings.ImgSet.ChkMomentFlg, before.ChkMomentFlg);
  EXPECT_FALSE(doc_->ResultShown);
}

TEST_F(BolkPictureTest, TheFilmOfTheDeflectionDecodesFrameByFrame) {
  ASSERT_TRUE(testsupport::Installed("ffprobe", "ffmpeg"));
  ASSERT_TRUE(StartOnSample());
  window_->show();
  Calculate();
  const std::string film = Data("beam.avi").string();
  // A file of the prefix's pattern that is no frame of the film stays.
  fs::create_directories(fs::path(doc_->Paths.WorkDir) / "BmpForAvi");
  const fs::path other = fs::path(doc_->Paths.WorkDir) / "BmpForAvi" / "FilmNotes.bmp";
  textfile::WriteFileAtomic(other.string(), "keep");
  Pane().ComboAnimationType->setCurrentIndex(0);
  Pane().BtnAnimation->click();
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto* set = dynamic_cast<ui::AviSettingsDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->TxtAviFile->setText(QString::fromStdString(film));
    set->TxtBmpHeader->setText("Film");
    set->OptBmpMode[1]->setChecked(true);
    set->TxtW->setText("320");
    set->TxtH->setText("80");
    set->TxtFrameCnt->setText("24");
    set->TxtPlayTime->setText("2");
    set->BtnOK_Click();
  });
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  Pane().BtnGenAVI->click();
  ExpectIdle();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "ＡＶＩファイル作成");
  EXPECT_EQ(boxes.Shown()[0].text.rfind(film + "にＡＶＩファイルを出力しました．", 0), 0u) << boxes.Shown()[0].text;
  const auto fields = testsupport::ProbeVideo(film);
  EXPECT_EQ(fields.at("width"), "320");
  EXPECT_EQ(fields.at("height"), "80");
  EXPECT_EQ(fields.at("r_frame_rate"), "12/1");
  EXPECT_EQ(fields.at("nb_read_frames"), "24");
  EXPECT_EQ(avi::FrameFilesIn((fs::path(doc_->Paths.WorkDir) / "BmpForAvi").string(), "Film").size(), 24u);
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(BolkPictureTest, TheLayerMenuEditsTheLayersAndCancelKeepsThem) {
  ASSERT_TRUE(StartOnSample());
  const auto before = doc_->Settings.LaySet;
  {
    platform::ScriptedModalDialogs script;
    script.Queue([](QDialog& d) {
      auto& dialog = static_cast<picture_settings::LaySet&>(d);
      EXPECT_EQ(d.windowTitle(), "CAD・DXF出力設定");
      ASSERT_EQ(dialog.TxtLayer.size(), 16u);
      auto caption = [&](int row) {
        auto* label = d.findChild<QLabel*>("LblLay(" + QString::number(row) + ")");
        return label ? label->text().toStdString() : std::string("?");
      };
      EXPECT_EQ(caption(0), "はり");
      EXPECT_EQ(caption(10), "断面形状");
      EXPECT_EQ(caption(14), "ﾓｰﾒﾝﾄ荷重");
      EXPECT_EQ(caption(15), "計算精度");
      // The moving conditions' rows stand inside their frame.
      auto* frame = d.findChild<QGroupBox*>("FrmMvNodeLayer");
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->title(), "可動節点条件");
      for (int row = 11; row <= 14; ++row) {
        const QRect box = dialog.TxtLayer[static_cast<std::size_t>(row)]->geometry();
        EXPECT_TRUE(frame->geometry().contains(box)) << row;
      }
      for (int row : {8, 10, 15}) {
        const QRect box = dialog.TxtLayer[static_cast<std::size_t>(row)]->geometry();
        EXPECT_FALSE(frame->geometry().intersects(box)) << row;
      }
      dialog.TxtLayer[5]->setText("DEFL");
      dialog.TxtCol[5]->setText("2");
      dialog.BtnOK->click();
    });
    window_->Menus().MnuLayerConfig->trigger();
    EXPECT_EQ(script.PendingActions(), 0u);
  }
  EXPECT_EQ(doc_->Settings.LaySet.TxtLayer[5], "DEFL");
  EXPECT_EQ(doc_->Settings.LaySet.TxtCol[5], "2");
  EXPECT_EQ(doc_->Settings.LaySet.TxtLayer[0], before.TxtLayer[0]);
  const auto chosen = doc_->Settings.LaySet;
  {
    platform::ScriptedModalDialogs script;
    script.Queue([](QDialog& d) {
      static_cast<picture_settings::LaySet&>(d).TxtLayer[0]->setText("X");
      d.close();
    });
    window_->Menus().MnuLayerConfig->trigger();
  }
  EXPECT_EQ(doc_->Settings.LaySet, chosen) << "the close box is Cancel";
}

TEST_F(BolkPictureTest, WhileABasePointIsHeldOnlyItsBoxIsOpen) {
  ASSERT_TRUE(StartOnSample());
  ASSERT_GT(doc_->MoveNodes.Count, 0);
  MovePage& moves = window_->Input().Moves();
  window_->TabMain->setCurrentIndex(3);
  moves.OptMvNodeImg[1]->click();
  ASSERT_TRUE(Pane().State().BaseMove);
  const MoveNode& held = doc_->MoveNodes.Rec[1];
  const double x = doc_->MoveNodes.BaseX[held.BaseNo] + held.Distance;
  Pane().PicBolk_MouseDown(1, 0, x, Frame().BeamY);
  ASSERT_EQ(Pane().State().PickedItem, 1);
  for (int b = 1; b <= kBasePoints; ++b) {
    QLineEdit* box = moves.TxtMvBaseX[static_cast<std::size_t>(b - 1)];
    EXPECT_EQ(box->isEnabled(), b == held.BaseNo) << b;
  }
  EXPECT_EQ(moves.TxtMvBaseX[static_cast<std::size_t>(held.BaseNo - 1)]->palette().color(QPalette::Base),
            QColor(255, 255, 192));
  Pane().PicBolk_MouseUp(1, 0, x, Frame().BeamY);
  for (QLineEdit* box : moves.TxtMvBaseX) {
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 255));
  }
  moves.OptMvNodeImg[0]->click();
}

TEST_F(BolkPictureTest, TheMaterialColourSwitchColoursTheSpansAndTheSwatch) {
  ASSERT_TRUE(StartOnSample());
  MaterialPage& materials = window_->Input().Materials();
  window_->TabMain->setCurrentIndex(1);
  EXPECT_EQ(materials.ChkZaiCol->text(), " 部材別 色分表示");
  EXPECT_EQ(materials.ChkZaiCol->toolTip(), "部材別に色分け表示します");
  ASSERT_FALSE(materials.ChkZaiCol->isChecked());
  EXPECT_EQ(materials.PicZaiCol->frameShape(), QFrame::NoFrame);
  materials.ChkZaiCol->click();
  EXPECT_EQ(doc_->Settings.ChkZaiCol, 1);
  EXPECT_EQ(materials.PicZaiCol->frameShape(), QFrame::Box);
  const auto& c = doc_->Materials.Rec[doc_->Materials.Current].Color;
  EXPECT_EQ(materials.PicZaiCol->palette().color(QPalette::Window), QColor(c[0], c[1], c[2]));
  materials.ChkZaiCol->click();
  EXPECT_EQ(doc_->Settings.ChkZaiCol, 0);
  EXPECT_EQ(materials.PicZaiCol->frameShape(), QFrame::NoFrame);
}

}  // namespace
}  // namespace beam
