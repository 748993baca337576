// The response window's conditions page and result page as a user works
// them: a template chosen shows its step, set time and step count and
// takes its set time as the analysis time (a template whose head gives no
// step is not listed); the dynamic load and the acceleration template
// exclude each other; the significant digits never fall below 3; the
// boxes refuse keys their kind of number cannot hold; the chosen node's
// largest displacement in its labels; the close of an unsaved result asks.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>

#include "common/format/number_format.h"
#include "common/textfile/text_file.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "tests/support/user_input.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;

class RespConditionsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path t = dir_.Path() / "Template";
    fs::create_directories(t);
    textfile::WriteLines((t / "LoadPattern01.csv").string(), {"名称,試験外力", "時間,10", "時間間隔,.02", "x,x", "1,0"});
    textfile::WriteLines((t / "LoadPattern02.csv").string(), {"名称,時間間隔なし", "時間,10", "時間間隔,0", "x,x"});
    textfile::WriteLines((t / "AccePattern01.csv").string(), {"名称,試験波", "時間,6", "時間間隔,.01", "単位,1", "No"});
    // A program folder without a path file: the work folder's templates.
    RespStartupInputs in = resptest::SampleInputs(dir_);
    in.Env.Paths.AppDir = app_.Path().string();
    ASSERT_TRUE(w_.Form_Load(in));
  }
  testsupport::TempFolder dir_{"resp_conditions_page"};
  testsupport::TempFolder app_{"resp_conditions_page_app"};
  QxResp12 w_;
};

TEST_F(RespConditionsPageTest, TemplatesShowTheirInformationAndSetTheAnalysisTime) {
  RespConditionsPage& c = w_.Conditions();
  ASSERT_EQ(c.ComboLoadPattern->count(), 1) << "the template without a step is not listed";
  EXPECT_EQ(c.LblTplPathCom[0]->text().toStdString(), "フォルダコメント=標準(ローカルマシン)");
  c.TabPattern->setCurrentIndex(1);
  c.TxtClcTime[1]->setText("5");
  testsupport::ChooseInDropDown(c.ComboLoadPattern, 0);
  EXPECT_EQ(c.TxtClcTime[1]->text().toStdString(), "10");
  EXPECT_EQ(c.LblTplStepTime[0]->text().toStdString(), "0.02");
  EXPECT_EQ(c.LblTempTime[0]->text().toStdString(), "10");
  EXPECT_EQ(c.LblClcStep[0]->text().toStdString(), "500");
  // A new analysis time gives its step count.
  c.TxtClcTime[1]->setText("4");
  EXPECT_EQ(c.LblClcStep[0]->text().toStdString(), "200");
}

TEST_F(RespConditionsPageTest, TheDynamicLoadAndTheAccelerationTemplateExcludeEachOther) {
  RespConditionsPage& c = w_.Conditions();
  c.TabPattern->setCurrentIndex(0);
  c.OptLoadType[0]->setChecked(true);
  c.TabPattern->setCurrentIndex(2);
  EXPECT_FALSE(c.OptLoadType[1]->isEnabled());
  EXPECT_TRUE(c.FrmDynaAcce->isHidden());
  EXPECT_FALSE(c.LblDynaAcce->isHidden());
  c.TabPattern->setCurrentIndex(0);
  EXPECT_TRUE(c.OptLoadType[1]->isEnabled());
  EXPECT_TRUE(c.LblDynaAcce->isHidden());
  c.OptLoadType[1]->setChecked(true);
  EXPECT_FALSE(c.TabPattern->isTabEnabled(2));
  c.OptLoadType[2]->setChecked(true);
  EXPECT_TRUE(c.TabPattern->isTabEnabled(2));
}

TEST_F(RespConditionsPageTest, DigitsNeverBelowThreeAndBoxesRefuseForeignKeys) {
  RespConditionsPage& c = w_.Conditions();
  c.TxtFnYuko->setText("2");
  EXPECT_EQ(c.TxtFnYuko->text().toStdString(), "3");
  struct Case {
    QLineEdit* box;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {{c.TxtClcStep, "12.5-a", "125"}, {c.TxtDampMass, "0.0.5-", "0.05"}, {c.TxtG[0], "-1.5x", "-1.5"}};
  for (const Case& k : cases) {
    k.box->clear();
    testsupport::TypeKeys(k.box, QString::fromUtf8(k.typed));
    EXPECT_EQ(k.box->text().toStdString(), k.kept) << k.typed;
  }
  // A minus typed over a selected leading minus is taken; after the number
  // it is not.
  c.TxtG[2]->setText("-1");
  testsupport::TypeOver(c.TxtG[2], "-");
  EXPECT_EQ(c.TxtG[2]->text().toStdString(), "-");
  c.TxtG[2]->setText("-1");
  c.TxtG[2]->deselect();
  c.TxtG[2]->setCursorPosition(2);
  testsupport::TypeKeys(c.TxtG[2], "-");
  EXPECT_EQ(c.TxtG[2]->text().toStdString(), "-1");
}

TEST_F(RespConditionsPageTest, TheNodeLabelsAndTheCloseOfAnUnsavedResult) {
  resptest::ShortRun(w_);
  {
    platform::ScriptedMessageBoxes quiet;
    ASSERT_TRUE(w_.BtnClc_Click());
  }
  RespResultPage& r = w_.Results();
  const int node = r.ComboNode->currentText().toInt();
  ASSERT_GT(node, 0);
  EXPECT_EQ(r.LblNodeRes[0]->text().toStdString(),
            format::FormatSig(w_.Shown().Tables.NodeMaxDisp[static_cast<std::size_t>(node)], 4));
  EXPECT_EQ(w_.OutputValues(true, true).NodeMax, r.LblNodeRes[0]->text().toStdString());
  // The time list chooses only with the free time.
  EXPECT_FALSE(r.ComboTime->isEnabled());
  r.OptMaxKind[kMaxKinds]->setChecked(true);
  EXPECT_TRUE(r.ComboTime->isEnabled());
  EXPECT_FALSE(r.OptMaxKind[0]->isChecked()) << "the free time in its own frame is still one of the choices";
  r.OptMaxKind[3]->setChecked(true);
  EXPECT_FALSE(r.OptMaxKind[kMaxKinds]->isChecked());
  // The three result pages.
  ASSERT_EQ(r.TabPost->count(), 3);
  EXPECT_EQ(r.TabPost->tabText(2).toStdString(), "応力データ");
  EXPECT_TRUE(r.TabPost->widget(2)->isAncestorOf(r.GridForce));

  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  QCloseEvent close;
  QCoreApplication::sendEvent(&w_, &close);
  EXPECT_FALSE(close.isAccepted());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "現計算結果は未保存です。\r\n計算結果を保存しますか？");
  EXPECT_EQ(boxes.Shown()[0].title, "終了確認");
}

}  // namespace
}  // namespace vibration
