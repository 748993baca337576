// The response program's main window driven as a user drives it: started
// on the frame's sample as the frame hands it over, calculated, its grids
// filled; its result saved and opened again; a file that cannot be read
// opened without changing anything; the mode program's damping record
// pasted from the clipboard.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/user_input.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "tests/vibration/ui/vib_close_cases.h"
#include "vibration/mode_engine/damping.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"
#include "vibration/resp_results/resp_damping_paste.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

namespace vibration {
namespace {

TEST(RespMainWindow, StartsOnTheFrameSampleAndCalculatesIntoItsGrids) {
  testsupport::TempFolder dir("resp_main_window");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  EXPECT_TRUE(w.HasStructure());
  EXPECT_EQ(w.DataFileName(), "sample.ZS12");
  EXPECT_FALSE(w.TabMain->isTabEnabled(QxResp12::kResultTab));
  EXPECT_FALSE(w.Commands().IsEnabled("file.save"));
  resptest::ShortRun(w);
  ASSERT_TRUE(w.BtnClc_Click()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
  EXPECT_TRUE(w.ResultValid());
  EXPECT_EQ(w.TabMain->currentIndex(), QxResp12::kResultTab);
  RespResultPage& r = w.Results();
  EXPECT_EQ(r.ComboTime->count(), 41);
  EXPECT_GT(r.GridForceModel.Rows(), 1);
  EXPECT_GT(r.GridNodeModel.Rows(), 40);
  EXPECT_EQ(r.LblResultMax[0]->text().toStdString(), MaxValueText(w.Shown().Tables, 0, 4));
  // The grid shows the step of the first extreme.
  EXPECT_EQ(r.TimeIndex(), w.Shown().Tables.Max[0].Step);
  // The report kept is the one the tables were read from.
  RespResultTables again;
  textfile::LineSource rep("rep", w.Shown().ReportLines);
  ReadRespReport(rep, w.Shown().Model, again);
  EXPECT_TRUE(again == w.Shown().Tables);
  // A change of a condition makes the result stale.
  w.Conditions().TxtDampMass->setText("0.1");
  EXPECT_FALSE(w.ResultValid());
  EXPECT_FALSE(w.TabMain->isTabEnabled(QxResp12::kResultTab));
}

// With the node masses added, Calculate shows them in the node mass
// dialog first: its Cancel calculates nothing, its OK calculates with the
// masses as edited, which stay with the structure.
TEST(RespMainWindow, TheNodeMassesAreShownBeforeCalculate) {
  testsupport::TempFolder dir("resp_main_window_masses");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  resptest::ShortRun(w);
  w.Conditions().ChkMassSet->setChecked(true);
  const double before = w.Shown().Structure.NodeMass[2];
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto* masses = dynamic_cast<NodeMassDialog*>(&d);
    ASSERT_NE(masses, nullptr);
    masses->BtnCancel->click();
  });
  EXPECT_FALSE(w.BtnClc_Click());
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].objectName, "Zenk3D_VibMassSet");
  EXPECT_FALSE(w.ResultValid());
  EXPECT_EQ(w.Shown().Structure.NodeMass[2], before);
  EXPECT_TRUE(boxes.Shown().empty());

  dialogs.Queue([](QDialog& d) {
    auto& masses = dynamic_cast<NodeMassDialog&>(d);
    masses.GridMass->Model().SetCurrentCell(1, 1);
    masses.GridMass_RowColChange();
    masses.TxtMass->setText("250");
    masses.BtnOK->click();
  });
  ASSERT_TRUE(w.BtnClc_Click());
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(w.Shown().Structure.NodeMass[2], 250);
  EXPECT_EQ(w.OutputValues(false, false).Masses.at(1), 250) << "the outputs name the masses calculated with";
}

// An acceleration template whose unit code is beyond the integer range is
// refused with its file and line; the program goes on.
TEST(RespMainWindow, ATemplatesUnitBeyondTheIntegerRangeIsRefusedAtItsLine) {
  testsupport::TempFolder dir("resp_main_window_unit");
  testsupport::TempFolder app("resp_main_window_unit_app");
  const std::filesystem::path t = dir.Path() / "Template";
  std::filesystem::create_directories(t);
  std::vector<std::string> lines{"名称,大きすぎる単位", "時間,.4", "時間間隔,.01", "単位,1E+20", "No,NS,EW,UD"};
  for (int j = 1; j <= 40; ++j) lines.push_back(std::to_string(j) + ",1,0,0");
  const std::string path = (t / "AccePattern01.csv").string();
  textfile::WriteLines(path, lines);
  RespStartupInputs in = resptest::SampleInputs(dir);
  in.Env.Paths.AppDir = app.Path().string();
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(in));
  w.Conditions().OptLoadType[0]->setChecked(true);
  w.Conditions().TabPattern->setCurrentIndex(2);
  boxes.Clear();
  EXPECT_FALSE(w.BtnClc_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "計算実行");
  EXPECT_EQ(boxes.Shown()[0].text.rfind(path + " (4行目): ", 0), 0u) << boxes.Shown()[0].text;
  EXPECT_FALSE(w.ResultValid());
}

TEST(RespMainWindow, SavesAndOpensAndAFailedOpenChangesNothing) {
  testsupport::TempFolder dir("resp_main_window_file");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  resptest::ShortRun(w);
  ASSERT_TRUE(w.BtnClc_Click());
  const std::string path = (dir.Path() / "結果.ZR12").string();
  ASSERT_TRUE(w.SaveResultTo(path));
  EXPECT_FALSE(w.ResultUnsaved());
  const RespResultTables saved = w.Shown().Tables;
  const RespConditions conditions = w.Conditions().Read();

  QxResp12 other;
  ASSERT_TRUE(other.Form_Load(resptest::SampleInputs(dir)));
  ASSERT_TRUE(other.OpenResult(path));
  EXPECT_TRUE(other.Shown().Tables == saved);
  EXPECT_TRUE(other.Conditions().Read() == conditions);
  EXPECT_EQ(other.windowTitle().toStdString(), "ゼンク12－動解析 振動応答解析 - [結果.ZR12]");
  EXPECT_TRUE(other.ResultValid());

  // A damaged file: refused, and the window shows what it showed.
  std::vector<std::string> lines = textfile::ReadLines(path);
  lines.resize(lines.size() / 2);
  const std::string bad = (dir.Path() / "壊れ.ZR12").string();
  textfile::WriteLines(bad, lines);
  boxes.Clear();
  EXPECT_FALSE(other.OpenResult(bad));
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().icon, platform::MsgIcon::Error);
  EXPECT_TRUE(other.Shown().Tables == saved);
  EXPECT_EQ(other.ResultFileName(), "結果.ZR12");
  EXPECT_TRUE(other.ResultValid());
}

TEST(RespMainWindow, WritesTheCsvOfWhatItShows) {
  testsupport::TempFolder dir("resp_main_window_csv");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  resptest::ShortRun(w);
  ASSERT_TRUE(w.BtnClc_Click());
  const std::string path = (dir.Path() / "結果.csv").string();
  ASSERT_TRUE(w.Outputs().WriteCsv(path, true, true));
  const std::vector<std::string> lines = textfile::ReadLines(path);
  const std::string maxLine = "\"変位\",\"" + w.Results().LblResultMax[0]->text().toStdString() + "\",\"" +
                              w.Results().LblTime[0]->text().toStdString() + "\"";
  EXPECT_NE(std::find(lines.begin(), lines.end(), maxLine), lines.end()) << maxLine;
  // One record per row of each grid, its cells as shown.
  const int nodeRows = w.Results().GridNodeModel.Rows(), forceRows = w.Results().GridForceModel.Rows();
  int fives = 0, fifteens = 0;
  for (const std::string& line : lines) {
    const auto commas = std::count(line.begin(), line.end(), ',');
    fives += commas == 4;
    fifteens += commas == 14;
  }
  EXPECT_EQ(fives, nodeRows);
  EXPECT_EQ(fifteens, forceRows);
}

TEST(RespMainWindow, PastesTheModeProgramsDampingRecord) {
  testsupport::TempFolder dir("resp_main_window_paste");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  platform::Clipboard::SetText(mode::DampingRecord({" 0.1234", " 0.00567", " 20", " 0.2"}));
  w.BtnDampPaste_Click();
  EXPECT_EQ(w.Conditions().TxtDampMass->text().toStdString(), "0.1234");
  EXPECT_EQ(w.Conditions().TxtDampStiff->text().toStdString(), "0.00567");
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().text, kDampPasteDone);
  // A record that is not one changes no box.
  platform::Clipboard::SetText("剛性比例減衰係数\t1\r\n質量比例減衰係数\t2\r\n");
  w.BtnDampPaste_Click();
  EXPECT_EQ(w.Conditions().TxtDampMass->text().toStdString(), "0.1234");
  EXPECT_EQ(boxes.Shown().back().text, kDampPasteNotDamping);
}

}  // namespace
}  // namespace vibration

namespace vibration {
namespace {

// The close through the window's real close path (the close event and
// Form_QueryUnload): asked only while a result that is not saved is shown,
// every answer doing what it says; the settings file is written only by the
// end command.
TEST(RespMainWindowClose, AsksOnlyWhileAResultIsUnsavedAndNoAnswerIsSwallowed) {
  testsupport::TempFolder dir("resp_main_window_close");
  const std::filesystem::path settings = dir.Path() / kRespSettingsFileName;
  for (const vibtest::VibCloseCase& c : vibtest::kVibCloseCases) {
    QxResp12 w;
    {
      platform::ScriptedMessageBoxes quiet;
      platform::ScriptedFileDialogs first;
      ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir))) << c.What;
      if (c.Calculated) {
        resptest::ShortRun(w);
        ASSERT_TRUE(w.BtnClc_Click()) << c.What;
      }
      if (c.ConditionTyped) testsupport::TypeOver(w.Conditions().TxtDampMass, "0.25");
      ASSERT_EQ(w.ResultValid(), c.Calculated && !c.ConditionTyped) << c.What;
      if (c.SavedFirst) {
        first.QueuePath((dir.Path() / "first.ZR12").string());
        w.RunCommand("file.save");
        ASSERT_FALSE(w.ResultUnsaved()) << c.What;
      }
    }
    vibtest::CloseAsTheCaseAnswers(c, w, dir.Path(), "ZR12");
    EXPECT_FALSE(std::filesystem::exists(settings)) << c.What;
  }
}

}  // namespace
}  // namespace vibration
