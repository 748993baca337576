// The page copy (output button "&COPY") of the started window on the
// calculated sample: each page on screen goes to the clipboard as its own
// tab-separated text, opened by the title line that names the data file the
// window holds; a page without a text of its own says so and keeps the
// clipboard.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>
#include <functional>
#include <string>

#include "frame/tabtext/report_header_line.h"
#include "frame/ui/commands/calc_command.h"
#include "frame/ui/commands/file_commands.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/main_window.h"
#include "frame/ui/results/detail_page.h"
#include "frame/ui/results/result_pages.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/page_choice.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class PageCopy : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  }

  void ShowPage(int main, int post, int shosai) { test::ShowPage(*window_, main, post, shosai); }

  static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
};

struct PageCase {
  const char* name;
  int main, post, shosai;
  std::function<void(Zenk3D12&)> choose;  // what the user picks on the page
  const char* words;  // the start of a line only this page writes
};

TEST_F(PageCopy, EachPageCopiesItsOwnText) {
  const PageCase cases[] = {
      {"member detail", 1, 2, 0, test::ChooseFirstMember, "表示要素番号\t1\t始点節点No"},
      {"frame plane", 1, 2, 1, test::ChooseFirstReferenceNode, "基準節点番号=1\t通り面="},
      {"per material", 1, 3, 0, [](Zenk3D12&) {}, "荷重PNo\t荷重パターン名称"},
      {"quantities", 2, 0, 0, [](Zenk3D12&) {}, "材料番号\t材料名称"},
  };
  for (const bool complete : {false, true}) {
    doc_->Session.Settings.OptionSet.ChkNotRefTmp = complete ? 1 : 0;
    for (const PageCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (complete ? ", complete" : ", with the template"));
      ShowPage(c.main, c.post, c.shosai);
      c.choose(*window_);
      QGuiApplication::clipboard()->setText("before");
      platform::ScriptedMessageBoxes boxes;
      window_->Outputs().OutPutCopy();
      EXPECT_TRUE(boxes.Shown().empty());
      const std::string text = Clipboard();
      // The title line names the file the caption names, without its
      // extension, with the pattern name.
      EXPECT_EQ(text.rfind("計算タイトル\t", 0), 0u) << text.substr(0, 200);
      const std::string first = text.substr(0, text.find("\r\n"));
      EXPECT_NE(first.find("\t[sample"), std::string::npos) << first;
      EXPECT_NE(text.find("\r\n" + std::string(c.words)), std::string::npos) << text.substr(0, 400);
      EXPECT_TRUE(text.ends_with("\r\n"));
    }
  }
}

TEST_F(PageCopy, AMaterialNumberOutsideTheTablesKeepsTheClipboard) {
  ShowPage(1, 3, 0);
  doc_->View.ResultPages.Sel.selZaiNo = 300;
  QGuiApplication::clipboard()->setText("before");
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().OutPutCopy();
  EXPECT_EQ(Clipboard(), "before");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("表示材料No 300"), std::string::npos) << boxes.Shown()[0].text;
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// The header line names the model as the caption does: the data file read,
// then no file at all once New has cleared the model.
TEST_F(PageCopy, TheTitleLineNamesTheFileTheCaptionNames) {
  const auto firstLine = [this] {
    ShowPage(2, 0, 0);
    platform::ScriptedMessageBoxes boxes;
    window_->Outputs().OutPutCopy();
    const std::string text = Clipboard();
    return text.substr(0, text.find("\r\n"));
  };
  EXPECT_EQ(doc_->Session.CaptionFileName, "sample.ZS12");
  EXPECT_NE(firstLine().find("\t[sample"), std::string::npos);
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::Yes);
    window_->Files().BtnNew_Click();
  }
  EXPECT_EQ(window_->windowTitle().toStdString().find("- ["), std::string::npos);
  EXPECT_EQ(doc_->Session.CaptionFileName, "");
  ReportDataInputs in;
  in.Today.tm_year = 2026 - 1900;
  in.Today.tm_mon = 11;
  in.Today.tm_mday = 16;
  EXPECT_EQ(PageHeaderLine(doc_->Session, in), "2026/12/16");
}

}  // namespace
}  // namespace frame
