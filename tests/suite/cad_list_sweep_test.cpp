// The CAD program list through every reading of it: each program's start
// (which writes the list back when it took it whole), the layer settings
// command of the frame, beam and section programs (which reads the list
// and writes the choice back on OK) and the launcher's start and end. Every
// field of every line holds each text no field holds, and the list is cut
// after each line. Each start goes on; the chosen program is an entry of
// the list or none; a list a program cannot take is left as it was; what a
// program writes reads back as written.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/env/cad_list.h"
#include "common/env/program_paths.h"
#include "common/ui/picture_settings/lay_set_dialog.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/suite/settings_sweep.h"
#include "tests/support/temp_folder.h"

namespace cadsweep {

namespace fs = std::filesystem;

// The list as the programs write it: the second of three programs chosen.
std::vector<std::string> ListLines(const fs::path& file) {
  env::WriteCadList(file.string(), 2,
                    {{"JW_CAD", "/opt/jw/jw"}, {"LibreCAD", "/usr/bin/librecad"}, {"QCAD", "/usr/bin/qcad"}});
  return extremes::ReadFileLines(file.string());
}

// A reading of the list: a list the reader refuses stays as it was.
bool LeavesADamagedListAsItWas(const fs::path& file, const std::function<bool()>& read) {
  const std::vector<std::string> before = extremes::ReadFileLines(file.string());
  const bool damaged = fs::exists(file) && env::ReadCadList(file.string()).Damaged;
  const bool went = read();
  if (damaged) {
    EXPECT_EQ(extremes::ReadFileLines(file.string()), before) << "a list the program could not take";
  }
  return went;
}

// The chosen program is an entry of the list as it now stands, or none.
void ExpectChoiceInTheList(const env::ProgramPaths& paths, const fs::path& file, const std::string& what) {
  const env::CadListRead list = fs::exists(file) ? env::ReadCadList(file.string()) : env::CadListRead{};
  const int count = list.Damaged ? 0 : static_cast<int>(list.Programs.size());
  EXPECT_TRUE(paths.CadIndex >= 0 && paths.CadIndex <= count) << what << ": index " << paths.CadIndex << " of "
                                                                << count;
  if (paths.CadIndex >= 1 && paths.CadIndex <= count) {
    EXPECT_EQ(paths.CadName, list.Programs[static_cast<std::size_t>(paths.CadIndex - 1)].Name) << what;
    EXPECT_EQ(paths.CadExe, list.Programs[static_cast<std::size_t>(paths.CadIndex - 1)].Exe) << what;
  } else {
    EXPECT_EQ(paths.CadName, "") << what;
    EXPECT_EQ(paths.CadExe, "") << what;
  }
}

// The layer settings dialog closed with OK.
platform::ScriptedModalDialogs::Action PressOk() {
  return [](QDialog& dialog) {
    auto* layers = dynamic_cast<picture_settings::LaySet*>(&dialog);
    ASSERT_NE(layers, nullptr) << dialog.objectName().toStdString();
    layers->BtnOK_Click();
  };
}

// The layer settings command run and closed with OK: it reads the list and
// writes the choice back, unless the list is one it cannot take.
bool RunLayerCommand(const fs::path& file, const std::function<void()>& command) {
  const bool damaged = !fs::exists(file) || env::ReadCadList(file.string()).Damaged;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressOk());
  platform::ScriptedMessageBoxes boxes;
  (void)LeavesADamagedListAsItWas(file, [&] {
    command();
    return true;
  });
  EXPECT_EQ(dialogs.PendingActions(), 0u) << "the layer settings did not open";
  return !damaged;
}

settingsweep::ReadFile ListFile(const std::string& name, const fs::path& file,
                                const std::function<const env::ProgramPaths&()>& paths) {
  settingsweep::ReadFile f;
  f.Name = name;
  f.File = file;
  f.Lines = ListLines(file);
  f.Check = [paths, file](const std::string& what) { ExpectChoiceInTheList(paths(), file, what); };
  return f;
}

class FrameCadList : public frame::StartedWindowTest {};

TEST_F(FrameCadList, EveryFieldWithAnyTextAndEveryCutStartsTheProgramAndItsLayerSettingsOnAnEntryOrNone) {
  ASSERT_TRUE(StartWithNewModel());
  const fs::path file = fs::path(WorkDir()) / env::kCadListFile;
  settingsweep::ReadFile f = ListFile("Zenk3D12", file, [this]() -> const env::ProgramPaths& {
    return doc_->Session.Paths;
  });
  f.Read = [this, file] { return LeavesADamagedListAsItWas(file, [this] { return StartWithNewModel(); }); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Write = [this, file] { return RunLayerCommand(file, [this] { window_->Settings().mnuconfig_Click(4); }); };
  settingsweep::SweepFile(f);
}

using BeamCadList = settingsweep::QuietBeamWindowTest;

TEST_F(BeamCadList, EveryFieldWithAnyTextAndEveryCutStartsTheProgramAndItsLayerSettingsOnAnEntryOrNone) {
  ASSERT_TRUE(StartQuietly());
  const fs::path file = fs::path(doc_->Session.Paths.WorkDir) / env::kCadListFile;
  settingsweep::ReadFile f = ListFile("Bolk12", file, [this]() -> const env::ProgramPaths& {
    return doc_->Session.Paths;
  });
  f.Read = [this, file] { return LeavesADamagedListAsItWas(file, [this] { return StartQuietly(); }); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Write = [this, file] { return RunLayerCommand(file, [this] { window_->Picture().MnuLayerConfig_Click(); }); };
  settingsweep::SweepFile(f);
}

class SectionCadList : public section::VesnorWindowTest {};

TEST_F(SectionCadList, EveryFieldWithAnyTextAndEveryCutStartsTheProgramAndItsLayerSettingsOnAnEntryOrNone) {
  Start();
  const fs::path file = fs::path(D().Session.Paths.WorkDir) / env::kCadListFile;
  settingsweep::ReadFile f = ListFile("Vesnor12", file, [this]() -> const env::ProgramPaths& {
    return D().Session.Paths;
  });
  f.Read = [this, file] {
    return LeavesADamagedListAsItWas(file, [this] {
      Start();
      return !::testing::Test::HasFatalFailure() && W().isVisible();
    });
  };
  f.Window = [this]() -> const QWidget& { return W(); };
  f.Write = [this, file] { return RunLayerCommand(file, [this] { W().SettingsMenu().MnuLayerConfig_Click(); }); };
  settingsweep::SweepFile(f);
}

TEST(LauncherCadList, EveryFieldWithAnyTextAndEveryCutStartsTheLauncherOnAnEntryOrNone) {
  testsupport::TempFolder tmp("launcher_cad_sweep");
  fs::create_directories(tmp.Path() / "app");
  fs::create_directories(tmp.Path() / "home" / "VORMIND_Series" / "Zenk12");
  const launcher::ZenkMenuInputs inputs = settingsweep::LauncherInputs(tmp.Path());
  std::unique_ptr<launcher::ZenkMenu> window;
  const fs::path file = tmp.Path() / "home" / "VORMIND_Series" / "Zenk12" / env::kCadListFile;
  settingsweep::ReadFile f;
  f.Name = "ZenkMenu12";
  f.File = file;
  f.Lines = ListLines(file);
  f.Read = [&] {
    return LeavesADamagedListAsItWas(file, [&] { return settingsweep::StartLauncher(window, inputs); });
  };
  f.Window = [&]() -> const QWidget& { return *window; };
  // The list shown is the list taken, on its entry or on none; a list the
  // launcher cannot take is shown but not changed.
  f.Check = [&](const std::string& what) {
    const launcher::LauncherCadList& cad = window->CadList();
    const int count = static_cast<int>(cad.Programs.size());
    EXPECT_EQ(window->ComboCAD->count(), count + 1) << what;
    EXPECT_TRUE(window->ComboCAD->currentIndex() >= 0 && window->ComboCAD->currentIndex() <= count)
        << what << ": entry " << window->ComboCAD->currentIndex() << " of " << count;
    EXPECT_EQ(window->ComboCAD->isEnabled(), cad.Writable) << what;
  };
  // Its end writes the list with the entry shown.
  f.Write = [&] {
    const bool writable = window->CadList().Writable;
    platform::ScriptedMessageBoxes boxes;
    window->close();
    return writable;
  };
  settingsweep::SweepFile(f);
}

}  // namespace cadsweep
