#include "launcher/ui/launcher_command_table.h"

#include <string>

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
  using commands::Do;
  using commands::Row;
  commands::Registry registry;
  for (const ProgramButton& b : ProgramButtons()) {
    registry.Add(Row(ProgramCommand(b), "", platform::IndexedName("PicCmd", b.PicIndex), 0, "", "",
                     Do(window, &PicCmd, b.PicIndex)));
  }
  registry.Add(Row("help.version", "", platform::IndexedName("PicCmd", kVersionButton), 0, "", "",
                   Do(window, &PicCmd, kVersionButton)));
  registry.Add(Row("help.tutorial", "", platform::IndexedName("PicCmd", kTutorialButton), 0, "", "",
                   Do(window, &PicCmd, kTutorialButton)));
  registry.Add(Row("cad.browse", "", "BtnCadBrowse", 0, "", "", Do(window, &CadBrowse)));
  registry.Add(Row("help.web_info", "", "BtnWebInfo", 0, "", "", Do(window, &WebInfo)));
  commands::CatchCommandFailures(registry, "ZenkMenu12");
  return registry;
}

}  // namespace launcher
