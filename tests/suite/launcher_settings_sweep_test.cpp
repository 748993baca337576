// The launcher's state file and its update reminder through its start-up:
// every line holding each text no field holds, and each file cut after
// each line.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <chrono>
#include <memory>

#include "launcher/state/launcher_state.h"
#include "launcher/ui/launcher_dialogs.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/suite/settings_sweep.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

// The version dialog opened and left with OK, which writes the reminder's
// file; the interval it shows is the one the launcher holds.
void OkTheVersionDialog(ZenkMenu& window) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& dialog) {
    auto* version = dynamic_cast<VersionDialog*>(&dialog);
    ASSERT_NE(version, nullptr) << dialog.objectName().toStdString();
    auto* interval = version->findChild<QComboBox*>("ComboDate");
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->currentIndex(), window.Update().IntervalIndex) << "the interval shown";
    version->BtnOK_Click();
  });
  platform::ScriptedMessageBoxes boxes;
  window.BtnVersion_Click();
  EXPECT_EQ(dialogs.PendingActions(), 0u) << "the version dialog did not open";
}

TEST(LauncherSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheLauncherWithItsWindowOnTheScreen) {
  testsupport::TempFolder tmp("launcher_settings_sweep");
  fs::create_directories(tmp.Path() / "app");
  fs::create_directories(tmp.Path() / "home");
  const ZenkMenuInputs inputs = settingsweep::LauncherInputs(tmp.Path());
  std::unique_ptr<ZenkMenu> window;
  settingsweep::Program p;
  p.Name = "ZenkMenu12";
  p.File = tmp.Path() / "home" / "VORMIND_Series" / "Zenk12" / kStateFile;
  p.Start = [&] { return settingsweep::StartLauncher(window, inputs); };
  p.Window = [&]() -> const QWidget& { return *window; };
  p.Save = [&] {
    platform::ScriptedMessageBoxes boxes;
    window->close();  // its end writes the state
  };
  settingsweep::Sweep(p);
}

// The reminder: on or off, one of its six intervals and a date, each
// what the file says or its default; the version dialog shows them and its
// OK writes a file that reads back as written.
TEST(LauncherUpdateSweep, EveryLineWithAnyTextAndEveryCutStartsTheLauncherWithTheReminderInItsRange) {
  testsupport::TempFolder tmp("launcher_update_sweep");
  fs::create_directories(tmp.Path() / "app");
  fs::create_directories(tmp.Path() / "home" / "VORMIND_Series" / "Zenk12");
  const ZenkMenuInputs inputs = settingsweep::LauncherInputs(tmp.Path());
  std::unique_ptr<ZenkMenu> window;
  settingsweep::ReadFile f;
  f.Name = "ZenkMenu12 UPDATE.INI";
  f.File = tmp.Path() / "home" / "VORMIND_Series" / "Zenk12" / kUpdateFile;
  ASSERT_TRUE(WriteUpdateSettings(f.File.string(),
                                  UpdateSettings{1, 2, Date{std::chrono::year{2024}, std::chrono::month{11},
                                                            std::chrono::day{18}}})
                  .Ok);
  f.Lines = extremes::ReadFileLines(f.File.string());
  f.Read = [&] { return settingsweep::StartLauncher(window, inputs); };
  f.Window = [&]() -> const QWidget& { return *window; };
  f.Check = [&](const std::string& what) {
    const UpdateSettings& u = window->Update();
    EXPECT_TRUE(u.AutoUpdate == 0 || u.AutoUpdate == 1) << what << ": on " << u.AutoUpdate;
    EXPECT_TRUE(u.IntervalIndex >= 0 && u.IntervalIndex <= 5) << what << ": interval " << u.IntervalIndex;
    EXPECT_TRUE(u.LastCheck.ok()) << what;
    if (what == "the file as written") {
      EXPECT_EQ(u, (UpdateSettings{1, 2, Date{std::chrono::year{2024}, std::chrono::month{11}, std::chrono::day{18}}}));
    }
  };
  f.Write = [&] {
    OkTheVersionDialog(*window);
    return true;
  };
  settingsweep::SweepFile(f);
}

// Both files' numbers at their ranges' edges: the state through the
// launcher's end, the reminder through the version dialog's OK.
TEST(LauncherSettingsSweep, EveryNumberAtItsRangesEdgesStartsTheLauncherAndIsHeldToItsRange) {
  testsupport::TempFolder tmp("launcher_settings_ranges");
  fs::create_directories(tmp.Path() / "app");
  fs::create_directories(tmp.Path() / "home" / "VORMIND_Series" / "Zenk12");
  const ZenkMenuInputs inputs = settingsweep::LauncherInputs(tmp.Path());
  std::unique_ptr<ZenkMenu> window;
  settingsweep::Program state;
  state.Name = "ZenkMenu12 ZENK.MNU";
  state.File = tmp.Path() / "home" / "VORMIND_Series" / "Zenk12" / kStateFile;
  state.Start = [&] { return settingsweep::StartLauncher(window, inputs); };
  state.Window = [&]() -> const QWidget& { return *window; };
  state.Save = [&] {
    platform::ScriptedMessageBoxes boxes;
    window->close();
  };
  settingsweep::SweepRanges(state, LauncherStateFields());

  settingsweep::Program update = state;
  update.Name = "ZenkMenu12 UPDATE.INI";
  update.File = tmp.Path() / "home" / "VORMIND_Series" / "Zenk12" / kUpdateFile;
  update.Save = [&] { OkTheVersionDialog(*window); };
  settingsweep::SweepRanges(update, UpdateSettingsFields());
}

}  // namespace
}  // namespace launcher
