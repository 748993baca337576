/*
 * Lays out the frame's options dialog as one table of control rows and hands it, with the current
 * settings, to the suite's dialog class. The base class builds the controls; the constructor then
 * finds the frame's own check boxes by name and hides one of two notes. ShowOptionSet runs the
 * dialog and turns the suite's choice back into the frame's values through OptionSetForm, which
 * also took them in. The names in the table are thus the link between a control and the code that
 * uses it.
 */
#include "frame/ui/settings/option_set_dialog.h"

#include <QCheckBox>

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Controls on a page are placed from the tab control's corner, below its
// tabs.
constexpr double kPageTop = 420;
// A note starts 180 from the tab control's left edge, and 180 + 12240 = 12420 leaves the same
// margin before the right edge at 12600.
constexpr double kNoteWidth = 12240;

// After the caption comes the index of a control that shares its name with others (-1 for none),
// then a number that runs 0 to 16 through the inputs and buttons in reading order, so an input put
// in the middle means renumbering those after it. Tops add up from the tab control's corner:
// TxtTuyosa at 420 + 2160 = 2580 ends at 2910, inside the height of 4020. Lbl3D and Lbl2D have the
// same rectangle, so only one of them may be visible.
constexpr ControlRow kOptionSetControls[] = {
    {"SSTab1", ControlKind::TabControl, "", {120, 120, 12600, 4020}},
    {"Page0", ControlKind::TabPage, "SSTab1", {}, "基準強さ変換係数"},
    {"Lbl3D", ControlKind::Label, "Page0", {180, kPageTop + 120, kNoteWidth, 1500},
     "Ver2以前は基準強さは一つで安全率算出係数を使って個別の応力に対応していましたが、Ver3以降では個別の基準強さを使う"
     "ようにしました。そのためVer2以前のデータで標準にない材質を使用している場合は下記の係数を使って個別の基準強さに"
     "変換します。"},
    {"Lbl2D", ControlKind::Label, "Page0", {180, kPageTop + 120, kNoteWidth, 1500},
     "旧平面フレーム製品のデータは基準強さが一つで、個別の応力には安全率算出係数を使っていました。そのようなデータで標準"
     "にない材質を使用している場合は下記の係数を使って個別の基準強さに変換します。"},
    {"Label2", ControlKind::Label, "Page0", {300, kPageTop + 1860, 1300, 300}, "引張り", 0},
    {"TxtTuyosa", ControlKind::TextBox, "Page0", {300, kPageTop + 2160, 1200, 330}, "", 0, 0},
    {"Label2", ControlKind::Label, "Page0", {1740, kPageTop + 1860, 1300, 300}, "圧縮", 1},
    {"TxtTuyosa", ControlKind::TextBox, "Page0", {1740, kPageTop + 2160, 1200, 330}, "", 1, 1},
    {"Label2", ControlKind::Label, "Page0", {3180, kPageTop + 1860, 1300, 300}, "曲げ", 2},
    {"TxtTuyosa", ControlKind::TextBox, "Page0", {3180, kPageTop + 2160, 1200, 330}, "", 2, 2},
    {"Label2", ControlKind::Label, "Page0", {4620, kPageTop + 1860, 1300, 300}, "せん断", 3},
    {"TxtTuyosa", ControlKind::TextBox, "Page0", {4620, kPageTop + 2160, 1200, 330}, "", 3, 3},
    {"Label2", ControlKind::Label, "Page0", {6060, kPageTop + 1860, 1300, 300}, "ねじり", 4},
    {"TxtTuyosa", ControlKind::TextBox, "Page0", {6060, kPageTop + 2160, 1200, 330}, "", 4, 4},

    {"Page1", ControlKind::TabPage, "SSTab1", {}, "エクセル起動設定"},
    {"Label3", ControlKind::Label, "Page1", {180, kPageTop + 120, kNoteWidth, 900},
     "エクセル貼り付けで毎回新しいエクセルを起動するのではなく、利用可能な起動中のエクセルがあればシートを追加して貼り"
     "付けを行うには下記のチェックボックスをチェックしてください。",
     1},
    {"ChkExcelSameBook", ControlKind::CheckBox, "Page1", {300, kPageTop + 1080, 7200, 330},
     "エクセルにシートを追加して貼り付け", -1, 5},
    {"Label3", ControlKind::Label, "Page1", {180, kPageTop + 1620, kNoteWidth, 900},
     "設定データや計算結果をクリップボードにコピーした後、エクセルを起動して貼り付けることができますが、エクセルが使え"
     "ない環境や不用意に起動したくない場合に下記のチェックボックスでボタンを非表示にできます。",
     0},
    {"ChkExcelNotDsp", ControlKind::CheckBox, "Page1", {300, kPageTop + 2580, 7200, 330},
     "エクセルに貼り付けボタンを非表示", -1, 6},

    {"Page2", ControlKind::TabPage, "SSTab1", {}, "データ出力設定"},
    {"Label1", ControlKind::Label, "Page2", {180, kPageTop + 120, kNoteWidth, 900},
     "計算結果のＣＳＶ出力・クリップボードにコピー・エクセル貼り付けのデータ出力はVer7までは全てのデータを出力していまし"
     "たが、Ver8以降はこれらのデータ出力にも出力テンプレートの設定が反映するようになりました。",
     0},
    {"Label4", ControlKind::Label, "Page2", {180, kPageTop + 1080, kNoteWidth, 660},
     "これらのデータ出力でVer7と同様に全てのデータを出力したい場合は下記のチェックボックスで出力テンプレートを反映させない"
     "ことができます。",
     0},
    {"ChkNotRefTmp", ControlKind::CheckBox, "Page2", {300, kPageTop + 1860, 7200, 330},
     "データ出力に出力テンプレートの設定を反映しない", -1, 7},

    {"Page3", ControlKind::TabPage, "SSTab1", {}, "Enterキー動作設定"},
    {"Label1", ControlKind::Label, "Page3", {180, kPageTop + 120, kNoteWidth, 900},
     "「節点・支持」と「構造要素」のタブでデータ入力ボックスが最終行に表示されている時に「Enter」キーを押すと新しく１行増"
     "えるようになっています。",
     1},
    {"Label1", ControlKind::Label, "Page3", {180, kPageTop + 1080, kNoteWidth, 900},
     "最終行で「Enter」キーを押した時に新しく１行増やすのではなく１行目に移動するようにするには下記のチェックボックスをチ"
     "ェックしてください。",
     2},
    {"ChkEnterMode", ControlKind::CheckBox, "Page3", {300, kPageTop + 2100, 7400, 330},
     "「節点・支持」と「構造要素」の最終行で「Enter」した場合は１行目に移動する。", -1, 8},

    {"Page4", ControlKind::TabPage, "SSTab1", {}, "計算結果エクセル出力設定"},
    {"Label3", ControlKind::Label, "Page4", {180, kPageTop + 120, kNoteWidth, 300},
     "計算結果をエクセルに出力する際に、構造イメージも貼り付けるか設定できます。", 2},
    {"Label3", ControlKind::Label, "Page4", {180, kPageTop + 420, kNoteWidth, 300},
     "構造イメージを貼り付けたい場合は下記をチェックしてください。", 3},
    {"ChkExlImgPaste", ControlKind::CheckBox, "Page4", {300, kPageTop + 780, 7200, 330},
     "エクセルに、構造イメージを貼り付ける", -1, 9},
    {"Label3", ControlKind::Label, "Page4", {180, kPageTop + 1200, kNoteWidth, 300},
     "構造イメージを貼り付ける場合の位置等は出力時に設定ダイアログで設定します。", 5},
    {"Label3", ControlKind::Label, "Page4", {180, kPageTop + 1680, kNoteWidth, 300},
     "計算結果をエクセルに出力する際に左上の開始位置をカラムと行で指定できます。", 4},
    {"Label4", ControlKind::Label, "Page4", {2220, kPageTop + 2040, 2000, 300}, "カラム 　　行", 1},
    {"Label5", ControlKind::Label, "Page4", {300, kPageTop + 2400, 1860, 300}, "計算結果開始位置"},
    {"ComboResCol", ControlKind::ComboBox, "Page4", {2220, kPageTop + 2340, 780, 330}, "", -1, 10},
    {"TxtResRow", ControlKind::TextBox, "Page4", {3060, kPageTop + 2340, 900, 330}, "", -1, 11},

    {"Page5", ControlKind::TabPage, "SSTab1", {}, "軸力反転設定"},
    {"LblForceXSet", ControlKind::Label, "Page5", {180, kPageTop + 120, kNoteWidth, 300},
     "軸力の符号を引張りを＋、圧縮を－とするには下記をチェックしてください。", 0},
    {"ChkForceXSet", ControlKind::CheckBox, "Page5", {300, kPageTop + 420, 7200, 330}, "軸力の符号を反転する", 0, 12},
    {"LblForceXSet", ControlKind::Label, "Page5", {180, kPageTop + 900, kNoteWidth, 300},
     "軸力の色分け表示で引張りを赤、圧縮を青とするには下記をチェックしてください。", 1},
    {"ChkForceXSet", ControlKind::CheckBox, "Page5", {300, kPageTop + 1200, 7200, 330}, "軸力色分け表示を反転する", 1,
     13},
    {"LblForceXSet", ControlKind::Label, "Page5", {180, kPageTop + 1680, kNoteWidth, 300},
     "要素毎の軸力を直線補間して節点毎の値にするには下記をチェックしてください。", 2},
    {"LblForceXSet", ControlKind::Label, "Page5", {180, kPageTop + 1980, kNoteWidth, 300},
     "上記をチェックすると座屈安全率は同一要素内の最大節点軸力で算出します。", 3},
    {"ChkForceXSet", ControlKind::CheckBox, "Page5", {300, kPageTop + 2280, 7200, 330}, "軸力を節点毎の値とする", 2,
     14},

    {"BtnOK", ControlKind::CommandButton, "", {9120, 4260, 1680, 420}, "確定", -1, 15},
    {"BtnCancel", ControlKind::CommandButton, "", {10980, 4260, 1680, 420}, "ｷｬﾝｾﾙ", -1, 16},
};

}  // namespace

// The window size follows from the table: 120 + 12600 + 120 = 12840 across, and buttons ending at
// 4260 + 420 = 4680 with 120 below them give 4800. The base constructor runs before this body, so
// the lookups find finished controls. With planeBuild true Lbl3D is hidden and Lbl2D stays in its
// place; false does the reverse.
OptionSet::OptionSet(const OptionSetValues& current, bool planeBuild, QWidget* parent)
    : picture_settings::OptionSetDialog(
          {kOptionSetControls, 12840, 4800, {kOptionSetCheckNames.begin(), kOptionSetCheckNames.end()}, true},
          OptionSetForm(current), parent) {
  // These members only point at controls built from the table. The string has to match the row's
  // name and the type its kind, so change them together.
  ChkExcelSameBook = Kit().Get<QCheckBox>("ChkExcelSameBook");
  ChkExcelNotDsp = Kit().Get<QCheckBox>("ChkExcelNotDsp");
  ChkNotRefTmp = Kit().Get<QCheckBox>("ChkNotRefTmp");
  ChkEnterMode = Kit().Get<QCheckBox>("ChkEnterMode");
  ChkExlImgPaste = Kit().Get<QCheckBox>("ChkExlImgPaste");
  // The three boxes share one name and differ by the indexes 0, 1 and 2 in their rows; a fourth
  // would need a larger array here and in the class.
  ChkForceXSet = Kit().Array<QCheckBox, 3>("ChkForceXSet");
  // The note of the other build is not shown.
  Kit().Control(planeBuild ? "Lbl3D" : "Lbl2D")->hide();
}

// The dialog is a local and ends with this call, so the answer leaves by value. An empty choice
// becomes nullopt, and current is never written to.
std::optional<OptionSetValues> ShowOptionSet(const OptionSetValues& current, bool planeBuild, QWidget* parent) {
  OptionSet dialog(current, planeBuild, parent);
  // The qualifier names the suite's function, which takes the dialog itself, not the values.
  const std::optional<picture_settings::OptionSetChoice> choice = picture_settings::ShowOptionSet(dialog);
  if (!choice) return std::nullopt;
  return OptionSetForm::ValuesOf(*choice);
}

}  // namespace frame
