/*
 * Runs the settings dialogs on the open document and updates the window to match. The calculation
 * settings reach into the model as well as the session, so that command first writes back pending
 * edits and afterwards redraws what depends on units and digits. The options and the recent-files
 * switch are stored in the session only once confirmed.
 */
#include "beam/ui/commands/settings_menu.h"

#include <optional>

#include "beam/document/beam_doc.h"
#include "beam/files/beam_undo_files.h"
#include "beam/ui/commands/beam_command_table.h"
#include "beam/shell/clc_set_form.h"
#include "beam/shell/option_set_form.h"
#include "beam/ui/dialogs/clc_set_dialog.h"
#include "beam/ui/dialogs/option_set_dialog.h"
#include "beam/ui/dialogs/small_windows.h"
#include "common/ui/commands/shortcut_key_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_kit.h"

namespace beam {

SettingsMenu::SettingsMenu(platform::FormKit& kit, BeamDoc& doc, SettingsMenuHost& host,
                           commands::ShortCutTable& shortCuts)
    : kit_(kit), doc_(doc), host_(host), shortCuts_(shortCuts) {}

void SettingsMenu::MnuClcConfig_Click() {
  doc_.View.GridRefreshLock = true;
  host_.CommitEditors();
  doc_.View.GridRefreshLock = false;
  const std::optional<ClcSetValues> chosen = ShowClcSet(ClcSetValuesOf(doc_.Model, doc_.Session), kit_.Form());
  if (!chosen) return;
  // The digits are taken before the unit question is asked, so they stay even when that question
  // is refused; the picture is then still redrawn for them.
  const bool digitsChanged = TakeSigDigits(doc_.Model, doc_.Session, chosen->ClcSet.SigDigits);
  if (AsksUnitChangeQuestion(doc_.Model, doc_.Session, *chosen) &&
      platform::MsgBox(UnitChangeQuestion()) != platform::MsgAnswer::Ok) {
    if (digitsChanged) host_.DspPicBolk();
    return;
  }
  const ClcSetApplied applied = ApplyClcSet(doc_.Model, doc_.Session, *chosen);
  if (applied.UnitsChanged) host_.ShowUndoRedo(undo::SetUndoRedoBtn(doc_.Session.Undo));
  // The digits were stored apart from ApplyClcSet, so their change is tested beside AnyChange.
  if (!applied.AnyChange && !digitsChanged) return;
  host_.ShowUnitCaptions();
  host_.DspGridNode();
  host_.DspPicBolk();
}

void SettingsMenu::MnuOptionConfig_Click() {
  const std::optional<BeamOptions> chosen = ShowOptionSet(doc_.Session.Settings.Options, kit_.Form());
  if (!chosen) return;
  doc_.Session.Settings.Options = *chosen;
  host_.ShowExcelButtons();
}

void SettingsMenu::MnuShortCutKeyConfig_Click() {
  commands::RunShortCutKeySet(BeamShortCutScheme(), shortCuts_, doc_.Session.Paths.WorkDir, kit_.Form());
}

void SettingsMenu::MnuResentDspConfig_Click() {
  // A reference, so the assignment below writes into the session itself.
  std::int16_t& hidden = doc_.Session.RecentOpts.RecentDlgHide;
  if (platform::MsgBox(RecentDialogSwitchQuestion(hidden)) == platform::MsgAnswer::Ok) {
    hidden = RecentDialogSwitched(hidden);
  }
}

void SettingsMenu::mnuHelpNodeConfig_Click() { ShowHelpNodeConfig(kit_.Form()); }

}  // namespace beam
