// The copy buttons beside the tables of the started window: each puts its
// own table on the clipboard and confirms it.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <string>

#include "frame/ui/commands/calc_command.h"
#include "frame/ui/main_window.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class ClipCopyButtons : public StartedWindowTest {
 protected:
  QPushButton* Button(int index) const {
    return qobject_cast<QPushButton*>(window_->Control("BtnClipCopy(" + std::to_string(index) + ")"));
  }
  static std::string FirstLine() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    return text.substr(0, text.find("\r\n"));
  }
  // The captions of the tab pages the control stands on, innermost first,
  // joined by "/".
  static std::string PagesOf(const QWidget* control) {
    std::string pages;
    for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
      const auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
      const auto* tabs = stack != nullptr ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
      if (tabs != nullptr) pages += tabs->tabText(tabs->indexOf(const_cast<QWidget*>(w))).toStdString() + "/";
    }
    return pages;
  }
  static std::string FirstCell(const std::string& line) { return line.substr(0, line.find('\t')); }
};

struct TableCase {
  int index;
  const char* page;       // the tab page the button stands on
  const char* firstCell;  // the first cell of the table's heading line
  const char* message;    // a word of the confirmation
};

// The input tables have heading lines of their own; the result tables begin
// with their grid's own heading row. The detail, quantity and per-material
// grids of the calculated sample begin with blank cells, so for them only
// the change of the clipboard is checked.
const TableCase kTables[] = {
    {0, "節点･支持/", "節点No", "節点・支持条件"},
    {1, "構造要素", "要素No", "構造データ"},
    {2, "集中荷重 /", "節点No", "集中荷重"},
    {3, "分布荷重 /", "分布荷重要素No", "分布荷重"},
    {4, "ﾓｰﾒﾝﾄ荷重", "節点No", "モーメント荷重"},
    {5, "変位・反力", "節点", "変位・反力"},
    {6, "ﾓｰﾒﾝﾄ･応力･座屈", "要素", "モーメント・応力・座屈"},
    {7, "個別要素･通り別", "", "個別要素詳細"},
    {8, "材料集計", "", "材料集計"},
    {10, "バネ支持･柱脚", "バネ支持節点No", "バネ支持"},
    {11, "強制変位", "節点No", "強制変位"},
    {12, "接合設定", "接合節点No1", "接合設定"},
    {13, "荷重パターン条件", "荷重パターンNo", "荷重パターンの名称"},
    {14, "材料別詳細", "", "材料別詳細"},
    {15, "材料･断面性能", "材料No", "材料名称"},
    {16, "バネ支持･柱脚", "回転バネ支持節点No", "回転バネ支持"},
    {17, "台形分布荷重", "台形分布荷重設定No", "台形分布荷重"},
    {18, "質量･注目フラグ", "節点No", "質量・注目フラグ"},
};

TEST_F(ClipCopyButtons, EachButtonCopiesItsOwnTableAndSaysWhichOne) {
  ASSERT_TRUE(StartWithSample("sample.ZS12"));
  {
    // The result pages' buttons need results.
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  }
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.index);
    QPushButton* button = Button(c.index);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(PagesOf(button).find(c.page), std::string::npos) << PagesOf(button);
    EXPECT_EQ(button->text().toStdString(), "ｺﾋﾟｰ");
    EXPECT_EQ(button->toolTip().toStdString(), "クリップボードにコピー");
    QGuiApplication::clipboard()->setText("before");
    platform::ScriptedMessageBoxes boxes;
    button->click();
    const std::string line = FirstLine();
    EXPECT_NE(line, "before");
    if (*c.firstCell != '\0') {
      EXPECT_EQ(FirstCell(line).rfind(c.firstCell, 0), 0u) << line;
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "クリップコピー");
    EXPECT_NE(boxes.Shown()[0].text.find(c.message), std::string::npos) << boxes.Shown()[0].text;
  }
  // No table has copy index 9.
  EXPECT_EQ(window_->Kit().FindControl("BtnClipCopy(9)"), nullptr);
}

TEST_F(ClipCopyButtons, StayWhileTheSpreadsheetButtonsAreHidden) {
  ASSERT_TRUE(StartWithNewModel());
  doc_->Session.Settings.OptionSet.ChkExcelNotDsp = 1;
  window_->ShowExcelButtons();
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.index);
    ASSERT_NE(Button(c.index), nullptr);
    EXPECT_FALSE(Button(c.index)->isHidden());
  }
}

}  // namespace
}  // namespace frame
