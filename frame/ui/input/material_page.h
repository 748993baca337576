#pragma once
// The material page of TabPre (材料･断面性能): the material grid with the
// editors of the material shown, the grade lists, and the right-hand column
// of material commands and colouring switches.
//
// The property boxes follow the signal policy of the input pages
// (input_pages.h): the page fills them with their signals blocked, from
// the stored values as plain number texts; their change handlers run for
// the user's edits (and the undo replay's) and store each change into the
// material at once. The material the boxes edit is the one they were last
// filled for, which the list ComboZaiScroll and the grid's left column
// choose.

#include <array>
#include <memory>

#include "frame/input/material_boxes.h"
#include "frame/ui/input/input_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

struct GridSetupLists;
class SectionChoice;

class MaterialPage : public InputPage {
 public:
  MaterialPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~MaterialPage() override;

  // The edits of the boxes are written (WriteBoxEdits).
  void Leave() override;
  // The material shown becomes the current material; boxes filled for a
  // column the grid no longer shows are filled again.
  void Show() override;

  // The choice of a material in ComboZaiScroll (by the user or the undo
  // replay): edits not yet written go to the material they were made for,
  // the chosen material is shown (ShowMaterial) and becomes the model's
  // current material, and the choice is recorded for undo.
  void ComboZaiScroll_Click();
  // The name box: the text becomes the name of the current material, which
  // its list entry follows; a text with a separator is taken back.
  void TxtZairyoMeisho_Change();
  // Shows a material (1 to 200) without running any handler: the grid
  // scrolled to it, the list and LblScroll on it, its name and its property
  // boxes filled from the model; it becomes the current material.
  // Unwritten edits of the boxes are dropped (a model read or reset).
  void ShowMaterial(int material);
  // Fills the property boxes again from the material they show (after the
  // unit change converted it), without running their handlers.
  void RefreshBoxes();

  // Commands of the column: 0 section shape, 1 deletes the current
  // material's section, 2 the material list to the spreadsheet, 5 the help
  // on "任意" (page 1, beside the main window).
  virtual void BtnEtcCmd_Click(int Index);
  // BtnTplRead(0), ﾃﾝﾌﾟﾚｰﾄ 入出力: the names and colours dialog; what it
  // confirms goes into the materials as one undo step, and the lists,
  // grids and picture show it.
  void BtnTplRead_Click(int Index);
  // The grade chosen in ComboZai goes into the material shown (the user's
  // choice, or the undo replay's): "任意" opens the property boxes for the
  // material's own values, a grade of the list gives the material its
  // values and locks the boxes that show them.
  void ComboZai_Click();
  // The chosen group becomes current and all materials take its grades,
  // after a question when some grade of the previous group is missing from
  // it; a group without grades is refused.
  void ComboMatGroup_Click();
  // Paging buttons: 0 first, 1 previous with a section, 2 previous, 3 next,
  // 4 next with a section, 5 last material.
  void BtnScroll_Click(int Index);
  // A click in the material grid: rows 0 to 10 choose the section of the
  // material shown in the section dialog; row 11 cycles its member kind
  // (plain member, truss, brace) when it has a section.
  void GridZairyo_Click(int row);
  void ChkTrussAll_Click();
  void ChkZaiRAFlg_Click();
  // Takes the material-grade file of the chosen list entry and reads its
  // grade groups. The group the model names stays current; a model that
  // names none yet (a new one) takes the first group. The re-assignment of
  // the materials to the grades of a changed file belongs to the group
  // selection of the editing commands.
  virtual void ComboZaisituPath_Click();
  // The section dialog's folders and kinds, after the section library was
  // read again.
  virtual void ZaiSele_ComboZairyoPath_Click();
  // Item 0 highlights the current material's members; items 1 (truss and
  // brace colours) and 2 (material colours) exclude each other.
  void ChkZaiImg_Click(int Index);
  void ShowSwatch();

  // The material list of a model that was read, and its current material
  // shown (ShowMaterial).
  void ShowMaterialList();
  void ShowCurrentMaterial();
  // The grade groups and the current group's grades followed by "任意";
  // the grade of the material shown is chosen where the list holds it.
  void ShowGradeLists();
  // The grade files of the path file, the one in use selected.
  void ShowZaisituList();
  // The lists and switches that start-up fills from the settings.
  void ShowSetUpLists(const GridSetupLists& lists);
  void ShowStoredSwitches();

  // The edits not yet written (the grade's; a number is written as it is
  // typed) go into the material they were made for; boxes that hold the
  // model's value or nothing of it write nothing. An edit that changes the
  // material marks the data as changed.
  void WriteBoxEdits();
  // Puts a stored value of the material shown into its box with the box's
  // signals blocked (the fill of the boxes from the model goes through
  // this): the box then holds the
  // model's value and writes nothing until it is edited, and an edit of it
  // not yet written is dropped (a fill for another material writes the
  // edits first). The empty text empties the box, which then holds nothing
  // of the model. A grade that the list does not hold leaves the list
  // without a choice, holding nothing of the model. Every other change of a box's text,
  // by the user or by code, is an edit of the material shown.
  void ShowStoredValue(MaterialBox box, const QString& text);
  const MaterialBoxEdits& BoxEdits() const { return edits_; }

  QComboBox* ComboZaiScroll = nullptr;
  QLabel* LblScroll = nullptr;
  QLineEdit* TxtZairyoMeisho = nullptr;
  QComboBox* ComboZaisituPath = nullptr;
  QComboBox* ComboMatGroup = nullptr;
  platform::FlexGrid* GridZairyo = nullptr;
  // Editors of the material column shown.
  QComboBox* ComboZai = nullptr;
  QLineEdit* TxtYang = nullptr;
  std::array<QLineEdit*, 5> TxtTuyosa{};
  QLineEdit* TxtMitudo = nullptr;
  QLineEdit* TxtPoisson = nullptr;
  QLineEdit* TxtAddMass = nullptr;
  // Indexes 0 to 2 and 5 belong to this page; 3 and 4 to the node and
  // column-base pages.
  std::array<QPushButton*, 6> BtnEtcCmd{};
  std::array<QPushButton*, 6> BtnScroll{};
  QPushButton* BtnTplRead0 = nullptr;
  QCheckBox* ChkTrussAll = nullptr;
  QCheckBox* ChkZaiRAFlg = nullptr;
  std::array<QCheckBox*, 3> ChkZaiImg{};
  // PicAni(3), the colour swatch; elements 0 to 2 belong to the picture.
  std::array<QLabel*, 4> PicAni{};

 protected:
  // The key filter of the name box.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The material shown: the one the boxes were last filled for; before any
  // fill, the leftmost visible column of GridZairyo.
  int ShownMaterial() const;
  QLineEdit* NumberBox(MaterialBox box) const;
  MaterialBoxTexts BoxTexts() const;
  void BoxChanged(MaterialBox box);
  // The property boxes show a material's stored values; the boxes a grade
  // of the list fills are locked while the material holds such a grade.
  void FillBoxes(int material);
  void LockGradeBoxes(bool locked);
  // Shows the grade lists again with the group remembered and the
  // material's grade chosen, without running any handler.
  void ShowGroupSilently();
  // The grid scrolled while the page is shown: its new left column is
  // shown (ShowMaterial), so that the list, the name box and the property
  // boxes all name the material the boxes write into.
  void GridZairyo_Scroll();
  bool PageShown() const;
  void RedrawHighlight();
  // Index 1: the current material's section cleared after a question.
  void ClearSection();
  void ShowFreeGradeHelp();
  // The section dialog for the material shown; OK writes its section.
  void ChooseSection();
  // The section dialog's values, kept from one opening to the next.
  SectionChoice& Sections();
  // Index 2: the material list written as a spreadsheet file in the work
  // folder and opened with the desktop's spreadsheet application.
  void ExportMaterialList();

  MaterialBoxEdits edits_;
  std::unique_ptr<SectionChoice> sections_;
  // Set while the page fills its boxes itself: those changes are no edits.
  bool filling_ = false;
  // The material the boxes were filled for (0: none yet), and the grid's
  // left column then (the grid cannot scroll its last columns to the left
  // edge, so the two may differ).
  int filledFor_ = 0;
  int filledLeftCol_ = 0;
};

}  // namespace frame
