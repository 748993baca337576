#include "common/env/app_env.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace env {
namespace {
namespace fs = std::filesystem;

class AppEnvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "app");
    fs::create_directories(root_ / "home");
    inputs_.AppDir = (root_ / "app").string();
    inputs_.ProcessId = 1234;
    inputs_.OsMajorVersion = 10;
    inputs_.FallbackBase = (root_ / "home").string() + "/";
  }

  EnvSetupResult Run() { return InitAppEnv("ZENK3DTMP_", inputs_, paths_, identity_); }
  std::string Fallback() const { return (root_ / "home" / "VORMIND_Series" / "Zenk12").string(); }
  void WriteFile(const fs::path& p, const std::string& text) { textfile::WriteTextFile(p.string(), text); }

  testsupport::TempFolder tmp_{"zenk_appenv"};
  const fs::path root_ = tmp_.Path();
  EnvInputs inputs_;
  ProgramPaths paths_;
  ProcessIdentity identity_;
};

TEST_F(AppEnvTest, WithoutWorkPathFileTheFallbackIsUsedSilently) {
  const EnvSetupResult r = Run();
  ASSERT_TRUE(r.Ok);
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_EQ(paths_.WorkDir, Fallback());
  EXPECT_EQ(identity_.ProcessPrefix, "ZENK3DTMP_4D2");
  EXPECT_EQ(identity_.OsVersionFlag, -1);
  EXPECT_FALSE(fs::exists(fs::path(Fallback()) / "TEMP.DAT"));
  // The work folder always holds a current CAD list: here the single line 0.
  EXPECT_EQ(textfile::ReadTextFile(Fallback() + "/PLOTWAY.INI"), "0\r\n");
  EXPECT_EQ(paths_.CadIndex, 0);
  EXPECT_EQ(paths_.CadName, "");
}

TEST_F(AppEnvTest, WorkPathFileCases) {
  fs::create_directories(root_ / "work");
  const std::string work = (root_ / "work").string();
  struct Case {
    std::string content;
    std::string expectedWorkDir;
  };
  const Case cases[] = {
      {"header only\r\n", Fallback()},
      {"header\r\n" + (root_ / "missing").string() + "\r\n", Fallback()},
      {"header\r\n" + work + "/\r\n", work},
      {"header\nany\n", Fallback()},
  };
  for (const Case& c : cases) {
    WriteFile(root_ / "app" / "WORKPATH.DAT", c.content);
    paths_ = ProgramPaths{};
    const EnvSetupResult r = Run();
    ASSERT_TRUE(r.Ok) << c.content;
    EXPECT_TRUE(r.Messages.empty()) << c.content;
    EXPECT_EQ(paths_.WorkDir, c.expectedWorkDir) << c.content;
  }
  // The write test leaves nothing behind.
  EXPECT_FALSE(fs::exists(root_ / "work" / "TEMP.DAT"));
  EXPECT_EQ(paths_.LineBuf, "header");
}

// /proc/self/mem opens as a regular file but cannot be read, even by root.
TEST_F(AppEnvTest, UnreadableFilesEndTheSetUpOrAreTakenAsDamaged) {
  fs::create_symlink("/proc/self/mem", root_ / "app" / "PLOTWAY.INI");
  const EnvSetupResult damagedList = Run();
  ASSERT_TRUE(damagedList.Ok);
  ASSERT_EQ(damagedList.Messages.size(), 1u);
  EXPECT_EQ(damagedList.Messages[0].text, "CADプログラム一覧ファイル(" + (root_ / "app" / "PLOTWAY.INI").string() +
                                              ")に不正があります。\r\nCADプログラムの設定なしで続けます。");

  fs::create_symlink("/proc/self/mem", root_ / "app" / "WORKPATH.DAT");
  const EnvSetupResult noWorkPath = Run();
  EXPECT_FALSE(noWorkPath.Ok);
  ASSERT_EQ(noWorkPath.Messages.size(), 1u);
  EXPECT_EQ(noWorkPath.Messages[0].text, "作業フォルダ()の設定に失敗しました。\r\nコマンド起動メニューを先に起動してください。");
}

TEST_F(AppEnvTest, UnwritableWorkFolderWarnsAndFallsBack) {
  // A folder named TEMP.DAT makes the write test fail even for root.
  fs::create_directories(root_ / "work" / "TEMP.DAT");
  WriteFile(root_ / "app" / "WORKPATH.DAT", "x\r\n" + (root_ / "work").string() + "\r\n");
  const EnvSetupResult r = Run();
  ASSERT_TRUE(r.Ok);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].title, "作業フォルダ設定");
  EXPECT_EQ(r.Messages[0].text, "WorkPath.datで設定されている作業フォルダ(" + (root_ / "work").string() +
                                    ")は書き込みできません。\r\nユーザーフォルダ下の標準の作業フォルダを使用します。");
  EXPECT_EQ(r.Messages[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(paths_.WorkDir, Fallback());
}

// A link planted as TEMP.DAT in a shared work folder is not followed: the
// file it points at keeps its contents, the link is gone (the test file is
// made anew in the work folder and removed), and the work folder is used.
TEST_F(AppEnvTest, TheWriteTestFollowsNoLink) {
  fs::create_directories(root_ / "work");
  const fs::path victim = root_ / "victim.txt";
  std::ofstream(victim) << "keep me";
  fs::create_symlink(victim, root_ / "work" / "TEMP.DAT");
  WriteFile(root_ / "app" / "WORKPATH.DAT", "x\r\n" + (root_ / "work").string() + "\r\n");
  const EnvSetupResult r = Run();
  ASSERT_TRUE(r.Ok);
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_EQ(paths_.WorkDir, (root_ / "work").string());
  EXPECT_EQ(textfile::ReadTextFile(victim.string()), "keep me");
  EXPECT_FALSE(fs::is_symlink(root_ / "work" / "TEMP.DAT"));
  EXPECT_FALSE(fs::exists(root_ / "work" / "TEMP.DAT"));
}

// A work folder that WORKPATH.DAT names may be shared: the CAD program list
// is the user's own, in the user's folder. A list planted in the shared
// folder chooses nothing, and nothing is written there.
TEST_F(AppEnvTest, TheCadListIsTheUsersOwnWhenTheWorkFolderIsShared) {
  fs::create_directories(root_ / "shared");
  WriteFile(root_ / "app" / "WORKPATH.DAT", "x\r\n" + (root_ / "shared").string() + "\r\n");
  WriteFile(root_ / "shared" / "PLOTWAY.INI", "1\r\n\"planted\",\"/tmp/evil\"\r\n");
  fs::create_directories(Fallback());
  WriteFile(fs::path(Fallback()) / "PLOTWAY.INI", "1\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n");
  const EnvSetupResult r = Run();
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(paths_.WorkDir, (root_ / "shared").string());
  EXPECT_EQ(paths_.UserDir, Fallback());
  EXPECT_EQ(CadListPath(paths_), Fallback() + "/PLOTWAY.INI");
  EXPECT_EQ(paths_.CadName, "sekkeizu");
  EXPECT_EQ(paths_.CadExe, "/usr/bin/sekkeizu");
  EXPECT_EQ(textfile::ReadTextFile((root_ / "shared" / "PLOTWAY.INI").string()), "1\r\n\"planted\",\"/tmp/evil\"\r\n");

  // Without a list of the user's the installation's list is taken and kept
  // in the user's folder; without a folder of the user's the work folder
  // serves, as it always did.
  fs::remove(fs::path(Fallback()) / "PLOTWAY.INI");
  ASSERT_TRUE(Run().Ok);
  EXPECT_EQ(paths_.CadName, "");
  EXPECT_EQ(textfile::ReadTextFile(Fallback() + "/PLOTWAY.INI"), "0\r\n");
  inputs_.FallbackBase = (root_ / "nowhere").string() + "/";
  ASSERT_TRUE(Run().Ok);
  EXPECT_EQ(paths_.UserDir, "");
  EXPECT_EQ(paths_.CadName, "planted");
}

// A save killed half way in the work folder left its temporary file; the
// next start removes it, and leaves the files of running processes alone.
TEST_F(AppEnvTest, StartRemovesTheTemporaryFilesOfKilledSaves) {
  fs::create_directories(fs::path(Fallback()));
  const std::string settings = Fallback() + "/ZENK3D12.MNU";
  textfile::WriteTextFile(settings, "old\r\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit small {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
    signal(SIGXFSZ, SIG_DFL);  // the write beyond the limit ends the process
    textfile::WriteTextFile(settings, std::string(100000, 'z'));
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(Fallback())) {
    if (e.path().filename() != "ZENK3D12.MNU") left.push_back(e.path().filename().string());
  }
  ASSERT_EQ(left.size(), 1u);
  // The same name with this (running) process's id: a save going on now.
  std::string running = left[0];
  const std::string childMark = "-" + std::to_string(child) + "-";
  running.replace(running.find(childMark), childMark.size(), "-" + std::to_string(getpid()) + "-");
  std::ofstream(fs::path(Fallback()) / running) << "in progress";

  ASSERT_TRUE(Run().Ok);
  EXPECT_FALSE(fs::exists(fs::path(Fallback()) / left[0]));
  EXPECT_TRUE(fs::exists(fs::path(Fallback()) / running));
  EXPECT_EQ(textfile::ReadTextFile(settings), "old\r\n");
}

// The CAD list cannot be written into the work folder (a folder stands in
// its place, which refuses the file even to root): message 3, and the
// program ends as the set-up prescribes, rather than with an exception.
TEST_F(AppEnvTest, ACadListThatCannotBeWrittenEndsTheSetUpWithItsMessage) {
  fs::create_directories(fs::path(Fallback()) / "PLOTWAY.INI");
  const EnvSetupResult r = Run();
  EXPECT_FALSE(r.Ok);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].text,
            "作業フォルダ(" + Fallback() + ")の設定に失敗しました。\r\nコマンド起動メニューを先に起動してください。");
}

TEST_F(AppEnvTest, MissingFallbackBaseEndsTheProgram) {
  inputs_.FallbackBase = (root_ / "nohome").string() + "/";
  const EnvSetupResult r = Run();
  EXPECT_FALSE(r.Ok);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].title, "制限ユーザー用作業フォルダ設定");
}

TEST_F(AppEnvTest, FallbackThatCannotBeCreatedEndsWithThePartialPath) {
  std::ofstream(root_ / "home" / "VORMIND_Series") << "a file in the way";
  const EnvSetupResult r = Run();
  EXPECT_FALSE(r.Ok);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].text, "作業フォルダ(" + (root_ / "home").string() +
                                    "/VORMIND_Series/)の設定に失敗しました。\r\nコマンド起動メニューを先に起動してください。");
}

TEST(FallbackWorkDirLevelsTest, SuffixRules) {
  struct Case {
    const char* base;
    std::int16_t flag;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/u/.local/share/", -1, "/home/u/.local/share/VORMIND_Series/Zenk12"},
      {"/home/u/.local/share", -1, "/home/u/.local/share/VORMIND_Series/Zenk12"},
      {"/Users/u/AppData/Local/Temp/", -1, "/Users/u/AppData/Local/VORMIND_Series/Zenk12"},
      {"/x/LOCALS~1/Temp/", 0, "/x/LOCALS~1/Application Data/VORMIND_Series/Zenk12"},
      {"/x/tmp/", -1, "/x/VORMIND_Series/Zenk12"},
      {"/x/Tmp", -1, "/x/VORMIND_Series/Zenk12"},
      {"/x/mytemp/", -1, "/x/mytemp/VORMIND_Series/Zenk12"},
      {"/x/other/", -1, "/x/other/VORMIND_Series/Zenk12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FallbackWorkDirLevels(c.base, c.flag).back(), c.expected) << c.base;
  }
  // Each folder is made in turn, so a failure can name the path built so far.
  EXPECT_EQ(FallbackWorkDirLevels("/x/LOCALS~1/Temp/", 0),
            (std::vector<std::string>{"/x/LOCALS~1/Application Data/", "/x/LOCALS~1/Application Data/VORMIND_Series/",
                                      "/x/LOCALS~1/Application Data/VORMIND_Series/Zenk12"}));
}

TEST(HexProcessIdTest, UpperCaseWithoutLeadingZeros) {
  EXPECT_EQ(HexProcessId(1234), "4D2");
  EXPECT_EQ(HexProcessId(0xABCDEF), "ABCDEF");
  EXPECT_EQ(HexProcessId(1), "1");
}

TEST_F(AppEnvTest, CadListIsTakenFromTheProgramFolderAndCopied) {
  const std::string list = "2\r\n\"CAD A\",\"/opt/a/bin/cad\"\r\n\"CAD B\",\"/opt/b, with comma/cad\"\r\n";
  WriteFile(root_ / "app" / "PLOTWAY.INI", list);
  const EnvSetupResult r = Run();
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(paths_.CadIndex, 2);
  EXPECT_EQ(paths_.CadName, "CAD B");
  EXPECT_EQ(paths_.CadExe, "/opt/b, with comma/cad");
  ASSERT_EQ(r.CadPrograms.size(), 2u);
  EXPECT_EQ(textfile::ReadTextFile(Fallback() + "/PLOTWAY.INI"), list);
  EXPECT_EQ(textfile::ReadTextFile((root_ / "app" / "PLOTWAY.INI").string()), list);
}

TEST_F(AppEnvTest, IndexBeyondTheEntriesChoosesNothingAndIsKept) {
  fs::create_directories(Fallback());
  const std::string list = "3\r\n\"A\",\"/a\"\r\n\"B\",\"/b\"\r\n";
  WriteFile(fs::path(Fallback()) / "PLOTWAY.INI", list);
  ASSERT_TRUE(Run().Ok);
  EXPECT_EQ(paths_.CadIndex, 0);
  EXPECT_EQ(paths_.CadName, "");
  EXPECT_EQ(paths_.CadExe, "");
  EXPECT_EQ(textfile::ReadTextFile(Fallback() + "/PLOTWAY.INI"), list);
}

TEST_F(AppEnvTest, DamagedCadListWarnsOnceAndIsLeftAlone) {
  std::string tooMany = "1\r\n";
  for (int i = 0; i < 101; ++i) tooMany += "\"n\",\"/p\"\r\n";
  // A double quote inside a text cannot be written back: the list would be
  // rewritten altered (or the rewrite refuse it), so it is left alone too.
  const std::string damaged[] = {"",
                                 "-1\r\n",
                                 "101\r\n",
                                 "abc\r\n",
                                 tooMany,
                                 "1\r\n\"name without path\"\r\n",
                                 "1\r\nCAD \"X\",/opt/x\r\n",
                                 "1\r\n\"CAD\",/opt/\"x\"\r\n",
                                 "1\r\nA\"B,\"/p\"\r\n"};
  fs::create_directories(Fallback());
  for (const std::string& content : damaged) {
    WriteFile(fs::path(Fallback()) / "PLOTWAY.INI", content);
    paths_ = ProgramPaths{};
    const EnvSetupResult r = Run();
    ASSERT_TRUE(r.Ok) << content;
    ASSERT_EQ(r.Messages.size(), 1u) << content;
    EXPECT_EQ(r.Messages[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(paths_.CadIndex, 0);
    EXPECT_TRUE(r.CadPrograms.empty());
    EXPECT_EQ(textfile::ReadTextFile(Fallback() + "/PLOTWAY.INI"), content) << "the damaged list is kept";
  }
}

// The warning names the line at fault and why, in Japanese.
TEST_F(AppEnvTest, DamagedCadListWarningNamesTheLine) {
  struct Case {
    const char* content;
    const char* why;
  };
  const Case cases[] = {
      {"1\r\n\"A\",\"/a\"\r\n\"name without path\"\r\n", "3行目: CADプログラムの実行ファイルがありません"},
      {"abc\r\n", "1行目: 選択中のCADプログラムの番号 abc は整数(-32768～32767)ではありません"},
      {"101\r\n", "1行目: 選択中のCADプログラムの番号 101 が範囲(0～100)を超えています"},
      {"1\r\n\"A\",\"/a\"\r\n\r\n\r\n", "3行目: CADプログラムの名前がありません"},
  };
  fs::create_directories(Fallback());
  const std::string list = Fallback() + "/PLOTWAY.INI";
  for (const Case& c : cases) {
    WriteFile(list, c.content);
    const EnvSetupResult r = Run();
    ASSERT_EQ(r.Messages.size(), 1u) << c.content;
    EXPECT_EQ(r.Messages[0].text, "CADプログラム一覧ファイル(" + list + ")に不正があります。\r\n" + c.why +
                                      "\r\nCADプログラムの設定なしで続けます。");
  }
  // One last empty line is the end of the list, as before.
  WriteFile(list, "1\r\n\"A\",\"/a\"\r\n\r\n");
  const EnvSetupResult r = Run();
  EXPECT_TRUE(r.Messages.empty());
  EXPECT_EQ(paths_.CadName, "A");
}

TEST(GetLongPathTest, MissingPathGivesEmptyText) {
  EXPECT_EQ(env::GetLongPath("/no/such/path/at/all"), "");
  EXPECT_EQ(env::GetLongPath(fs::temp_directory_path().string()),
            fs::temp_directory_path().lexically_normal().string());
}

}  // namespace
}  // namespace env
