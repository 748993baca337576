// The beam window's spreadsheet output: the whole calculation data of the
// pattern written as a workbook that openpyxl reads (numbers as numbers,
// texts as strings, no formulas), opened by the desktop; a failure is
// reported once.

#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <sstream>

#include "platform/qt/desktop.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkExcelOutputTest : public BolkWindowTest {};

TEST_F(BolkExcelOutputTest, TheWorkbookHoldsTheDataWithNumbersAsNumbers) {
  ASSERT_TRUE(StartOnSample());
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
  }
  doc_->Settings.Options.ChkExcelSameBook = 0;  // the first sheet, as a new workbook
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(window_->Bar().BtnExcelOut->isEnabled());
  window_->Bar().BtnExcelOut->click();
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const std::string path = desktop.Opened()[0];
  ASSERT_TRUE(fs::exists(path));

  QProcess reader;
  reader.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/common/xlsx/xlsx_cells.py"),
                                    QString::fromStdString(path)});
  ASSERT_TRUE(reader.waitForFinished(60000));
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  std::map<std::string, std::pair<char, std::string>> cells;
  for (std::string line; std::getline(out, line);) {
    const std::size_t a = line.find('\t');
    const std::size_t b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    cells[line.substr(0, a)] = {line[a + 1], line.substr(b + 1)};
  }
  EXPECT_EQ(cells["A1"], (std::pair<char, std::string>{'s', "計算タイトル"}));
  EXPECT_EQ(cells["B1"].second, doc_->Info.Title);
  // The general data's node count is a number cell.
  bool count = false;
  for (const auto& [cell, value] : cells) {
    if (value.second == "総節点数") {
      const std::string next = std::string(1, static_cast<char>(cell[0] + 1)) + cell.substr(1);
      EXPECT_EQ(cells[next].first, 'n') << next;
      EXPECT_EQ(std::stod(cells[next].second), doc_->Results.RowCount);
      count = true;
    }
    EXPECT_NE(value.second.rfind("=", 0), 0u) << "no formula: " << cell;
  }
  EXPECT_TRUE(count);
}

TEST_F(BolkExcelOutputTest, AWorkbookThatCannotBeWrittenIsReportedOnce) {
  ASSERT_TRUE(StartOnSample());
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
  }
  doc_->Paths.WorkDir = (Root() / "no" / "such" / "folder").string();
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnExcelOut->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "エクセルへ貼り付け");
  EXPECT_TRUE(desktop.Opened().empty());
}

}  // namespace
}  // namespace beam
