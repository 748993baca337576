/*
 * Lays out the three-page options dialog and turns its outcome into a BeamOptions value. The
 * control table and an OptionSetForm made from the current options go to the shared base dialog
 * through its constructor. ShowOptionSet then runs the dialog and has OptionSetForm::ValuesOf
 * convert the choice. Names tie the parts together: the string a control is looked up by must
 * match its row in the table.
 */
#include "beam/ui/dialogs/option_set_dialog.h"

#include <QCheckBox>

namespace beam {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Controls on a page are placed from the tab control's corner, below its
// tabs.
constexpr double kPageTop = 420;
// A note starting at 180 ends at 180 + 7680 = 7860, inside the 8040 width of SSTab1.
constexpr double kNoteWidth = 7680;

// Rows that share a name, such as TxtTuyosa, are told apart by the index after the caption; the
// last number runs from 0 to 8 through the input controls and buttons. Children of FrmResCell are
// placed from the frame, so kPageTop is not added to them. The lowest control of Page2 ends at 420
// + 2880 + 300 = 3600, within the tab control's height of 3900, and the buttons at 4140 clear its
// lower edge at 120 + 3900 = 4020.
constexpr ControlRow kOptionSetControls[] = {
    {"SSTab1", ControlKind::TabControl, "", {120, 120, 8040, 3900}},
    {"Page0", ControlKind::TabPage, "SSTab1", {}, kOptionSetPageCaptions[0]},
    {"Label1", ControlKind::Label, "Page0", {180, kPageTop + 120, kNoteWidth, 1320},
     "Ver5以前は材料ごとに基準強さは一つで安全率算出係数を使って個別の応力に対応していましたが、Ver6以降では個別の基準"
     "強さを使うようにしました。そのためVer5以前のデータで標準にない材質を使用している場合は下記の係数を使って個別の基準"
     "強さに変換します。",
     0},
    {"Label2", ControlKind::Label, "Page0", {300, kPageTop + 1680, 1300, 300}, "曲げ", 0},
    {"TxtTuyosa", ControlKind::TextBox, "Page0", {300, kPageTop + 1980, 1200, 330}, "", 0, 0},
    {"Label2", ControlKind::Label, "Page0", {1740, kPageTop + 1680, 1300, 300}, "せん断", 1},
    {"TxtTuyosa", ControlKind::TextBox, "Page0", {1740, kPageTop + 1980, 1200, 330}, "", 1, 1},

    {"Page1", ControlKind::TabPage, "SSTab1", {}, kOptionSetPageCaptions[1]},
    {"Label3", ControlKind::Label, "Page1", {180, kPageTop + 120, kNoteWidth, 900},
     "設定データや計算結果をクリップボードにコピーした後、エクセルを起動して貼り付けることができますが、エクセルが使え"
     "ない環境や不用意に起動したくない場合に下記のチェックボックスでボタンを非表示にできます。",
     0},
    {"ChkExcelNotDsp", ControlKind::CheckBox, "Page1", {300, kPageTop + 1080, 7200, 330},
     "エクセルに貼り付けボタンを非表示", -1, 2},
    {"Label3", ControlKind::Label, "Page1", {180, kPageTop + 1620, kNoteWidth, 900},
     "エクセル貼り付けで毎回新しいエクセルを起動するのではなく、利用可能な起動中のエクセルがあればシートを追加して貼り"
     "付けを行うには下記のチェックボックスをチェックしてください。",
     1},
    {"ChkExcelSameBook", ControlKind::CheckBox, "Page1", {300, kPageTop + 2580, 7200, 330},
     "エクセルにシートを追加して貼り付け", -1, 3},

    {"Page2", ControlKind::TabPage, "SSTab1", {}, kOptionSetPageCaptions[2]},
    {"Label4", ControlKind::Label, "Page2", {180, kPageTop + 120, kNoteWidth, 600},
     "計算結果をエクセルに出力する際に左上の開始位置をカラムと行で指定できます。", 0},
    {"FrmResCell", ControlKind::Frame, "Page2", {300, kPageTop + 720, 3000, 1020}, "計算結果開始位置"},
    {"Label5", ControlKind::Label, "FrmResCell", {180, 270, 2400, 255}, "カラム 　　行"},
    {"ComboResCol", ControlKind::ComboBox, "FrmResCell", {180, 570, 900, 330}, "", -1, 4},
    {"TxtResRow", ControlKind::TextBox, "FrmResCell", {1200, 570, 900, 330}, "", -1, 5},
    {"Label4", ControlKind::Label, "Page2", {180, kPageTop + 1860, kNoteWidth, 300},
     "計算結果をエクセルに出力する際に、はりイメージも貼り付けるか設定できます。", 1},
    {"Label4", ControlKind::Label, "Page2", {180, kPageTop + 2160, kNoteWidth, 300},
     "はりイメージを貼り付けたい場合は下記をチェックしてください。", 2},
    {"ChkExlImgPaste", ControlKind::CheckBox, "Page2", {300, kPageTop + 2490, 7200, 330},
     "エクセルに、はりイメージを貼り付ける", -1, 6},
    {"Label4", ControlKind::Label, "Page2", {180, kPageTop + 2880, kNoteWidth, 300},
     "はりイメージを貼り付ける場合の位置等は出力時に設定ダイアログで設定します。", 3},

    {"BtnOK", ControlKind::CommandButton, "", {5160, 4140, 1440, 420}, "確定", -1, 7},
    {"BtnCancel", ControlKind::CommandButton, "", {6720, 4140, 1440, 420}, "ｷｬﾝｾﾙ", -1, 8},
};

}  // namespace

OptionSet::OptionSet(const BeamOptions& current, QWidget* parent)
    : picture_settings::OptionSetDialog(
          {kOptionSetControls, 8280, 4680, {kOptionSetCheckNames.begin(), kOptionSetCheckNames.end()}, false},
          OptionSetForm(current), parent) {
  // These lookups rely on the base class being constructed first, since it receives the table that
  // names the check boxes.
  ChkExcelNotDsp = Kit().Get<QCheckBox>("ChkExcelNotDsp");
  ChkExcelSameBook = Kit().Get<QCheckBox>("ChkExcelSameBook");
  ChkExlImgPaste = Kit().Get<QCheckBox>("ChkExlImgPaste");
}

std::optional<BeamOptions> ShowOptionSet(const BeamOptions& current, QWidget* parent) {
  OptionSet dialog(current, parent);
  const std::optional<picture_settings::OptionSetChoice> choice = picture_settings::ShowOptionSet(dialog);
  // An empty result keeps Cancel distinct from an OK that changed nothing.
  if (!choice) return std::nullopt;
  // The current options are used twice: to fill the dialog and, here, together with the choice to
  // form the result.
  return OptionSetForm::ValuesOf(*choice, current);
}

}  // namespace beam
