#include "launcher/ui/launcher_command_table.h"

#include <string>
#include <utility>

#include "common/ui/commands/command_actions.h"
#include "launcher/commands/program_start.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/qt/form_kit.h"

namespace launcher {

namespace {

// The picture buttons of the version information and the tutorial.
constexpr int kVersionButton = 8;
constexpr int kTutorialButton = 9;

void PicCmd(ZenkMenu& w, int index) { w.PicCmd_Click(index); }
void CadBrowse(ZenkMenu& w, int) { w.BtnCadBrowse_Click(); }
void WebInfo(ZenkMenu& w, int) { w.BtnWebInfo_Click(); }

// The identifier of a program button: "program." and the program's name.
std::string ProgramCommand(const ProgramButton& b) {
  std::string name = b.Program;
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return "program." + name;
}

}  // namespace

commands::Registry LauncherCommands(ZenkMenu* window) {
  using commands::Command;
  using commands::Do;
  commands::Registry registry;
  // Each command is its button's: it runs while the button is enabled (a
  // program button is greyed while its start runs).
  const auto add = [&registry, window](Command c) {
    commands::EnableWithItsButton(c, window);
    registry.Add(std::move(c));
  };
  for (const ProgramButton& b : ProgramButtons()) {
    add(Command{.Id = ProgramCommand(b),
                .Button = platform::IndexedName("PicCmd", b.PicIndex),
                .Run = Do(window, &PicCmd, b.PicIndex),
                .Kind = commands::CommandKind::StartsRun});
  }
  add(Command{.Id = "help.version",
              .Button = platform::IndexedName("PicCmd", kVersionButton),
              .Run = Do(window, &PicCmd, kVersionButton)});
  add(Command{.Id = "help.tutorial",
              .Button = platform::IndexedName("PicCmd", kTutorialButton),
              .Run = Do(window, &PicCmd, kTutorialButton),
              .Kind = commands::CommandKind::StartsRun});
  add(Command{.Id = "cad.browse", .Button = "BtnCadBrowse", .Run = Do(window, &CadBrowse),
              .Kind = commands::CommandKind::AsksForFile});
  add(Command{.Id = "help.web_info", .Button = "BtnWebInfo", .Run = Do(window, &WebInfo),
              .Kind = commands::CommandKind::StartsRun});
  commands::CatchCommandFailures(registry, "ZenkMenu12");
  return registry;
}

}  // namespace launcher
