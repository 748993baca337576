// The response window's menus as designed, each entry named and captioned
// by the command it runs; the file outputs, the print and the spreadsheet
// only with a valid result; every menu entry and command button found
// among the declarations.

#include "vibration/ui/resp/resp_command_table.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <string>
#include <vector>

#include "common/ui/commands/command_actions.h"
#include "platform/core/message_box.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"

namespace vibration {
namespace {

// The tree of a menu: "name caption", a submenu's entries indented.
void Tree(const QMenu* menu, const std::string& indent, std::vector<std::string>& out) {
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      out.push_back(indent + "-");
      continue;
    }
    const QMenu* sub = a->menu();
    out.push_back(indent + (sub ? sub->objectName() : a->objectName()).toStdString() + " " + a->text().toStdString());
    if (sub) Tree(sub, indent + "  ", out);
  }
}

TEST(RespCommandTable, TheMenusAsThePartListsThem) {
  QxResp12 w;
  std::vector<std::string> tree;
  for (const QAction* a : w.menuBar()->actions()) {
    tree.push_back(a->menu()->objectName().toStdString() + " " + a->text().toStdString());
    Tree(a->menu(), "  ", tree);
  }
  const std::vector<std::string> want = {
      "MnuFile ファイル(&F)",
      "  MnuRead 既存計算結果を開く(&O)",
      "  MnuSave 現計算結果を保存(&S)",
      "  -",
      "  MnuPrintOut 計算書印刷(&P)",
      "  MnuFileOut ファイル出力(&F)",
      "    MnuPdfOut PDF形式(&P)",
      "    MnuBmpOut BMP形式(&B)",
      "    MnuCsvOut CSV形式(&V)",
      "    MnuHtmlOut HTML形式(&H)",
      "  MnuExcelOut エクセル貼り付け(&X)",
      "  -",
      "  MnuEnd 終了(&X)",
      "MnuConfig 環境設定(&C)",
      "  MnuImgConfig イメージ表示条件設定(&M)",
      "  MnuPrintConfig 印刷設定(&P)",
      "MnuView 表示(&V)",
      "  MnuViewNodeNo 節点番号(&N)",
      "  MnuViewElemNo 要素番号(&E)",
      "  MnuViewZaiNo 材料番号(&Z)",
      "  MnuViewLoadImg 集中荷重イメージ(&L)",
      "  MnuViewDistLoadImg 分布荷重イメージ(&D)",
      "  MnuViewLoadMImg モーメント荷重イメージ(&M)",
      "  MnuViewAxisGTop 全体座標(&A)",
      "    MnuViewAxisG(0) 非表示(&D)",
      "    MnuViewAxisG(1) 右下(&R)",
      "    MnuViewAxisG(2) 左下(&L)",
      "    MnuViewAxisG(3) 左上(&M)",
      "    MnuViewAxisG(4) 右上(&N)",
      "  MnuViewAxisB 部材座標(&B)",
      "  MnuViewVesDspTop 断面形状(&K)",
      "    MnuViewVesDsp(0) 非表示(&D)",
      "    MnuViewVesDsp(1) 自動縮尺(&A)",
      "    MnuViewVesDsp(2) 縮尺なし(&N)",
  };
  EXPECT_EQ(tree, want);
}

// What each entry and button runs, by its real handler, is the effects
// test's (resp_command_effects_test); here every entry shows its command's
// caption and every declared button is the window's.
TEST(RespCommandTable, EveryEntryAndButtonIsADeclaredCommand) {
  testsupport::TempFolder dir("resp_command_table");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  int entries = 0;
  for (QAction* a : w.menuBar()->findChildren<QAction*>()) {
    if (a->isSeparator() || a->menu() != nullptr || a->objectName().isEmpty()) continue;
    const std::string id = commands::CommandOfEntry(a);
    ASSERT_NE(w.Commands().Find(id), nullptr) << a->objectName().toStdString();
    EXPECT_EQ(w.Commands().Find(id)->Caption, a->text().toStdString());
    ++entries;
  }
  EXPECT_EQ(entries, 26);
  for (const commands::Command& c : w.Commands().All()) {
    if (c.Button.empty()) continue;
    EXPECT_NE(qobject_cast<QAbstractButton*>(w.FindControl(c.Button)), nullptr) << c.Button;
  }
}

TEST(RespCommandTable, TheFileOutputsThePrintAndTheSpreadsheetNeedAResult) {
  testsupport::TempFolder dir("resp_command_table_result");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  const auto enabled = [&](const char* name) {
    if (const QMenu* m = w.menuBar()->findChild<QMenu*>(name)) return m->menuAction()->isEnabled();
    return w.menuBar()->findChild<QAction*>(name)->isEnabled();
  };
  for (const char* name : {"MnuFileOut", "MnuPrintOut", "MnuExcelOut"}) EXPECT_FALSE(enabled(name)) << name;
  resptest::ShortRun(w);
  ASSERT_TRUE(w.BtnClc_Click());
  for (const char* name : {"MnuFileOut", "MnuPrintOut", "MnuExcelOut"}) EXPECT_TRUE(enabled(name)) << name;
  w.Conditions().TxtDampMass->setText("0.5");
  for (const char* name : {"MnuFileOut", "MnuPrintOut", "MnuExcelOut"}) EXPECT_FALSE(enabled(name)) << name;
}

}  // namespace
}  // namespace vibration
