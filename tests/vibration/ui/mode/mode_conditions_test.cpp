// The mode window's conditions and commands driven as a user drives them:
// the node masses shown for a check before Calculate and before the
// critical damping (confirmed, changed, cancelled), the number boxes' key
// filters, the menus as the window has them and their view switches, and
// the HTML page written with the layout files the program folder ships.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "vibration/mode_outputs/mode_outputs.h"
#include "vibration/ui/node_mass/node_mass_dialog.h"

namespace vibration::mode {
namespace {

namespace fs = std::filesystem;

class ModeConditionsTest : public modetest::ModeWindowBase {};

// Types text into a box key by key, as the keyboard does.
void TypeInto(QLineEdit* box, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, static_cast<int>(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(box, &press);
  }
}

// The first node that nothing holds.
int FreeNode(const VibStructTables& s) {
  for (int i = 1; i <= s.NodeCount; ++i) {
    if (s.Nodes[i].Support.empty() || s.Nodes[i].Support == "自由") return i;
  }
  return 0;
}

// The node mass dialog's answer: a node's mass typed into its editor,
// then confirmed.
platform::ScriptedModalDialogs::Action SetNodeMass(int node, const QString& mass) {
  return [node, mass](QDialog& d) {
    auto* dialog = dynamic_cast<NodeMassDialog*>(&d);
    ASSERT_NE(dialog, nullptr) << d.objectName().toStdString();
    dialog->GridMass->Model().SetCurrentCell(node - 1, 1);
    dialog->GridMass_RowColChange();
    dialog->TxtMass->setText(mass);
    dialog->BtnOK->click();
  };
}

TEST_F(ModeConditionsTest, TheNodeMassesAreShownBeforeCalculateAndTheCriticalDamping) {
  QxMode12& w = StartCalculated();
  ASSERT_TRUE(doc_->Session.Flags.Present);
  const double bare = doc_->Model.Modes.Freq[1];
  const int node = FreeNode(doc_->Model.Structure);
  ASSERT_GT(node, 0);

  Get<QCheckBox>("ChkMassSet")->click();
  ASSERT_TRUE(Get<QCheckBox>("ChkMassSet")->isChecked());
  {
    // A cancel ends Calculate before anything is built or run.
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) { d.reject(); });
    w.RunCommand("calc.run");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].objectName, "Zenk3D_VibMassSet");
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "集中質量の設定");
    EXPECT_FALSE(doc_->Session.Flags.Present);
  }
  {
    // Confirmed, the run takes the mass the user gave node 1.
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(SetNodeMass(node, "5000"));
    w.RunCommand("calc.run");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    ASSERT_TRUE(doc_->Session.Flags.Present);
    ASSERT_EQ(doc_->Model.AddedMasses.size(), static_cast<std::size_t>(doc_->Model.Structure.NodeCount));
    EXPECT_EQ(doc_->Model.AddedMasses[static_cast<std::size_t>(node - 1)], 5000);
    EXPECT_LT(doc_->Model.Modes.Freq[1], bare) << "a heavier structure vibrates slower";
    EXPECT_EQ(doc_->Model.Structure.NodeMass[node], 0) << "the structure keeps its own masses";
  }
  {
    // The critical damping shows it too; a cancel leaves no coefficients.
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) { d.reject(); });
    Get<QPushButton>("BtnCrDamp")->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].objectName, "Zenk3D_VibMassSet");
    EXPECT_EQ(Text("LblCrDampMass"), "");
    EXPECT_FALSE(Get<QPushButton>("BtnDampRate")->isEnabled());
    dialogs.Queue(SetNodeMass(node, "5000"));
    Get<QPushButton>("BtnCrDamp")->click();
    ASSERT_TRUE(doc_->Model.Critical && doc_->Model.Critical->Damping.Found);
    EXPECT_NEAR(doc_->Model.Critical->Damping.Omega1, 2 * M_PI * doc_->Model.Modes.Freq[1],
                1e-9 * doc_->Model.Critical->Damping.Omega1)
        << "the critical run computed with the same masses";
  }
}

TEST_F(ModeConditionsTest, TheNumberBoxesKeepOutWhatIsNoNumberOfTheirs) {
  StageExchange();
  QxMode12& w = Start();
  w.TabMain->setTabEnabled(1, true);  // the delay's page
  struct Case {
    const char* Box;
    QString Typed, Kept;
  };
  // Digits alone in the delay and the significant digits, digits and one
  // decimal point in the damping boxes (the delay first: a change of the
  // damping makes its page unavailable with the results).
  const Case cases[] = {
      {"TxtDelay", "2-0", "20"},            {"TxtFnYuko", "5.", "5"},
      {"TxtDampMass", "1a.5.-", "1.5"},      {"TxtDampStiff", "0.0x04", "0.004"},
      {"TxtDampMassRate", "5%", "5"},       {"TxtDampStiffRate", "2.,5", "2.5"},
  };
  for (const Case& c : cases) {
    QLineEdit* box = Get<QLineEdit>(c.Box);
    ASSERT_NE(box, nullptr) << c.Box;
    box->clear();
    TypeInto(box, c.Typed);
    EXPECT_EQ(box->text(), c.Kept) << c.Box;
  }
}

// The menus' entries by object name and caption, submenus under their
// entry, as a text of one line per entry.
std::string MenuTree(const QMenu* menu, const std::string& indent) {
  std::string out;
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      out += indent + "-\n";
      continue;
    }
    out += indent + a->objectName().toStdString() + " " + a->text().toStdString() + "\n";
    if (a->menu() != nullptr) out += MenuTree(a->menu(), indent + "  ");
  }
  return out;
}

TEST_F(ModeConditionsTest, TheMenusAndTheirViewSwitches) {
  StageExchange();
  QxMode12& w = Start();
  std::string tree;
  for (const QAction* top : w.menuBar()->actions()) {
    tree += top->menu()->objectName().toStdString() + " " + top->text().toStdString() + "\n";
    tree += MenuTree(top->menu(), "  ");
  }
  EXPECT_EQ(tree,
            "MnuFile ファイル(&F)\n"
            "  MnuRead 既存計算結果を開く(&O)\n"
            "  MnuSave 現計算結果を保存(&S)\n"
            "  -\n"
            "  MnuPrintOut 計算書印刷(&P)\n"
            "  MnuFileOut ファイル出力(&F)\n"
            "    MnuPdfOut PDF形式(&P)\n"
            "    MnuBmpOut BMP形式(&B)\n"
            "    MnuCsvOut CSV形式(&V)\n"
            "    MnuHtmlOut HTML形式(&H)\n"
            "  MnuExcelOut エクセル貼り付け(&X)\n"
            "  -\n"
            "  MnuEnd 終了(&X)\n"
            "mnuconfig 環境設定(&C)\n"
            "  MnuImgConfig イメージ表示条件設定(&M)\n"
            "  MnuPrintConfig 印刷設定(&P)\n"
            "MnuView 表示(&V)\n"
            "  MnuViewNodeNo 節点番号(&N)\n"
            "  MnuViewElemNo 要素番号(&E)\n"
            "  MnuViewZaiNo 材料番号(&Z)\n"
            "  MnuViewAxisGTop 全体座標(&A)\n"
            "    MnuViewAxisG(0) 非表示(&D)\n"
            "    MnuViewAxisG(1) 右下(&R)\n"
            "    MnuViewAxisG(2) 左下(&L)\n"
            "    MnuViewAxisG(3) 左上(&M)\n"
            "    MnuViewAxisG(4) 右上(&N)\n"
            "  MnuViewAxisB 部材座標(&B)\n"
            "  MnuViewVesDspTop 断面形状(&K)\n"
            "    MnuViewVesDsp(0) 非表示(&D)\n"
            "    MnuViewVesDsp(1) 自動縮尺(&A)\n"
            "    MnuViewVesDsp(2) 縮尺なし(&N)\n");
  // Without results the outputs that need them are not offered.
  EXPECT_FALSE(w.findChild<QAction*>("MnuFileOut")->isEnabled());
  EXPECT_FALSE(w.findChild<QAction*>("MnuPrintOut")->isEnabled());

  const auto checked = [&w](const char* name) { return w.findChild<QAction*>(name)->isChecked(); };
  w.findChild<QAction*>("MnuViewAxisG(3)")->trigger();  // "左上(&M)"
  EXPECT_EQ(doc_->View.Picture.GlobalAxes, 3);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(checked(platform::IndexedName("MnuViewAxisG", i).c_str()), i == 3) << i;
  // The triad stands at the top left of the picture.
  const drawing::ViewWindow win = w.Picture().Geometry().Window;
  EXPECT_LT(win.Left, win.Right);
  const bool memberAxes = doc_->View.Picture.MemberAxes;
  w.findChild<QAction*>("MnuViewAxisB")->trigger();
  EXPECT_NE(doc_->View.Picture.MemberAxes, memberAxes);
  EXPECT_EQ(checked("MnuViewAxisB"), !memberAxes);
  doc_->View.Outlines.ToRead = false;
  w.findChild<QAction*>("MnuViewVesDsp(2)")->trigger();
  EXPECT_EQ(doc_->View.Picture.SectionShapes, 2);
  EXPECT_TRUE(checked("MnuViewVesDsp(2)"));
  EXPECT_FALSE(checked("MnuViewVesDsp(1)"));
  // The view switches last to the next run through the settings file.
  w.SaveSettings();
  EXPECT_EQ(doc_->Session.Settings.GlobalAxes, 3);
  EXPECT_EQ(doc_->Session.Settings.SectionShapes, 2);
  EXPECT_EQ(doc_->Session.Settings.MemberAxes, memberAxes ? 0 : 1);
}

TEST_F(ModeConditionsTest, TheHtmlPageIsLaidOutByTheShippedLayoutFiles) {
  // The build's program folder as an installation has it, and a work
  // folder without layout files of the user's own.
  StageExchange();
  QxMode12& w = Start("", testsupport::ProgramDir());
  ASSERT_FALSE(fs::exists(Work() / kModeHtmlTemplateFile));
  w.Cmds().RunInline = true;
  w.RunCommand("calc.run");
  ASSERT_TRUE(doc_->Session.Flags.Present);
  const std::string page = Data("modes.htm").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(page);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  Get<QPushButton>("BtnHtmlOut")->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, page + " に出力が完了しました．ファイルを開きますか？");
  const std::string html = textfile::ReadTextFile(page);
  EXPECT_NE(html.find("<IMG SRC=\"modes.bmp\">"), std::string::npos) << html;
  EXPECT_NE(html.find("<TD>固有振動数(Hz)</TD>"), std::string::npos) << html;
  EXPECT_NE(html.find("<TD>" + Text("LblFreq(1)") + "</TD>"), std::string::npos) << html;
  EXPECT_NE(html.find("<TD>構造データファイル名</TD>"), std::string::npos) << html;
  EXPECT_EQ(html.find("TABLE_"), std::string::npos) << "every marker replaced";
  EXPECT_TRUE(fs::exists(Data("modes.bmp")));
}

}  // namespace
}  // namespace vibration::mode
