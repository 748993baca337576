// The program folder copied elsewhere, as an installation copies it: every
// program of the suite started on the copy finds its templates, its grades
// and its section library in the copy, and the build's own program folder,
// where the copy came from, is left exactly as it was.

#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/main_window.h"
#include "common/exchange/vib_exchange_layout.h"
#include "common/grades/grade_file.h"
#include "common/sections/section_library.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/ui/main_window.h"
#include "frame/ui/startup_choosers.h"
#include "frame/ui/startup_inputs.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "section/document/section_doc.h"
#include "section/ui/main_window.h"
#include "tests/support/launcher_inputs.h"
#include "tests/support/startup_chooser_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "vibration/ui/mode/mode_window.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

namespace {

namespace fs = std::filesystem;

// Every file and folder below root with its size and time of change.
std::map<std::string, std::string> Listing(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    std::string facts = e.is_directory() ? "folder" : std::to_string(e.file_size());
    facts += " " + std::to_string(e.last_write_time().time_since_epoch().count());
    entries[fs::relative(e.path(), root).string()] = facts;
  }
  return entries;
}

// The program folder without the programs themselves: the programs start
// here from their own start-up, with the copy as their program folder.
void CopyProgramFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(e.path(), from);
    if (e.is_directory()) {
      fs::create_directories(target);
    } else if ((e.status().permissions() & fs::perms::owner_exec) == fs::perms::none) {
      fs::copy_file(e.path(), target);
    }
  }
}

class MovedProgramFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    CopyProgramFolder(build_, app_);
    fs::create_directories(home_);
    // A grade group only the copy's grade file has.
    std::vector<std::string> grades = textfile::ReadLines(App("ZNT_MAT12.CSV"));
    for (const char* line : {"", "グループ名,複写先の鋼材", "基準強さ,基準強度", "備考,複写先",
                             "説明,材質名,縦弾性係数(N/mm2),ポアソン比,密度(g/cm3),引張り(N/mm2),圧縮(N/mm2),"
                             "曲げ(N/mm2),せん断(N/mm2),ねじり(N/mm2)",
                             "複写先,SS400,205000,0.3,7.85,235,235,235,135.677313,135.677313"}) {
      grades.emplace_back(line);
    }
    textfile::WriteLines(App("ZNT_MAT12.CSV"), grades);
  }

  env::EnvInputs Env() const {
    env::EnvInputs in;
    in.AppDir = app_.string();
    in.ProcessId = 4747;
    in.OsMajorVersion = 10;
    in.FallbackBase = home_.string() + "/";
    return in;
  }
  std::string App(const std::string& name) const { return (app_ / name).string(); }
  fs::path WorkDir() const { return home_ / "VORMIND_Series" / "Zenk12"; }
  std::string Work(const std::string& name) const { return (WorkDir() / name).string(); }

  const fs::path build_ = testsupport::ProgramDir();
  const std::map<std::string, std::string> before_ = Listing(build_);
  testsupport::TempFolder tmp_{"zenk_moved_install"};
  const fs::path app_ = tmp_.Path() / "installed";
  const fs::path home_ = tmp_.Path() / "home";
};

TEST_F(MovedProgramFolder, EveryProgramUsesTheCopyAndLeavesTheBuildFolderAlone) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;

  // The launcher settles the work folder and seeds it from the copy.
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) { d.reject(); });  // the update dialog of a first start
    const launcher::ZenkMenuInputs in = testsupport::QuickLauncherInputs(Env());
    launcher::ZenkMenu menu;
    ASSERT_TRUE(menu.Form_Load(in));
    EXPECT_EQ(menu.Paths().AppDir, app_.string());
    EXPECT_EQ(textfile::ReadFileBytes(Work("ZNT_MAT12.CSV")), textfile::ReadFileBytes(App("ZNT_MAT12.CSV")));
  }

  // Both frame builds: the grade file, the section folder and the template
  // folder that the path files name are the copy's.
  for (const char* plane : {"", "2D"}) {
    SCOPED_TRACE(*plane ? "Zenk2D12" : "Zenk3D12");
    frame::FrameDoc doc;
    doc.Model.FramePlane = plane;
    doc.Session.Build = frame::MakeBuildConstants(plane);
    frame::Zenk3D12 window(doc);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(testsupport::PressStartButton(static_cast<int>(frame::StartChoice::New)));
    frame::StartupInputs in;
    in.Env = Env();
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    ASSERT_TRUE(window.Form_Load(in));
    EXPECT_EQ(doc.Session.Templates.TemplateDir, App("Template"));
    ASSERT_FALSE(doc.Session.Zaisitu.ZaisituFiles.empty());
    EXPECT_EQ(doc.Session.Zaisitu.ZaisituFiles.front(), App("ZNT_MAT12.CSV"));
    EXPECT_EQ(doc.Session.Settings.ZaisituFile, App("ZNT_MAT12.CSV")) << "the grade file in use";
    ASSERT_FALSE(doc.Session.Zairyo.ZairyoDirs.empty());
    EXPECT_EQ(doc.Session.Zairyo.ZairyoDirs.front(), App("Zairyo12"));
    // Shapes of folder 0, the copy's, with their files.
    const auto inCopy = [](const sections::SectionListEntry& e) { return e.Folder == "0" && !e.File.empty(); };
    EXPECT_TRUE(std::any_of(doc.Session.SecLib.Entries.begin(), doc.Session.SecLib.Entries.end(), inCopy))
        << "the section library read from the copy";
  }

  // The beam program.
  {
    beam::BeamDoc doc;
    beam::Bolk window(doc);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(testsupport::PressStartButton(0));
    beam::BeamStartupInputs in;
    in.Env = Env();
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    ASSERT_TRUE(window.Form_Load(in));
    EXPECT_EQ(doc.Session.TemplateDir, App("Template"));
    const auto copysGroup = [](const grades::GradeGroup& g) { return g.Name == "複写先の鋼材"; };
    EXPECT_TRUE(std::any_of(doc.Session.Grades.Groups.begin(), doc.Session.Grades.Groups.end(), copysGroup))
        << "the grades of the copy's grade file";
  }

  // The section program: its grade file, and the folders its registration
  // offers, are the copy's.
  {
    section::SectionDoc doc;
    section::Vesnor12 window(doc);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(testsupport::PressStartButton(3));
    section::VesnorStartupInputs in;
    in.Env = Env();
    ASSERT_TRUE(window.Form_Load(in));
    EXPECT_EQ(doc.Session.ZaisituPathNow, App("ZNT_MAT12.CSV"));
  }

  // The two vibration programs on the sample the copy holds, handed over
  // in the work folder as the frame program hands it over; the response
  // program lists the ground motions of the copy's template folder.
  fs::create_directories(WorkDir());
  fs::copy_file(App("Sample/ZENK3DVIB_sample.TMP"), WorkDir() / exchange::kVibExchangeFileName, fs::copy_options::overwrite_existing);
  {
    vibration::mode::ModeDoc doc;
    vibration::mode::QxMode12 mode(doc);
    vibration::mode::ModeStartupInputs in;
    in.Env = Env();
    ASSERT_TRUE(mode.Form_Load(in));
    EXPECT_TRUE(doc.Model.HasStructure);
  }
  {
    textfile::WriteLines(App("Template/AccePattern_copy.csv"),
                         {"名称,複写先の波形", "継続時間,0.02", "時間刻み,0.01", "単位,1", "時間,NS,EW,UD", "0.01,1,0,0",
                          "0.02,0,0,0"});
    vibration::RespStartupInputs in;
    in.Env.Paths.AppDir = app_.string();
    in.Env.Paths.WorkDir = WorkDir().string();
    in.Env.Process.ProcessPrefix = "ZR12MOVED_";
    vibration::QxResp12 resp;
    ASSERT_TRUE(resp.Form_Load(in));
    QComboBox* waves = resp.Conditions().ComboAccePattern;
    EXPECT_GE(waves->findText("複写先の波形"), 0) << "the copy's template folder";
  }

  EXPECT_EQ(Listing(build_), before_) << "the build's program folder was written";
}

}  // namespace
