#pragma once
// The settings menu (環境設定): what each entry hands to its dialog, and
// what the window does with the values the dialog returns. The dialogs are
// the hooks Show...: each takes the current values and returns the values
// confirmed with OK, none after Cancel; the settings dialogs fill them. The
// menu reads nothing back from the template and shortcut editors.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/shell/settings_values.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace env {
struct CadProgram;
}  // namespace env

namespace commands {
struct ShortCutTable;
}  // namespace commands

namespace frame {

struct FrameDoc;
struct UnitCodes;
enum class PassStatus;

// What the settings menu asks of the window.
class SettingsMenuHost {
 public:
  virtual PassStatus Dsp_Pic() = 0;
  virtual void Dsp_Grid_All() = 0;
  virtual void DspResultGrid() = 0;
  // Converts the model to the units chosen and shows their captions; a
  // change the model's values do not allow is refused with a message and
  // leaves the units as they were.
  virtual void Change_Unit(const UnitCodes& to) = 0;
  // The output template applied to the outputs.
  virtual void ApplyOutTemplate() = 0;
  // The check mark of a view preset entry.
  virtual void MarkViewPreset(int preset, bool on) = 0;
  // The image templates offered beside the picture, entry index selected
  // (none for -1), and the choice of a template in that list.
  virtual void ShowImgTemplates(const std::vector<std::string>& items, int index) = 0;
  virtual void ComboImgTemplate_Click() = 0;
  // Runs a command the window declares (frame/ui/commands/frame_command_table)
  // as its button or menu entry runs it: nothing while it is disabled.
  virtual void RunCommand(std::string_view id) = 0;
  // Shows or hides the spreadsheet commands as the options say.
  virtual void ShowExcelButtons() = 0;
  // The grade file and the section list of the material page, read again.
  virtual void ComboZaisituPath_Click() = 0;
  virtual void ZaiSele_ComboZairyoPath_Click() = 0;

 protected:
  ~SettingsMenuHost() = default;
};

class SettingsMenu {
 public:
  SettingsMenu(platform::FormKit& kit, FrameDoc& doc, SettingsMenuHost& host);
  virtual ~SettingsMenu() = default;

  // The shortcut keys in force, which the shortcut key dialog replaces.
  void UseShortCuts(commands::ShortCutTable* table) { shortCuts_ = table; }

  // The entries 0 to 9 of mnuconfig.
  void mnuconfig_Click(int Index);

  // The settings dialogs, shown modally (the settings dialogs fill these).
  virtual std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current);
  virtual std::optional<ImgSetValues> ShowImgSet(const ImgSetValues& current);
  virtual void ShowPreViewSet(const PreViewSetValues& values);
  virtual std::optional<LaySetValues> ShowLaySet(const LaySetValues& current);
  virtual std::optional<OptionSetValues> ShowOptionSet(const OptionSetValues& current);
  virtual void ShowShortCutKeySet();

 protected:
  void ApplyClcSet(const ClcSetValues& before, const ClcSetValues& after);
  void ApplyImgSet(const ImgSetValues& before, const ImgSetValues& after);

  platform::FormKit& kit_;
  FrameDoc& doc_;
  SettingsMenuHost& host_;
  commands::ShortCutTable* shortCuts_ = nullptr;
};

}  // namespace frame
