#pragma once
// The last-run settings file: one value per line in the work folder, named
// by the build (Build.EnvFileName), so the space and plane builds keep their
// own files side by side. Written before every calculation, by the clone
// start and by the End command; read once at start-up right after the
// built-in defaults.
//
// Five blocks, each closed by a marker line, and a free tail:
//   1-18 window rectangles and folders              19  PATH_DATA_END
//   20-59 dialogs, units, calculation settings      60  ZOOM_DATA_END
//   61-179 image display and output settings        180 IMG_DATA_END
//   181-270 main-window pages and dialog inputs     271 SET_DATA_END
//   272-326 result column widths                    327 GRID_DATA_END
//   328-358 report title, header, CAD layers; 359 to the end the report comment.

#include <optional>
#include <string>
#include <vector>

#include "common/startup/settings_lines.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "platform/core/message_box.h"

namespace frame {

inline constexpr const char* kEnvCheckTitle = "起動時デフォルトデータチェック";
inline constexpr const char* kEnvCheckText =
    "起動時デフォルトデータに不正がありました。前回終了時の設定が再現されないことがありますので確認してください．";

// Full path of the settings file: Paths.WorkDir, "/", Build.EnvFileName.
std::string EnvFilePath(const FrameSession& session);

// Ok, or why the file could not be written and the one message for the
// user (startup::SettingsSaveFailedMessage).
using EnvFileSaveResult = startup::SettingsSaveResult;

// Writes the whole file (to a temporary file renamed over the old one, so a
// failed write leaves the previous file as it was). The caller sets the
// main window's rectangle and the result column widths in
// session.Settings first, and shows Message once when the result is not Ok.
EnvFileSaveResult SaveEnvFile(const FrameModel& model, const FrameSession& session);

struct EnvFileReadResult {
  bool FileFound = false;
  // The one warning for the user when a block did not end where it should.
  std::optional<platform::MsgShown> Warning;
};

// Reads the file over the defaults already in the model and the session. A missing file changes
// nothing and warns of nothing. A value that cannot be read keeps its
// default; a block that does not end with its marker is not taken, nor is
// any block after it. Afterwards, also without a file, the reaction colours
// are repaired and the section-property units are set from their code.
// Paths.LineBuf holds the last line read. The caller then selects
// MainPage.ComboDialogWide and applies Settings.MainWindow to the window.
EnvFileReadResult ReadEnvFile(FrameModel& model, FrameSession& session);

// Every line of the file with what it holds and its range.
std::vector<startup::SettingsField> EnvFileFields(const FrameModel& model, const FrameSession& session);

}  // namespace frame
