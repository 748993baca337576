// The section window's commands, headless: start-up on a sample, the
// command table and its buttons and menus, the view commands, drawing with
// the mouse and by typed coordinates with undo and redo, and the file
// commands with their refusals (a failed open changes nothing, Open asks
// about unsaved changes, an unknown extension is refused on save, New
// resets the mesh and the flags).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/textfile/line_source.h"
#include "section/files/section_files.h"
#include "section/ui/commands/file_commands.h"
#include "section/ui/commands/section_command_table.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/other_window_holding.h"
#include "common/ui/commands/command_actions.h"

namespace section {
namespace {

bool WindowShowed(const platform::ScriptedMessageBoxes& boxes, const std::string& part) {
  for (const auto& m : boxes.Shown())
    if (m.text.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(VesnorWindowTest, StartsOnASampleNamedOnTheCommandLine) {
  Start(StageSample("sample_box.ZC12"));
  EXPECT_EQ(Caption(), "断面性能計算 - [sample_box.ZC12]");
  EXPECT_EQ(D().Model.Shape.LineCount, 8);
  EXPECT_FALSE(D().Session.DataChanged);
  // The picture was drawn: its window holds the whole box and the snap
  // points are the lines' ends.
  EXPECT_LT(D().View.ViewState.WinLeft, 0);
  EXPECT_GT(D().View.ViewState.WinRight, 200);
  EXPECT_GT(D().View.ViewState.PickTol, 0);
  EXPECT_EQ(D().View.ShapePoints.Count(), 16);
  EXPECT_TRUE(D().Session.FileLock.Held());
}

TEST_F(VesnorWindowTest, EveryDeclaredButtonAndMenuEntryHasItsCommand) {
  Start();
  for (const commands::Command& c : W().Commands().All()) {
    if (!c.Button.empty()) {
      EXPECT_NE(W().FindControl(c.Button), nullptr) << c.Id;
    }
  }
  for (const commands::MenuItem& menu : SectionMenuLayout().Bar) {
    for (const commands::MenuItem& entry : menu.Items) {
      if (entry.What != commands::MenuItem::Kind::Command) continue;
      const commands::Command* c = W().Commands().Find(entry.Id);
      ASSERT_NE(c, nullptr) << entry.Id;
      EXPECT_FALSE(c->Caption.empty()) << entry.Id;
      EXPECT_NE(W().menuBar()->findChild<QAction*>(QString::fromStdString(entry.Id)), nullptr) << entry.Id;
    }
  }
  // A command whose button is disabled does not run.
  EXPECT_FALSE(W().Get<QPushButton>("BtnUndoRedo(0)")->isEnabled());
  EXPECT_FALSE(W().Commands().IsEnabled("edit.undo"));
  EXPECT_FALSE(W().RunCommand("edit.undo"));
}

// A declared button the window does not have runs nothing: its command is
// greyed by every way in, as a greyed button's is.
TEST_F(VesnorWindowTest, ACommandWhoseButtonIsGoneRunsNothing) {
  Start(StageSample("sample_box.ZC12"));
  ASSERT_TRUE(W().Commands().IsEnabled("view.fit"));
  delete W().Get<QPushButton>("BtnZMClr");
  ASSERT_EQ(W().FindControl("BtnZMClr"), nullptr);
  EXPECT_FALSE(W().Commands().IsEnabled("view.fit"));
  D().View.ViewState.ViewZoom = 0.5;
  EXPECT_FALSE(W().RunCommand("view.fit"));
  QAction* entry = W().menuBar()->findChild<QAction*>("view.fit");
  ASSERT_NE(entry, nullptr);
  commands::ShowCommandStates(*W().menuBar(), W().Commands());
  EXPECT_FALSE(entry->isEnabled());
  entry->trigger();
  EXPECT_EQ(D().View.ViewState.ViewZoom, 0.5) << "nothing ran";
}

TEST_F(VesnorWindowTest, FullAndPreviousViewKeepTheHistoryWithTheButton) {
  Start(StageSample("sample_box.ZC12"));
  auto* back = W().Get<QPushButton>("BtnZMBak");
  EXPECT_FALSE(back->isEnabled());
  D().View.ViewState.ViewZoom = 0.5;
  ASSERT_TRUE(W().RunCommand("view.fit"));
  EXPECT_EQ(D().View.ViewState.ViewZoom, 1);
  EXPECT_TRUE(back->isEnabled());
  ASSERT_TRUE(W().RunCommand("view.back"));
  EXPECT_EQ(D().View.ViewState.ViewZoom, 0.5);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(W().RunCommand("view.back"));  // disabled with its button
  // The real-time switch names the mode it is in.
  W().RunCommand("view.zoom_mode");
  EXPECT_EQ(D().View.ViewState.ZoomMode, 0);
  EXPECT_EQ(W().Get<QPushButton>("BtnZMMode")->text().toStdString(), "ﾘｱﾙﾀｲﾑ");
  W().RunCommand("view.zoom_mode");
  EXPECT_EQ(D().View.ViewState.ZoomMode, 1);
}

TEST_F(VesnorWindowTest, RectangleByTypedCoordinatesHoleByMouseUndoAndRedo) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  // The first element by typed corners: nothing to snap to yet.
  Choose("OptElemGen(0)");
  EXPECT_EQ(D().View.Edit.GenKind, "R");
  Type("TxtElemGenZahyoX(0)", "0");
  Type("TxtElemGenZahyoY(0)", "0");
  Type("TxtElemGenZahyoX(1)", "100");
  Type("TxtElemGenZahyoY(1)", "60");
  ASSERT_TRUE(W().RunCommand("edit.generate"));
  ASSERT_EQ(D().Model.Shape.LineCount, 4);
  EXPECT_TRUE(D().Session.DataChanged);
  EXPECT_TRUE(W().Get<QPushButton>("BtnUndoRedo(0)")->isEnabled());
  // The snap lattice over the rectangle, at the pitch that fits it.
  ASSERT_GT(D().View.Edit.SnapPitch, 0);
  ASSERT_GT(D().View.SnapGrid.Count(), 0);
  // A hole by the mouse: its centre, then a point on it.
  Choose("OptElemGen(2)");
  EXPECT_EQ(D().View.Edit.GenKind, "C");
  const double pitch = D().View.Edit.SnapPitch;
  ClickAt(50, 30);
  ClickAt(50 + 3 * pitch, 30);
  ASSERT_EQ(D().Model.Shape.CircleCount, 1);
  EXPECT_EQ(D().Model.Shape.Circles[1].cx, 50);
  EXPECT_EQ(D().Model.Shape.Circles[1].cy, 30);
  EXPECT_DOUBLE_EQ(D().Model.Shape.Circles[1].r, 3 * pitch);
  // A typed radius of 0 is refused and leaves no undo step.
  const int steps = D().Session.Undo.UndoPos;
  Type("TxtElemGenZahyoX(0)", "20");
  Type("TxtElemGenZahyoY(0)", "20");
  Type("TxtElemGenZahyoX(1)", "0");
  W().RunCommand("edit.generate");
  EXPECT_EQ(D().Model.Shape.CircleCount, 1);
  EXPECT_TRUE(WindowShowed(boxes, kRadiusRefusal));
  EXPECT_EQ(D().Session.Undo.UndoPos, steps);
  // The buttons end the mode and step back and forth.
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(D().Model.Shape.CircleCount, 0);
  EXPECT_EQ(D().Model.Shape.LineCount, 4);
  EXPECT_EQ(D().View.Edit.GenKind, "");
  EXPECT_FALSE(W().Get<QRadioButton>("OptElemGen(2)")->isChecked());
  ASSERT_TRUE(W().RunCommand("edit.redo"));
  EXPECT_EQ(D().Model.Shape.CircleCount, 1);
  // Ctrl+Z keeps the mode.
  Choose("OptElemGen(1)");
  int key = 26;
  W().Form_KeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(D().Model.Shape.CircleCount, 0);
  EXPECT_EQ(D().View.Edit.GenKind, "L");
}

// A file that is no section file, or one cut anywhere (before its shape
// block is closed, right after it, inside its torque line), is refused with
// the file and the line; the section that was open stays whole, under its
// name and title, with its torque and its comment. The open is asked for as
// the user does: the button "開く" clicked, or the menu's entry.
TEST_F(VesnorWindowTest, AFailedOpenChangesNothing) {
  const std::string sample = StageSample("sample_box.ZC12");
  Start(sample);
  const std::string angle = StageSample("sample_angle.ZC12");
  std::vector<std::string> cut = textfile::ReadLines(angle);
  cut.resize(7);
  // sample_h cut right after its shape block, and inside its torque line
  // ("1000" cut to "10", the line without its end).
  const std::vector<std::string> h = textfile::ReadLines(StageSample("sample_h.ZC12"));
  std::size_t shapeEnd = 0, dimEnd = 0;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (shapeEnd == 0 && textfile::IsTagLine(h[i], "KEIJO_END")) shapeEnd = i + 1;
    if (textfile::IsTagLine(h[i], "DIM_DATA_END")) dimEnd = i + 1;
  }
  const std::size_t torqueLine = dimEnd + 6;
  ASSERT_EQ(h[torqueLine - 1], "1000");
  std::vector<std::string> beforeTorque(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(torqueLine - 1));
  const struct {
    const char* name;
    std::string bytes;
    int line;
  } files[] = {
      {"broken.ZC12", textfile::ToCp932(textfile::JoinLines({kSectionFileTitle, "ZC12", "", "\"L\",0,0"})), 4},
      {"photo.ZC12", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1},
      {"beam.ZC12", textfile::ReadFileBytes(testsupport::ProgramDir() + "/Sample/sample.ZB12"), 1},
      {"cut.ZC12", textfile::ToCp932(textfile::JoinLines(cut)), 8},
      {"h_shape_only.ZC12",
       textfile::ToCp932(textfile::JoinLines(std::vector<std::string>(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(shapeEnd)))),
       static_cast<int>(shapeEnd) + 1},
      {"h_torque.ZC12", textfile::ToCp932(textfile::JoinLines(beforeTorque) + "10"), static_cast<int>(torqueLine)},
  };
  D().Model.FileSettings.TrqText = "2500";
  D().Model.FileSettings.DataComment = "開いている断面";
  W().ShowModel();
  const ShapeElemTable before = D().Model.Shape;
  const SectionFileSettings settings = D().Model.FileSettings;
  bool byMenu = false;
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    textfile::WriteFileAtomic(Data(f.name).string(), f.bytes);
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    dialogs.QueuePath(Data(f.name).string());
    if (byMenu) {
      QAction* entry = W().menuBar()->findChild<QAction*>("file.open");
      ASSERT_NE(entry, nullptr);
      commands::ShowCommandStates(*W().menuBar(), W().Commands());
      entry->trigger();
    } else {
      QTest::mouseClick(W().Get<QPushButton>("BtnRead"), Qt::LeftButton);
    }
    byMenu = !byMenu;
    ASSERT_EQ(dialogs.Requests().size(), 1u) << "the open dialog was not asked";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::string& text = boxes.Shown()[0].text;
    EXPECT_EQ(text.rfind(kReadFailed, 0), 0u) << text;
    EXPECT_NE(text.find(Data(f.name).string() + " (" + std::to_string(f.line) + "行目)"), std::string::npos) << text;
    EXPECT_EQ(text.find("読込が完了"), std::string::npos) << text;
    EXPECT_EQ(D().Model.Shape, before);
    EXPECT_EQ(D().Model.FileSettings, settings);
    EXPECT_EQ(D().Session.CurFileName, "sample_box.ZC12");
    EXPECT_EQ(D().Session.Paths.DataDir, Data("").parent_path().string());
    EXPECT_EQ(Caption(), "断面性能計算 - [sample_box.ZC12]");
    EXPECT_EQ(W().Get<QLineEdit>("TxtTrq")->text().toStdString(), "2500");
    EXPECT_EQ(D().Session.FileLock.DataFilePath(), sample);
  }
}

// A file another window of the suite has open is told as open there, named
// as its lock names the holder; a file that cannot be written is told as
// read-only.
TEST_F(VesnorWindowTest, AFileHeldByAnotherWindowIsToldAsHeldThereAndAReadOnlyFileAsReadOnly) {
  Start(StageSample("sample_box.ZC12"));
  const std::string held = StageSample("sample_h.ZC12");
  const std::string readOnly = StageSample("sample_angle.ZC12");
  std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
  const testsupport::OtherWindowHolding other(held);
  ASSERT_TRUE(other.Holds());
  for (const std::string& path : {held, readOnly}) {
    SCOPED_TRACE(path);
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::Cancel);
    platform::ScriptedFileDialogs dialogs;
    dialogs.QueuePath(path);
    QTest::mouseClick(W().Get<QPushButton>("BtnRead"), Qt::LeftButton);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::string& text = boxes.Shown()[0].text;
    if (path == held) {
      EXPECT_EQ(text.rfind("このファイルは他のウィンドウ（" + other.Named() + "）で開かれています。", 0), 0u) << text;
      EXPECT_EQ(text.find("読み取り専用属性"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.rfind("このファイルは読み取り専用属性になっています。", 0), 0u) << text;
    }
    EXPECT_EQ(D().Session.CurFileName, "sample_box.ZC12");
  }
  // Saved over the held file: refused as held there.
  platform::ScriptedMessageBoxes boxes;
  EXPECT_FALSE(W().Files().SaveDataFile(std::filesystem::path(held).parent_path().string(),
                                        std::filesystem::path(held).filename().string()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "このファイルは他のウィンドウで開かれているので上書き保存はできません．");
}

TEST_F(VesnorWindowTest, OpenAsksAboutUnsavedChanges) {
  Start(StageSample("sample_box.ZC12"));
  StageSample("sample_pipe.ZC12");
  D().Session.DataChanged = true;
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs files;
    boxes.QueueAnswer(platform::MsgAnswer::No);
    files.QueuePath(Data("sample_pipe.ZC12").string());
    W().RunCommand("file.open");
    EXPECT_TRUE(WindowShowed(boxes, kOpenChangedQuestion));
    EXPECT_TRUE(files.Requests().empty());
    EXPECT_EQ(D().Session.CurFileName, "sample_box.ZC12");
  }
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  files.QueuePath(Data("sample_pipe.ZC12").string());
  W().RunCommand("file.open");
  EXPECT_EQ(D().Session.CurFileName, "sample_pipe.ZC12");
  EXPECT_FALSE(D().Session.DataChanged);
  EXPECT_GT(D().Model.Shape.CircleCount, 0);
}

TEST_F(VesnorWindowTest, SaveRefusesAnUnknownKindAndReadsBackWhatItWrote) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  Choose("OptElemGen(0)");
  Type("TxtElemGenZahyoX(0)", "0");
  Type("TxtElemGenZahyoY(0)", "0");
  Type("TxtElemGenZahyoX(1)", "80.0004");
  Type("TxtElemGenZahyoY(1)", "40");
  W().RunCommand("edit.generate");
  ASSERT_EQ(D().Model.Shape.LineCount, 4);
  EXPECT_FALSE(W().Files().SaveDataFile(Data("").parent_path().string(), "plate.TXT"));
  EXPECT_TRUE(WindowShowed(boxes, kSaveFailed));
  EXPECT_TRUE(D().Session.DataChanged);
  EXPECT_FALSE(fs::exists(Data("plate.TXT")));
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("plate.ZC12").string());
  W().RunCommand("file.save");
  ASSERT_TRUE(fs::exists(Data("plate.ZC12")));
  EXPECT_FALSE(D().Session.DataChanged);
  EXPECT_EQ(Caption(), "断面性能計算 - [plate.ZC12]");
  const ShapeElemTable saved = D().Model.Shape;
  // New, then the file again: the same outline.
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  W().RunCommand("file.new");
  EXPECT_TRUE(D().Model.Shape.Empty());
  files.QueuePath(Data("plate.ZC12").string());
  W().RunCommand("file.open");
  EXPECT_EQ(D().Model.Shape.LineCount, saved.LineCount);
  for (int i = 1; i <= saved.LineCount; ++i) EXPECT_EQ(D().Model.Shape.Lines[i], saved.Lines[i]) << i;
}

TEST_F(VesnorWindowTest, NewClearsMeshAndFlagsOnlyAfterOk) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  W().Tab1->setCurrentIndex(1);  // the mesh page lays the grid the mesh needs
  ASSERT_TRUE(W().RunCommand("calc.mesh"));
  ASSERT_TRUE(D().Model.Mesh.HasMesh());
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  W().RunCommand("file.new");
  EXPECT_TRUE(D().Model.Mesh.HasMesh());
  EXPECT_EQ(D().Model.Shape.LineCount, 8);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  W().RunCommand("file.new");
  EXPECT_TRUE(D().Model.Shape.Empty());
  EXPECT_FALSE(D().Model.Mesh.HasMesh());
  EXPECT_FALSE(D().Model.Mesh.HasGrid());
  EXPECT_FALSE(D().Session.DataChanged);
  EXPECT_EQ(Caption(), "断面性能計算");
  EXPECT_FALSE(D().Session.FileLock.Held());
}

TEST_F(VesnorWindowTest, CalculationShowsItsRowsAndAnEditClearsThem) {
  Start(StageSample("sample_box.ZC12"));
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(1);  // the line integral
  ASSERT_TRUE(W().RunCommand("calc.run"));
  ASSERT_TRUE(D().Model.Result.Valid);
  EXPECT_NEAR(D().Model.Result.Area, 200.0 * 200 - 182.0 * 182, 1e-6);
  EXPECT_EQ(W().Tab1->currentIndex(), 2);
  EXPECT_EQ(W().Results().LblMidasi[2]->text().toStdString(), "断面積 Ａ");
  EXPECT_DOUBLE_EQ(basic::Val(ResultLabel(2)), 200.0 * 200 - 182.0 * 182);
  // A new element: the results go.
  W().Tab1->setCurrentIndex(0);
  Choose("OptElemGen(2)");
  Type("TxtElemGenZahyoX(0)", "100");
  Type("TxtElemGenZahyoY(0)", "100");
  Type("TxtElemGenZahyoX(1)", "20");
  W().RunCommand("edit.generate");
  EXPECT_FALSE(D().Model.Result.Valid);
  EXPECT_EQ(ResultLabel(2), "");
}

TEST_F(VesnorWindowTest, AFiniteElementRunWithoutAMeshAsksFirst) {
  Start(StageSample("sample_box.ZC12"));
  ASSERT_FALSE(D().Model.Mesh.HasMesh());
  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(0);
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  EXPECT_FALSE(W().Calc().BtnClc_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "メッシュが作成されていません．現条件でメッシュを作成して計算を実行してもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].title, "計算条件チェック");
  EXPECT_EQ(W().Tab1->currentIndex(), 1);
  EXPECT_FALSE(D().Model.Mesh.HasMesh());
  EXPECT_FALSE(D().Model.Result.Valid);
  // A shear modulus of 0 is refused under the same title, once meshed.
  boxes.Clear();
  W().Calc().TxtYoung->setText("0");
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  EXPECT_FALSE(W().Calc().BtnClc_Click());
  EXPECT_TRUE(D().Model.Mesh.HasMesh());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().text, "横弾性係数に不正があります．");
  EXPECT_EQ(boxes.Shown().back().title, "計算条件チェック");
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  // With a modulus the run goes through without a question.
  boxes.Clear();
  W().Calc().TxtYoung->setText("79000");
  EXPECT_TRUE(W().Calc().BtnClc_Click());
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_TRUE(D().Model.Result.Valid);
  // The stress row shows the largest nodal stress, above the design stress
  // the torsional modulus is taken from.
  ASSERT_GT(D().Model.Result.TauMax, D().Model.Result.TauZx);
  // The torsion rows in six significant digits, whatever the settings say.
  EXPECT_EQ(ResultLabel(13), format::FormatSigDigits(D().Model.Result.TauMax, 6, 0));
  EXPECT_EQ(W().Results().LblMidasi[14]->text().toStdString(),
            "ねじり角(L=" + basic::Format(std::floor(D().Model.Result.LenL), "0") + ")");
}

TEST_F(VesnorWindowTest, AnOutlineTheMesherRefusesIsNamedWithoutTheOfferToMesh) {
  Start();
  platform::ScriptedMessageBoxes boxes;
  // A plate with a round hole that touches its top and bottom edges.
  Choose("OptElemGen(0)");
  Type("TxtElemGenZahyoX(0)", "0");
  Type("TxtElemGenZahyoY(0)", "0");
  Type("TxtElemGenZahyoX(1)", "100");
  Type("TxtElemGenZahyoY(1)", "60");
  ASSERT_TRUE(W().RunCommand("edit.generate"));
  Choose("OptElemGen(2)");
  Type("TxtElemGenZahyoX(0)", "50");
  Type("TxtElemGenZahyoY(0)", "30");
  Type("TxtElemGenZahyoX(1)", "30");
  ASSERT_TRUE(W().RunCommand("edit.generate"));
  W().Calc().TabClc->setCurrentIndex(0);
  W().Calc().TxtYoung->setText("79000");
  boxes.Clear();
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // would mesh, if it were asked
  EXPECT_FALSE(W().Calc().BtnClc_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u) << boxes.Shown()[1].text;
  EXPECT_EQ(boxes.Shown()[0].title, "外周要素チェック");
  EXPECT_EQ(boxes.Shown()[0].text.rfind("外周要素の認識に不正がありました．同一点許容値を見直してみてください．\n点(", 0), 0u)
      << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::Ok);
  EXPECT_FALSE(D().Model.Mesh.HasMesh());
  EXPECT_FALSE(D().Model.Result.Valid);
}

TEST_F(VesnorWindowTest, AnOutlineThatCannotBeMeshedLeavesOnlyTheLineIntegral) {
  Start(StageSample("sample_box.ZC12"));
  // The box with one side of its outer outline missing.
  std::vector<std::string> lines = textfile::ReadLines(Data("sample_box.ZC12").string());
  lines.erase(std::find(lines.begin(), lines.end(), "\"L\",200,0,200,200"));
  textfile::WriteLines(Data("open.ZC12").string(), lines);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  files.QueuePath(Data("open.ZC12").string());
  W().RunCommand("file.open");
  ASSERT_EQ(D().Session.CurFileName, "open.ZC12");
  ASSERT_TRUE(D().Session.FemUnavailable);
  EXPECT_TRUE(WindowShowed(boxes, "有限要素法の計算はできませんが線積分方式で計算できます。"));
  EXPECT_EQ(W().Tab1->currentIndex(), 0);
  EXPECT_FALSE(W().Tab1->isTabEnabled(1));
  EXPECT_EQ(W().Calc().TabClc->currentIndex(), 1);
  EXPECT_FALSE(W().Calc().TabClc->isTabEnabled(0));
  // The shape check said so in its words, the place after them; the line
  // integral refuses the outline in its own.
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown()[0].title, "形状チェック");
  EXPECT_EQ(boxes.Shown()[0].text.rfind("外周形状が閉じていないか不正な島要素が含まれています。\n点(", 0), 0u)
      << boxes.Shown()[0].text;
  boxes.Clear();
  EXPECT_FALSE(W().Calc().BtnClc_Click());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "断面性能計算(線積分方式）");
  EXPECT_EQ(boxes.Shown()[0].text.rfind("断面形状が閉じていないか不正な島要素が含まれていますので処理を中止します。\n点(", 0), 0u)
      << boxes.Shown()[0].text;
  EXPECT_FALSE(D().Model.Result.Valid);
  // A closed outline gives both methods back, without a word.
  boxes.Clear();
  files.QueuePath(Data("sample_box.ZC12").string());
  W().RunCommand("file.open");
  ASSERT_EQ(D().Session.CurFileName, "sample_box.ZC12");
  EXPECT_FALSE(D().Session.FemUnavailable);
  EXPECT_FALSE(WindowShowed(boxes, "有限要素法の計算はできませんが線積分方式で計算できます。"));
  EXPECT_TRUE(W().Tab1->isTabEnabled(1));
  EXPECT_EQ(W().Calc().TabClc->currentIndex(), 0);
  EXPECT_TRUE(W().Calc().TabClc->isTabEnabled(0));
}

TEST_F(VesnorWindowTest, TheCloseQuestionKeepsTheWindowUnlessNo) {
  Start(StageSample("sample_box.ZC12"));
  EXPECT_TRUE(W().Form_QueryUnload());  // nothing changed: no question
  D().Session.DataChanged = true;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  EXPECT_FALSE(W().Form_QueryUnload());
  boxes.QueueAnswer(platform::MsgAnswer::No);
  EXPECT_TRUE(W().Form_QueryUnload());
  // Yes starts the save and keeps the window; a cancelled save dialog
  // leaves the data changed.
  platform::ScriptedFileDialogs files;
  files.QueueCancel();
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  EXPECT_FALSE(W().Form_QueryUnload());
  EXPECT_EQ(files.Requests().size(), 1u);
  EXPECT_TRUE(D().Session.DataChanged);
}

TEST_F(VesnorWindowTest, ClearingEveryDimensionAsksFirstAndIsOneUndoStep) {
  // The H sample carries its width and depth as dimension lines.
  Start(StageSample("sample_h.ZC12"));
  const int dims = D().Model.Dims.DimCount;
  ASSERT_GT(dims, 0);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  W().Editor().BtnDimClr->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "寸法データをすべて消去してもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].title, "全消去");
  EXPECT_EQ(D().Model.Dims.DimCount, dims);
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  W().Editor().BtnDimClr->click();
  EXPECT_EQ(D().Model.Dims.DimCount, 0);
  EXPECT_GT(D().Model.Shape.TotalCount(), 0);  // the outline stays
  ASSERT_TRUE(W().RunCommand("edit.undo"));
  EXPECT_EQ(D().Model.Dims.DimCount, dims);
}

}  // namespace
}  // namespace section
