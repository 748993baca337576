// Files with values at the edge of the range of numbers, opened and
// calculated in the main window as a user would: the program goes on, with
// unsaved work intact, and says what is wrong instead of ending.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <filesystem>
#include <string>

#include "frame/results/result_source.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class ExtremeFiles : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }

  // The fixture, copied into the data folder (opening takes its lock).
  std::string Fixture(const std::string& name) const {
    const fs::path target = root_ / "data" / name;
    fs::copy_file(testsupport::TestDataDir() + "/model_files/extreme/" + name, target,
                  fs::copy_options::overwrite_existing);
    return target.string();
  }

  void Open(const std::string& path) {
    platform::ScriptedFileDialogs files;
    files.QueuePath(path);
    window_->Files().BtnRead_Click();
  }

  QLabel* Notice(int page) const { return window_->Results().Notices().at(static_cast<std::size_t>(page)); }
  std::string NoticeOf(int page) const { return Notice(page)->text().toStdString(); }
};

// A viewer file whose node 2 turned by 1E+308 rad: finite as read, but not
// in degrees, and no page can show it. Every page's fill says so in its
// notice (the pages that show rotations), and the program goes on.
TEST_F(ExtremeFiles, AViewerFileWithARotationOf1E308OpensAndShowsNotices) {
  platform::ScriptedMessageBoxes boxes;
  Open(Fixture("rotation_1e308.ZV12"));
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "rotation_1e308.ZV12");
  ASSERT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 1);
  // The member view of member 1 runs through node 2.
  EXPECT_EQ(NoticeOf(2).rfind(kResultFillFailedNotice, 0), 0u) << NoticeOf(2);
  EXPECT_FALSE(Notice(2)->isHidden());
  EXPECT_EQ(doc_->View.Grids.GridNode2.Rows(), 0);
  // Degrees of 1E+308 rad are shown nowhere: the node page says so too.
  EXPECT_EQ(NoticeOf(0).rfind(kResultFillFailedNotice, 0), 0u) << NoticeOf(0);

  // The other views of the detail page and the material page go on too.
  window_->Results().Detail().ComboShosai_Click();
  window_->Results().Detail().SelToriPlane();
  window_->Results().PerMaterial().ComboZaiBetu_Click();
  window_->Results().TakeOff().DspShuukeiGrid();
  EXPECT_TRUE(window_->isEnabled());
}

// A model whose section moduli are 1E-320: the data check lets it through
// (they are positive), the stresses are infinite, and the run ends in an
// abnormal state with its message instead of a success whose pages cannot
// be filled.
TEST_F(ExtremeFiles, AModelWithASectionModulusOf1EMinus320EndsAbnormallyOnCalculate) {
  {
    platform::ScriptedMessageBoxes boxes;
    Open(Fixture("section_modulus_1e-320.ZS12"));
  }
  ASSERT_EQ(doc_->Model.Model.Materials.Rec[1].ZyB, 1e-320);
  doc_->Session.DataChanged = true;  // unsaved work that must survive
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();
  EXPECT_EQ(window_->Calc().RunState.runState, RunStateCode::NotFinite);
  ASSERT_FALSE(boxes.Shown().empty());
  const platform::MsgShown& shown = boxes.Shown().front();
  EXPECT_EQ(shown.title, "ＦＥＭ計算エラー");
  EXPECT_NE(shown.text.find("構造要素(1)の応力が数値の範囲を超えました．材料1の断面積と断面係数を確認してください．"),
            std::string::npos)
      << shown.text;
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_EQ(window_->TabMain->currentIndex(), 0);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_TRUE(window_->isEnabled());
}

}  // namespace
}  // namespace frame
