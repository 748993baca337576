#pragma once
// The programs the launcher starts and how: each program file lies in the
// program folder, the folder the launcher itself was started from, and is
// started directly with its arguments as a list, never through a shell, so
// that no path or argument is ever read as a command. A program that is not
// there, or cannot be started, is named in the message the launcher shows.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/message_box.h"

namespace launcher {

// A program button of the main window: the index of its picture button and
// the program file it starts.
struct ProgramButton {
  int PicIndex = 0;
  const char* Program = "";
  const char* Title = "";  // what the program is, as the button says it
};

// The buttons in the order of the window: the beam, plane-frame, space-frame
// and section programs, then the vibration-mode and vibration-response
// programs.
const std::vector<ProgramButton>& ProgramButtons();
// The button of a picture-button index; none for the version, tutorial and
// unused indexes.
std::optional<ProgramButton> ProgramButtonAt(int picIndex);

struct StartCommand {
  std::string Program;            // full path of the program file
  std::vector<std::string> Args;  // each argument as one element
  bool operator==(const StartCommand&) const = default;
};

// The command that starts program of the program folder with args.
StartCommand ProgramStartCommand(const std::string& appDir, const std::string& program,
                                 std::vector<std::string> args = {});

// Starts the command without waiting for it; the message that names the
// program when it is missing or cannot be started.
std::optional<platform::MsgShown> StartProgram(const StartCommand& command);

}  // namespace launcher
