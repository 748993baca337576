/*
 * Fills and runs the input page for the elements' material numbers and for the materials with
 * their sections. Materials.Current in the model says which material is shown: the list, the
 * scroll buttons and the table set it, then ShowMaterial redraws the controls from the model.
 * Handlers go the other way, storing what was typed or picked. The flag showing_ and the signal
 * blockers keep a refill from being taken for user input. Larger changes take a Snapshot first,
 * then change the model with command recording off, then call Changed.
 */
#include "beam/ui/input/material_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <ctime>
#include <exception>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/document/beam_units.h"
#include "beam/input/clip_texts.h"
#include "beam/export/material_list.h"
#include "beam/input/input_grids.h"
#include "beam/view/view_commands.h"
#include "beam/ui/dialogs/section_pick_dialog.h"
#include "beam/shell/option_set_form.h"
#include "common/picture_settings/std_color_set.h"
#include "common/sections/section_library_lists.h"
#include "common/clip_paste/clip_rows.h"
#include "common/ui/sections/free_input_help.h"
#include "common/ui/templates/material_names_dialog.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"
#include "platform/qt/qt_color.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// The widths follow the captions above the grid: it starts at 120, so its columns begin at 120,
// 710 and 1300, where the three labels stand. Change a width and the label positions have to move
// with it.
constexpr int kElemColWidths[kElemGridCols] = {590, 590, 600};
constexpr double kRight = 2400;  // left edge of the material's controls

// The constructor finds the named controls by these names, so a renamed row needs its lookup
// renamed too. Rows sharing a name are told apart by the last number, as BtnScroll 0 to 5. Rows
// naming FrmKijunTuyosa as parent have positions counted from the frame, not from the page.
constexpr ControlRow kMaterialControls[] = {
    {"", ControlKind::Label, "", {120, 510, 590, 480}, "始点\n節点"},
    {"", ControlKind::Label, "", {710, 510, 590, 480}, "終点\n節点"},
    {"", ControlKind::Label, "", {1300, 510, 700, 480}, "材料\n番号"},
    {"ComboZaiScroll", ControlKind::ComboBox, "", {kRight, 480, 2400, 300}},
    {"LblScroll", ControlKind::Label, "", {kRight + 2460, 510, 900, 270}},
    {"", ControlKind::Label, "", {kRight + 3480, 510, 900, 270}, "材料名称"},
    {"TxtZairyoMeisho", ControlKind::TextBox, "", {kRight + 4380, 480, 3600, 300}},
    {"BtnZaiClr", ControlKind::CommandButton, "", {kRight + 8040, 450, 1560, 360}, " 材料データ削除"},
    {"BtnZaiSele", ControlKind::CommandButton, "", {kRight + 8040, 840, 1560, 360}, "形状選択(&R)"},
    {"BtnClipCopy", ControlKind::CommandButton, "", {kRight + 9660, 450, 1140, 360}, "名称コピー", 3},
    {"BtnClipPaste", ControlKind::CommandButton, "", {kRight + 9660, 840, 1140, 360}, "名称貼付け", 3},
    {"BtnZaiItiran", ControlKind::CommandButton, "", {kRight + 9660, 1230, 1380, 360}, "一覧表EXL出力"},
    {"", ControlKind::Label, "", {kRight, 930, 1560, 270}, "材質フルパス名称"},
    {"ComboZaisituPath", ControlKind::ComboBox, "", {kRight + 1560, 900, 2700, 300}},
    {"", ControlKind::Label, "", {kRight + 4380, 930, 1560, 270}, "材質グループ名称"},
    {"ComboMatGroup", ControlKind::ComboBox, "", {kRight + 5940, 900, 2040, 300}},
    {"", ControlKind::Label, "", {kRight, 1350, 1200, 270}, "材質"},
    {"ComboZai", ControlKind::ComboBox, "", {kRight + 1200, 1320, 4200, 300}},
    // The help on "任意", shown while the material shown has it.
    {"BtnHelp", ControlKind::CommandButton, "", {kRight + 5460, 1290, 420, 360}, "?"},
    // Over the material table, beside the strengths: the buttons that go
    // through the materials; and the names and colours with their
    // templates.
    {"BtnScroll", ControlKind::CommandButton, "", {kRight + 5220, 2460, 420, 360}, "|<", 0},
    {"BtnScroll", ControlKind::CommandButton, "", {kRight + 5640, 2460, 420, 360}, "<<", 1},
    {"BtnScroll", ControlKind::CommandButton, "", {kRight + 6060, 2460, 420, 360}, "<", 2},
    {"BtnScroll", ControlKind::CommandButton, "", {kRight + 6480, 2460, 420, 360}, ">", 3},
    {"BtnScroll", ControlKind::CommandButton, "", {kRight + 6900, 2460, 420, 360}, ">>", 4},
    {"BtnScroll", ControlKind::CommandButton, "", {kRight + 7320, 2460, 420, 360}, ">|", 5},
    {"BtnTplRead", ControlKind::CommandButton, "", {kRight + 8100, 2055, 1980, 360}, " ﾃﾝﾌﾟﾚｰﾄ 入出力", 0},
    {"", ControlKind::Label, "", {kRight, 1770, 1200, 270}, "縦弾性係数"},
    {"TxtYang", ControlKind::TextBox, "", {kRight + 1200, 1740, 1500, 300}},
    {"LblYangTan", ControlKind::Label, "", {kRight + 2760, 1770, 1400, 270}},
    {"", ControlKind::Label, "", {kRight + 4380, 1770, 600, 270}, "密度"},
    {"TxtMitudo", ControlKind::TextBox, "", {kRight + 4980, 1740, 1200, 300}},
    {"", ControlKind::Label, "", {kRight + 6240, 1770, 900, 270}, "(g/cm3)"},
    {"", ControlKind::Label, "", {kRight + 7200, 1770, 1000, 270}, "付加質量"},
    {"TxtAddMass", ControlKind::TextBox, "", {kRight + 8200, 1740, 1200, 300}},
    {"", ControlKind::Label, "", {kRight + 9460, 1770, 900, 270}, "(kg/m)"},
    {"FrmKijunTuyosa", ControlKind::Frame, "", {kRight, 2100, 5100, 720}, "基準強さ"},
    {"", ControlKind::Label, "FrmKijunTuyosa", {120, 330, 600, 270}, "曲げ"},
    {"TxtTuyosaM", ControlKind::TextBox, "FrmKijunTuyosa", {720, 300, 1500, 300}},
    {"", ControlKind::Label, "FrmKijunTuyosa", {2520, 330, 900, 270}, "せん断"},
    {"TxtTuyosaS", ControlKind::TextBox, "FrmKijunTuyosa", {3420, 300, 1500, 300}},
    {"ChkZaiCol", ControlKind::CheckBox, "", {kRight + 8100, 2490, 1980, 300}, " 部材別 色分表示"},
    {"PicZaiCol", ControlKind::PictureBox, "", {kRight + 10140, 2490, 660, 300}},
};

}  // namespace

// The order matters: Build makes the controls before they are looked up, the grid models get their
// size and widths before their grids are made, and the closing ShowMaterial needs the control
// pointers, the material table and a full ComboZaiScroll list.
MaterialPage::MaterialPage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), rows_(doc.Model, doc.Session, doc.View) {
  kit_.Build(kMaterialControls, page);
  ComboZaiScroll = kit_.Get<QComboBox>("ComboZaiScroll");
  LblScroll = kit_.Get<QLabel>("LblScroll");
  TxtZairyoMeisho = kit_.Get<QLineEdit>("TxtZairyoMeisho");
  ComboZaisituPath = kit_.Get<QComboBox>("ComboZaisituPath");
  ComboMatGroup = kit_.Get<QComboBox>("ComboMatGroup");
  ComboZai = kit_.Get<QComboBox>("ComboZai");
  TxtYang = kit_.Get<QLineEdit>("TxtYang");
  TxtTuyosaM = kit_.Get<QLineEdit>("TxtTuyosaM");
  TxtTuyosaS = kit_.Get<QLineEdit>("TxtTuyosaS");
  TxtMitudo = kit_.Get<QLineEdit>("TxtMitudo");
  TxtAddMass = kit_.Get<QLineEdit>("TxtAddMass");
  BtnZaiClr = kit_.Get<QPushButton>("BtnZaiClr");
  BtnHelp = kit_.Get<QPushButton>("BtnHelp");
  BtnHelp->setToolTip("任意についての考え方を表示");
  BtnHelp->hide();
  BtnScroll = kit_.Array<QPushButton, 6>("BtnScroll");
  static constexpr const char* kScrollTips[6] = {
      "先頭の材料番号に戻します",         "１つ前の材料名称のある材料番号に戻します",
      "１つ前の材料番号に戻します",       "１つ先の材料番号に進めます",
      "１つ先の材料名称のある材料番号に進めます", "最後の材料番号に進めます"};
  for (std::size_t i = 0; i < BtnScroll.size(); ++i) BtnScroll[i]->setToolTip(kScrollTips[i]);
  // A single member of a control array is looked up with its index in brackets.
  BtnTplRead0 = kit_.Get<QPushButton>("BtnTplRead(0)");
  ChkZaiCol = kit_.Get<QCheckBox>("ChkZaiCol");
  ChkZaiCol->setToolTip("部材別に色分け表示します");
  PicZaiCol = kit_.Get<QLabel>("PicZaiCol");
  // A label does not paint its own background by default; without this the colour ShowSwatch puts
  // in the palette would not be seen.
  PicZaiCol->setAutoFillBackground(true);
  platform::OnClick(this, ChkZaiCol, [this] { ChkZaiCol_Click(); });
  platform::OnChoose(this, ComboZaiScroll, [this] { ComboZaiScroll_Click(); });
  platform::OnChoose(this, ComboZaisituPath, [this] { ComboZaisituPath_Click(); });
  platform::OnChoose(this, ComboMatGroup, [this] { ComboMatGroup_Click(); });
  platform::OnChoose(this, ComboZai, [this] { ComboZai_Click(); });
  platform::OnChange(this, TxtZairyoMeisho, [this] { TxtZairyoMeisho_Change(); });
  // The five number boxes share one handler. The lambda takes box by value, because the loop
  // variable is gone by the time the text changes.
  for (MaterialBox box : {MaterialBox::Yang, MaterialBox::BendingStrength, MaterialBox::ShearStrength,
                          MaterialBox::Density, MaterialBox::AddedMass}) {
    platform::OnChange(this, BoxOf(box), [this, box] { MaterialBox_Change(box); });
  }

  // No caption row or column here: the captions are labels on the page. The grid starts with no
  // rows.
  ElemModel.SetFixedRows(0);
  ElemModel.SetFixedCols(0);
  ElemModel.SetCols(kElemGridCols);
  ElemModel.SetRows(0);
  for (int c = 0; c < kElemGridCols; ++c) ElemModel.SetColWidth(c, kElemColWidths[c]);
  GridElem = kit_.Make<platform::FlexGrid>(page, "GridElem", {120, 1020, 2100, 4140}, ElemModel);
  ComboZaiNo = kit_.Make<QComboBox>(page, "ComboZaiNo", {1300, 1020, 700, 300});
  platform::SetComboItems(ComboZaiNo, MaterialNoItems());
  ComboZaiNo->hide();
  // The editor lays ComboZaiNo over the grid's third column; 1180 equals 590 + 590, the widths of
  // the two columns before it. It works on GridElem, ComboZaiNo and rows_, so these must exist
  // first.
  editor_ = std::make_unique<grid_edit::GridRowEditor>(
      kit_, target_, GridElem, rows_, std::vector<grid_edit::GridRowEditor::Control>{{ComboZaiNo, 1180}}, this);
  editor_->Redraw = [this] { host_.DspPicBolk(); };

  // Column 0 holds the captions and column j holds material j, so a column number can be used as a
  // material number without conversion.
  MaterialModel.SetRows(kMaterialGridRows);
  MaterialModel.SetCols(kMaxMaterials + 1);
  MaterialModel.SetFixedRows(0);
  MaterialModel.SetFixedCols(1);
  // Wide enough for the longest caption with its unit.
  MaterialModel.SetColWidth(0, 1950);
  // After the caption column, 10920 - 1950 = 8970 is left, so a little under three materials are
  // in view at once.
  for (int j = 1; j <= kMaxMaterials; ++j) MaterialModel.SetColWidth(j, 3000);
  MaterialModel.SetRowHeight(5, 400);
  GridZairyo = kit_.Make<platform::FlexGrid>(page, "GridZairyo", {kRight, 2880, 10920, 2370}, MaterialModel);
  // Scrolling the table chooses the material that comes first after the captions. The test of
  // showing_ is needed because ShowMaterial moves the table itself; near the end it cannot scroll
  // far enough, and the leftmost column would then replace the material just chosen.
  connect(GridZairyo, &platform::FlexGrid::Scroll, this, [this] {
    if (!showing_ && MaterialModel.LeftCol() != doc_.Model.Materials.Current) {
      doc_.Model.Materials.Current = static_cast<std::int16_t>(std::clamp(MaterialModel.LeftCol(), 1, kMaxMaterials));
      ShowMaterial();
    }
  });
  // A click on a material's column chooses it and opens its section.
  connect(GridZairyo, &platform::FlexGrid::Click, this, [this] { GridZairyo_Click(); });
  // The list gets an item for each material number at once, still without names. Later code only
  // rewrites item texts, with material j at item j - 1.
  std::vector<std::string> items;
  for (int j = 1; j <= kMaxMaterials; ++j) items.push_back(MaterialListItem(j, ""));
  platform::SetComboItems(ComboZaiScroll, items);
  // The chooser is made while these three members are still empty. ShowSectionFolders fills them
  // later without handing them over again, so the chooser relies on these very objects. They are
  // declared before pick_ and therefore outlive it.
  pick_ = std::make_unique<SectionPick>(sectionNames_, sectionDirs_, library_);
  ShowMaterial();
}

// The grids show models the page owns: they go first.
MaterialPage::~MaterialPage() {
  // The grids are children of the page widget and could otherwise outlive the models, which are
  // members here. Deleting a child also takes it off its parent's list, so the page does not
  // delete it again.
  delete GridElem;
  delete GridZairyo;
}

void MaterialPage::CloseEditor() { editor_->Set(0); }

// Gives a number that is fit to index Rec, whatever Current holds: 0 gives 1, and a number past
// the end gives kMaxMaterials. Current itself is not corrected.
int MaterialPage::Shown() const { return std::clamp<int>(doc_.Model.Materials.Current, 1, kMaxMaterials); }

QLineEdit* MaterialPage::BoxOf(MaterialBox box) const {
  switch (box) {
    case MaterialBox::Yang: return TxtYang;
    case MaterialBox::BendingStrength: return TxtTuyosaM;
    case MaterialBox::ShearStrength: return TxtTuyosaS;
    case MaterialBox::Density: return TxtMitudo;
    case MaterialBox::AddedMass: return TxtAddMass;
  }
  // Reached only by a value outside the five cases; it gives the function a result on that path
  // too.
  return TxtYang;
}

// The names and files run in parallel: the index chosen in the list is the index into gradeFiles_.
// Both are therefore in place before ReadGradeFile, and the signals are blocked so that filling
// the list does not read a file by itself.
void MaterialPage::ShowGradeFiles(const std::vector<std::string>& names, const std::vector<std::string>& files,
                                  int selected) {
  gradeFiles_ = files;
  {
    const QSignalBlocker block(ComboZaisituPath);
    platform::SetComboItems(ComboZaisituPath, names);
    ComboZaisituPath->setCurrentIndex(selected);
  }
  // With one file or none there is nothing to choose between.
  ComboZaisituPath->setEnabled(names.size() > 1);
  ReadGradeFile();
}

// The folder is selected last, since the chooser draws on the folder lists and the library filled
// just before.
void MaterialPage::ShowSectionFolders(const std::vector<std::string>& names, const std::vector<std::string>& dirs) {
  sectionNames_ = names;
  sectionDirs_ = dirs;
  ReadSectionLibrary();
  pick_->SelectFolder(doc_.Session.Settings.ZairyoDir);
}

// Replaces the whole library in place, so the chooser sees the new one. The files passed over are
// returned, leaving it to the caller whether to report them.
std::vector<std::string> MaterialPage::ReadSectionLibrary() {
  std::vector<std::string> skipped;
  library_ = sections::ReadZaiCsvList(sectionDirs_, skipped);
  return skipped;
}

// A click on the caption column is ignored. The material is shown before the dialog opens, so it
// stays the chosen one even when the dialog is cancelled.
void MaterialPage::GridZairyo_Click() {
  const int col = MaterialModel.Col();
  if (col < 1 || col > kMaxMaterials) return;
  doc_.Model.Materials.Current = static_cast<std::int16_t>(col);
  ShowMaterial();
  BtnZaiSele_Click();
}

void MaterialPage::BtnZaiSele_Click() {
  const int j = Shown();
  const BeamSectionDisplay& kept = doc_.Session.Settings.ZaiSele;
  const SectionDisplay display{doc_.Session.SectionUnit, kept.SigDigits, kept.ExpForm, kept.ShearArea, true};
  // The chooser is kept between calls while the model may have changed, so the length is set anew
  // each time.
  pick_->SetBucklingLength(BucklingLengthOf(doc_.Model));
  const std::optional<SectionPickAnswer> answer =
      ShowSectionPick(*pick_, SectionPickRecordOf(doc_.Model, j), display,
                      picture_settings::ReadStdColorSet(host_.TemplateFolder()), page_->window());
  if (!answer) return;
  // Folder, unit and number format are session settings, stored before the snapshot is asked for.
  // They stay as answered even if Snapshot refuses and the material is left as it was.
  doc_.Session.Settings.ZairyoDir = pick_->CurrentFolder();
  doc_.Session.SectionUnit = answer->Display.UnitIndex;
  doc_.Session.Settings.ZaiSele = {answer->Display.SigDigits, answer->Display.ExpForm, answer->Display.ShearArea};
  // The snapshot must come before the change, as it is what undo goes back to. Recording is then
  // off until the method ends, so that the single commands inside do not add undo steps of their
  // own.
  if (!Snapshot("断面形状選択")) return;
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  ApplySectionPick(doc_.Model, j, *answer);
  doc_.View.SectionFiguresStale = true;
  host_.ShowUnitCaptions();
  // The 0 stands for all patterns: a new section changes the results of each. Compare the -1 in
  // BtnTplRead_Click, where no result is affected.
  Changed(0);
}

// List item g is group g of the grades in use, and a Current of -1 leaves nothing selected.
// ComboMatGroup_Click also uses this to put the list back after a refused change.
void MaterialPage::ShowGroups() {
  const QSignalBlocker block(ComboMatGroup);
  std::vector<std::string> names;
  for (const MatGradeGroup& g : doc_.Session.Grades.Groups) names.push_back(g.Name);
  platform::SetComboItems(ComboMatGroup, names);
  ComboMatGroup->setCurrentIndex(doc_.Session.Grades.Current);
}

// Goes from the model to the controls and stores nothing in the materials. While showing_ is set,
// the text handlers return at once; otherwise a value shown with fewer digits could be stored back
// over the full one. The flag returns to its earlier value on leaving, also after an exception.
void MaterialPage::ShowMaterial() {
  const QScopedValueRollback<bool> filling(showing_, true);
  const int j = Shown();
  const BeamMaterial& m = doc_.Model.Materials.Rec[j];
  {
    const QSignalBlocker block(ComboZaiScroll);
    ComboZaiScroll->setItemText(j - 1, QString::fromStdString(MaterialListItem(j, m.Name)));
    ComboZaiScroll->setCurrentIndex(j - 1);
  }
  platform::ShowCounter(LblScroll, j, kMaxMaterials);
  // The last materials cannot become the leftmost column, so the position is capped. They are then
  // shown further to the right while Current keeps their number.
  if (MaterialModel.LeftCol() != j) MaterialModel.SetLeftCol(std::min(j, MaterialModel.MaxLeftCol()));
  // Setting the text of a line edit moves the cursor to the end, so equal text is left alone.
  if (TxtZairyoMeisho->text().toStdString() != m.Name) TxtZairyoMeisho->setText(QString::fromStdString(m.Name));
  ShowGroups();
  {
    const QSignalBlocker block(ComboZai);
    const MatGradeGroup* group = CurrentGradeGroup(doc_.Session.Grades);
    // Without a group of grades the list still offers the free grade.
    std::vector<std::string> grades = group ? GradeListItems(*group) : std::vector<std::string>{kFreeGrade};
    platform::SetComboItems(ComboZai, grades);
    const auto at = std::find(grades.begin(), grades.end(), m.Grade);
    // A grade that the group does not have leaves the list with no selection, not with a
    // neighbouring grade. The material keeps its stored grade.
    ComboZai->setCurrentIndex(at == grades.end() ? -1 : static_cast<int>(at - grades.begin()));
  }
  BtnHelp->setVisible(m.Grade == kFreeGrade);
  const RefillSettings s = RefillSettingsOf(doc_.Model, doc_.Session);
  for (MaterialBox box : {MaterialBox::Yang, MaterialBox::BendingStrength, MaterialBox::ShearStrength,
                          MaterialBox::Density, MaterialBox::AddedMass}) {
    const std::string text = MaterialBoxText(m, box, s.SectionSigDigits, s.SectionExpForm);
    // A box whose text already reads as the stored value keeps what was typed.
    QLineEdit* b = BoxOf(box);
    if (b->text().toStdString() != text) b->setText(QString::fromStdString(text));
  }
  ShowSwatch();
}

// This is a display setting: it needs the picture drawn again, but no undo step and no new
// calculation.
void MaterialPage::ChkZaiCol_Click() {
  if (showing_) return;
  doc_.Session.Settings.ChkZaiCol = ChkZaiCol->isChecked() ? 1 : 0;
  ShowSwatch();
  host_.DspPicBolk();
}

// The check box follows the setting, where 1 alone means on. Its signal is blocked so that showing
// the setting does not run ChkZaiCol_Click.
void MaterialPage::ShowSwatch() {
  const bool on = doc_.Session.Settings.ChkZaiCol == 1;
  if (ChkZaiCol->isChecked() != on) {
    const QSignalBlocker block(ChkZaiCol);
    ChkZaiCol->setChecked(on);
  }
  const MaterialSwatch s = MaterialSwatchOf(on, doc_.Model, Shown());
  PicZaiCol->setFrameStyle(s.Border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  QPalette palette = PicZaiCol->palette();
  // The palette is a copy of the one in use and still has the previous material's colour. With no
  // colour to show, the page's own background is put in, so that the swatch blends into the page.
  if (s.Back) palette.setColor(QPalette::Window, platform::ToQColor(*s.Back));
  else palette.setColor(QPalette::Window, PicZaiCol->parentWidget()->palette().color(QPalette::Window));
  PicZaiCol->setPalette(palette);
}

void MaterialPage::ComboZaiScroll_Click() {
  // List items count from 0 and materials from 1. With no item selected the index is -1, which
  // gives 0 and is raised to 1.
  doc_.Model.Materials.Current = static_cast<std::int16_t>(std::clamp(ComboZaiScroll->currentIndex() + 1, 1, kMaxMaterials));
  ShowMaterial();
}

// A grade file that cannot be read, or is at fault, is refused with its
// file and line; the grades in use stay.
bool MaterialPage::ReadGradeFile() {
  const int i = ComboZaisituPath->currentIndex();
  // With no file selected there is nothing to read; this returns false without a message.
  if (i < 0 || i >= static_cast<int>(gradeFiles_.size())) return false;
  MatGradeTable table;
  try {
    table = ReadBeamGradeFile(gradeFiles_[static_cast<std::size_t>(i)]);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, "材質データ読込");
    return false;
  }
  // The group is found by name, because its position may differ between files. With groups A, B, C
  // and the materials in B, Current becomes 1. If two groups have the same name, the later one is
  // taken.
  for (std::size_t g = 0; g < table.Groups.size(); ++g) {
    if (table.Groups[g].Name == doc_.Model.Materials.GroupName) table.Current = static_cast<int>(g);
  }
  // When no name matches, the first group is taken, and its name is written to the model below. A
  // file without groups leaves the model's group name as it was.
  if (table.Current < 0 && !table.Groups.empty()) table.Current = 0;
  // The table in use is replaced only once the new file has been read completely, so an exception
  // above leaves it untouched.
  doc_.Session.Grades = std::move(table);
  if (const MatGradeGroup* group = CurrentGradeGroup(doc_.Session.Grades)) doc_.Model.Materials.GroupName = group->Name;
  host_.ShowUnitCaptions();
  ShowMaterial();
  return true;
}

bool MaterialPage::ComboZaisituPath_Click() {
  // Taken before the file is read: ReadGradeFile ends in ShowMaterial, which refills ComboZai and
  // may leave it without a selection.
  const std::string before = ComboZai->currentText().toStdString();
  if (!ReadGradeFile()) return false;
  // The grade shown is found again in the new file by its first 8
  // characters and applied, so that its values are the file's.
  const MatGradeGroup* group = CurrentGradeGroup(doc_.Session.Grades);
  const std::vector<std::string> items = group ? GradeListItems(*group) : std::vector<std::string>{kFreeGrade};
  const std::optional<std::string> again = RematchedGrade(items, before);
  if (again) {
    {
      // The selection is made silently and then applied by the direct call below, so the grade is
      // applied once.
      const QSignalBlocker block(ComboZai);
      ComboZai->setCurrentText(QString::fromStdString(*again));
    }
    ComboZai_Click();
  }
  // An empty optional is unequal to any string, so this message also comes when the grade was not
  // found again. With no grade shown before, there is nothing to report.
  if (!before.empty() && again != before) {
    platform::MsgBox("材質が変更されていますので確認して下さい。", platform::MsgButtons::Ok, platform::MsgIcon::Information,
                     "材質フォルダ名称選択");
  }
  // The grades' values may differ from the old file's: no pattern's
  // results stand.
  ClearClcFlag(doc_.Model, 0);
  doc_.Session.ResultShown = false;
  host_.DspPicBolk();
  return true;
}

void MaterialPage::MnuZairyoConfig_Click() {
  constexpr char kTitle[] = "材質データ更新";
  if (platform::MsgBox("材質データファイルを再読込して更新します。よろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, kTitle) != platform::MsgAnswer::Ok) {
    return;
  }
  // A read that fails ends here, so that the completion message is not shown for it.
  if (!ComboZaisituPath_Click()) return;
  platform::MsgBox("材質データファイルの再読込が完了しました．", platform::MsgButtons::Ok, platform::MsgIcon::Information,
                   kTitle);
}

void MaterialPage::MnuVesnorConfig_Click() {
  constexpr char kTitle[] = "断面データ更新";
  if (platform::MsgBox("断面データファイルを再読込して更新します。よろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, kTitle) != platform::MsgAnswer::Ok) {
    return;
  }
  // The chooser's lists still come from the old library after this, hence the folder is chosen
  // again below. A folder index of -1, none selected, becomes the first folder.
  const std::vector<std::string> skipped = ReadSectionLibrary();
  // The dialog's kinds and sizes of its folder from the library read anew.
  pick_->ComboZairyoPath_Click(std::max(pick_->View().FolderIndex, 0));
  platform::MsgBox("断面データファイルの再読込が完了しました．", platform::MsgButtons::Ok, platform::MsgIcon::Information,
                   kTitle);
  // The notice is empty when there is nothing to tell, and then no second box is shown.
  const std::string notice = sections::SkippedSectionFilesNotice(skipped);
  if (!notice.empty()) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kTitle, notice));
  }
}

// The list already shows the new group when this runs, while the session still has the old one.
// Each refusal below therefore calls ShowGroups to put the old group back. Choosing the current
// group again does nothing.
void MaterialPage::ComboMatGroup_Click() {
  const int g = ComboMatGroup->currentIndex();
  if (g < 0 || g == doc_.Session.Grades.Current || g >= static_cast<int>(doc_.Session.Grades.Groups.size())) return;
  const MatGradeGroup& group = doc_.Session.Grades.Groups[static_cast<std::size_t>(g)];
  // The question is put only if GroupChangeAsks calls for it; otherwise the change goes straight
  // on to the snapshot.
  if (GroupChangeAsks(doc_.Session.Grades, g) &&
      platform::MsgBox("選択した材質グループには直前の材質グループと同じ材質がないものがあります。\r\n"
                       "材質グループを変更すると材質も変更されることがありますがよろしいですか？",
                       platform::MsgButtons::OkCancel, platform::MsgIcon::Warning, "材質グループ選択") !=
          platform::MsgAnswer::Ok) {
    ShowGroups();
    return;
  }
  if (!Snapshot("材質グループ変更")) {
    ShowGroups();
    return;
  }
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  doc_.Session.Grades.Current = g;
  doc_.Model.Materials.GroupName = group.Name;
  // The result above 0 means that materials had their grade changed, which the user is asked to
  // check.
  if (RegradeMaterials(doc_.Model.Materials, group, UnitFactorsOf(doc_.Model.Units)) > 0) {
    platform::MsgBox("材質が変更されていますので確認して下さい。", platform::MsgButtons::Ok, platform::MsgIcon::Information,
                     "材質グループ選択");
  }
  host_.ShowUnitCaptions();
  ShowMaterial();
  Changed(0);
}

void MaterialPage::ComboZai_Click() {
  if (showing_) return;
  const int j = Shown();
  // A copy, since the next step overwrites the stored grade and the undo entry needs the old text
  // beside the new one. This entry takes the place of a Snapshot.
  const std::string before = doc_.Model.Materials.Rec[j].Grade;
  const std::string text = ComboZai->currentText().toStdString();
  if (!ChooseMaterialGrade(doc_.Model, doc_.Session.Grades, j, text)) return;
  try {
    AddBeamUndo(doc_.Model, doc_.Session, UndoKind::MaterialGrade, static_cast<std::int16_t>(j), before, text);
  } catch (const std::exception&) {
    // A full undo log loses the entry, not the change.
  }
  // The chosen grade may bring new values, so the boxes are filled again from the model.
  ShowMaterial();
  Changed(0);
}

// Runs on each edit of the text, so the model follows the typing. A name enters no calculation:
// the data is marked as changed, but the results stay and no Changed call is made.
void MaterialPage::TxtZairyoMeisho_Change() {
  if (showing_) return;
  const int j = Shown();
  const std::string before = doc_.Model.Materials.Rec[j].Name;
  bool changed = false;
  if (!SetMaterialName(doc_.Model, j, TxtZairyoMeisho->text().toStdString(), changed)) {
    platform::MsgBox("材料名称にカンマ・タブ・改行や保存できない文字は使えません.", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "材料名称");
    // The box goes back to the last accepted name, so that it and the model agree. The blocked
    // signal keeps this from running the handler again.
    const QSignalBlocker block(TxtZairyoMeisho);
    TxtZairyoMeisho->setText(QString::fromStdString(before));
    return;
  }
  if (!changed) return;
  doc_.Session.DataChanged = true;
  const QSignalBlocker block(ComboZaiScroll);
  ComboZaiScroll->setItemText(j - 1, QString::fromStdString(MaterialListItem(j, doc_.Model.Materials.Rec[j].Name)));
}

// E, the strengths, the density and the added mass go into the stiffness,
// the stresses or the masses: every pattern's results go.
void MaterialPage::MaterialBox_Change(MaterialBox box) {
  if (showing_) return;
  // Text that is not taken as a new value stays in the box and clears no results. ShowMaterial is
  // not called here, so an unfinished entry such as "2." is not rewritten on the way to "2.5".
  if (!StoreMaterialBox(doc_.Model, Shown(), box, BoxOf(box)->text().toStdString())) return;
  MarkModelChanged(doc_.Model, doc_.Session, 0);
  host_.DspPicBolk();
}

void MaterialPage::BtnZaiClr_Click() {
  const int j = Shown();
  if (platform::MsgBox("材料No" + std::to_string(j) + "のデータを削除してもよろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, "材料データ削除") != platform::MsgAnswer::Ok) {
    return;
  }
  // Both the question and the snapshot come before the deletion; if either is refused, the
  // material is left as it was.
  if (!Snapshot("材料データ削除")) return;
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  ClearMaterialSection(doc_.Model, j);
  doc_.View.SectionFiguresStale = true;
  Changed(0);
}

void MaterialPage::BtnScroll_Click(int Index) {
  const int target = MaterialScrollTarget(doc_.Model.Materials, Shown(), Index);
  // The list is set first because ComboZaiScroll_Click reads the material from it. The target is a
  // material number, one more than its list item: material 5 is item 4.
  ComboZaiScroll->setCurrentIndex(target - 1);
  ComboZaiScroll_Click();
  // A material list left open over the element grid is closed when another material is shown.
  if (ComboZaiNo->isVisible()) editor_->Set(0);
}

// The window's corner in twips, where the help and the names dialog are
// placed from.
platform::WindowRect MaterialPage::WindowCorner() const {
  // The frame geometry includes the title bar and borders, so the corner is that of the whole
  // window on the screen, not of its contents.
  const QRect frame = page_->window()->frameGeometry();
  return {static_cast<float>(platform::PixelsToTwips(frame.x())), static_cast<float>(platform::PixelsToTwips(frame.y())),
          static_cast<float>(platform::PixelsToTwips(frame.width())),
          static_cast<float>(platform::PixelsToTwips(frame.height()))};
}

void MaterialPage::BtnHelp_Click() {
  const TwipsPoint at = NinniZaiHelpPosition(WindowCorner());
  sections::ShowNinniZaiHelp(sections::FreeInputHelpPage::Grade, at.Left, at.Top, page_->window());
  host_.FocusPicture();
}

void MaterialPage::BtnTplRead_Click(int Index) {
  if (Index != 0) return;
  // Right of the material list, set off from the main window's corner; a
  // read-only template folder offers no save.
  const platform::WindowRect corner = WindowCorner();
  // The offset is added in twips and turned into pixels afterwards. At 96 dpi, 15 twips make a
  // pixel, so the dialog stands 520 pixels to the right and about 133 below the corner.
  const QPoint topLeft(platform::TwipsToWholePixels(corner.Left + 7800), platform::TwipsToWholePixels(corner.Top + 2000));
  const templates::MaterialNamesRequest request{templates::NamesColoursOf(doc_.Model.Materials), host_.TemplateFolder(),
                                                kBeamMaterialTemplateStem, doc_.Session.TemplateReadOnly};
  const std::optional<templates::MaterialNamesAnswer> answer = templates::ShowZaiSetNameCol(
      request, picture_settings::ReadStdColorSet(host_.TemplateFolder()), page_->window(), topLeft);
  if (!answer) return;
  if (!Snapshot("材料名称・部材色設定")) return;
  {
    // Recording is off just for the write; the block ends before the controls are refreshed and
    // the change is reported.
    const undo::CommandRecordingOff quiet(doc_.Session.Undo);
    templates::WriteNamesColours(doc_.Model.Materials, answer->Values, answer->Kind);
  }
  // ShowMaterial renews the list item of the material shown alone, while the dialog can change any
  // name, so the whole list is rewritten here.
  for (int j = 1; j <= kMaxMaterials; ++j) {
    ComboZaiScroll->setItemText(j - 1, QString::fromStdString(MaterialListItem(j, doc_.Model.Materials.Rec[j].Name)));
  }
  ShowMaterial();
  TxtZairyoMeisho->setFocus();
  // Names and colours change no result; the picture shows the model again.
  Changed(-1);
}

void MaterialPage::BtnClipCopy_Click() { CopyTable(ClipLayout::MaterialNames); }

void MaterialPage::BtnZaiItiran_Click() {
  constexpr char kTitle[] = "材料一覧表エクセル出力";
  if (platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, kTitle,
                                         "材料一覧表をエクセルに出力してもよろしいですか？")) != platform::MsgAnswer::Ok) {
    return;
  }
  // The time is taken once, so the file's path and the date in its header come from the same
  // moment.
  const std::time_t t = std::time(nullptr);
  std::tm now{};
  localtime_r(&t, &now);
  const std::string path = xlsx::MaterialListPath(doc_.Session.Paths.WorkDir, now);
  // While the data has no file name yet, the caption's name goes into the header in its place.
  const std::string& file = doc_.Session.Paths.DataFileName.empty() ? doc_.Session.CaptionFileName : doc_.Session.Paths.DataFileName;
  bool opened = false;
  try {
    xlsx::WriteMaterialListXlsx(path, BeamMaterialListHeader(file, doc_.Model.Info.Title, xlsx::MaterialListDateTime(now)),
                                BeamMaterialListEntries(doc_.Model, MaterialModel, library_, sectionDirs_));
    // An exception in writing and a desktop that does not open the file both end with opened
    // false, and so with the same message.
    opened = platform::OpenWithDesktop(path);
  } catch (const std::exception&) {
    opened = false;
  }
  // Reported once; a written file stays for the user to open by hand.
  if (!opened) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kTitle,
                                       "エクセルへの出力に失敗しました."));
  }
}

void MaterialPage::BtnClipPaste_Click() {
  // A refused paste leaves the list and the boxes alone. An accepted one may bring names for
  // several materials, so the whole list is rewritten before the shown one is refreshed.
  if (!PasteTable(ClipLayout::MaterialNames)) return;
  for (int j = 1; j <= kMaxMaterials; ++j) {
    ComboZaiScroll->setItemText(j - 1, QString::fromStdString(MaterialListItem(j, doc_.Model.Materials.Rec[j].Name)));
  }
  ShowMaterial();
}

}  // namespace beam
