// The Open, Save, UNDO/REDO and vibration commands of the main window,
// driven headless with scripted dialogs over real files.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/textfile/text_file.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "tests/frame/ui/model_file_steps.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/other_window_holding.h"

namespace frame {
namespace {

// Drives the file, undo and vibration commands of a started window and checks what they leave in
// the document, in the files on disk and in the message boxes. SetUp gives a test a new model,
// which most tests fill through MakeSmallModel before going through Save and Open, and these press
// the window's own buttons. Answers to message boxes come from a queue, so a test queues an answer
// before the command that asks. The document and window belong to the base fixture, and tests also
// write to the document directly to plant a state that the next command has to react to.
class ModelFileCommands : public StartedWindowTest {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs against a window that did
  // not start.
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }

  // Two nodes, one member carrying a load in pattern 3.
  void MakeSmallModel(const std::string& title) {
    // The tables are filled directly, not through the input pages, so DataChanged has to be set by
    // hand at the end. Records are used from index 1: nodes 1 and 2, member 1, material 1.
    ModelTables& m = doc_->Model.Model;
    m.Title = title;
    m.Nodes.Count = 2;
    m.Nodes.Rec[1].SupportKind = "全固定";
    m.Nodes.Rec[2].Z = 3000;
    m.Elems.Count = 1;
    m.Elems.Rec[1].StartNode = 1;
    m.Elems.Rec[1].EndNode = 2;
    // The comma and the quotes are the characters a comma-separated, quoted text file can break
    // on. The name is compared again after a save and a read.
    m.Materials.Rec[1].Name = "柱, \"角\"";
    m.Patterns.Rec[3].Loads.DistLoad[1] = {1.5, 0, -2};
    doc_->Session.DataChanged = true;
  }

  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }

  void Save(const std::string& path) { SaveAs(*window_, path); }

  void Open(const std::string& path) { OpenFile(*window_, path); }

  // Binary mode keeps line ends untranslated. A file that cannot be opened gives an empty string,
  // so two missing files would compare equal; check that a file exists before relying on equality.
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// A look at the material page is no edit: the model saved afterwards is the
// file it was read from, byte for byte, and it still calculates.
TEST_F(ModelFileCommands, VisitingTheMaterialPageLeavesTheModelAsRead) {
  StageProgramFile("Sample/sample.ZS12", root_ / "data" / "sample.ZS12");
  platform::ScriptedMessageBoxes boxes;
  Open(Data("sample.ZS12"));
  ASSERT_EQ(doc_->Session.Paths.DataFileName, "sample.ZS12");
  // A copy, not a reference, so that a change made by the page shows up in the comparison. The
  // check on E rules out an empty record, which would compare equal without proving anything.
  const MaterialRecord material1 = doc_->Model.Model.Materials.Rec[1];
  ASSERT_GT(material1.E, 0);

  QTabWidget* pages = window_->Input().TabPre;
  // Going to the page and away again covers what runs on entering as well as on leaving it.
  pages->setCurrentIndex(InputPages::kMaterialPage);
  pages->setCurrentIndex(InputPages::kNodePage);
  EXPECT_TRUE(doc_->Model.Model.Materials.Rec[1] == material1);
  EXPECT_FALSE(doc_->Session.DataChanged);

  Save(Data("visited.ZS12"));
  ASSERT_TRUE(fs::exists(Data("visited.ZS12")));
  const std::string saved = Bytes(Data("visited.ZS12"));
  const std::string read = Bytes(Data("sample.ZS12"));
  // The four-iterator form stops at the end of the shorter file. If 100 saved bytes are a prefix
  // of 120 read ones, the reported offset is 100.
  const auto differ = std::mismatch(saved.begin(), saved.end(), read.begin(), read.end());
  EXPECT_TRUE(saved == read) << "first difference at byte " << (differ.first - saved.begin());

  // Drops the boxes of the open and the save, so the loop below sees those of the calculation
  // alone. Boxes with another title are tolerated there.
  boxes.Clear();
  window_->Calc().BtnClc_Click();
  for (const platform::MsgShown& shown : boxes.Shown()) EXPECT_NE(shown.title, "データチェック") << shown.text;
  EXPECT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
}

// Goes from a good save through a failed read to a good read. The failed read must leave the
// model, the changed mark, the file name and the lock as they were, and the good one must replace
// the edited model with the saved one.
TEST_F(ModelFileCommands, SavedModelOpensAgainAndAFailedReadChangesNothing) {
  MakeSmallModel("題A");
  platform::ScriptedMessageBoxes boxes;
  Save(Data("a.ZS12"));
  ASSERT_TRUE(fs::exists(Data("a.ZS12")));
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "a.ZS12");
  EXPECT_TRUE(doc_->Session.OpenFileLock.Held());
  EXPECT_EQ(window_->windowTitle().toStdString(), "ゼンク12－立体 - [a.ZS12]");
  const ModelTables saved = doc_->Model.Model;

  // A damaged copy: the file ends inside the materials.
  std::vector<std::string> lines = textfile::ReadLines(Data("a.ZS12"));
  // This cuts the file only because it is longer than 40 lines; on a shorter one resize would
  // append empty lines instead.
  lines.resize(40);
  textfile::WriteLines(Data("broken.ZS12"), lines);
  // The model in memory now differs from a.ZS12 (one node instead of two), so a partial read or a
  // silent reload could not pass as unchanged. DataChanged makes the open ask before discarding.
  doc_->Model.Model.Nodes.Count = 1;
  doc_->Session.DataChanged = true;
  const ModelTables edited = doc_->Model.Model;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // discard the changes
  Open(Data("broken.ZS12"));
  ASSERT_FALSE(boxes.Shown().empty());
  const platform::MsgShown& failure = boxes.Shown().back();
  EXPECT_EQ(failure.title, "既存データ読込");
  EXPECT_NE(failure.text.find("データ読込に失敗しました．"), std::string::npos);
  EXPECT_NE(failure.text.find("broken.ZS12"), std::string::npos);
  EXPECT_NE(failure.text.find("行目"), std::string::npos) << failure.text;
  // Plain equality, not SameModel: a failed read may not even reset the dimension-line history,
  // which a successful one does.
  EXPECT_TRUE(doc_->Model.Model == edited);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "a.ZS12");
  EXPECT_EQ(doc_->Session.OpenFileLock.DataFilePath(), Data("a.ZS12"));

  // The failed read left DataChanged set, so this open asks about the changes again and needs its
  // own answer.
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  Open(Data("a.ZS12"));
  EXPECT_EQ(boxes.Shown().back().text, Data("a.ZS12") + "の読込が完了しました．");
  EXPECT_TRUE(SameModel(doc_->Model.Model, saved));
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Name, "柱, \"角\"");
  EXPECT_FALSE(doc_->Session.DataChanged);
  ASSERT_FALSE(doc_->Session.Recent.RecentFiles.empty());
  EXPECT_EQ(doc_->Session.Recent.RecentFiles.front(), Data("a.ZS12"));
}

// A file another window of the suite has open is told as open there, named
// as its lock names the holder, and may be read without being written; a
// file that cannot be written is told as read-only, as before.
TEST_F(ModelFileCommands, AFileHeldByAnotherWindowIsToldAsHeldThereAndAReadOnlyFileAsReadOnly) {
  MakeSmallModel("held");
  Save(Data("a.ZS12"));
  // Copied on disk instead of saved from the window, so the window's own lock stays with a.ZS12
  // and another holder can take held.ZS12.
  std::filesystem::copy_file(Data("a.ZS12"), Data("held.ZS12"));
  std::filesystem::copy_file(Data("a.ZS12"), Data("ro.ZS12"));
  std::filesystem::permissions(Data("ro.ZS12"), std::filesystem::perms(0444));
  // Declared at test scope, so the holder outlives the blocks below, including the refused save.
  const testsupport::OtherWindowHolding other(Data("held.ZS12"));
  ASSERT_TRUE(other.Holds());
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::Yes);
    Open(Data("held.ZS12"));
    ASSERT_GE(boxes.Shown().size(), 1u);
    // The save cleared DataChanged, so no discard question comes first and box 0 is the one about
    // the holder. More boxes may follow once the answer is Yes, hence the lower bound on the
    // count.
    const platform::MsgShown& asked = boxes.Shown()[0];
    EXPECT_EQ(asked.title, "既存データを開く: held.ZS12");
    EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNoCancel);
    // rfind with position 0 tests for a prefix: it gives 0 if the text starts with the sentence
    // and npos otherwise, whatever follows it.
    EXPECT_EQ(asked.text.rfind("このファイルは他のウィンドウ（" + other.Named() +
                                   "）で開かれています。上書きは出来ませんが読み込んでもよろしいですか？",
                               0),
              0u)
        << asked.text;
    EXPECT_EQ(asked.text.find("読み取り専用属性"), std::string::npos) << asked.text;
    EXPECT_EQ(asked.text.find("プロパティ"), std::string::npos) << asked.text;
  }
  EXPECT_TRUE(doc_->Session.OpenedReadOnly);
  EXPECT_EQ(window_->windowTitle().toStdString(), "ゼンク12－立体 - [held.ZS12] (読み取り専用)");
  // Saved under its name, or over the read-only file: refused, each for
  // its reason.
  const std::string heldBytes = Bytes(Data("held.ZS12"));
  // Covers both the file now open and a different one. Exactly one box means the refusal was not
  // followed by a completion message.
  for (const auto& [name, reason] : {std::pair{"held.ZS12", "このファイルは他のウィンドウで開かれているので同名での保存はできません．"},
                                     std::pair{"ro.ZS12", "このファイルは読み取り専用属性になっているので上書き保存はできません．"}}) {
    platform::ScriptedMessageBoxes boxes;
    Save(Data(name));
    ASSERT_EQ(boxes.Shown().size(), 1u) << name;
    EXPECT_EQ(boxes.Shown()[0].title, "現データ保存");
    EXPECT_EQ(boxes.Shown()[0].text, reason);
  }
  EXPECT_EQ(Bytes(Data("held.ZS12")), heldBytes);
  {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::Cancel);
    Open(Data("ro.ZS12"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "既存データを開く: ro.ZS12の属性チェック");
    EXPECT_EQ(boxes.Shown()[0].text.rfind("このファイルは読み取り専用属性になっています。", 0), 0u);
  }
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "held.ZS12") << "the cancelled open changes nothing";
}

// Takes one unsaved model through a cancelled dialog, a refused type, an export and a save in the
// program's own format. The order matters: the file name must still be empty after the export, and
// the last save is the first to set it and to clear DataChanged.
TEST_F(ModelFileCommands, SaveRefusesUnknownTypesAndExportsKeepTheModelUnsaved) {
  MakeSmallModel("題B");
  doc_->Model.Model.Elems.Count = 2;  // a member that joins node 1 to itself
  doc_->Model.Model.Elems.Rec[2].StartNode = 1;
  doc_->Model.Model.Elems.Rec[2].EndNode = 1;
  platform::ScriptedMessageBoxes boxes;

  {  // a cancelled dialog changes nothing, not even the invalid member
    platform::ScriptedFileDialogs files;
    files.QueueCancel();
    window_->Files().BtnSave_Click();
    EXPECT_EQ(doc_->Model.Model.Elems.Count, 2);
  }
  Save(Data("x.txt"));
  EXPECT_FALSE(fs::exists(Data("x.txt")));
  EXPECT_EQ(boxes.Shown().back().icon, platform::MsgIcon::Error);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Session.SaveDone, 0);

  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // the older-format question
  Save(Data("x.ZR3"));
  ASSERT_TRUE(fs::exists(Data("x.ZR3")));
  EXPECT_EQ(boxes.Shown().back().text, "データを保存しました．");
  EXPECT_TRUE(doc_->Session.DataChanged) << "an export leaves the model unsaved";
  EXPECT_TRUE(doc_->Session.Paths.DataFileName.empty());
  EXPECT_EQ(doc_->Session.SaveDone, 0);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 1) << "the invalid member is dropped before writing";
  // The removal renumbers members, so it is an undo step of its own.
  window_->Undo().ExecUndoRedo("U");
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 2);
  window_->Undo().ExecUndoRedo("R");
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 1);

  Save(Data("y"));  // no extension: the build's own is added
  EXPECT_TRUE(fs::exists(Data("y.ZS12")));
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "y.ZS12");
  EXPECT_FALSE(doc_->Session.DataChanged);
}

// The length basis of inclined members is the current pattern's: a read
// shows it on the options, the options set it, and the older format, which
// holds one pattern, writes it.
TEST_F(ModelFileCommands, TheLengthBasisOptionsFollowTheCurrentPattern) {
  MakeSmallModel("題C");
  ModelTables& m = doc_->Model.Model;
  m.Patterns.Current = 3;
  // The basis is held twice, in the pattern record and in the working loads of the current
  // pattern, so both are set alike here and both are checked after the read and the click.
  m.Patterns.Rec[3].InclinedBasis = 1;
  m.PLoadWork.InclinedBasis = 1;
  platform::ScriptedMessageBoxes boxes;
  Save(Data("c.ZS12"));
  // Option and setting are put on the opposite value first, so the read has to change them.
  // setChecked does not emit clicked, whereas the click() further down does.
  doc_->Model.ClcSet.InclinedLengthOption = 0;
  window_->Input().Load().OptDistLoadMode[0]->setChecked(true);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  Open(Data("c.ZS12"));
  ASSERT_EQ(doc_->Model.Model.Patterns.Current, 3);
  EXPECT_TRUE(window_->Input().Load().OptDistLoadMode[1]->isChecked());
  EXPECT_EQ(doc_->Model.Model.PLoadWork.InclinedBasis, 1);
  EXPECT_EQ(doc_->Model.ClcSet.InclinedLengthOption, 1);

  // Solved is planted as 1 and DataChanged as 0 so that the click has something to clear and
  // something to set.
  doc_->Model.Model.Patterns.Rec[3].Solved = 1;
  doc_->Session.DataChanged = 0;
  window_->Input().Load().OptDistLoadMode[0]->click();
  EXPECT_EQ(doc_->Model.Model.PLoadWork.InclinedBasis, 0);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].InclinedBasis, 0);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].InclinedBasis, 0) << "other patterns keep theirs";
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Solved, 0) << "results of the other basis no longer hold";
  EXPECT_EQ(doc_->Model.ClcSet.InclinedLengthOption, 0);
  EXPECT_EQ(doc_->Session.DataChanged, 1);

  // Pattern 1 and the setting now say 1 while the current pattern 3 says 0. A writer that took
  // either wrong source would put 1 in the file, so the 0 expected below can come from pattern 3.
  doc_->Model.Model.Patterns.Rec[1].InclinedBasis = 1;
  doc_->Model.ClcSet.InclinedLengthOption = 1;  // the setting alone does not decide the file
  boxes.QueueAnswer(platform::MsgAnswer::Ok);       // the older-format question
  Save(Data("c.ZR3"));
  const std::vector<std::string> lines = textfile::ReadLines(Data("c.ZR3"));
  const auto tag = std::find(lines.begin(), lines.end(), "\"LOAD_D_DATA\"");
  ASSERT_NE(tag, lines.end());
  ASSERT_NE(tag + 1, lines.end());
  // Takes the last field of the row after the tag: a row ending in ",0" gives "0". Without a
  // comma, npos + 1 wraps to 0 and the whole row is compared.
  EXPECT_EQ(tag[1].substr(tag[1].rfind(',') + 1), "0") << tag[1];
}

// The grade groups come from the material-grade file of the chosen entry: a
// version-9 file made with a group of that file opens quietly, one whose
// group the file does not hold is reported.
TEST_F(ModelFileCommands, OlderFilesWarnOnlyWhenTheirGradeGroupIsGone) {
  // Each group takes four heading lines followed by its materials. The second group leaves three
  // of its headings blank but must still count as a group.
  textfile::WriteLines(WorkDir() + "/ZNT_MAT12.CSV",
                       {"グループ名,鉄骨", "基準強さ,F値", "備考,", "説明,材質名,E",
                        "一般構造用,SS400,205000,0.3,7.85,235,235,235,135,135", "グループ名,ＲＣ", "", "", "",
                        "普通,Fc21,21700,0.2,2.3,21,21,21,0.7,0.7"});
  doc_->Model.Model.Materials.GradeGroup.clear();  // a new model names no group yet
  window_->Input().Material().ComboZaisituPath_Click();
  ASSERT_EQ(doc_->Model.Grades.Groups.size(), 2u);
  EXPECT_EQ(doc_->Model.Grades.Current, 0);
  EXPECT_EQ(doc_->Model.Model.Materials.GradeGroup, "鉄骨");

  // MakeSmallModel does not touch the grade group, so the file is saved with the group chosen
  // above.
  MakeSmallModel("題D");
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // the older-format question
  Save(Data("d.Z9S"));
  ASSERT_TRUE(fs::exists(Data("d.Z9S")));
  std::vector<std::string> lines = textfile::ReadLines(Data("d.Z9S"));
  // e.Z9S differs from d.Z9S in the group name alone. If the text were not found, the files would
  // be equal and the round that expects a warning would fail.
  for (std::string& line : lines) {
    const std::string group = "\"材質グループ名\",\"鉄骨\"";
    const auto at = line.find(group);
    if (at != std::string::npos) line.replace(at, group.size(), "\"材質グループ名\",\"木造\"");
  }
  textfile::WriteLines(Data("e.Z9S"), lines);

  for (const auto& [file, warned] : {std::pair{"d.Z9S", false}, std::pair{"e.Z9S", true}}) {
    SCOPED_TRACE(file);
    boxes.Clear();
    // Without unsaved changes the open asks no discard question, so no answer has to be queued.
    doc_->Session.DataChanged = 0;
    Open(Data(file));
    const std::vector<std::string> titles = Titles(boxes);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "材質グループチェック"), warned ? 1 : 0);
  }
  // The same files named on the command line: one rule for both ways in.
  window_.reset();
  for (const auto& [file, warned] : {std::pair{"d.Z9S", false}, std::pair{"e.Z9S", true}}) {
    SCOPED_TRACE(std::string("command line ") + file);
    platform::ScriptedMessageBoxes started;
    ASSERT_TRUE(Start("", Data(file)));
    // Makes sure the file was really read; otherwise the missing warning for d.Z9S would prove
    // nothing.
    ASSERT_EQ(doc_->Session.Paths.DataFileName, file);
    const std::vector<std::string> titles = Titles(started);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "材質グループチェック"), warned ? 1 : 0);
    EXPECT_EQ(titles.back(), "既存データ読込") << "the notice comes before the completion message";
  }
}

// The sequence undo, redo, undo shows that going back does not spoil the state kept for going
// forward, and the reverse.
TEST_F(ModelFileCommands, UndoAndRedoOfASnapshotRestoreTheModelExactly) {
  MakeSmallModel("題C");
  const ModelTables before = doc_->Model.Model;
  // The snapshot has to be logged before the edits, since it keeps the model as it stands at the
  // call. The edits then touch a node, a load and the title, so several tables have to come back.
  AddUndoLog(doc_->Model, doc_->Session, UndoKind::Snapshot, 0, "0", "1");
  doc_->Model.Model.Nodes.Rec[2].X = 1234.5;
  doc_->Model.Model.Patterns.Rec[3].Loads.DistLoad[1] = {};
  doc_->Model.Model.Title = "変更後";
  const ModelTables after = doc_->Model.Model;
  EXPECT_TRUE(window_->Bar().BtnUndoRedo[0]->isEnabled());  // the step lit UNDO

  platform::ScriptedMessageBoxes boxes;
  window_->Undo().ExecUndoRedo("U");
  EXPECT_TRUE(SameModel(doc_->Model.Model, before));
  EXPECT_TRUE(window_->Bar().BtnUndoRedo[1]->isEnabled());
  window_->Undo().ExecUndoRedo("R");
  EXPECT_TRUE(SameModel(doc_->Model.Model, after));
  window_->Undo().ExecUndoRedo("U");
  EXPECT_TRUE(SameModel(doc_->Model.Model, before));
  EXPECT_TRUE(boxes.Shown().empty());
}

// A snapshot file that has gone: the failure is reported in the words of
// the operation that failed, once, and the model stays as it was.
TEST_F(ModelFileCommands, UndoAndRedoFailuresAreReportedInTheirOwnWords) {
  struct Case {
    const char* direction;
    const char* own;
    const char* other;
  };
  // A message must begin with its own sentence, hold it once, and not contain the word of the
  // opposite operation.
  const Case cases[] = {
      {"U", "元に戻す操作を実行できませんでした", "やり直し"},
      {"R", "やり直し操作を実行できませんでした", "元に戻す"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    MakeSmallModel("題E");
    AddUndoLog(doc_->Model, doc_->Session, UndoKind::Snapshot, 0, "0", "1");
    doc_->Model.Model.Title = "変更後";
    const bool redo = std::string(c.direction) == "R";
    // A redo needs an undone step, so this undo has to succeed before the redo snapshot is
    // removed. The model to compare with is copied after it for the same reason.
    if (redo) window_->Undo().ExecUndoRedo("U");
    const ModelTables before = doc_->Model.Model;
    // Removing a file that is not there is no error for fs::remove. With a wrong path the command
    // would succeed, show no box and fail the count below.
    fs::remove(undo::UndoSnapshotPath(UndoFilesOf(doc_->Session), redo ? 'R' : 'U', 1));
    platform::ScriptedMessageBoxes boxes;

    window_->Undo().ExecUndoRedo(c.direction);

    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::string text = boxes.Shown()[0].text;
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
    EXPECT_EQ(text.rfind(c.own, 0), 0u) << text;
    // The first occurrence is at 0, so a search from 1 finds a second one.
    EXPECT_EQ(text.find(c.own, 1), std::string::npos) << text;
    EXPECT_EQ(text.find(c.other), std::string::npos) << text;
    EXPECT_TRUE(SameModel(doc_->Model.Model, before));
  }
}

// Commands 0 and 3 share one exchange file but write different contents: the model for the first,
// a single line for the other. The scripted process start records the requests for comparison.
TEST_F(ModelFileCommands, VibrationCommandsHandOverTheModelOrNothing) {
  MakeSmallModel("題D");
  platform::ScriptedProcessStart processes;
  platform::ScriptedMessageBoxes boxes;
  window_->Vibration().BtnDynaCmd_Click(0);
  const std::string exchange = doc_->Session.Paths.WorkDir + "/ZENK3DVIB.TMP";
  ASSERT_EQ(processes.Requests().size(), 1u);
  EXPECT_EQ(processes.Requests()[0].program, doc_->Session.Paths.AppDir + "/QxMode12");
  EXPECT_TRUE(processes.Requests()[0].args.empty());
  std::vector<std::string> lines = textfile::ReadLines(exchange);
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[0], "VORMINDゼンク構造解析－立体");

  window_->Vibration().BtnDynaCmd_Click(3);
  EXPECT_EQ(processes.Requests().back().program, doc_->Session.Paths.AppDir + "/QxResp12");
  // Comparing the whole file shows that the model text of the earlier command was replaced, not
  // appended to.
  EXPECT_EQ(textfile::ReadLines(exchange), std::vector<std::string>{"VORMIND_VIBDATA_READ"});

  // The exchange file cannot be created in a folder that does not exist. The request count
  // therefore stays at the 2 made by commands 0 and 3, and an error box takes the place of a
  // third.
  doc_->Session.Paths.WorkDir = (root_ / "missing" / "folder").string();
  window_->Vibration().BtnDynaCmd_Click(2);
  EXPECT_EQ(processes.Requests().size(), 2u) << "no program starts without its data";
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().icon, platform::MsgIcon::Error);
}

}  // namespace
}  // namespace frame
