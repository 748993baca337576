#pragma once
// The settings commands of the beam window: the calculation settings and
// units (MnuClcConfig_Click), the options (MnuOptionConfig_Click), the
// shortcut keys (MnuShortCutKeyConfig_Click), the recent-files dialog
// switch (MnuResentDspConfig_Click), and the explanation of the result
// table's condition letters (mnuHelpNodeConfig_Click).

#include "common/commands/shortcut_keys.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace undo {
struct UndoButtons;
}  // namespace undo

namespace beam {

struct BeamDoc;

// What the settings commands ask of the window.
class SettingsMenuHost {
 public:
  virtual void CommitEditors() = 0;
  virtual void DspGridNode() = 0;
  virtual void DspPicBolk() = 0;
  virtual void ShowUnitCaptions() = 0;
  virtual void ShowUndoRedo(const undo::UndoButtons& buttons) = 0;
  // The spreadsheet buttons and menu entry, as the options say.
  virtual void ShowExcelButtons() = 0;

 protected:
  ~SettingsMenuHost() = default;
};

class SettingsMenu {
 public:
  SettingsMenu(platform::FormKit& kit, BeamDoc& doc, SettingsMenuHost& host, commands::ShortCutTable& shortCuts);

  void MnuClcConfig_Click();
  void MnuOptionConfig_Click();
  void MnuShortCutKeyConfig_Click();
  void MnuResentDspConfig_Click();
  void mnuHelpNodeConfig_Click();

 private:
  platform::FormKit& kit_;
  BeamDoc& doc_;
  SettingsMenuHost& host_;
  commands::ShortCutTable& shortCuts_;
};

}  // namespace beam
