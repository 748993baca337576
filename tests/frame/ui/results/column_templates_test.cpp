// The column-width template buttons of the member-force page, driven with
// scripted messages over files in the template folder.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>

#include "common/textfile/text_file.h"
#include "frame/shell/column_width_templates.h"
#include "frame/ui/results/force_result_page.h"
#include "frame/ui/results/result_pages.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class ColumnTemplateButtons : public StartedWindowTest {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test goes on without a started
  // model.
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  ForceResultPage& Force() { return window_->Results().Force(); }
  // File numbers start at 1 while the control arrays and click handlers start at 0: index 9
  // belongs to File(10).
  std::string File(int n) const { return ColumnTemplatePath((root_ / "Template").string(), n); }
};

TEST_F(ColumnTemplateButtons, SavingAsksThenWritesAndApplies) {
  // Each column gets its own width, so a value stored under the wrong column would show: column 1
  // holds 501, column 38 holds 538.
  for (int c = 0; c < kColumnTemplateColumns; ++c) doc_->View.Grids.GridForce.SetColWidth(c, 500 + c);
  Force().TxtTplResColCom[9]->setText("T");
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  Force().BtnTplResColSave_Click(9);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "カラム幅テンプレート保存");
  EXPECT_EQ(boxes.Shown()[0].text, "現カラム幅をNo10(タイトル：T）に保存します。よろしいですか？");
  ASSERT_TRUE(std::filesystem::exists(File(10)));
  // Index 3 is the fourth line. The column lines follow two heading lines, so this is column 1.
  EXPECT_EQ(textfile::ReadLines(File(10)).at(3), "節点番号,501");
  EXPECT_TRUE(Force().OptResColRead[9]->isChecked());
  // Asked relative to its frame, so a disabled ancestor further out does not affect the answer.
  EXPECT_TRUE(Force().OptResColRead[9]->isEnabledTo(Force().Frame1[9]));

  // Another layout, then the template applied again.
  for (int c = 0; c < kColumnTemplateColumns; ++c) doc_->View.Grids.GridForce.SetColWidth(c, 100);
  Force().OptResColRead_Click(9);
  EXPECT_EQ(doc_->View.Grids.GridForce.ColWidth(1), 501);
  EXPECT_EQ(doc_->View.Grids.GridForce.ColWidth(38), 538);
}

// The two unfit titles have Ok queued, yet exactly one box may appear: the refusal must end the
// save before any confirmation. The third title is valid and stops only at the Cancel answer.
TEST_F(ColumnTemplateButtons, UnfitTitlesAndCancelWriteNothing) {
  struct Case {
    const char* title;
    platform::MsgAnswer answer;
    const char* message;
  };
  const Case cases[]{{"", platform::MsgAnswer::Ok, "保存するテンプレートのタイトルが未入力です．"},
                     {"A,B", platform::MsgAnswer::Ok, "タイトルに「,」「，」・改行・タブは使えません．"},
                     {"T", platform::MsgAnswer::Cancel, "現カラム幅をNo1(タイトル：T）に保存します。よろしいですか？"}};
  for (const Case& c : cases) {
    Force().TxtTplResColCom[0]->setText(c.title);
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(c.answer);
    Force().BtnTplResColSave_Click(0);
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.title;
    EXPECT_EQ(boxes.Shown()[0].text, c.message);
    EXPECT_FALSE(std::filesystem::exists(File(1))) << c.title;
  }
}

// The file is well placed but its first line carries another program's mark. Neither its title nor
// its width of 9999 may reach the page, so column 0 keeps 700 and the title box stays empty.
TEST_F(ColumnTemplateButtons, AnotherProgramsFileChangesNoWidth) {
  textfile::WriteLines(File(2), {"x,ZENK2D12", "タイトル,他", "要素番号,9999"});
  doc_->View.Grids.GridForce.SetColWidth(0, 700);
  Force().OptResColRead_Click(1);
  EXPECT_EQ(doc_->View.Grids.GridForce.ColWidth(0), 700);
  EXPECT_TRUE(Force().TxtTplResColCom[1]->text().isEmpty());
}

}  // namespace
}  // namespace frame
