// The copy commands in the started window: the table copies, the output
// button's page copy and the popup copy of a result grid, on the system
// clipboard.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "frame/input/grid_refill.h"
#include "frame/input/table_copy.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/results/result_pages.h"
#include "platform/qt/clipboard.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class ClipCopyCommands : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    NodeTable& nodes = doc_->Model.Model.Nodes;
    nodes.Count = 2;
    nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    nodes.Rec[2] = {0, 0, 2000, "自由", 5, "A"};
    doc_->Model.Model.Elems.Count = 1;
    doc_->Model.Model.Elems.Rec[1] = {1, 2, 1, 0};
    RefillInputGrids(doc_->Model, doc_->Session.Settings, doc_->View.Grids, doc_->View.MatRowCaptions, RefillView{});
  }
};

TEST_F(ClipCopyCommands, ACopyButtonPutsItsTableOnTheClipboardAndConfirms) {
  struct Case {
    int index;
    const char* done;
  } cases[] = {
      {0, "節点・支持条件データをクリップボードにコピーしました．"},
      {1, "構造データをクリップボードにコピーしました．"},
      {15, "材料名称をクリップボードにコピーしました．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    platform::Clipboard::SetText("before");
    platform::ScriptedMessageBoxes boxes;
    window_->Outputs().BtnClipCopy_Click(c.index);
    const std::string expected = TableCopyText(doc_->Model, doc_->View.Grids, c.index);
    EXPECT_NE(expected, "");
    EXPECT_EQ(platform::Clipboard::GetText(), expected);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "クリップコピー");
    EXPECT_EQ(boxes.Shown()[0].text, c.done);
  }
}

// A copy that fails while its text is built leaves the clipboard as it
// was and says so; the retry builds the text afresh.
TEST_F(ClipCopyCommands, AFailedCopyLeavesTheClipboardAndIsReported) {
  doc_->Model.Model.Units.Force = 9;  // names no unit caption
  platform::Clipboard::SetText("before");
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Outputs().BtnClipCopy_Click(2);
    EXPECT_EQ(platform::Clipboard::GetText(), "before");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  }
  doc_->Model.Model.Units.Force = 2;
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnClipCopy_Click(2);
  EXPECT_EQ(platform::Clipboard::GetText(), TableCopyText(doc_->Model, doc_->View.Grids, 2));
}

// Output 7 copies the page on screen without a message: on the input and
// the first two result pages the full report.
TEST_F(ClipCopyCommands, TheCopyOutputButtonPutsTheFullReportOnTheClipboard) {
  doc_->Model.Model.Title = "frame";
  platform::Clipboard::SetText("before");
  platform::ScriptedMessageBoxes boxes;
  auto* button = qobject_cast<QPushButton*>(window_->Control("BtnOutPut(7)"));
  ASSERT_NE(button, nullptr);
  button->setEnabled(true);
  button->click();
  EXPECT_TRUE(boxes.Shown().empty());
  const std::string text = platform::Clipboard::GetText();
  EXPECT_EQ(text.rfind("計算タイトル\tframe\tファイル名，作成日付\t", 0), 0u) << text.substr(0, 200);
  EXPECT_NE(text.find("\r\n要素No\t始点節点\t終点節点\t材料No\t回転角(deg)\t"), std::string::npos);
  EXPECT_NE(text.find("\t 0\t 0\t 2000\t自由\t5\tA\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(ClipCopyCommands, ThePopupCopyTakesTheGridTheMenuWasOpenedOn) {
  platform::FlexGridModel& grid = doc_->View.Grids.GridForce;
  grid.SetRows(3);
  grid.SetTextMatrix(0, 0, "要素");
  grid.SetTextMatrix(1, 0, "1");
  grid.SetTextMatrix(2, 0, "2");
  grid.SetRow(2);
  grid.SetRowSel(2);
  window_->Results().ResultPopupGrid = 2;
  auto* item = window_->findChild<QAction*>("mnuResCopy");
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(platform::Clipboard::GetText(), PopupCopyText(doc_->View.Grids, 2, 2, 2));
  EXPECT_EQ(platform::Clipboard::GetText().substr(0, 7), "要素\t");
}

}  // namespace
}  // namespace frame
