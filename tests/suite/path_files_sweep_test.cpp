// The path files of the program folder (the material-grade files, the
// section-shape folders, the template folder), the work-folder file and
// the recent-files list, through the start-ups that read them: every field of every line holding
// each text no field holds, and each file cut after each line. Every start
// goes on (an entry whose path is missing is asked about, and the answer
// Yes goes on), every entry taken names what is there, the chosen entry is
// one of the list, the template folder is a folder and its read-only
// switch 0 or 1, the work folder one the program can write, the recent
// folders and files ones that are there and the list's two switches 0 or
// 1; the window on the screen.

#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "common/env/program_paths.h"
#include "beam/shell/beam_program.h"
#include "common/program_files/path_files.h"
#include "common/recent/recent_files.h"
#include "section/ui/panels/calc_pages.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/suite/settings_sweep.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace pathsweep {

namespace fs = std::filesystem;

// A shipped path file staged (code page 932) into the program folder; its
// lines as they stand there.
std::vector<std::string> StagePathFile(const fs::path& app, const std::string& name) {
  std::ifstream in(testsupport::SourceDir() + "/common/program_folder/path_files/" + name, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  textfile::WriteLines((app / name).string(), textfile::SplitLines(text));
  return extremes::ReadFileLines((app / name).string());
}

// What the installation puts beside the path files and the launcher seeds
// into the work folder: the grade file, the section-shape folder and the
// template folder.
void StageInstalledFolders(const fs::path& app, const fs::path& templates, const std::vector<fs::path>& works) {
  fs::copy_file(testsupport::SourceDir() + "/common/program_folder/files/ZNT_MAT12.CSV", app / "ZNT_MAT12.CSV",
                fs::copy_options::overwrite_existing);
  fs::create_directories(app / "Zairyo12");
  for (const fs::path& to : works) {
    fs::create_directories(to);
    fs::copy(templates, to / "Template", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  fs::copy(templates, app / "Template", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

// Every list ends in the standard entry, each other entry names a file or
// folder that is there, and the chosen entry is one of the list.
void ExpectLists(const program_files::ZaisituPathList& zaisitu, const program_files::ZairyoPathList& zairyo,
                 const program_files::TemplateFolder& templates, const std::string& what) {
  ASSERT_FALSE(zaisitu.ZaisituNames.empty()) << what;
  EXPECT_EQ(zaisitu.ZaisituNames.size(), zaisitu.ZaisituFiles.size()) << what;
  EXPECT_EQ(zaisitu.ZaisituNames.back(), program_files::kStandardEntryName) << what;
  for (std::size_t n = 0; n + 1 < zaisitu.ZaisituFiles.size(); ++n) {
    EXPECT_TRUE(Exists(zaisitu.ZaisituFiles[n])) << what << ": grade entry " << n << " " << zaisitu.ZaisituFiles[n];
  }
  EXPECT_TRUE(zaisitu.SelectedIndex >= 0 && zaisitu.SelectedIndex < static_cast<int>(zaisitu.ZaisituNames.size()))
      << what << ": chosen grade entry " << zaisitu.SelectedIndex;
  ASSERT_FALSE(zairyo.ZairyoNames.empty()) << what;
  EXPECT_EQ(zairyo.ZairyoNames.size(), zairyo.ZairyoDirs.size()) << what;
  EXPECT_EQ(static_cast<std::size_t>(zairyo.ZairyoCount), zairyo.ZairyoNames.size()) << what;
  EXPECT_EQ(zairyo.ZairyoNames.back(), program_files::kStandardEntryName) << what;
  for (std::size_t n = 0; n + 1 < zairyo.ZairyoDirs.size(); ++n) {
    EXPECT_TRUE(IsFolder(zairyo.ZairyoDirs[n])) << what << ": section entry " << n << " " << zairyo.ZairyoDirs[n];
  }
  EXPECT_TRUE(IsFolder(templates.TemplateDir)) << what << ": template folder " << templates.TemplateDir;
  EXPECT_TRUE(templates.TplReadOnly == 0 || templates.TplReadOnly == 1)
      << what << ": read-only switch " << templates.TplReadOnly;
}

class FramePathFiles : public frame::StartedWindowTest {};

TEST_F(FramePathFiles, EveryFieldWithAnyTextAndEveryCutStartsTheProgramOnEntriesThatAreThere) {
  ASSERT_TRUE(StartWithNewModel());  // the first start makes the work folder
  const fs::path app = root_ / "app";
  StageInstalledFolders(app, root_ / "Template", {WorkDir()});
  for (const char* name : {"ZaisituPath.dat", "ZairyoPath.dat", "TemplatePath.dat"}) {
    SCOPED_TRACE(name);
    settingsweep::ReadFile f;
    f.Name = std::string("Zenk3D12 ") + name;
    f.File = app / name;
    f.Lines = StagePathFile(app, name);
    f.Read = [this] { return StartWithNewModel(); };
    f.Window = [this]() -> const QWidget& { return *window_; };
    f.Check = [this](const std::string& what) {
      ExpectLists(doc_->Session.Zaisitu, doc_->Session.Zairyo, doc_->Session.Templates, what);
    };
    settingsweep::SweepFile(f);
    (void)StagePathFile(app, name);
  }
}

using BeamPathFiles = settingsweep::QuietBeamWindowTest;

TEST_F(BeamPathFiles, EveryFieldWithAnyTextAndEveryCutStartsTheProgramOnATemplateFolderThatIsThere) {
  ASSERT_TRUE(StartQuietly());
  const fs::path app = Root() / "app";
  StageInstalledFolders(app, TemplateDir(), {doc_->Session.Paths.WorkDir});
  for (const char* name : {"ZaisituPath.dat", "ZairyoPath.dat", "TemplatePath.dat"}) {
    SCOPED_TRACE(name);
    settingsweep::ReadFile f;
    f.Name = std::string("Bolk12 ") + name;
    f.File = app / name;
    f.Lines = StagePathFile(app, name);
    f.Read = [this] { return StartQuietly(); };
    f.Window = [this]() -> const QWidget& { return *window_; };
    f.Check = [this](const std::string& what) {
      EXPECT_TRUE(IsFolder(doc_->Session.TemplateDir)) << what << ": template folder " << doc_->Session.TemplateDir;
    };
    settingsweep::SweepFile(f);
    (void)StagePathFile(app, name);
  }
}

class SectionPathFiles : public section::VesnorWindowTest {};

// The section program reads the grade files' list at start-up: the list
// shows its entries, the standard one last, one of them chosen.
TEST_F(SectionPathFiles, EveryFieldWithAnyTextAndEveryCutStartsTheProgramOnAGradeEntryOfTheList) {
  Start();
  const fs::path app = Root() / "app";
  fs::copy_file(testsupport::SourceDir() + "/common/program_folder/files/ZNT_MAT12.CSV", app / "ZNT_MAT12.CSV",
                fs::copy_options::overwrite_existing);
  settingsweep::ReadFile f;
  f.Name = "Vesnor12 ZaisituPath.dat";
  f.File = app / "ZaisituPath.dat";
  f.Lines = StagePathFile(app, "ZaisituPath.dat");
  f.Read = [this] {
    Start();
    return !::testing::Test::HasFatalFailure() && W().isVisible();
  };
  f.Window = [this]() -> const QWidget& { return W(); };
  f.Check = [this](const std::string& what) {
    const QComboBox* list = W().Calc().ComboZaisituPath;
    ASSERT_GE(list->count(), 1) << what;
    EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), program_files::kStandardEntryName) << what;
    EXPECT_TRUE(list->currentIndex() >= 0 && list->currentIndex() < list->count()) << what;
  };
  settingsweep::SweepFile(f);
}

// The work-folder file: a folder it names that the program cannot use
// gives the user's own work folder.
TEST_F(BeamPathFiles, EveryFieldWithAnyTextAndEveryCutOfTheWorkFolderFileStartsTheProgramInAFolderItCanWrite) {
  const fs::path shared = Root() / "shared";
  StageInstalledFolders(Root() / "app", TemplateDir(), {shared});
  settingsweep::ReadFile f;
  f.Name = "Bolk12 WORKPATH.DAT";
  f.File = Root() / "app" / "WORKPATH.DAT";
  f.Lines = {"作業フォルダ", shared.string()};
  f.Read = [this] { return StartQuietly(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const std::string& work = doc_->Session.Paths.WorkDir;
    EXPECT_TRUE(IsFolder(work)) << what << ": work folder " << work;
    EXPECT_EQ(::access(work.c_str(), W_OK), 0) << what << ": work folder " << work;
  };
  settingsweep::SweepFile(f);
}

// The launcher's files of the program folder: the work-folder file, and
// the switch that keeps the information pane off the web.
TEST_F(BeamPathFiles, EveryFieldWithAnyTextAndEveryCutOfTheRecentListStartsTheProgramOnFilesThatAreThere) {
  ASSERT_TRUE(StartQuietly());
  StageSample();
  const std::string list = beam::RecentListPath(doc_->Session.Paths.WorkDir);
  std::string folder = (Root() / "data").string();
  recent::RecentState state;
  recent::RecentOptions options{1, 1};
  recent::AddRecentFile(state, options, folder, "sample.ZB12", list);
  settingsweep::ReadFile f;
  f.Name = "Bolk12 recent list";
  f.File = list;
  f.Lines = extremes::ReadFileLines(list);
  f.Read = [this] { return StartQuietly(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Check = [this](const std::string& what) {
    const recent::RecentState& r = doc_->Session.Recent;
    EXPECT_LE(r.RecentPaths.size(), static_cast<std::size_t>(recent::kRecentPathCount)) << what;
    EXPECT_LE(r.RecentFiles.size(), static_cast<std::size_t>(recent::kRecentFileCount)) << what;
    for (const std::string& p : r.RecentPaths) EXPECT_TRUE(IsFolder(p)) << what << ": " << p;
    for (const std::string& p : r.RecentFiles) EXPECT_TRUE(fs::is_regular_file(p)) << what << ": " << p;
    const recent::RecentOptions& o = doc_->Session.RecentOpts;
    EXPECT_TRUE(o.RecentDlgHide == 0 || o.RecentDlgHide == 1) << what;
    EXPECT_TRUE(o.RecentSort == 0 || o.RecentSort == 1) << what;
    if (what == "the file as written") {
      EXPECT_EQ(r.RecentFiles, std::vector<std::string>{SamplePath()}) << what;
    }
  };
  settingsweep::SweepFile(f);
}

TEST(LauncherPathFiles, EveryFieldWithAnyTextAndEveryCutOfTheWorkFolderFileStartsTheLauncherInAFolderItCanWrite) {
  testsupport::TempFolder tmp("launcher_workpath_sweep");
  fs::create_directories(tmp.Path() / "app");
  fs::create_directories(tmp.Path() / "home");
  fs::create_directories(tmp.Path() / "shared");
  const launcher::ZenkMenuInputs inputs = settingsweep::LauncherInputs(tmp.Path());
  std::unique_ptr<launcher::ZenkMenu> window;
  settingsweep::ReadFile f;
  f.Name = "ZenkMenu12 WORKPATH.DAT";
  f.File = tmp.Path() / "app" / "WORKPATH.DAT";
  f.Lines = {"作業フォルダ", (tmp.Path() / "shared").string()};
  f.Read = [&] { return settingsweep::StartLauncher(window, inputs); };
  f.Window = [&]() -> const QWidget& { return *window; };
  f.Check = [&](const std::string& what) {
    const std::string& work = window->Paths().WorkDir;
    EXPECT_TRUE(IsFolder(work)) << what << ": work folder " << work;
    EXPECT_EQ(::access(work.c_str(), W_OK), 0) << what << ": work folder " << work;
  };
  settingsweep::SweepFile(f);
  fs::remove(f.File);

  settingsweep::ReadFile web = f;
  web.Name = "ZenkMenu12 NotNetInfo.dat";
  web.File = tmp.Path() / "app" / "NotNetInfo.dat";
  web.Lines = {"インターネット情報を表示しない", "0"};
  settingsweep::SweepFile(web);
}

}  // namespace pathsweep
