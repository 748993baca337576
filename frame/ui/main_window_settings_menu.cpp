// The settings menu of the main window: what each entry hands to its
// dialog through the dialog exchange values, and what the window does once
// the dialog has closed. The dialogs themselves belong to the settings,
// output-template and report subsystems.

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/shell/path_files.h"
#include "frame/ui/control_helpers.h"
#include "frame/ui/main_window.h"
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

QAction* ViewPresetEntry(Zenk3D12& w) {
  const int preset = w.Doc().Settings.View.ViewFitPreset;
  if (preset < 0 || preset >= static_cast<int>(w.MnuSitenPreset.size())) return nullptr;
  return w.MnuSitenPreset[static_cast<std::size_t>(preset)];
}

bool UnitsDiffer(const UnitCodes& units, const DialogExchange& dlg) {
  return units.Deflection != dlg.DlgIntArgs[1] || units.Force != dlg.DlgIntArgs[2] ||
         units.Length != dlg.DlgIntArgs[3];
}

}  // namespace

void Zenk3D12::mnuconfig_Click(int Index) {
  DialogExchange& dlg = doc_.Dlg;
  UnitCodes& units = doc_.Model.Units;
  ClcSettings& clc = doc_.ClcSet;
  OptionSetSettings& options = doc_.Settings.OptionSet;

  switch (Index) {
    case kClcSet: {
      dlg.DlgIntArgs[1] = units.Deflection;
      dlg.DlgIntArgs[2] = units.Force;
      dlg.DlgIntArgs[3] = units.Length;
      dlg.DlgIntArgs[4] = units.Pascal;
      dlg.DlgIntArgs[5] = clc.ComboSeido;
      dlg.DlgIntArgs[6] = clc.TxtBunkatu;
      dlg.DlgIntArgs[7] = clc.TotalReactionZ != 1 ? 1 : 0;
      dlg.DlgTextArgs[1] = clc.SeidoName;
      dlg.DialogResult = 0;
      ShowClcSet();
      if (dlg.DialogResult != 1) return;

      const bool canUndo = doc_.Undo.UndoPos > 0 || doc_.Undo.UndoFileCount > 0;
      if (canUndo && UnitsDiffer(units, dlg) &&
          !AskOkCancel("単位変更", "単位を変更するとUNDO情報がクリアされますがよろしいですか？")) {
        return;
      }
      units.Deflection = dlg.DlgIntArgs[1];
      units.Force = dlg.DlgIntArgs[2];
      units.Length = dlg.DlgIntArgs[3];
      units.Pascal = dlg.DlgIntArgs[4];
      clc.ComboSeido = dlg.DlgIntArgs[5];
      clc.SeidoName = dlg.DlgTextArgs[1];
      clc.TxtBunkatu = dlg.DlgIntArgs[6];
      clc.TotalReactionZ = dlg.DlgIntArgs[7] != 1 ? 1 : 0;

      // Every OK invalidates the results and the undo information, also
      // when nothing was changed.
      Change_Unit();
      ApplyOutTemplate();
      doc_.ResultShown = false;
      InitUndo(doc_);
      ClrCalcFlag(doc_, 0);
      Dsp_Pic();
      Dsp_Grid_All();
      doc_.DataChanged = true;
      doc_.Juusin.Valid = 0;
      return;
    }

    case kImgSet: {
      dlg.DlgFlagArg = doc_.ResultShown;
      if (QAction* preset = ViewPresetEntry(*this)) preset->setChecked(false);
      dlg.DialogResult = 0;
      ShowImgSet();
      // The dialog may have chosen another viewpoint, confirmed or not.
      if (QAction* preset = ViewPresetEntry(*this)) preset->setChecked(true);
      if (dlg.DialogResult != 1) return;

      std::vector<std::string> items;
      for (int n = 1; n <= kTemplateCount; ++n) items.push_back(ImgTemplateItem(n, doc_.TemplateTitles.ImgTplTitles[n]));
      SetComboItems(ComboImgTemplate, items);
      const int inUse = doc_.Settings.ImgSet.OptUserSet;
      ComboImgTemplate->setCurrentIndex(inUse >= 1 && inUse <= kTemplateCount ? inUse - 1 : -1);
      // Selecting a template applies it, as a choice in the list does.
      if (ComboImgTemplate->currentIndex() >= 0) ComboImgTemplate_Click();

      doc_.ResultShown = dlg.DlgFlagArg == 1;
      if (doc_.ResultShown) DspResultGrid();
      Dsp_Pic();
      Dsp_Grid_All();
      return;
    }

    case kPrintConfig:
      Press(BtnPrintConfig);
      return;

    case kPreViewSet:
      dlg.DlgFlagArg = 1;
      dlg.DialogResult = 0;
      ShowPreViewSet();
      return;

    case kLaySet:
      dlg.DialogResult = 0;
      ShowLaySet();
      if (dlg.DialogResult == 1 && doc_.ResultShown) Dsp_Pic();
      return;

    case kOptionSet: {
      for (std::size_t i = 0; i < clc.StrengthRatios.size(); ++i) dlg.DlgRealArgs[i + 1] = clc.StrengthRatios[i];
      dlg.DlgIntArgs[1] = options.ChkExcelNotDsp;
      dlg.DlgIntArgs[2] = options.ChkNotRefTmp;
      dlg.DlgIntArgs[3] = options.ChkExcelSameBook;
      for (std::size_t k = 0; k < options.ChkForceXSet.size(); ++k) dlg.DlgIntArgs[4 + k] = options.ChkForceXSet[k];
      dlg.DialogResult = 0;
      ShowOptionSet();
      if (dlg.DialogResult != 1) return;

      for (std::size_t i = 0; i < clc.StrengthRatios.size(); ++i) clc.StrengthRatios[i] = dlg.DlgRealArgs[i + 1];
      options.ChkExcelNotDsp = dlg.DlgIntArgs[1];
      options.ChkNotRefTmp = dlg.DlgIntArgs[2];
      options.ChkExcelSameBook = dlg.DlgIntArgs[3];
      ShowExcelButtons();

      bool axialChanged = false;
      for (std::size_t k = 0; k < options.ChkForceXSet.size(); ++k) {
        axialChanged = axialChanged || options.ChkForceXSet[k] != dlg.DlgIntArgs[4 + k];
      }
      if (!axialChanged) return;
      // The axial-force switches change how every result reads, so the
      // results go; the other options stay applied either way.
      if (doc_.ResultShown && !AskOkCancel("軸力反転設定変更チェック",
                                                "軸力反転設定を変更すると計算結果がクリアされますがよろしいですか？")) {
        return;
      }
      for (std::size_t k = 0; k < options.ChkForceXSet.size(); ++k) options.ChkForceXSet[k] = dlg.DlgIntArgs[4 + k];
      doc_.ResultShown = false;
      ClrCalcFlag(doc_, 0);
      doc_.Juusin.Valid = 0;
      Dsp_Pic();
      Dsp_Grid_All();
      return;
    }

    case kShortCutKeySet:
      dlg.DialogResult = 0;
      ShowShortCutKeySet();
      return;

    case kReloadZaisitu:
      if (!AskOkCancel("材質データ更新", "材質データファイルを再読込して更新します。よろしいですか？")) return;
      ComboZaisituPath_Click();
      Inform("材質データ更新", "材質データファイルの再読込が完了しました．");
      return;

    case kReloadZairyo:
      if (!AskOkCancel("断面データ更新", "断面データファイルを再読込して更新します。よろしいですか？")) return;
    {
      const std::vector<std::string> skipped = ReadZaiCsvList(doc_);
      ZaiSele_ComboZairyoPath_Click();
      Inform("断面データ更新", "断面データファイルの再読込が完了しました．");
      if (!skipped.empty()) {
        std::string list;
        for (std::size_t i = 0; i < skipped.size() && i < 10; ++i) list += "\r\n" + skipped[i];
        if (skipped.size() > 10) list += "\r\n...";
        platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "断面データ更新",
                                           "次の断面データファイルは読めなかったため一覧に入れていません．" + list));
      }
      return;
    }

    case kRecentDialog: {
      std::int16_t& hide = doc_.Settings.RecentDlgHide;
      const char* text =
          hide == 1 ? "最近使った...ダイアログを表示します．" : "最近使った...ダイアログを非表示にします．";
      const MsgAnswer answer =
          platform::MsgBox(text, MsgButtons::OkCancel, MsgIcon::Information, "最近使った...表示切替え");
      if (answer == MsgAnswer::Ok) hide = hide == 1 ? 0 : 1;
      return;
    }

    default:
      return;
  }
}

}  // namespace frame
