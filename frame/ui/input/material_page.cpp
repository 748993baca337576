/*
 * Shows one material of the model's table at a time and carries edits of it back. ShowMaterial
 * brings grid, list, counter, name and boxes to the same number, and FillBoxes notes in filledFor_
 * whose values the boxes hold. A typed number goes to the model through BoxChanged, while edits_
 * tracks which boxes hold a value for WriteBoxEdits to commit. That commit has to come before the
 * boxes are refilled for another material, grade or section. The page's own writes to the boxes
 * run under filling_ or blocked signals, so they do not count as edits.
 */
#include "frame/ui/input/material_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <ctime>
#include <exception>
#include <string>
#include <utility>

#include "common/ui/file_text_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/grade_matching.h"
#include "frame/files/model_files.h"
#include "frame/export/material_list_xlsx.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_refill.h"
#include "frame/input/material_commands.h"
#include "frame/input/material_grades.h"
#include "frame/input/section_choice.h"
#include "frame/shell/grid_setup.h"
#include "frame/shell/main_layout.h"
#include "common/ui/sections/free_input_help.h"
#include "frame/ui/number_box_keys.h"
#include "frame/ui/picture/button_pictures.h"
#include "frame/ui/zai_sele_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/core/twips.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/desktop.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

namespace {

// Undo kind of the choice of a material in ComboZaiScroll.

}  // namespace

using platform::BoxValue;
using platform::IndexedName;

MaterialPage::MaterialPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  // The material shown: the list of numbers and names, its name box and
  // the number of the 200, side by side.
  ComboZaiScroll = kit_.Make<QComboBox>(page, "ComboZaiScroll", {120, 480, 1440, 330});
  ComboZaiScroll->setToolTip("材料番号と材料名称をリスト表示して選択します");
  TxtZairyoMeisho = kit_.Make<QLineEdit>(page, "TxtZairyoMeisho", {1620, 480, 1560, 330});
  TxtZairyoMeisho->setToolTip("材料名称の表示と入力をします");
  ui::KeepFileText(TxtZairyoMeisho);
  LblScroll = kit_.Make<QLabel>(page, "LblScroll", {3240, 480, 540, 330}, "1/200");
  LblScroll->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // The grade file and its group, then the editor of the material shown:
  // a label column, the boxes, and the unit of E behind its box. The grid
  // below it takes the height the window gives the page.
  constexpr double kLabelLeft = 120, kLabelWidth = 1500, kBoxLeft = 1620, kBoxWidth = 1140, kRow = 360;
  constexpr double kTop = 1230;
  const auto label = [&](const char* text, double top) {
    kit_.MakeLabel(page, text, {kLabelLeft, top, kLabelWidth, 330});
  };
  label("材質フルパス名称", 840);
  ComboZaisituPath = kit_.Make<QComboBox>(page, "ComboZaisituPath", {kBoxLeft, 840, 2160, 330});
  ComboZaisituPath->setToolTip("材質フォルダをリスト表示して選択します");
  label("材質グループ名称", kTop);
  ComboMatGroup = kit_.Make<QComboBox>(page, "ComboMatGroup", {kBoxLeft, kTop, 2160, 330});
  // The chosen group's remark takes its place.
  ComboMatGroup->setToolTip("材質グループをリスト表示して選択します");
  label("材質", kTop + kRow);
  ComboZai = kit_.Make<QComboBox>(page, "ComboZai", {kBoxLeft, kTop + kRow, 2160, 330});
  ComboZai->setToolTip("材質をリスト表示して選択します");
  label("縦弾性係数", kTop + 2 * kRow);
  TxtYang = kit_.Make<QLineEdit>(page, "TxtYang", {kBoxLeft, kTop + 2 * kRow, kBoxWidth, 330});
  // ShowGradeLists finds this label and the frame below by their control names to compose the
  // frame's title, so a renamed control must be renamed there too.
  kit_.Make<QLabel>(page, "LblYangTan", {kBoxLeft + kBoxWidth + 60, kTop + 2 * kRow, 960, 330}, "(kgf/mm2)");
  auto* strengths = kit_.Make<platform::Frame>(page, "FrmKijunTuyosa", {120, kTop + 3 * kRow, 3660, 1530}, "基準強さ");
  const char* strengthCaptions[] = {"引張り", "圧縮", "曲げ", "せん断", "ねじり"};
  for (int i = 0; i < 5; ++i) {
    // Two boxes to a row: i = 3 gives left 1890 and top 690, and i = 4 starts the third row at
    // left 120 and top 1080, which with its height of 330 still ends inside the frame's 1530.
    const double left = 120.0 + (i % 2) * 1770, top = 300.0 + (i / 2) * 390;
    kit_.MakeLabel(strengths, strengthCaptions[i], {left, top, 600, 330});
    TxtTuyosa[i] = kit_.Make<QLineEdit>(strengths, IndexedName("TxtTuyosa", i), {left + 600, top, 1080, 330});
  }
  // The frame starts at 1230 + 3 * 360 = 2310 and ends at 3840; adding 1590 instead of its height
  // of 1530 leaves a gap of 60, so the next row lies at 3900.
  const double below = kTop + 3 * kRow + 1590;
  label("ﾎﾟｱｿﾝ比", below);
  TxtPoisson = kit_.Make<QLineEdit>(page, "TxtPoisson", {kBoxLeft, below, kBoxWidth, 330});
  label("密度(g/cm3)", below + kRow);
  TxtMitudo = kit_.Make<QLineEdit>(page, "TxtMitudo", {kBoxLeft, below + kRow, kBoxWidth, 330});
  label("付加質量(kg/m)", below + 2 * kRow);
  TxtAddMass = kit_.Make<QLineEdit>(page, "TxtAddMass", {kBoxLeft, below + 2 * kRow, kBoxWidth, 330});
  GridZairyo = kit_.Make<platform::FlexGrid>(
      page, "GridZairyo", {120, kMaterialGridTop, 3660, kMaterialGridBottom - kMaterialGridTop}, doc_.View.Grids.GridZairyo);

  // The right-hand column; the layout switches it between a compact and a
  // tall set of positions.
  MakeCopyButtons(page, 15, {3900, 480, 1395, 360});
  BtnEtcCmd[0] =
      kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 0), {3900, 4440, 1395, 1035}, "形状選択");
  ChkTrussAll = kit_.Make<platform::CheckBox>(page, "ChkTrussAll", {3900, 5640, 1395, 615}, "全てﾄﾗｽ部材");
  ChkTrussAll->setToolTip("全ての部材をトラス部材とします");
  const char* zaiImg[] = {"使用部材強調表示", "ﾄﾗｽ部材色分表示", " 部材別 色分表示"};
  const double zaiImgTops[] = {6360, 6960, 7560};
  for (int i = 0; i < 3; ++i) {
    ChkZaiImg[i] =
        kit_.Make<platform::CheckBox>(page, IndexedName("ChkZaiImg", i), {3900, zaiImgTops[i], 1395, 615}, zaiImg[i]);
  }
  platform::OnCheck(this, ChkZaiImg, [this](int i) { ChkZaiImg_Click(i); });
  PicAni[3] = kit_.Make<QLabel>(page, IndexedName("PicAni", 3), {3900, 8160, 300, 300});
  PicAni[3]->setFrameShape(QFrame::NoFrame);
  BtnEtcCmd[1] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 1), {3900, 8520, 1395, 615},
                                                    "個別材料ﾃﾞｰﾀ削除");
  BtnEtcCmd[1]->setToolTip("カレントの材料番号の設定を削除します");
  BtnEtcCmd[2] =
      kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 2), {3900, 9240, 1395, 615}, " 一覧表 EXL出力");
  BtnEtcCmd[2]->setToolTip("材料データの一覧表をエクセルに出力します");
  // The paging buttons, three to a row above the section button.
  const char* scrollCaptions[] = {"|<", "<<", "<", ">", ">>", ">|"};
  const char* scrollTips[] = {"先頭の材料番号に戻します", "１つ前の材料名称のある材料番号に戻します",
                              "１つ前の材料番号に戻します", "１つ先の材料番号に進めます",
                              "１つ先の材料名称のある材料番号に進めます", "最後の材料番号に進めます"};
  for (int i = 0; i < 6; ++i) {
    // The button's index is also the command handed to PagedMaterial, so captions, tips and
    // positions share one order. Index 4 lands in the second row at left 4365 and top 1740.
    BtnScroll[static_cast<std::size_t>(i)] = kit_.Make<platform::CommandButton>(
        page, IndexedName("BtnScroll", i), {3900.0 + (i % 3) * 465, 1320.0 + (i / 3) * 420, 465, 375},
        scrollCaptions[i]);
    BtnScroll[static_cast<std::size_t>(i)]->setToolTip(scrollTips[i]);
  }
  platform::OnClick(this, BtnScroll, [this](int i) { BtnScroll_Click(i); });
  ChkZaiRAFlg = kit_.Make<platform::CheckBox>(page, "ChkZaiRAFlg", {3900, 2280, 1395, 375}, "回転角反転");
  // The help on free input, shown while "任意" is chosen.
  BtnEtcCmd[5] = kit_.Make<platform::CommandButton>(page, IndexedName("BtnEtcCmd", 5), {3900, 2760, 465, 375}, "?");
  BtnEtcCmd[5]->setToolTip("任意についての考え方を表示");
  BtnEtcCmd[5]->setVisible(false);
  platform::OnClick(this, BtnEtcCmd, [this](int i) { BtnEtcCmd_Click(i); });
  BtnTplRead0 = kit_.Make<platform::CommandButton>(page, IndexedName("BtnTplRead", 0), {3900, 3360, 1395, 615},
                                                   " ﾃﾝﾌﾟﾚｰﾄ 入出力");
  platform::OnClick(this, BtnTplRead0, [this] { BtnTplRead_Click(0); });
  platform::OnCheck(this, ChkTrussAll, [this] { ChkTrussAll_Click(); });
  platform::OnCheck(this, ChkZaiRAFlg, [this] { ChkZaiRAFlg_Click(); });
  connect(GridZairyo, &platform::FlexGrid::Click, this, [this] { GridZairyo_Click(GridZairyo->Model().Row()); });
  platform::OnChoose(this, ComboMatGroup, [this] { ComboMatGroup_Click(); });
  platform::OnChoose(this, ComboZaisituPath, [this] { ComboZaisituPath_Click(); });

  // Digits and the decimal point only.
  auto* numberKeys = new NumberBoxKeys(2, this);
  // Which box holds what: a change the page makes itself is no edit.
  connect(ComboZai, &QComboBox::currentTextChanged, this, [this] { BoxChanged(MaterialBox::Grade); });
  // Slot 0 is the grade, which lives in a list; NumberBox returns null for it, so this loop and
  // the others over the number boxes start at 1.
  for (std::size_t i = 1; i < kMaterialBoxCount; ++i) {
    const auto box = static_cast<MaterialBox>(i);
    connect(NumberBox(box), &QLineEdit::textChanged, this, [this, box] { BoxChanged(box); });
    numberKeys->Watch(NumberBox(box));
  }
  TxtZairyoMeisho->installEventFilter(this);
  platform::OnChange(this, TxtZairyoMeisho, [this] { TxtZairyoMeisho_Change(); });
  // This signal also fires when code sets the index, and BtnScroll_Click relies on that to move to
  // another material. Code that only wants to update the list has to block its signals.
  connect(ComboZaiScroll, &QComboBox::currentIndexChanged, this, [this] { ComboZaiScroll_Click(); });
  connect(GridZairyo, &platform::FlexGrid::Scroll, this, [this] { GridZairyo_Scroll(); });
}

// While the grid is being scrolled its left column is already the new material, but the boxes
// still hold the old one. The number the boxes were filled for therefore wins, and the column
// counts only before the first fill.
int MaterialPage::ShownMaterial() const { return filledFor_ != 0 ? filledFor_ : GridZairyo->Model().LeftCol(); }

// Asks whether the page would be visible inside its window, so the answer does not depend on the
// main window itself being on screen.
bool MaterialPage::PageShown() const { return page_->isVisibleTo(page_->window()); }

QLineEdit* MaterialPage::NumberBox(MaterialBox box) const {
  switch (box) {
    case MaterialBox::Yang: return TxtYang;
    case MaterialBox::Mitudo: return TxtMitudo;
    case MaterialBox::Poisson: return TxtPoisson;
    case MaterialBox::AddMass: return TxtAddMass;
    case MaterialBox::Grade: return nullptr;
    // The strength boxes are found by their distance from Tuyosa0, so their enumerators must stay
    // consecutive and in the order of TxtTuyosa: Tuyosa0 + 3 is TxtTuyosa[3].
    default: return TxtTuyosa[static_cast<std::size_t>(box) - static_cast<std::size_t>(MaterialBox::Tuyosa0)];
  }
}

MaterialBoxTexts MaterialPage::BoxTexts() const {
  MaterialBoxTexts texts;
  texts[0] = ComboZai->currentText().toStdString();
  for (std::size_t i = 1; i < kMaterialBoxCount; ++i) {
    texts[i] = NumberBox(static_cast<MaterialBox>(i))->text().toStdString();
  }
  return texts;
}

// The grade waits for the page to be left (or another material to be
// shown); a number goes into the material at once and the box then holds
// the model's value, so that nothing is written twice.
void MaterialPage::BoxChanged(MaterialBox box) {
  if (filling_) return;
  const int material = ShownMaterial();
  // ComboZai_Click does the whole work for a grade, including the refill of the boxes. That refill
  // runs with filling_ set and so does not come back here.
  if (box == MaterialBox::Grade) {
    ComboZai_Click();
    return;
  }
  const std::string text = NumberBox(box)->text().toStdString();
  const bool changed = ChangeMaterialBox(doc_.Model, doc_.Session, material, box, text);
  // An emptied box whose rule keeps the old value is marked as holding nothing, although it was
  // just edited. For the other boxes an empty text counts as a value.
  if (text.empty() && RuleOf(box).EmptyKeepsValue) {
    edits_.Unfilled(box);
  } else {
    edits_.Filled(box);
  }
  if (changed) host_.Dsp_Pic();
}

// The grade has to be shown first: whether the list then has an entry selected decides between the
// rounded display, the full stored numbers and the locking of the boxes.
void MaterialPage::FillBoxes(int material) {
  const MaterialRecord& m = doc_.Model.Model.Materials.Rec[material];
  ShowStoredValue(MaterialBox::Grade, QString::fromStdString(m.Grade));
  // A material that holds a grade of the list shows the grade's values,
  // which only another grade changes, rounded for display; "任意" and a
  // grade the list lacks leave the values to the user, in full.
  const bool graded = ComboZai->currentIndex() >= 0 && ComboZai->currentText() != kFreeGrade;
  const ZaiSeleSettings& digits = doc_.Session.Settings.ZaiSele;
  for (std::size_t i = 1; i < kMaterialBoxCount; ++i) {
    const auto box = static_cast<MaterialBox>(i);
    const std::string text =
        graded ? GradeBoxText(m, box, digits.MatSigDigits, digits.MatExpForm) : StoredBoxText(m, box);
    ShowStoredValue(box, QString::fromStdString(text));
  }
  // From here on ShownMaterial answers with this number. The grid's column is noted beside it, so
  // that Show and GridZairyo_Scroll can tell whether the grid has moved since the fill.
  filledFor_ = material;
  filledLeftCol_ = GridZairyo->Model().LeftCol();
  LockGradeBoxes(graded);
}

// The added mass stays editable under a grade, unlike the other number boxes. A grade missing from
// the list also leaves the boxes open, but the help button appears for "任意" alone.
void MaterialPage::LockGradeBoxes(bool locked) {
  for (std::size_t i = 1; i < kMaterialBoxCount; ++i) {
    const auto box = static_cast<MaterialBox>(i);
    if (box != MaterialBox::AddMass) NumberBox(box)->setEnabled(!locked);
  }
  BtnEtcCmd[5]->setVisible(ComboZai->currentText() == kFreeGrade);
}

void MaterialPage::ComboZai_Click() {
  const int material = ShownMaterial();
  // Edits typed into the boxes belong to the material before its grade.
  WriteBoxEdits();
  bool chosen = false;
  try {
    chosen = ChooseMaterialGrade(doc_.Model, doc_.Session, material, ComboZai->currentText().toStdString());
  } catch (const std::exception& e) {
    // Without its undo snapshot the grade is not changed; the list shows
    // the grade the material keeps.
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "材質", platform::MessageText(e)));
  }
  // Runs after success and failure alike: it brings in the values of the new grade, or puts the
  // list back to the grade the record still holds.
  FillBoxes(material);
  if (!chosen) return;
  if (ComboZai->currentText() == kFreeGrade) TxtYang->setFocus();
  host_.Dsp_Pic();
}

// Sets the list back to the model's group after a refused or cancelled choice; the signals are
// blocked so that this is not taken for another choice.
void MaterialPage::ShowGroupSilently() {
  const QSignalBlocker quiet(ComboMatGroup);
  ComboMatGroup->setCurrentIndex(doc_.Model.Grades.Current);
}

void MaterialPage::ComboMatGroup_Click() {
  const int chosen = ComboMatGroup->currentIndex();
  if (chosen < 0 || chosen >= static_cast<int>(doc_.Model.Grades.Groups.size())) return;
  // The edits are committed before the group is examined, so they stay in the model even when the
  // change of group is then refused or cancelled.
  WriteBoxEdits();
  const GradeGroup& next = doc_.Model.Grades.Groups[static_cast<std::size_t>(chosen)];
  if (next.Grades.empty()) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "材質グループ選択",
                                       "材質グループ " + next.Name + " には材質がありません．\r\n材質グループは変更しません．"));
    ShowGroupSilently();
    return;
  }
  const GradeGroup* previous = CurrentGradeGroup(doc_.Model.Grades);
  // The question is asked only for a different group, only when GroupKeepsGrades does not vouch
  // for the change or there is no previous group, and not while LoadingFlags[0] is set.
  if (chosen != doc_.Model.Grades.Current && (previous == nullptr || !GroupKeepsGrades(*previous, next)) &&
      !doc_.View.LoadingFlags[0]) {
    const platform::MsgAnswer answer = platform::MsgBox(platform::MakeMsg(
        platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, "材質グループ選択",
        "選択した材質グループには直前の材質グループと同じ材質がないものがあります。\r\n"
        "材質グループを変更すると材質も変更されることがありますがよろしいですか？"));
    if (answer != platform::MsgAnswer::Ok) {
      ShowGroupSilently();
      return;
    }
  }
  GroupChange change = GroupChange::Refused;
  try {
    change = ChangeGradeGroup(doc_.Model, doc_.Session, chosen);
  } catch (const std::exception& e) {
    // The undo snapshot could not be written: nothing was changed.
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "材質グループ選択", platform::MessageText(e)));
    ShowGroupSilently();
    return;
  }
  if (change == GroupChange::Unchanged || change == GroupChange::Refused) return;
  // The lists must be filled before the boxes, because FillBoxes looks the material's grade up in
  // ComboZai.
  ShowGradeLists();
  if (filledFor_ != 0) FillBoxes(filledFor_);
  if (change == GroupChange::Missing) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, "材質グループ選択",
                                       "材質が変更されていますので確認して下さい。"));
  }
  host_.Dsp_Pic();
}

// Paging that leads nowhere, such as a step that yields the number already shown, ends here
// without a redraw or a log entry. List indexes start at 0 and materials at 1, so material 5 is
// entry 4.
void MaterialPage::BtnScroll_Click(int Index) {
  const int to = PagedMaterial(doc_.Model.Model.Materials, ShownMaterial(), Index);
  if (to == ShownMaterial()) return;
  // The list's own handler shows the material and records the move.
  ComboZaiScroll->setCurrentIndex(to - 1);
}

// A click in rows 0 to 10 opens the choice of a section, row 11 steps the kind of member, and
// lower rows do nothing. The section button arrives here as row 0.
void MaterialPage::GridZairyo_Click(int row) {
  if (row < 11) {
    ChooseSection();
    return;
  }
  if (row != 11) return;
  const int material = ShownMaterial();
  if (CycleMemberKind(doc_.Model, doc_.Session, material)) {
    host_.Dsp_Grid_All();
  }
  host_.Dsp_Pic();
}

void MaterialPage::ChkTrussAll_Click() {
  SwitchAllTruss(doc_.Model, doc_.Session, ChkTrussAll->isChecked());
  host_.Dsp_Pic();
}

void MaterialPage::ChkZaiRAFlg_Click() {
  const std::int16_t value = ChkZaiRAFlg->isChecked() ? 1 : 0;
  if (doc_.Model.Model.Materials.AngleReversal != value) {
    // The members turn the other way about their axes: no solved pattern
    // holds for them.
    doc_.Model.Model.Materials.AngleReversal = value;
    ClrCalcFlag(doc_.Model, 0);
  }
  doc_.Session.ResultShown = false;
  doc_.Session.DataChanged = true;
  host_.Dsp_Pic();
}

void MaterialPage::RefreshBoxes() { FillBoxes(ShownMaterial()); }

// Does not save the boxes it overwrites: a caller moving away from a material with edits calls
// WriteBoxEdits first. Numbers out of range are clamped, so 0 shows material 1.
void MaterialPage::ShowMaterial(int material) {
  material = std::clamp(material, 1, kMaxMaterials);
  {
    // Without these blockers the grid's scroll handler and the list's handler would run in the
    // middle of the switch, and the latter would also log a choice the user did not make.
    const QSignalBlocker quietGrid(GridZairyo);
    const QSignalBlocker quietList(ComboZaiScroll);
    GridZairyo->Model().SetLeftCol(material);
    ComboZaiScroll->setCurrentIndex(material - 1);
  }
  platform::ShowCounter(LblScroll, material, kMaxMaterials);
  // Set before the name box is filled, since a change of that box renames material CurZaiNo. The
  // fill itself is blocked so that showing a name is not taken for a renaming.
  doc_.View.CurZaiNo = material;
  {
    const QSignalBlocker quiet(TxtZairyoMeisho);
    TxtZairyoMeisho->setText(QString::fromStdString(doc_.Model.Model.Materials.Rec[material].Name));
  }
  FillBoxes(material);
  ShowSwatch();
}

// With colouring by material on, the swatch shows the colour of the
// material shown; otherwise it is empty and disappears into the page.
void MaterialPage::ShowSwatch() {
  if (!ChkZaiImg[2]->isChecked()) {
    PicAni[3]->clear();
    return;
  }
  const std::array<std::int16_t, 3>& c = doc_.Model.Model.Materials.Rec[ShownMaterial()].Color;
  PicAni[3]->setPixmap(SwatchPicture(c[0], c[1], c[2]));
}

void MaterialPage::ComboZaiScroll_Click() {
  const int index = ComboZaiScroll->currentIndex();
  if (index < 0 || index >= kMaxMaterials) return;
  // Has to be read before ShowMaterial, which changes what ShownMaterial returns. Going from
  // material 3 to list entry 4 logs "3" as the old and "5" as the new value.
  const int before = ShownMaterial();
  WriteBoxEdits();
  ShowMaterial(index + 1);
  // Only a choice through the list, which includes the paging buttons, sets the model's current
  // material and logs it; scrolling the grid merely shows another one.
  doc_.Model.Model.Materials.Current = static_cast<std::int16_t>(index + 1);
  AddUndoLog(doc_.Model, doc_.Session, UndoKind::MaterialChoice, static_cast<std::int16_t>(index + 1), std::to_string(before),
             std::to_string(index + 1));
  RedrawHighlight();
}

// The picture highlights the members of the material shown when asked to.
void MaterialPage::RedrawHighlight() {
  if (ChkZaiImg[0]->isChecked()) host_.Dsp_Pic();
}

void MaterialPage::GridZairyo_Scroll() {
  const int left = GridZairyo->Model().LeftCol();
  // Scrolling is ignored during a fill, when the column is the one already filled for, and while
  // the page is hidden. Show makes up for the last case when the page appears.
  if (filling_ || !PageShown() || left == filledLeftCol_) return;
  WriteBoxEdits();
  ShowMaterial(left);
  RedrawHighlight();
}

// Pasted text arrives here without its characters having passed the key filter, so a refusal has
// to be handled here too: the stored name returns with a beep, under a blocker that keeps the
// handler from running again.
void MaterialPage::TxtZairyoMeisho_Change() {
  const std::string text = TxtZairyoMeisho->text().toStdString();
  switch (ChangeMaterialName(doc_.Model, doc_.Session, doc_.View.CurZaiNo, text)) {
    case NameChange::Refused: {
      const QSignalBlocker quiet(TxtZairyoMeisho);
      TxtZairyoMeisho->setText(QString::fromStdString(doc_.Model.Model.Materials.Rec[doc_.View.CurZaiNo].Name));
      QApplication::beep();
      break;
    }
    case NameChange::Renamed: {
      // The one entry is relabelled in place; with no entry selected there is nothing to relabel.
      const int i = ComboZaiScroll->currentIndex();
      if (i >= 0) {
        const QSignalBlocker quiet(ComboZaiScroll);
        ComboZaiScroll->setItemText(
            i, QString::fromStdString(RenamedListEntry(ComboZaiScroll->itemText(i).toStdString(), text)));
      }
      break;
    }
    case NameChange::NoMaterial:
    case NameChange::Unchanged: break;
  }
}

// The name box drops the commas it cannot hold as they are typed.
bool MaterialPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != TxtZairyoMeisho || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!IsRefusedNameKey(key->text().toStdString())) return false;
  QApplication::beep();
  return true;
}

void MaterialPage::ShowStoredValue(MaterialBox box, const QString& text) {
  // The rollback restores the earlier value rather than false, so a call from ShowGradeLists,
  // which has already set filling_, does not end its protection early.
  const QScopedValueRollback<bool> quiet(filling_, true);
  bool holds = !text.isEmpty();
  if (box == MaterialBox::Grade) {
    // A grade the list does not hold shows no entry rather than another
    // grade as if it were this material's.
    const QSignalBlocker quietList(ComboZai);
    // findText gives -1 for a grade the list lacks. The current text is then empty and differs
    // from the grade, so the box is marked as holding nothing and its blank does not pass for a
    // value.
    ComboZai->setCurrentIndex(ComboZai->findText(text, Qt::MatchExactly));
    holds = holds && ComboZai->currentText() == text;
  } else {
    const QSignalBlocker quietBox(NumberBox(box));
    NumberBox(box)->setText(text);
  }
  if (holds) {
    edits_.Filled(box);
  } else {
    edits_.Unfilled(box);
  }
}

void MaterialPage::Leave() { WriteBoxEdits(); }

// DataChanged is set only when the commit reports a change and is not reset here, so commands can
// call this before their own work without marking an untouched model as changed.
void MaterialPage::WriteBoxEdits() {
  if (edits_.Commit(doc_.Model.Model.Materials, BoxTexts())) doc_.Session.DataChanged = true;
}

void MaterialPage::Show() {
  // Catches up with scrolling that happened while the page was hidden; the edits are written back
  // while the boxes still belong to the old material.
  if (filledFor_ != 0 && GridZairyo->Model().LeftCol() != filledLeftCol_) {
    WriteBoxEdits();
    ShowMaterial(GridZairyo->Model().LeftCol());
  }
  doc_.View.CurZaiNo = ShownMaterial();
}

void MaterialPage::BtnEtcCmd_Click(int Index) {
  switch (Index) {
    case 0: GridZairyo_Click(0); break;
    case 1: ClearSection(); break;
    case 2: ExportMaterialList(); break;
    case 5: ShowFreeGradeHelp(); break;
    default: break;
  }
}

// The help opens beside the grid, its corner set off from the main
// window's; the picture takes the focus back afterwards.
void MaterialPage::ShowFreeGradeHelp() {
  // The window's position comes in pixels while the help takes twips, so it is converted before
  // the offsets of 3500 and 220 are added.
  QWidget* main = page_->window();
  const QRect frame = main->frameGeometry();
  sections::ShowNinniZaiHelp(sections::FreeInputHelpPage::Grade, platform::PixelsToTwips(frame.x()) + 3500,
                   platform::PixelsToTwips(frame.y()) + 220, main);
  host_.FocusPicture();
}

void MaterialPage::ClearSection() {
  const int material = ShownMaterial();
  if (platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel,
                                         "材料データクリア", ClearSectionQuestion(material))) !=
      platform::MsgAnswer::Ok) {
    return;
  }
  // Comes after the question, so that Cancel returns without committing anything, and before the
  // clearing, so that typed values are not written over the cleared record later.
  WriteBoxEdits();
  try {
    ClearMaterialSection(doc_.Model, doc_.Session, material);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "材料データクリア", platform::MessageText(e)));
    return;
  }
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
}

void MaterialPage::ExportMaterialList() {
  if (platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel,
                                         "材料一覧表エクセル出力", "材料一覧表をエクセルに出力してもよろしいですか？")) !=
      platform::MsgAnswer::Ok) {
    return;
  }
  WriteBoxEdits();
  // The time is taken once for both the heading and the file name, so the two cannot disagree when
  // the clock moves on during the export.
  const std::time_t t = std::time(nullptr);
  std::tm now{};
  localtime_r(&t, &now);
  const std::vector<ListLine> header =
      MaterialListHeader(doc_.Session.Paths.DataFileName, doc_.Model.Model.Title, MaterialListDateTime(now));
  const std::string path = MaterialListPath(doc_.Session.Paths.WorkDir, now);
  bool opened = false;
  try {
    WriteMaterialListXlsx(path, header, MaterialListEntries(doc_.Model, doc_.Session, doc_.View.Grids.GridZairyo));
    // Failing to write and failing to open end in the same message: an exception and a false
    // result both leave opened false.
    opened = platform::OpenWithDesktop(path);
  } catch (const std::exception&) {
    opened = false;
  }
  if (!opened) {
    // A written file stays where it is, for the user to open by hand.
    platform::MsgBox(platform::MakeMsg(
        platform::MsgIcon::Warning, platform::MsgButtons::Ok, "エクセルへ貼り付け",
        "エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．"));
  }
}

MaterialPage::~MaterialPage() = default;

// Before the first use there is nothing to update, because Sections() selects the folder of the
// settings when it creates the object.
void MaterialPage::ZaiSele_ComboZairyoPath_Click() {
  if (sections_) sections_->SelectFolder(doc_.Session.Settings.ZairyoDir);
}

// Created on first use and then kept, so later openings of the dialog continue with the same
// object and the folder last selected in it.
SectionChoice& MaterialPage::Sections() {
  if (!sections_) {
    sections_ = std::make_unique<SectionChoice>(doc_.Session.Zairyo, doc_.Session.SecLib);
    sections_->SelectFolder(doc_.Session.Settings.ZairyoDir);
  }
  return *sections_;
}

void MaterialPage::ChooseSection() {
  const int material = ShownMaterial();
  doc_.Model.Juusin.Valid = 0;
  // The grade and constants typed for the material go with it.
  WriteBoxEdits();
  const std::optional<SectionAnswer> answer =
      ShowZaiSele(Sections(), SectionRequestOf(doc_.Model, doc_.Session.Settings, material), doc_.Session.StdColors, page_->window());
  // The folder is remembered even when the dialog was cancelled; an empty one does not overwrite
  // the stored setting.
  if (!Sections().CurrentFolder().empty()) doc_.Session.Settings.ZairyoDir = Sections().CurrentFolder();
  if (!answer) return;
  try {
    ApplySectionAnswer(doc_.Model, doc_.Session, material, *answer);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "断面形状選択", platform::MessageText(e)));
    return;
  }
  host_.Dsp_Pic();
  host_.Dsp_Grid_All();
  ShowSwatch();
  doc_.Session.DataChanged = true;
}

void MaterialPage::ComboZaisituPath_Click() {
  const int i = ComboZaisituPath->currentIndex();
  const auto& files = doc_.Session.Zaisitu.ZaisituFiles;
  if (i < 0 || static_cast<std::size_t>(i) >= files.size()) return;
  const std::string path = files[static_cast<std::size_t>(i)];
  GradeFileRead read;
  try {
    read = ReadGradeFileChecked(path);
  } catch (const std::exception& e) {
    // An exception becomes one more fault, so a file that cannot be read and a file with faulty
    // contents are refused along the same path.
    read.Faults.push_back(platform::MessageText(e));
  }
  if (!read.Faults.empty()) {
    // A file refused keeps the grades and the materials as they were.
    std::string text = "材質データファイルを読めませんでした．\r\n" + path;
    for (const std::string& fault : read.Faults) text += "\r\n" + fault;
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "材質フォルダ名称選択", text));
    const QSignalBlocker quiet(ComboZaisituPath);
    // The setting still names the file in use, since it is replaced only after a successful read,
    // so the list can go back to it. A file no longer listed leaves the selection as it is.
    const auto kept = std::find(files.begin(), files.end(), doc_.Session.Settings.ZaisituFile);
    if (kept != files.end()) ComboZaisituPath->setCurrentIndex(static_cast<int>(kept - files.begin()));
    return;
  }
  WriteBoxEdits();
  doc_.Session.Settings.ZaisituFile = path;
  // Copied before the grades are replaced, because ReassignGrades may rewrite the record; the
  // comparison further down needs the old grade.
  const std::string shownGrade = filledFor_ != 0 ? doc_.Model.Model.Materials.Rec[filledFor_].Grade : std::string();
  doc_.Model.Grades = std::move(read.Groups);
  // A reference into the model, so the assignment below stores the group's name there. A model
  // without a group name takes the first group of the file, but named stays false and its
  // materials are not reassigned.
  std::string& group = doc_.Model.Model.Materials.GradeGroup;
  const bool named = ChooseGradeGroup(doc_.Model.Grades, group, false) != GroupFound::NotFound;
  if (!named && group.empty() && !doc_.Model.Grades.Groups.empty()) {
    doc_.Model.Grades.Current = 0;
    group = doc_.Model.Grades.Groups[0].Name;
  }
  // A file chosen again gives the materials its values; start-up and a
  // model being read take the grades as the model holds them.
  const bool userChoice = !doc_.View.LoadingFlags[0] && !doc_.View.LoadingFlags[2];
  const bool reassign = named && userChoice;
  if (reassign) {
    const GradeGroup& current = *CurrentGradeGroup(doc_.Model.Grades);
    if (!current.Grades.empty()) {
      try {
        AddUndoSnapshot(doc_.Model, doc_.Session);
      } catch (const std::exception&) {
        // Without a snapshot the step cannot be undone, yet the file is read.
      }
      // The table is copied to compare it afterwards: choosing a file that yields the same values
      // does not mark the data as changed, though the calculation flags are still cleared.
      const MatTable before = doc_.Model.Model.Materials;
      ReassignGrades(doc_.Model.Model.Materials, current, doc_.Model.Model.Units);
      if (!(doc_.Model.Model.Materials == before)) doc_.Session.DataChanged = true;
    }
    ClrCalcFlag(doc_.Model, 0);
    doc_.Session.ResultShown = false;
  }
  ShowGradeLists();
  if (filledFor_ != 0) FillBoxes(filledFor_);
  const bool gradeChanged =
      filledFor_ != 0 && !shownGrade.empty() && doc_.Model.Model.Materials.Rec[filledFor_].Grade != shownGrade;
  // The notice appears only for a user's choice with a grade on show, and then if that grade
  // changed or the model's group was not found in the file.
  if (userChoice && !shownGrade.empty() && (gradeChanged || !named)) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, "材質フォルダ名称選択",
                                       "材質が変更されていますので確認して下さい。"));
  }
  if (reassign) {
    host_.Dsp_Pic();
  }
}

void MaterialPage::ChkZaiImg_Click(int Index) {
  MainPageSettings& page = doc_.Session.Settings.MainPage;
  const bool on = ChkZaiImg[static_cast<std::size_t>(Index)]->isChecked();
  if (Index == 0) page.ChkZaiImg0 = BoxValue(ChkZaiImg[0]);
  if (Index == 2) page.ChkZaiImg2 = BoxValue(ChkZaiImg[2]);
  // Modes 1 and 2 exclude each other. Ticking 1 while 2 is on clears 2 with its signals blocked,
  // so its handler does not run and the stored setting has to be zeroed here.
  if (on && (Index == 1 || Index == 2)) {
    const std::size_t other = Index == 1 ? 2 : 1;
    const QSignalBlocker block(ChkZaiImg[other]);
    ChkZaiImg[other]->setChecked(false);
    if (other == 2) page.ChkZaiImg2 = 0;
  }
  ShowSwatch();
  host_.Dsp_Pic();
}

void MaterialPage::ShowMaterialList() {
  // The two switches the model keeps show what it holds.
  for (const auto& [box, value] : {std::pair{ChkTrussAll, doc_.Model.Model.Materials.AllTruss},
                                   std::pair{ChkZaiRAFlg, doc_.Model.Model.Materials.AngleReversal}}) {
    // Blocked because the handlers of these boxes act on the model, and here the model is only
    // being shown.
    const QSignalBlocker quietBox(box);
    box->setChecked(value != 0);
  }
  const QSignalBlocker quiet(ComboZaiScroll);
  // Clearing the list loses the selection, so the index is kept and set again; the blocker above
  // hides both steps from ComboZaiScroll_Click, which would otherwise log a choice.
  const int keep = ComboZaiScroll->currentIndex();
  ComboZaiScroll->clear();
  for (const std::string& item : MaterialListTexts(doc_.Model.Model.Materials)) {
    ComboZaiScroll->addItem(QString::fromStdString(item));
  }
  ComboZaiScroll->setCurrentIndex(keep);
}

void MaterialPage::ShowCurrentMaterial() { ShowMaterial(doc_.Model.Model.Materials.Current); }

void MaterialPage::ShowGradeLists() {
  // A list filled again holds no edit; it shows the grade of the material
  // shown where it holds it.
  const QScopedValueRollback<bool> quiet(filling_, true);
  edits_.Unfilled(MaterialBox::Grade);
  const QSignalBlocker quietGroups(ComboMatGroup);
  ComboMatGroup->clear();
  for (const GradeGroup& g : doc_.Model.Grades.Groups) ComboMatGroup->addItem(QString::fromStdString(g.Name));
  ComboMatGroup->setCurrentIndex(doc_.Model.Grades.Current);
  // Clearing and filling this list changes its current text and so reaches BoxChanged, which
  // returns at once because filling_ is set.
  ComboZai->clear();
  // Without a current group the list offers "任意" alone, and the tooltip and the title of the
  // strengths stay as they were.
  if (const GradeGroup* group = CurrentGradeGroup(doc_.Model.Grades)) {
    for (const GradeEntry& e : group->Grades) ComboZai->addItem(QString::fromStdString(e.Grade));
    // The group's remark, and its own title of the strengths with the unit
    // of E.
    ComboMatGroup->setToolTip(QString::fromStdString(group->Comment));
    auto* strengths = qobject_cast<QGroupBox*>(kit_.FindControl("FrmKijunTuyosa"));
    auto* unit = qobject_cast<QLabel*>(kit_.FindControl("LblYangTan"));
    if (strengths != nullptr && unit != nullptr) {
      strengths->setTitle(QString::fromStdString(group->StrengthTitle) + " " + unit->text());
    }
  }
  ComboZai->addItem("任意");
  if (filledFor_ != 0) {
    ShowStoredValue(MaterialBox::Grade, QString::fromStdString(doc_.Model.Model.Materials.Rec[filledFor_].Grade));
  }
}

void MaterialPage::ShowZaisituList() {
  platform::SetComboItems(ComboZaisituPath, doc_.Session.Zaisitu.ZaisituNames);
  {
    const QSignalBlocker block(ComboZaisituPath);
    ComboZaisituPath->setCurrentIndex(doc_.Session.Zaisitu.SelectedIndex);
  }
  // Called by hand because the selection above was made with signals blocked; this is what reads
  // the selected grade file. An index of -1 makes it return without reading anything.
  ComboZaisituPath_Click();
  ComboZaisituPath->setEnabled(doc_.Session.Zaisitu.ComboEnabled);
}

void MaterialPage::ShowSetUpLists(const GridSetupLists& lists) {
  ChkZaiImg[2]->setChecked(doc_.Session.Settings.MainPage.ChkZaiImg2 != 0);
  const QSignalBlocker block(ComboZaiScroll);
  const int keep = ComboZaiScroll->currentIndex();
  platform::SetComboItems(ComboZaiScroll, lists.ComboZaiScroll);
  ComboZaiScroll->setCurrentIndex(keep);
}

void MaterialPage::ShowStoredSwitches() { ChkZaiImg[0]->setChecked(doc_.Session.Settings.MainPage.ChkZaiImg0 != 0); }

}  // namespace frame
