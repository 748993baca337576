// The key assignment files of the frame and beam programs through their
// start-ups: every field of every line holding each text no field holds,
// and the file cut after each line. Each start goes on with every key on a
// command of the program or on none (a reserved key on none), its window
// on the screen; the settings dialog's OK writes a file that reads back as
// written; a file cut short leaves the defaults.

#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>

#include "beam/ui/commands/beam_command_table.h"
#include "common/commands/shortcut_key_form.h"
#include "common/commands/shortcut_keys.h"
#include "common/ui/commands/shortcut_key_dialog.h"
#include "frame/ui/commands/frame_command_table.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace keysweep {

namespace fs = std::filesystem;

// Every key slot carries a command of the scheme or none, a reserved slot
// none.
void ExpectKeysInRange(const commands::ShortCutScheme& scheme, const commands::ShortCutTable& table,
                       const std::string& what) {
  for (int slot = 1; slot <= commands::kShortCutSlotCount; ++slot) {
    const int command = table.KeyCmd[static_cast<std::size_t>(slot)];
    EXPECT_TRUE(command >= 0 && command <= scheme.CommandCount()) << what << ": slot " << slot << " = " << command;
    if (commands::IsReservedShortCutSlot(slot)) {
      EXPECT_EQ(command, 0) << what << ": reserved slot " << slot;
    }
  }
}

void ExpectDefaults(const commands::ShortCutScheme& scheme, const commands::ShortCutTable& table,
                    const std::string& what) {
  const commands::ShortCutTable defaults = scheme.Defaults();
  EXPECT_EQ(table.SetName, defaults.SetName) << what;
  EXPECT_EQ(table.KeyCmd, defaults.KeyCmd) << what;
}

// The settings dialog opened by its command and closed with OK.
platform::ScriptedModalDialogs::Action PressOk() {
  return [](QDialog& dialog) {
    auto* keys = dynamic_cast<commands::ShortCutKeySet*>(&dialog);
    ASSERT_NE(keys, nullptr) << dialog.objectName().toStdString();
    keys->BtnOK_Click();
  };
}

settingsweep::ReadFile KeyFile(const std::string& name, const commands::ShortCutScheme& scheme, const fs::path& work,
                               const std::function<const commands::ShortCutTable&()>& table) {
  settingsweep::ReadFile f;
  f.Name = name;
  f.File = work / scheme.File().FileName;
  f.Lines = commands::ShortCutKeyForm(scheme, scheme.Defaults()).FileLines();
  f.Kept = {1};  // the header: a file without it is not read
  f.Check = [&scheme, table](const std::string& what) { ExpectKeysInRange(scheme, table(), what); };
  f.CheckCut = [&scheme, table](const std::string& what, std::size_t) { ExpectDefaults(scheme, table(), what); };
  return f;
}

class FrameKeysSweep : public frame::StartedWindowTest {};

TEST_F(FrameKeysSweep, EveryFieldWithAnyTextAndEveryCutStartsTheProgramWithItsKeysOnItsCommands) {
  ASSERT_TRUE(StartWithNewModel());  // the first start makes the work folder
  settingsweep::ReadFile f =
      KeyFile("Zenk3D12", frame::FrameShortCutScheme(), WorkDir(), [this]() -> const commands::ShortCutTable& {
        return window_->ShortCuts;
      });
  f.Read = [this] { return StartWithNewModel(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Write = [this] {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressOk());
    platform::ScriptedMessageBoxes boxes;
    window_->Settings().ShowShortCutKeySet();
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
    return true;
  };
  settingsweep::SweepFile(f);
}

using BeamKeysSweep = settingsweep::QuietBeamWindowTest;

TEST_F(BeamKeysSweep, EveryFieldWithAnyTextAndEveryCutStartsTheProgramWithItsKeysOnItsCommands) {
  ASSERT_TRUE(StartQuietly());
  settingsweep::ReadFile f =
      KeyFile("Bolk12", beam::BeamShortCutScheme(), doc_->Session.Paths.WorkDir,
              [this]() -> const commands::ShortCutTable& { return window_->ShortCuts; });
  f.Read = [this] { return StartQuietly(); };
  f.Window = [this]() -> const QWidget& { return *window_; };
  f.Write = [this] {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressOk());
    platform::ScriptedMessageBoxes boxes;
    window_->Settings().MnuShortCutKeyConfig_Click();
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
    return true;
  };
  settingsweep::SweepFile(f);
}

}  // namespace keysweep
