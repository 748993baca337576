// The built-up section dialog in the window: it opens on the remembered
// template, redraws its preview and offers OK only for a usable shape at
// every change of a box, asks before it replaces an outline, and its
// section is calculated with the closed-form area and centroid; Cancel
// keeps nothing of the edits.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <filesystem>

#include "platform/core/recording_canvas.h"
#include "platform/qt/picture_box.h"
#include "section/buildup/buildup_samples.h"
#include "section/ui/commands/build_command.h"
#include "section/ui/dialogs/buildup_dialog.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"

namespace section {

class VesnorBuildUpTest : public VesnorWindowTest {};

TEST_F(VesnorBuildUpTest, BuiltUpSectionReplacesTheOutlineAndIsCalculated) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  bool okWhileTooWide = true, errWhileEmpty = false, okAfter = false;
  modal.Queue([&](QDialog& d) {
    auto& b = static_cast<BuildUpDialog&>(d);
    EXPECT_EQ(b.Tab1->currentIndex(), 0);
    EXPECT_EQ(b.TxtData[0][0]->text(), "500");
    EXPECT_TRUE(b.BtnOK->isEnabled());
    b.TxtData[0][3]->setText("600");  // the web wider than the flange
    okWhileTooWide = b.BtnOK->isEnabled();
    b.TxtData[0][3]->setText("");
    errWhileEmpty = !b.LblErr->isHidden();
    b.TxtData[0][3]->setText("60");
    okAfter = b.BtnOK->isEnabled() && b.LblErr->isHidden();
    b.BtnOK->click();
  });
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // replace the box's outline
  W().RunCommand("edit.build_up");
  EXPECT_FALSE(okWhileTooWide);
  EXPECT_TRUE(errWhileEmpty);
  EXPECT_TRUE(okAfter);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "既存の形状がありますが形状を置き換えてもよろしいですか？");
  EXPECT_EQ(Caption(), "断面性能計算 - [T1_500x600x50x60]");
  EXPECT_EQ(D().Model.Shape.LineCount, 8);
  const fs::path def = fs::path(D().Session.Paths.WorkDir) / "BuildUp.def";
  ASSERT_TRUE(fs::exists(def));
  EXPECT_EQ(textfile::ReadLines(def.string()).size(), 64u);

  // A = 500·50 + 600·60, centroid height (25 000·625 + 36 000·300) / A.
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  EXPECT_NEAR(D().Model.Result.Area, 61000, 1e-6);
  EXPECT_NEAR(D().Model.Result.ZusinGenY, (25000.0 * 625 + 36000.0 * 300) / 61000, 1e-6);
  EXPECT_NEAR(D().Model.Result.ZusinGenX, 250, 1e-6);
}

TEST_F(VesnorBuildUpTest, BuiltUpCancelKeepsTheOutlineAndTheRememberedValues) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  modal.Queue([](QDialog& d) {
    auto& b = static_cast<BuildUpDialog&>(d);
    b.Tab1->setCurrentIndex(8);  // B1
    EXPECT_EQ(b.ComboB1->count(), 4);
    EXPECT_EQ(b.ComboB1->currentText(), "180x9.5x23");
    b.TxtData[8][0]->setText("300");
    b.BtnCancel->click();
  });
  W().RunCommand("edit.build_up");
  EXPECT_TRUE(D().Model.Shape.Empty());
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(W().Build().Dims(), DefaultBuildUpDims());
  // The bulb flat: no question on an empty section; the close box is Cancel.
  modal.Queue([](QDialog& d) {
    auto& b = static_cast<BuildUpDialog&>(d);
    EXPECT_EQ(b.TxtData[8][0]->text(), "200");  // not the cancelled 300
    b.close();
  });
  W().RunCommand("edit.build_up");
  EXPECT_TRUE(D().Model.Shape.Empty());
  modal.Queue([](QDialog& d) {
    auto& b = static_cast<BuildUpDialog&>(d);
    b.Tab1->setCurrentIndex(9);
    b.ComboB2->setCurrentIndex(2);
    b.BtnOK->click();
  });
  W().RunCommand("edit.build_up");
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(Caption(), "断面性能計算 - [B2_230x11x30+200x70x20]");
  EXPECT_EQ(D().Model.Shape.ArcCount, 3);
  EXPECT_EQ(W().Build().Dims().current, 9);
}

}  // namespace section

namespace section {

// Every box of every template stands on its sample picture, beside the
// letter the picture draws for it, and the bulb lists on theirs.
TEST_F(VesnorBuildUpTest, TheBoxesStandOnTheSamplePicturesBesideTheirLetters) {
  ShapeElemTable scratch;
  BuildUpDialog dialog(DefaultBuildUpDims(), scratch, "");
  for (int k = 0; k < kBuildUpKinds; ++k) {
    const BuildUpKind kind = BuildUpKindAt(k);
    platform::PictureBox* picture = dialog.PicSamp[static_cast<std::size_t>(k)];
    ASSERT_EQ(picture->width(), static_cast<int>(kSampleWidth));
    ASSERT_EQ(picture->height(), static_cast<int>(kSampleHeight));
    platform::RecordingCanvas canvas(static_cast<int>(kSampleWidth), static_cast<int>(kSampleHeight));
    canvas.SetFontSize(picture->Canvas().FontSize());
    const BuildUpSample sample = DrawBuildUpSample(canvas, kind);
    const auto& boxes = dialog.TxtData[static_cast<std::size_t>(k)];
    ASSERT_EQ(boxes.size(), sample.dims.size()) << k;
    for (std::size_t n = 0; n < boxes.size(); ++n) {
      const QRect box = boxes[n]->geometry();
      const QRect room = picture->geometry();
      EXPECT_TRUE(room.contains(box)) << k << " " << n;
      // Right of where the picture drew the box's letter.
      const SampleRect& letter = sample.dims[n].letterRect;
      EXPECT_NEAR(box.left() - room.left(), letter.left + letter.width, 12) << k << " " << sample.dims[n].letter;
      EXPECT_NEAR(box.center().y() - room.top(), letter.top + letter.height / 2, 3) << k << " " << sample.dims[n].letter;
    }
    if (IsBulbKind(kind)) {
      const QComboBox* list = kind == BuildUpKind::B1 ? dialog.ComboB1 : dialog.ComboB2;
      EXPECT_TRUE(picture->geometry().contains(list->geometry())) << k;
    }
  }
}

}  // namespace section
