// The caption check on small forms built with the form kit in the design's
// face: each rule finds the fault it is for and stays quiet on the same
// controls laid out so that their captions show whole.

#include "platform/qt/caption_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/flex_grid_model.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/japanese_ui.h"

namespace platform {
namespace {

using K = ControlKind;

// A form of its own for each case, shown as the programs show theirs.
class CaptionCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallJapaneseUi();
    form_ = std::make_unique<QWidget>();
    form_->setObjectName("Form");
    form_->resize(600, 400);
    kit_ = std::make_unique<FormKit>(form_.get());
  }

  std::vector<std::string> Findings(std::span<const IntendedOverlap> intended = {}) {
    form_->show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    std::vector<std::string> found;
    for (const CaptionFinding& f : CheckCaptions(*form_, intended)) {
      found.push_back(f.Control + " " + FaultText(f.Fault) + (f.Other.empty() ? "" : " " + f.Other));
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  std::unique_ptr<QWidget> form_;
  std::unique_ptr<FormKit> kit_;
};

using Strings = std::vector<std::string>;

// The caption of each kind of control in a box too small for it, and in
// the box that holds it: the first is found, the second is not.
TEST_F(CaptionCheckTest, ACaptionIsFoundCutInABoxTooSmallAndWholeInOneLargeEnough) {
  struct Case {
    const char* what;
    ControlKind kind;
    const char* caption;
    TwipsRect cut, whole;
    const char* fault;
  };
  // 「(N･mm/rad)」 is 69 pixels wide in the design's face; a check box's
  // indicator is 14 pixels high; a check box and a button wrap a caption
  // wider than their room onto a second line, which needs 26 pixels.
  const Case cases[] = {
      {"label", K::Label, "(N･mm/rad)", {0, 0, 960, 300}, {0, 0, 1050, 300}, "caption too wide"},
      {"option", K::OptionButton, "(N･mm/rad)", {0, 0, 1260, 300}, {0, 0, 1350, 300}, "caption too wide"},
      {"check box's indicator", K::CheckBox, "「印刷」を許可", {0, 0, 3000, 195}, {0, 0, 3000, 210}, "indicator cut"},
      {"check box on two lines", K::CheckBox, "浮き節点自動修正", {0, 0, 1455, 360}, {0, 0, 1455, 405},
       "caption too high"},
      {"button on two lines", K::CommandButton, "既存の材料名称", {0, 0, 1080, 390}, {0, 0, 1080, 420},
       "caption too high"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    kit_->Build(ControlRow{"Cut", c.kind, "", c.cut, c.caption});
    kit_->Build(ControlRow{"Whole", c.kind, "", {c.whole.Left, 1200, c.whole.Width, c.whole.Height}, c.caption});
    EXPECT_EQ(Findings(), Strings{std::string("Cut ") + c.fault});
  }
}

// A frame's controls lie inside its border and below its title; its title
// lies inside the frame.
TEST_F(CaptionCheckTest, AControlOnItsFramesBorderOrTitleIsFound) {
  kit_->Build(ControlRow{"FrmA", K::Frame, "", {0, 0, 3000, 1200}, "権限設定"});
  kit_->Build(ControlRow{"Inside", K::TextBox, "FrmA", {1800, 240, 1080, 300}});
  kit_->Build(ControlRow{"OnTitle", K::TextBox, "FrmA", {120, 60, 1200, 300}});
  kit_->Build(ControlRow{"OnRight", K::TextBox, "FrmA", {1800, 600, 1200, 300}});
  kit_->Build(ControlRow{"OnBottom", K::TextBox, "FrmA", {120, 900, 1200, 300}});
  kit_->Build(ControlRow{"FrmNarrow", K::Frame, "", {3600, 0, 600, 600}, "カラム幅テンプレート"});
  EXPECT_EQ(Findings(), (Strings{"FrmNarrow caption too wide", "OnBottom outside FrmA", "OnRight outside FrmA",
                                 "OnTitle outside FrmA"}));
  // The border runs through the middle of the title; without a title it
  // runs along the frame's top edge.
  auto* frame = kit_->Get<Frame>("FrmA");
  EXPECT_EQ(frame->BorderRect().top(), frame->fontMetrics().height() / 2);
  EXPECT_GT(frame->Inside().top(), frame->BorderRect().top());
  frame->setTitle("");
  EXPECT_EQ(frame->BorderRect().top(), 0);
}

// Two controls overlap where what they draw meets: boxes, and of a bare
// caption its text. Controls laid one over the other on purpose are named
// in a table, with wildcards.
TEST_F(CaptionCheckTest, OverlapsAreFoundWhereWhatTheControlsDrawMeets) {
  kit_->Build(ControlRow{"TxtA", K::TextBox, "", {0, 0, 1500, 300}});
  kit_->Build(ControlRow{"TxtB", K::TextBox, "", {1485, 0, 1500, 300}});  // one pixel into TxtA
  kit_->Build(ControlRow{"TxtC", K::TextBox, "", {2985, 0, 1500, 300}});  // touching TxtB
  // A label's box over a box below it, its text clear of it.
  kit_->Build(ControlRow{"LblD", K::Label, "", {0, 600, 1500, 315}, "名称"});
  kit_->Build(ControlRow{"TxtD", K::TextBox, "", {0, 900, 1500, 300}});
  // A label whose text runs under a button beside it.
  kit_->Build(ControlRow{"LblE", K::Label, "", {0, 1500, 1500, 300}, "材料番号をＸ軸方向の作成要素から"});
  kit_->Build(ControlRow{"BtnE", K::CommandButton, "", {1200, 1500, 600, 300}, "C"});
  // Pictures stacked, one shown at a time.
  for (const char* name : {"PicA", "PicB"}) {
    kit_->Build(ControlRow{name, K::PictureBox, "", {0, 2400, 600, 600}});
    QPixmap picture(40, 40);
    picture.fill(Qt::gray);
    kit_->Get<QLabel>(name)->setPixmap(picture);
  }
  EXPECT_EQ(Findings(), (Strings{"LblE caption too wide", "LblE overlaps BtnE", "PicA overlaps PicB",
                                 "TxtA overlaps TxtB"}));

  const IntendedOverlap intended[] = {{"Form", "Pic*", "Pic*", "one shown at a time"},
                                      {"*", "TxtA", "TxtB", "the design's places"}};
  EXPECT_EQ(Findings(intended), (Strings{"LblE caption too wide", "LblE overlaps BtnE"}));
  const IntendedOverlap otherForm[] = {{"Other", "Pic*", "*", "not this form"}};
  EXPECT_EQ(Findings(otherForm).size(), 4u);
}

// A group of options draws nothing itself: its options count, and where
// its box lies over a control it takes that control's clicks.
TEST_F(CaptionCheckTest, AGroupOfOptionsOverlapsByItsOptionsAndCoversByItsBox) {
  kit_->Build(ControlRow{"BtnUnder", K::CommandButton, "", {1800, 0, 900, 300}, "保存"});
  kit_->Build(ControlRow{"Group", K::OptionGroup, "", {0, 0, 2400, 600}});
  kit_->Build(ControlRow{"OptA", K::OptionButton, "Group", {0, 0, 900, 300}, "解除"});
  kit_->Build(ControlRow{"OptB", K::OptionButton, "Group", {0, 300, 2400, 300}, "材料・部材長さ別小計付き"});
  kit_->Build(ControlRow{"BtnAbove", K::CommandButton, "", {1800, 0, 900, 300}, "保存"});
  const Strings found = Findings();
  // Above the group, a button is clicked; below its empty corner, it is not.
  EXPECT_EQ(std::count(found.begin(), found.end(), "BtnUnder overlaps Group"), 1) << ::testing::PrintToString(found);
  EXPECT_EQ(std::count(found.begin(), found.end(), "Group overlaps BtnAbove"), 0) << ::testing::PrintToString(found);
}

// A grid's headings are captions too.
TEST_F(CaptionCheckTest, AGridsHeadingCutInItsColumnIsFound) {
  FlexGridModel model("GridRes");
  model.SetCols(3);
  model.SetRows(2);
  model.SetTextMatrix(0, 1, "曲げ応力安全率");
  model.SetColWidth(1, 1180);
  model.SetTextMatrix(0, 2, "安全率");
  model.SetColWidth(2, 1180);
  model.SetTextMatrix(1, 1, "123456789012345678901234567890");  // a value: not a heading
  kit_->Make<FlexGrid>(form_.get(), "GridRes", {0, 0, 6000, 1500}, model);
  EXPECT_EQ(Findings(), Strings{"GridRes(0,1) caption too wide"});
  model.SetColWidth(1, 1500);
  EXPECT_EQ(Findings(), Strings{});
  form_.reset();  // the grid before its model
}

// What the form keeps hidden, and a tab page that is not in front, is
// measured against its container when the form shows it.
TEST_F(CaptionCheckTest, AHiddenControlAndAPageBehindAreMeasuredWhenShown) {
  kit_->Build(ControlRow{"FrmA", K::Frame, "", {0, 0, 3000, 1200}, "設定"});
  kit_->Build(ControlRow{"Later", K::TextBox, "FrmA", {120, 900, 1200, 600}});
  kit_->Get<QWidget>("Later")->hide();
  kit_->Build(ControlRow{"Tabs", K::TabControl, "", {0, 1500, 3000, 1500}});
  kit_->Build(ControlRow{"Page0", K::TabPage, "Tabs", {}, "一"});
  kit_->Build(ControlRow{"Page1", K::TabPage, "Tabs", {}, "二"});
  kit_->Build(ControlRow{"Wide", K::TextBox, "Page1", {120, 600, 6000, 300}});
  EXPECT_EQ(Findings(), Strings{});
  kit_->Get<QTabWidget>("Tabs")->setCurrentIndex(1);
  kit_->Get<QWidget>("Later")->show();
  EXPECT_EQ(Findings(), (Strings{"Later outside FrmA", "Wide outside Page1"}));
}

}  // namespace
}  // namespace platform
