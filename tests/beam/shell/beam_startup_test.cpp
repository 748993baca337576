/*
 * Runs the beam program's start-up on real files in a temporary folder: judging command-line
 * names, opening data, clone and history files, rereading the exit copy, and reading the program
 * folder, recent list and settings. A path goes through ParseBeamCommandLine, and
 * OpenBeamCommandLineFile turns the result into a filled model, a session with name and lock, and
 * messages. Questions go to a scripted callback that records them and returns the test's answers.
 * The fixture's document carries over between the calls of one test, so their order matters.
 */
#include "beam/shell/beam_startup.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/files/beam_undo_files.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/mnu_file.h"
#include "common/lock/data_file_lock.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/other_window_holding.h"

namespace beam {
namespace {
namespace fs = std::filesystem;

// Command-line rules: which names start-up opens and with which reader.
TEST(BeamCommandLineNames, AcceptedNamesAndTheirReaders) {
  using startup::DataReader;
  // The refused names lie just outside the accepted ranges (ZB13 above ZB10 to ZB12, Z6B below Z7B
  // to Z9B) or differ in the ending's letters (ZN1, ZS12, Z9S), so a looser match would fail here.
  // Two endings appear in both cases because case must make no difference.
  const std::vector<std::pair<const char*, DataReader>> cases = {
      {"beam.ZB12", DataReader::ReadDataFile},        {"beam.zb12", DataReader::ReadDataFile},
      {"beam.ZB11", DataReader::ReadDataFile},        {"beam.ZB10", DataReader::ReadDataFile},
      {"beam.Z9B", DataReader::ReadDataFileOld},      {"beam.z8b", DataReader::ReadDataFileOld},
      {"beam.Z7B", DataReader::ReadDataFileOld},      {"(ｸﾛｰﾝ2).ct$", DataReader::ReadDataFile},
      {"Bolk12_240101120000_b.CT$", DataReader::ReadDataFile}, {"beam.ZB13", DataReader::None},
      {"beam.Z6B", DataReader::None},                 {"beam.ZN1", DataReader::None},
      {"frame.ZS12", DataReader::None},               {"beam.Z9S", DataReader::None},
      {"", DataReader::None},
  };
  for (const auto& [name, reader] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(startup::IsAcceptedDataFileName(name, BeamDataFileNames()), reader != DataReader::None);
    EXPECT_EQ(startup::ReaderFor(name, BeamDataFileNames()), reader);
  }
}

TEST(BeamProgramNames, CaptionsAndFiles) {
  EXPECT_EQ(WindowCaption(""), "はりの計算");
  EXPECT_EQ(WindowCaption("(ｸﾛｰﾝ2).ZB12"), "はりの計算 - [(ｸﾛｰﾝ2).ZB12]");
  EXPECT_EQ(WindowCaption("b.ZB12", true), "はりの計算 - [b.ZB12] (読み取り専用)");
  EXPECT_EQ(MnuFilePath("/w"), "/w/Bolk12.MNU");
  EXPECT_EQ(ExitCopyPath("/w"), "/w/Bolk12.def");
  EXPECT_EQ(RecentListPath("/w"), "/w/Bolk12_RECENT.MNU");
}

// Gives each test its own app, work and data folders and a document whose session points at the
// first two, with defaults applied once its paths and prefixes are set.
class BeamStartupTest : public ::testing::Test {
 protected:
  BeamStartupTest() {
    for (const char* d : {"app", "work", "data"}) fs::create_directories(root_ / d);
    doc_.Session.Paths.AppDir = (root_ / "app").string();
    doc_.Session.Paths.WorkDir = (root_ / "work").string();
    doc_.Session.Process.TempPrefix = "BOLKTMP_";
    doc_.Session.Process.ProcessPrefix = "BOLKTMP_2A";
    ApplyBeamDefaults(doc_.Model, doc_.Session, 28800, 16200);
  }
  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }
  // A beam of two nodes written as a data file.
  std::string WriteBeam(const std::string& path, double length) const {
    // Node records count from 1. Only node 2 gets a position, so a test recognises its file by
    // reading back Rec[2].X.
    BeamModel m;
    m.Info.Title = "二点";
    m.Nodes.Count = 2;
    m.Nodes.Rec[1].SupportKind = kSupportPinned;
    m.Nodes.Rec[2].X = length;
    m.Nodes.Rec[2].SupportKind = kSupportPinned;
    WriteBeamFile(m, BeamFileFormat::ZB12, SectionCaptions{}, path);
    return path;
  }
  // Builds the callback that stands in for the message box: it records each question in asked_ and
  // hands out the answers in order. Once they run out it answers false, so with Answers({}) an
  // unforeseen question is declined, not accepted.
  StartupAsk Answers(std::deque<bool> answers) {
    // The queue sits behind a shared_ptr so that copies of the callback draw on one queue instead
    // of each starting again at the first answer. The lambda holds this and must not outlive the
    // fixture.
    return [this, a = std::make_shared<std::deque<bool>>(std::move(answers))](const platform::MsgShown& m) {
      asked_.push_back(m);
      const bool ok = !a->empty() && a->front();
      if (!a->empty()) a->pop_front();
      return ok;
    };
  }

  // Declaration order counts: root_ is initialised from tmp_, so tmp_ comes first. Destruction
  // runs backwards, which ends doc_ and the file lock in its session before tmp_ goes.
  testsupport::TempFolder tmp_{"beam_startup"};
  fs::path root_ = tmp_.Path();
  BeamDoc doc_;
  std::vector<platform::MsgShown> asked_;
};

TEST_F(BeamStartupTest, ADataFileIsReadUnderItsLockAndKept) {
  const std::string path = WriteBeam(Data("beam.zb12"), 6000);
  // The quotes are part of the argument text and must be stripped: the lock's path is compared
  // with the bare path below.
  const startup::CommandLineFile file = ParseBeamCommandLine("\"" + path + "\"");
  ASSERT_EQ(file.Kind, startup::StartFileKind::DataFile);
  const StartFileOpened r = OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, file, Answers({}));
  ASSERT_TRUE(r.Opened);
  EXPECT_FALSE(r.CloneStart);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(doc_.Model.Nodes.Count, 2);
  EXPECT_DOUBLE_EQ(doc_.Model.Nodes.Rec[2].X, 6000);
  EXPECT_TRUE(doc_.Session.FileLock.Held());
  EXPECT_EQ(doc_.Session.FileLock.DataFilePath(), path);
  EXPECT_EQ(doc_.Session.Paths.DataFileName, "beam.zb12");
  EXPECT_EQ(doc_.Session.DataName, "beam");
  EXPECT_EQ(r.Caption, "はりの計算 - [beam.zb12]");
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].text, path + "の読込が完了しました．");
  EXPECT_TRUE(fs::exists(path));
  EXPECT_TRUE(doc_.Session.Recent.RecentFiles.empty());  // a command-line file is not a recent file
}

TEST_F(BeamStartupTest, AFileThatCannotBeHeldIsReadReadOnlyOrNotAtAll) {
  const std::string path = WriteBeam(Data("held.ZB12"), 3000);
  // A read-only file cannot be held, as one held by another instance.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const startup::CommandLineFile file = ParseBeamCommandLine(path);

  // The refusal is tried first because it must leave the document as the fixture made it, with no
  // nodes and no file name. The second call then opens the same parsed file into the same
  // document.
  const StartFileOpened cancelled = OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, file, Answers({false}));
  EXPECT_FALSE(cancelled.Opened);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].title, "既存データを開く:属性チェック");
  EXPECT_EQ(doc_.Model.Nodes.Count, 0);
  EXPECT_EQ(doc_.Session.Paths.DataFileName, "");

  const StartFileOpened readOnly = OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, file, Answers({true}));
  ASSERT_TRUE(readOnly.Opened);
  EXPECT_TRUE(doc_.Session.OpenedReadOnly);
  EXPECT_FALSE(doc_.Session.FileLock.Held());
  EXPECT_EQ(readOnly.Caption, "はりの計算 - [held.ZB12] (読み取り専用)");
}

// A file another window holds is told as held there, as its lock names it.
TEST_F(BeamStartupTest, AFileAnotherWindowHoldsIsToldAsHeldThere) {
  const std::string path = WriteBeam(Data("held.ZB12"), 3000);
  // This object has to live until the open call is done, since the file is held through it.
  // Holds() is asserted first: were the file free, the checks below would fail for a reason that
  // has nothing to do with start-up.
  const testsupport::OtherWindowHolding other(path);
  ASSERT_TRUE(other.Holds());
  const StartFileOpened opened =
      OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, ParseBeamCommandLine(path), Answers({true}));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].title, "既存データを開く");
  EXPECT_EQ(asked_[0].text,
            path + "は他のウィンドウ（" + other.Named() + "）で開かれています。上書きは出来ませんが読み込んでもよろしいですか？");
  ASSERT_TRUE(opened.Opened);
  EXPECT_TRUE(doc_.Session.OpenedReadOnly);
}

TEST_F(BeamStartupTest, AFailedReadIsReportedAndChangesNothing) {
  const std::string path = Data("bad.ZB12");
  textfile::WriteLines(path, {"not a beam file"});
  // These values could not come from the bad file, so a read that cleared or partly filled the
  // model before failing would be noticed.
  doc_.Model.Nodes.Count = 1;
  doc_.Model.Info.Title = "元のまま";
  const StartFileOpened r = OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, ParseBeamCommandLine(path), Answers({}));
  EXPECT_FALSE(r.Opened);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].title, "既存データ読込");
  EXPECT_EQ(r.Messages[0].icon, platform::MsgIcon::Error);
  EXPECT_EQ(r.Messages[0].text.find("の読込が完了しました"), std::string::npos);
  EXPECT_EQ(doc_.Model.Nodes.Count, 1);
  EXPECT_EQ(doc_.Model.Info.Title, "元のまま");
  EXPECT_FALSE(doc_.Session.FileLock.Held());
  EXPECT_EQ(doc_.Session.Paths.DataFileName, "");
  // The lock the read took is gone with it: another instance may take it.
  lock::DataFileLock next;
  EXPECT_EQ(next.Acquire(path), lock::LockResult::Locked);
}

TEST_F(BeamStartupTest, OnlyACloneTransferFileIsDeletedAfterReading) {
  BeamDoc source;
  source.Model.Nodes.Count = 2;
  source.Model.Nodes.Rec[2].X = 4500;
  const std::string clone = Data("(ｸﾛｰﾝ2).ct$");
  BeamCloneWriter(source.Model, source.Session)((root_ / "data").string(), "(ｸﾛｰﾝ2).ct$");
  const startup::CommandLineFile file = ParseBeamCommandLine(clone);
  ASSERT_EQ(file.Kind, startup::StartFileKind::CloneStart);
  const StartFileOpened r = OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, file, Answers({}));
  ASSERT_TRUE(r.Opened);
  EXPECT_TRUE(r.CloneStart);
  EXPECT_TRUE(r.ShiftWindow);
  EXPECT_FALSE(fs::exists(clone));
  EXPECT_DOUBLE_EQ(doc_.Model.Nodes.Rec[2].X, 4500);
  // The session takes the transfer file's name with a ZB12 ending, though no file of that name has
  // been written, and it holds no lock.
  EXPECT_EQ(doc_.Session.Paths.DataFileName, "(ｸﾛｰﾝ2).ZB12");
  EXPECT_EQ(r.Caption, "はりの計算 - [(ｸﾛｰﾝ2).ZB12]");
  EXPECT_FALSE(doc_.Session.FileLock.Held());
  EXPECT_FALSE(doc_.Session.DataChanged);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].text, "クローンデータの読込が完了しました．");

  // A history copy is a data file of the same layout without the marker: it
  // is read and stays.
  const std::string history = WriteBeam(Data("Bolk12_240102030405_beam.ct$"), 7000);
  const startup::CommandLineFile copy = ParseBeamCommandLine(history);
  EXPECT_EQ(copy.Kind, startup::StartFileKind::DataFile);
  ASSERT_TRUE(OpenBeamCommandLineFile(doc_.Model, doc_.Session, doc_.View, copy, Answers({})).Opened);
  EXPECT_TRUE(fs::exists(history));
  EXPECT_DOUBLE_EQ(doc_.Model.Nodes.Rec[2].X, 7000);
}

TEST_F(BeamStartupTest, NamesTheCommandLineDoesNotOpenGoToTheChooser) {
  // The texts fail for different reasons: beam.ZB13 exists but its ending is refused, missing.ZB12
  // has an accepted ending but no file, and the last two name nothing, the quoted pair being empty
  // once its quotes are gone.
  WriteBeam(Data("beam.ZB13"), 1000);
  for (const std::string& text : {Data("beam.ZB13"), Data("missing.ZB12"), std::string(), std::string("\"\"")}) {
    EXPECT_EQ(ParseBeamCommandLine(text).Kind, startup::StartFileKind::None) << text;
  }
}

TEST_F(BeamStartupTest, TheCloneStartWritesATransferFileAndStartsTheProgramWithItsPath) {
  doc_.Session.Paths.DataDir = (root_ / "data").string();
  doc_.Session.Paths.DataFileName = "beam1(ｸﾛｰﾝ2).ZB12";
  const startup::ClonePrepared c = startup::PrepareCloneStart(BeamCloneInputs(doc_.Session), BeamCloneWriter(doc_.Model, doc_.Session));
  ASSERT_TRUE(c.Ok) << c.Failure.text;
  // The (ｸﾛｰﾝ2) already in the data name is replaced, not followed by a second mark, and with no
  // clone file in the data folder the number comes out as 1.
  EXPECT_EQ(c.CloneDataPath, Data("beam1(ｸﾛｰﾝ1).ct$"));
  EXPECT_TRUE(fs::exists(root_ / "work" / "BOLKTMP_beam1(ｸﾛｰﾝ1).ct$"));
  EXPECT_TRUE(HasCloneTransferMarker(c.CloneDataPath));
  EXPECT_EQ(c.Launch.program, (root_ / "app" / "Bolk12").string());
  EXPECT_EQ(c.Launch.args, std::vector<std::string>{c.CloneDataPath});
}

TEST_F(BeamStartupTest, TheExitCopyIsWhatContinueReadsWithoutNameOrLock) {
  EXPECT_FALSE(HasExitCopy(doc_.Session));
  doc_.Model.Nodes.Count = 2;
  doc_.Model.Nodes.Rec[2].X = 2500;
  doc_.Model.Info.Title = "続き";
  WriteExitCopy(doc_.Model, doc_.Session);
  EXPECT_TRUE(HasExitCopy(doc_.Session));

  // A second document plays the next run. It shares the paths, so it looks for the copy in the
  // same place, and it starts with an old name and a set change flag so that their clearing can be
  // seen.
  BeamDoc next;
  next.Session.Paths = doc_.Session.Paths;
  next.Session.Paths.DataFileName = "old.ZB12";
  next.Session.DataChanged = true;
  ReadExitCopy(next.Model, next.Session, next.View);
  EXPECT_DOUBLE_EQ(next.Model.Nodes.Rec[2].X, 2500);
  EXPECT_EQ(next.Model.Info.Title, "続き");
  EXPECT_EQ(next.Session.Paths.DataFileName, "");
  EXPECT_FALSE(next.Session.FileLock.Held());
  EXPECT_FALSE(next.Session.DataChanged);
}

TEST_F(BeamStartupTest, WithoutProgramFolderFilesTheStandardEntriesAndFolders) {
  // The app folder is still empty here, so the grade, material and template settings fall back to
  // their standard entries. With a single grade there is nothing to choose, and the combo stays
  // disabled.
  const BeamProgramFolder f = ReadBeamProgramFolder(doc_.Session, Answers({}));
  EXPECT_FALSE(f.EndProgram);
  EXPECT_EQ(f.Zaisitu.ZaisituNames, std::vector<std::string>{"標準(ローカルマシン)"});
  EXPECT_FALSE(f.Zaisitu.ComboEnabled);
  EXPECT_EQ(f.Zairyo.ZairyoDirs, std::vector<std::string>{doc_.Session.Paths.WorkDir + "/Zairyo12"});
  EXPECT_EQ(f.Templates.TemplateDir, doc_.Session.Paths.WorkDir + "/Template");
  EXPECT_EQ(f.Templates.TemplateDirName, "標準(ローカルマシン)");
  for (const std::string& t : f.ResColTitles) EXPECT_EQ(t, "");
  EXPECT_EQ(f.StdColors.StdColorCount, 0);
  EXPECT_TRUE(asked_.empty());
}

TEST_F(BeamStartupTest, AGradeListOf101FilesStillEndsWithTheStandardEntry) {
  textfile::WriteLines(Data("g.csv"), {"x"});
  // Four heading lines, then a name line and a path line for each entry: 206 lines in all. The
  // shared g.csv has to exist, since a missing grade file raises a question.
  std::vector<std::string> lines = {"h", "h", "h", "h"};
  for (int i = 1; i <= 101; ++i) {
    lines.push_back("材質" + std::to_string(i));
    lines.push_back(Data("g.csv"));
  }
  textfile::WriteLines(doc_.Session.Paths.AppDir + "/ZaisituPath.dat", lines);
  doc_.Session.Settings.ZaisituFile = doc_.Session.Paths.WorkDir + "/ZNT_MAT12.CSV";
  const BeamProgramFolder f = ReadBeamProgramFolder(doc_.Session, Answers({}));
  // 材質100 stands at index 99 and the standard entry at index 100, so 材質101 is left out to keep a
  // place for the standard one.
  ASSERT_EQ(f.Zaisitu.ZaisituNames.size(), 101u);
  EXPECT_EQ(f.Zaisitu.ZaisituNames[99], "材質100");
  EXPECT_EQ(f.Zaisitu.ZaisituNames[100], "標準(ローカルマシン)");
  EXPECT_EQ(f.Zaisitu.SelectedIndex, 100);
  EXPECT_TRUE(f.Zaisitu.ComboEnabled);
}

TEST_F(BeamStartupTest, TheTemplateFolderGivesTheColumnTemplateTitlesAndTheColours) {
  const fs::path tpl = root_ / "tpl";
  fs::create_directories(tpl);
  textfile::WriteLines(doc_.Session.Paths.AppDir + "/TemplatePath.dat", {"h", "ZENK12", "0", "h", "共有", tpl.string()});
  // The second field of the first line tells whose file it is: sets 01 and 04 carry BOLK12 and
  // give their titles, while set 02 carries another mark and is passed over. A title is stored at
  // its set's number, so the gaps at 2 and 3 stay empty.
  textfile::WriteLines((tpl / "TplBolkResColSet01.csv").string(), {"x,BOLK12", "x,幅広"});
  textfile::WriteLines((tpl / "TplBolkResColSet02.csv").string(), {"x,ZENK3D12", "x,他のプログラム"});
  textfile::WriteLines((tpl / "TplBolkResColSet04.csv").string(), {"x,BOLK12", "x,四"});
  // The mark is accepted in lower case. Colour parts are limited to 0 to 255, so 300 becomes 255
  // and -5 becomes 0, and the first colour is stored at index 1.
  textfile::WriteLines((tpl / "StdColorSet.CSV").string(), {"x,zenk12", "名前,赤,緑,青", "赤,300,0,-5"});
  const BeamProgramFolder f = ReadBeamProgramFolder(doc_.Session, Answers({}));
  EXPECT_EQ(f.Templates.TemplateDir, tpl.string());
  EXPECT_EQ(f.ResColTitles[1], "幅広");
  EXPECT_EQ(f.ResColTitles[2], "");
  EXPECT_EQ(f.ResColTitles[3], "");
  EXPECT_EQ(f.ResColTitles[4], "四");
  ASSERT_EQ(f.StdColors.StdColorCount, 1);
  EXPECT_EQ(f.StdColors.StdColors[1], (std::array<std::int16_t, 3>{255, 0, 0}));
}

TEST_F(BeamStartupTest, AMissingGradeFileAnsweredNoEndsTheStart) {
  // Nothing writes gone.csv, so reading the list raises one question, and the answer false comes
  // back as EndProgram for the caller to act on.
  textfile::WriteLines(doc_.Session.Paths.AppDir + "/ZaisituPath.dat", {"h", "h", "h", "h", "消えた", Data("gone.csv")});
  const BeamProgramFolder f = ReadBeamProgramFolder(doc_.Session, Answers({false}));
  EXPECT_TRUE(f.EndProgram);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].title, "材質ファイルフルパス設定ファイル読込");
}

TEST_F(BeamStartupTest, TheRecentListOverridesTheSettingsFilesOptions) {
  // Both options start as the opposite of what the list below holds, so each must change for the
  // last checks to pass.
  doc_.Session.RecentOpts = {1, 0};
  ReadBeamRecentFile(doc_.Session);  // no list: as they were
  EXPECT_EQ(doc_.Session.RecentOpts.RecentDlgHide, 1);
  // The list has fixed places: a heading, 12 path lines, a heading, 20 file lines, then two pairs
  // of caption and value, 38 lines in all. Unused places are written as blank lines, and blank
  // paths are not taken into RecentPaths.
  std::vector<std::string> lines = {"最近使ったパス"};
  lines.push_back(doc_.Session.Paths.WorkDir);
  for (int i = 2; i <= 12; ++i) lines.push_back("");
  lines.push_back("最近使ったファイル");
  for (int i = 1; i <= 20; ++i) lines.push_back("");
  for (const char* l : {"最近使ったダイアログ　0=表示、1=非表示", "0", "ソート　0=しない、1=する", "1"}) lines.push_back(l);
  textfile::WriteLines(RecentListPath(doc_.Session.Paths.WorkDir), lines);
  ReadBeamRecentFile(doc_.Session);
  EXPECT_EQ(doc_.Session.RecentOpts.RecentDlgHide, 0);
  EXPECT_EQ(doc_.Session.RecentOpts.RecentSort, 1);
  EXPECT_EQ(doc_.Session.Recent.RecentPaths, std::vector<std::string>{doc_.Session.Paths.WorkDir});
}

TEST_F(BeamStartupTest, TheEnvironmentTakesTheProcessPrefixAndTheSettingsTheirDefaults) {
  env::EnvInputs in;
  in.AppDir = doc_.Session.Paths.AppDir;
  // The process prefix spells the id in hexadecimal, so 0x1A2B shows as 1A2B after BOLKTMP_.
  in.ProcessId = 0x1A2B;
  in.FallbackBase = (root_ / "home").string() + "/";
  fs::create_directories(root_ / "home");
  BeamDoc fresh;
  const env::EnvSetupResult env = InitBeamEnv(in, fresh.Session);
  ASSERT_TRUE(env.Ok);
  EXPECT_EQ(fresh.Session.Process.TempPrefix, "BOLKTMP_");
  EXPECT_EQ(fresh.Session.Process.ProcessPrefix, "BOLKTMP_1A2B");
  EXPECT_FALSE(fresh.Session.Paths.WorkDir.empty());

  // No settings have been saved in this work folder yet, so the call returns false and leaves
  // defaults: a window 600 lower than the 16200 given, and a Sample folder under the work folder.
  EXPECT_FALSE(LoadLastRunSettings(fresh.Model, fresh.Session, 28800, 16200));
  EXPECT_EQ(fresh.Session.Settings.MainWindow, (platform::WindowRect{0, 0, 28800, 15600}));
  EXPECT_EQ(fresh.Session.Paths.DataDir, fresh.Session.Paths.WorkDir + "/Sample");
  fresh.Session.Settings.TxtGV = "2";
  ASSERT_TRUE(SaveMnuFile(fresh.Model, fresh.Session).Ok);
  // Changing the value after the save proves that the load reads the file: if it did nothing, 3
  // would remain.
  fresh.Session.Settings.TxtGV = "3";
  EXPECT_TRUE(LoadLastRunSettings(fresh.Model, fresh.Session, 28800, 16200));
  EXPECT_EQ(fresh.Session.Settings.TxtGV, "2");

  fresh.Session.OutTemplate.TemplateFile.clear();
  fresh.Session.Settings.PreView.ComboImgScale = 0;
  PrepareReportSettings(fresh.Session);
  EXPECT_EQ(fresh.Session.OutTemplate.TemplateFile, "Default.ZSB");
  EXPECT_EQ(fresh.Session.Settings.PreView.ComboImgScale, 100);
}

}  // namespace
}  // namespace beam
