#pragma once
// Page 1 of TabMain, the materials and sections: the element grid GridElem
// with its material list ComboZaiNo, the material table GridZairyo (the
// material shown is its first data column, chosen with ComboZaiScroll), the
// shown material's name TxtZairyoMeisho, its grade ComboZai from the group
// ComboMatGroup of the grade file ComboZaisituPath, its boxes TxtYang,
// TxtTuyosaM, TxtTuyosaS (frame FrmKijunTuyosa), TxtMitudo and TxtAddMass,
// the help on "任意" BtnHelp, the deletion of its section BtnZaiClr, the
// scroll buttons BtnScroll(0..5) through the materials, the names and
// colours with their templates BtnTplRead(0), the copy and paste of the
// material names, and the settings menu's re-reading of the grade file
// and the section library.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "beam/input/grid_rows.h"
#include "beam/input/material_commands.h"
#include "beam/input/section_pick.h"
#include "common/sections/section_library.h"
#include "beam/ui/input/input_page.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"
#include "platform/core/window_rect.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace beam {

class MaterialPage : public InputPage {
 public:
  MaterialPage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host);
  ~MaterialPage() override;

  // The grade files of the program folder (names and paths), the one in
  // use selected and read.
  void ShowGradeFiles(const std::vector<std::string>& names, const std::vector<std::string>& files, int selected);
  // The section folders of the program folder and the shapes listed from
  // them, the folder last used current.
  void ShowSectionFolders(const std::vector<std::string>& names, const std::vector<std::string>& dirs);
  // The chooser, the material's boxes, lists and the table's column from
  // the model.
  void ShowMaterial();
  void CloseEditor();

  void ComboZaiScroll_Click();
  // The grade file chosen read anew: the grade of the material shown found
  // again by its first 8 characters and applied, a changed grade said
  // under "材質フォルダ名称選択", every pattern no longer calculated. False
  // when the file was refused and the grades in use stay.
  bool ComboZaisituPath_Click();
  // "材質データ更新(&Z)" and "断面データ更新(&D)": the grade file and the
  // section library read again after a question.
  void MnuZairyoConfig_Click();
  void MnuVesnorConfig_Click();
  // The material table moved to the material the button goes to.
  void BtnScroll_Click(int Index);
  // The help on "任意" for a material grade, beside the window.
  void BtnHelp_Click();
  // The names and member colours of the 200 materials with their templates
  // (ZaiSetNameCol); a confirm is one undoable step.
  void BtnTplRead_Click(int Index);
  void ComboMatGroup_Click();
  void ComboZai_Click();
  void TxtZairyoMeisho_Change();
  void MaterialBox_Change(MaterialBox box);
  void BtnZaiClr_Click();
  // The section-shape dialog for the material shown; its answer is one
  // undoable step.
  void BtnZaiSele_Click();
  // GridZairyo_Click: the material of the column clicked becomes the one
  // shown, and its section dialog opens.
  void GridZairyo_Click();
  SectionPick& Pick() { return *pick_; }
  void BtnClipCopy_Click();
  // "一覧表EXL出力": the materials with a section shape, each with its
  // shape's picture, as a new workbook opened by the desktop.
  void BtnZaiItiran_Click();
  void BtnClipPaste_Click();

  platform::FlexGridModel ElemModel{"GridElem"};
  platform::FlexGridModel MaterialModel{"GridZairyo"};
  platform::FlexGrid* GridElem = nullptr;
  platform::FlexGrid* GridZairyo = nullptr;
  QComboBox* ComboZaiNo = nullptr;
  QComboBox* ComboZaiScroll = nullptr;
  QLabel* LblScroll = nullptr;
  QLineEdit* TxtZairyoMeisho = nullptr;
  QComboBox* ComboZaisituPath = nullptr;
  QComboBox* ComboMatGroup = nullptr;
  QComboBox* ComboZai = nullptr;
  QLineEdit* TxtYang = nullptr;
  QLineEdit* TxtTuyosaM = nullptr;
  QLineEdit* TxtTuyosaS = nullptr;
  QLineEdit* TxtMitudo = nullptr;
  QLineEdit* TxtAddMass = nullptr;
  QPushButton* BtnHelp = nullptr;
  QPushButton* BtnZaiClr = nullptr;
  std::array<QPushButton*, 6> BtnScroll{};
  QPushButton* BtnTplRead0 = nullptr;  // BtnTplRead(0); BtnTplRead(1) is the load page's
  // " 部材別 色分表示": the members in their material colours, and the
  // swatch of the material shown.
  QCheckBox* ChkZaiCol = nullptr;
  QLabel* PicZaiCol = nullptr;
  void ChkZaiCol_Click();
  grid_edit::GridRowEditor& Editor() { return *editor_; }

 private:
  int Shown() const;
  QLineEdit* BoxOf(MaterialBox box) const;
  // Reads the grade file chosen, the group of the materials current; false
  // when it was refused (said under its title) and the grades in use stay.
  bool ReadGradeFile();
  platform::WindowRect WindowCorner() const;
  // The section library read from the section folders.
  std::vector<std::string> ReadSectionLibrary();
  void ShowGroups();
  void ShowSwatch();

  ElemRows rows_;
  std::unique_ptr<grid_edit::GridRowEditor> editor_;
  std::vector<std::string> gradeFiles_;
  std::vector<std::string> sectionNames_, sectionDirs_;
  sections::SectionLibrary library_;
  std::unique_ptr<SectionPick> pick_;  // kept, so that it opens as it was left
  bool showing_ = false;
};

}  // namespace beam
