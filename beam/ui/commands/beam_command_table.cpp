#include "beam/ui/commands/beam_command_table.h"

#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "beam/shell/beam_commands.h"
#include "beam/ui/main_window.h"

namespace beam {

namespace {

// Each handler calls the part that owns the behaviour; Index is the row's
// element of a control array.
void New(Bolk& w, int) { w.Files().BtnNew_Click(); }
void Open(Bolk& w, int) { w.Files().BtnRead_Click(); }
void Save(Bolk& w, int) { w.Files().BtnSave_Click(); }
void Clone(Bolk& w, int) { w.Undo().mnuClone_Click(); }
void End(Bolk& w, int) { w.Startup().MnuEnd_Click(); }
void UndoRedo(Bolk& w, int i) { w.Undo().BtnUndoRedo_Click(i); }
void Calculate(Bolk& w, int) { w.Calc().BtnClc_Click(); }
void Step(Bolk& w, int i) { w.Calc().BtnStepClc_Click(i); }
void History(Bolk& w, int) { w.Undo().MnuDataRestore_Click(); }
void CalcSettingsMenu(Bolk& w, int) { w.Settings().MnuClcConfig_Click(); }
void CalcSettingsButton(Bolk& w, int) { w.Picture().BtnClcSet_Click(); }
void Options(Bolk& w, int) { w.Settings().MnuOptionConfig_Click(); }
void ShortCutKeys(Bolk& w, int) { w.Settings().MnuShortCutKeyConfig_Click(); }
void RecentDialog(Bolk& w, int) { w.Settings().MnuResentDspConfig_Click(); }
void NextAnimationKind(Bolk& w, int) { w.Picture().NextAnimationKind(); }
void ResultCopy(Bolk& w, int) { w.Results().mnuResCopy_Click(); }
void CsvOut(Bolk& w, int) { w.Outputs().BtnCsvOut_Click(); }
void ExcelOut(Bolk& w, int) { w.Outputs().BtnExcelOut_Click(); }
void TemplateEditor(Bolk& w, int) { w.Templates().MnuTmpConfig_Click(); }
void PreView(Bolk& w, int) { w.Reports().BtnPreView_Click(); }
void PdfOut(Bolk& w, int) { w.Reports().BtnPdfOut_Click(); }
void PrintConfig(Bolk& w, int) { w.Reports().BtnPrintConfig_Click(); }
void ConditionLetters(Bolk& w, int) { w.Settings().mnuHelpNodeConfig_Click(); }
void ResetWidths(Bolk& w, int) { w.Results().BtnColWid_Click(); }
void SaveWidths(Bolk& w, int i) { w.Results().BtnTplResColSave_Click(i); }
// A command whose work this program does not have yet; it is never
// enabled, so this never runs.
void NotYet(Bolk&, int) {}

// What the window gives a command: the caption of its menu entry ("" for
// none), the handler and its index.
struct CommandBinding {
  const char* Id;
  const char* Caption;
  void (*Run)(Bolk&, int);
  int Index = 0;
};

// The shortcut commands this window has work for (beam/shell declares
// them with their numbers, key names, default keys and buttons); every
// other shortcut command is declared without it.
constexpr CommandBinding kShortCutBindings[] = {
    {"file.new", "新規（現データの削除）(&N)", &New},
    {"file.open", "既存データを開く(&O)", &Open},
    {"file.save", "現データを保存(&S)", &Save},
    {"edit.undo", "", &UndoRedo, 0},
    {"edit.redo", "", &UndoRedo, 1},
    {"calc.run", "", &Calculate},
    {"calc.history", "計算履歴(&R)", &History},
    {"settings.calculation", "計算条件・単位設定(&T)", &CalcSettingsMenu},
    {"output.csv", "", &CsvOut},
    {"output.excel", "", &ExcelOut},
    {"output.preview", "", &PreView},
    {"output.pdf", "", &PdfOut},
    {"output.print_settings", "", &PrintConfig},
    {"animation.next_kind", "", &NextAnimationKind},
    {"step.forward", "", &Step, 1},
    {"step.back", "", &Step, 0},
};

// The commands of the menus and buttons alone.
struct OwnCommand {
  CommandBinding Binding;
  const char* Button;  // "" for none
};
constexpr OwnCommand kOwnCommands[] = {
    // File menu.
    {{"file.clone", "クローン起動(&C)", &Clone}, ""},
    {{"file.exit", "終了(&X)", &End}, ""},
    // The AVI file of the running animation, which comes with the picture
    // work.
    {{"animation.avi", "", &NotYet}, "BtnGenAVI"},
    // Settings menu and the button beside the picture.
    {{"settings.calculation_button", "", &CalcSettingsButton}, "BtnClcSet"},
    {{"settings.options", "オプション設定(&S)", &Options}, ""},
    {{"settings.shortcut_keys", "ショートカットキー設定(&K)", &ShortCutKeys}, ""},
    {{"settings.recent_dialog", "最近使った．．．表示切替え(&R)", &RecentDialog}, ""},
    {{"settings.output_template", "出力テンプレート設定(&O)", &TemplateEditor}, ""},
    // The result page: back to the start of the steps, the column widths,
    // and the grid's popup.
    {{"step.start", "", &Step, 2}, "BtnStepClc(2)"},
    {{"result.reset_widths", "", &ResetWidths}, "BtnColWid"},
    {{"result.save_widths(0)", "", &SaveWidths, 0}, "BtnTplResColSave(0)"},
    {{"result.save_widths(1)", "", &SaveWidths, 1}, "BtnTplResColSave(1)"},
    {{"result.save_widths(2)", "", &SaveWidths, 2}, "BtnTplResColSave(2)"},
    {{"result.save_widths(3)", "", &SaveWidths, 3}, "BtnTplResColSave(3)"},
    {{"result.copy_rows", "選択行をコピー(&C)", &ResultCopy}, ""},
    {{"result.condition_letters", "節点条件記号解説(&H)", &ConditionLetters}, ""},
};

commands::Command Bound(Bolk& window, const CommandBinding& b, std::string button) {
  commands::Command c;
  c.Id = b.Id;
  c.Caption = b.Caption;
  c.Button = std::move(button);
  c.Run = [&window, run = b.Run, index = b.Index] { run(window, index); };
  if (!c.Button.empty()) {
    // The button's state is the command's: a disabled button's command
    // does nothing by its menu entry or key either.
    c.Enabled = [&window, name = c.Button] {
      const QWidget* control = window.FindControl(name);
      return control != nullptr && control->isEnabled();
    };
  }
  if (b.Run == &NotYet) c.Enabled = [] { return false; };
  return c;
}

}  // namespace

commands::Registry BeamCommands(Bolk& window) {
  commands::Registry registry;
  for (const BeamCommandRow& row : BeamCommandRows()) {
    const CommandBinding* binding = nullptr;
    for (const CommandBinding& b : kShortCutBindings) {
      if (std::string_view(b.Id) == row.Id) binding = &b;
    }
    commands::Command c = Bound(window, binding != nullptr ? *binding : CommandBinding{row.Id, "", &NotYet}, row.Button);
    c.ShortCutNo = row.ShortCutNo;
    c.ShortCutName = row.ShortCutName;
    c.DefaultKey = row.DefaultKey;
    registry.Add(std::move(c));
  }
  for (const OwnCommand& own : kOwnCommands) registry.Add(Bound(window, own.Binding, own.Button));
  // Every binding names a declared shortcut command.
  for (const CommandBinding& b : kShortCutBindings) {
    if (registry.Find(b.Id) == nullptr || registry.Find(b.Id)->ShortCutNo == 0) {
      throw std::logic_error(std::string("no shortcut command ") + b.Id);
    }
  }
  return registry;
}

}  // namespace beam
