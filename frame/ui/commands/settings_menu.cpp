#include "frame/ui/commands/settings_menu.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/env/cad_list.h"
#include "common/env/cad_program.h"
#include "common/format/number_format.h"
#include "common/sections/section_library_lists.h"
#include "common/ui/picture_settings/lay_set_cad_list.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/shell/clc_set_form.h"
#include "frame/shell/img_set_form.h"
#include "frame/shell/path_files.h"
#include "frame/view/image_template.h"
#include "common/ui/commands/shortcut_key_dialog.h"
#include "frame/ui/commands/frame_command_table.h"
#include "frame/ui/settings/clc_set_dialog.h"
#include "frame/ui/settings/img_set_dialog.h"
#include "frame/ui/settings/lay_set_dialog.h"
#include "frame/ui/settings/option_set_dialog.h"
#include "frame/ui/settings/pre_view_set_dialog.h"
#include "platform/qt/form_kit.h"
#include "platform/core/message_box.h"

namespace frame {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

enum ConfigEntry {
  kClcSet = 0,
  kImgSet,
  kPrintConfig,
  kPreViewSet,
  kLaySet,
  kOptionSet,
  kShortCutKeySet,
  kReloadZaisitu,
  kReloadZairyo,
  kRecentDialog,
};

bool AskOkCancel(const char* title, const char* text) {
  return platform::MsgBox(text, MsgButtons::OkCancel, MsgIcon::Warning, title) == MsgAnswer::Ok;
}

void Inform(const char* title, const char* text) {
  platform::MsgBox(text, MsgButtons::Ok, MsgIcon::Information, title);
}

}  // namespace

SettingsMenu::SettingsMenu(platform::FormKit& kit, FrameDoc& doc, SettingsMenuHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

std::optional<ClcSetValues> SettingsMenu::ShowClcSet(const ClcSetValues& current) {
  return ShowClcSetDialog(current, !doc_.Model.FramePlane.empty(), kit_.Form());
}
std::optional<ImgSetValues> SettingsMenu::ShowImgSet(const ImgSetValues& current) {
  const ImgTemplateFolder folder{doc_.Session.Templates.TemplateDir, doc_.Session.Templates.TplReadOnly == 1};
  return ShowImgSetDialog(current, folder, {doc_.Session.TemplateTitles.ImgTplTitles, doc_.Session.Settings.ImgSet.OptUserSet},
                          doc_.Session.StdColors, kit_.Form());
}
void SettingsMenu::ShowPreViewSet(const PreViewSetValues& values) {
  RunPreViewSet(doc_, values.PreViewMode == 1, kit_.Form());
}
std::optional<LaySetValues> SettingsMenu::ShowLaySet(const LaySetValues& current) {
  return ShowLaySetDialog(current, kit_.Form());
}

// The chosen program becomes the program of the CAD drawing export, and the
// list is written back with only its choice changed.
std::optional<OptionSetValues> SettingsMenu::ShowOptionSet(const OptionSetValues& current) {
  return frame::ShowOptionSet(current, !doc_.Model.FramePlane.empty(), kit_.Form());
}
void SettingsMenu::ShowShortCutKeySet() {
  if (shortCuts_ != nullptr) commands::RunShortCutKeySet(FrameShortCutScheme(), *shortCuts_, doc_.Session.Paths.WorkDir, kit_.Form());
}

// OK applies everything together and drops only what the change makes
// stale: a unit change converts the model, so its undo steps go (after a
// question when there are any) with every result; a change of the accuracy,
// the divisions or the stress combination makes the results stale; the
// display switches only refill what shows them.
void SettingsMenu::ApplyClcSet(const ClcSetValues& before, const ClcSetValues& after) {
  const ClcSetChanges changed = CompareClcSet(before, after);
  if (!changed.Any()) return;
  const bool canUndo = doc_.Session.Undo.UndoPos > 0 || doc_.Session.Undo.UndoFileCount > 0;
  if (changed.Units && canUndo &&
      !AskOkCancel("単位変更", "単位を変更するとUNDO情報がクリアされますがよろしいですか？")) {
    return;
  }
  ClcSettings& clc = doc_.Model.ClcSet;
  clc.ComboSeido = after.Accuracy;
  clc.SeidoName = after.AccuracyName;
  clc.TxtBunkatu = after.Divisions;
  clc.TotalReactionZ = after.ExcludeZ != 1 ? 1 : 0;
  clc.ChkCompStress = after.CompStress;
  doc_.Session.Paths.SigDigits = after.SigDigits;

  if (changed.Units || before.Pascal != after.Pascal) {
    // The model's values move to the units chosen with the codes.
    host_.Change_Unit(UnitCodes{after.Deflection, after.Force, after.Length, after.Pascal});
  }
  // The output template's equivalent-stress switches follow CompStress.
  host_.ApplyOutTemplate();
  if (changed.Units) InitUndo(doc_.Session);
  if (changed.Units || changed.Analysis) {
    doc_.Session.ResultShown = false;
    ClrCalcFlag(doc_.Model, 0);
    doc_.Model.Juusin.Valid = 0;
  }
  if (doc_.Session.ResultShown) host_.DspResultGrid();
  host_.Dsp_Pic();
  host_.Dsp_Grid_All();
  // The data file keeps the units, the Pa switch and the calculation
  // conditions; the significant digits and the reaction switch are the
  // program's own settings.
  if (changed.Units || changed.Analysis || before.Pascal != after.Pascal) doc_.Session.DataChanged = true;
}

// OK applies every display setting together. A changed moment sign makes
// the solved results stale: the analysis takes its sign from it.
void SettingsMenu::ApplyImgSet(const ImgSetValues& before, const ImgSetValues& after) {
  FrameSettings& s = doc_.Session.Settings;
  s.ImgSet = after.ImgSet;
  s.View.ViewFitPreset = after.ViewFitPreset;
  s.View.WheelZoomDir = after.WheelZoomDir;
  s.View.WheelRotDir = after.WheelRotDir;
  // The view commands turn by the boxes' angles in whole degrees.
  s.View.ViewClickAngle = static_cast<std::int16_t>(format::WholeValue(after.ImgSet.TxtZMAng, 0, kMaxImgAngle));
  s.View.ViewFitOffset = static_cast<std::int16_t>(format::WholeValue(after.ImgSet.TxtZMoff, -kMaxImgAngle, kMaxImgAngle));
  doc_.Session.ResultShown = after.ResultShown != 0;
  if (MomentSignChanged(before.ImgSet, after.ImgSet)) {
    doc_.Session.ResultShown = false;
    ClrCalcFlag(doc_.Model, 0);
  }
}

void SettingsMenu::mnuconfig_Click(int Index) {
  UnitCodes& units = doc_.Model.Model.Units;
  ClcSettings& clc = doc_.Model.ClcSet;
  OptionSetSettings& options = doc_.Session.Settings.OptionSet;

  switch (Index) {
    case kClcSet: {
      ClcSetValues current;
      current.Deflection = units.Deflection;
      current.Force = units.Force;
      current.Length = units.Length;
      current.Pascal = units.Pascal;
      current.Accuracy = clc.ComboSeido;
      current.Divisions = clc.TxtBunkatu;
      current.ExcludeZ = clc.TotalReactionZ != 1 ? 1 : 0;
      current.AccuracyName = clc.SeidoName;
      current.SigDigits = doc_.Session.Paths.SigDigits;
      current.CompStress = clc.ChkCompStress;
      const std::optional<ClcSetValues> values = ShowClcSet(current);
      if (!values) return;
      ApplyClcSet(current, *values);
      return;
    }

    case kImgSet: {
      const ViewState& view = doc_.Session.Settings.View;
      host_.MarkViewPreset(view.ViewFitPreset, false);
      const ImgSetValues current{doc_.Session.ResultShown, doc_.Session.Settings.ImgSet, view.ViewFitPreset, view.WheelZoomDir,
                                 view.WheelRotDir};
      const std::optional<ImgSetValues> values = ShowImgSet(current);
      if (values) ApplyImgSet(current, *values);
      host_.MarkViewPreset(view.ViewFitPreset, true);
      if (!values) return;

      std::vector<std::string> items;
      for (int n = 1; n <= kTemplateCount; ++n) {
        items.push_back(ImgTemplateItem(n, doc_.Session.TemplateTitles.ImgTplTitles[n]));
      }
      const int inUse = doc_.Session.Settings.ImgSet.OptUserSet;
      const int entry = inUse >= 1 && inUse <= kTemplateCount ? inUse - 1 : -1;
      host_.ShowImgTemplates(items, entry);
      // Selecting a template applies it, as a choice in the list does.
      if (entry >= 0) host_.ComboImgTemplate_Click();

      if (doc_.Session.ResultShown) host_.DspResultGrid();
      host_.Dsp_Pic();
      host_.Dsp_Grid_All();
      return;
    }

    case kPrintConfig: host_.RunCommand(commands::id::OutputPrintSettings); return;

    case kPreViewSet: ShowPreViewSet(PreViewSetValues{1}); return;

    case kLaySet: {
      LaySetValues current{picture_settings::RowsOf(doc_.Session.Settings.LaySet), {}, doc_.Session.Paths.CadIndex, false};
      const picture_settings::LaySetCadList list = picture_settings::OfferCadList(doc_.Session.Paths, current);
      const std::optional<LaySetValues> values = ShowLaySet(current);
      if (!values) return;
      doc_.Session.Settings.LaySet = picture_settings::SettingsOf(values->Layers, doc_.Session.Settings.LaySet);
      if (picture_settings::SaveCadChoice(doc_.Session.Paths, list, values->CadIndex)) doc_.Session.CadPrograms = list.List.Programs;
      if (doc_.Session.ResultShown) host_.Dsp_Pic();
      return;
    }

    case kOptionSet: {
      const std::optional<OptionSetValues> values = ShowOptionSet(OptionSetValues{
          clc.StrengthRatios, options.ChkExcelNotDsp, options.ChkNotRefTmp, options.ChkExcelSameBook,
          options.ChkForceXSet, options.ChkEnterMode, options.ChkExlImgPaste, options.ResCell, options.SSTab1});
      if (!values) return;

      clc.StrengthRatios = values->StrengthRatios;
      options.ChkExcelNotDsp = values->ChkExcelNotDsp;
      options.ChkNotRefTmp = values->ChkNotRefTmp;
      options.ChkExcelSameBook = values->ChkExcelSameBook;
      options.ChkEnterMode = values->ChkEnterMode;
      options.ChkExlImgPaste = values->ChkExlImgPaste;
      options.ResCell = values->ResCell;
      options.SSTab1 = values->SSTab1;
      host_.ShowExcelButtons();

      if (options.ChkForceXSet == values->ChkForceXSet) return;
      // The axial-force switches change how every result reads, so the
      // results go; the other options stay applied either way.
      if (doc_.Session.ResultShown && !AskOkCancel("軸力反転設定変更チェック",
                                           "軸力反転設定を変更すると計算結果がクリアされますがよろしいですか？")) {
        return;
      }
      options.ChkForceXSet = values->ChkForceXSet;
      doc_.Session.ResultShown = false;
      ClrCalcFlag(doc_.Model, 0);
      doc_.Model.Juusin.Valid = 0;
      host_.Dsp_Pic();
      host_.Dsp_Grid_All();
      return;
    }

    case kShortCutKeySet: ShowShortCutKeySet(); return;

    case kReloadZaisitu:
      if (!AskOkCancel("材質データ更新", "材質データファイルを再読込して更新します。よろしいですか？")) return;
      host_.ComboZaisituPath_Click();
      Inform("材質データ更新", "材質データファイルの再読込が完了しました．");
      return;

    case kReloadZairyo:
      if (!AskOkCancel("断面データ更新", "断面データファイルを再読込して更新します。よろしいですか？")) return;
      {
        const std::vector<std::string> skipped = ReadZaiCsvList(doc_.Session);
        host_.ZaiSele_ComboZairyoPath_Click();
        Inform("断面データ更新", "断面データファイルの再読込が完了しました．");
        if (const std::string notice = sections::SkippedSectionFilesNotice(skipped); !notice.empty()) {
          platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "断面データ更新", notice));
        }
        return;
      }

    case kRecentDialog: {
      std::int16_t& hide = doc_.Session.Settings.RecentDlgHide;
      const char* text =
          hide == 1 ? "最近使った...ダイアログを表示します．" : "最近使った...ダイアログを非表示にします．";
      const MsgAnswer answer =
          platform::MsgBox(text, MsgButtons::OkCancel, MsgIcon::Information, "最近使った...表示切替え");
      if (answer == MsgAnswer::Ok) hide = hide == 1 ? 0 : 1;
      return;
    }

    default: return;
  }
}

}  // namespace frame
