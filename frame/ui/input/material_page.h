#pragma once
// The material page of TabPre (材料･断面性能): the material grid with the
// editors of the material shown, the grade lists, and the right-hand column
// of material commands and colouring switches.

#include <array>

#include "frame/shell/material_box_edits.h"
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

class MaterialPage : public InputPage {
 public:
  MaterialPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);

  // The edits of the boxes are written (WriteBoxEdits).
  void Leave() override;
  // The material shown becomes the current material.
  void Show() override;

  // Commands of the column: 0 section shape, 1 deletes the current
  // material, 2 the material list to the spreadsheet (the material
  // commands fill this).
  virtual void BtnEtcCmd_Click(int Index);
  // Takes the material-grade file of the chosen list entry and reads its
  // grade groups. The group the model names stays current; a model that
  // names none yet (a new one) takes the first group. The re-assignment of
  // the materials to the grades of a changed file belongs to the group
  // selection of the editing commands.
  virtual void ComboZaisituPath_Click();
  // The section list of the section dialog, read again from the section
  // files (the section dialog fills this).
  virtual void ZaiSele_ComboZairyoPath_Click();
  // Item 0 highlights the current material's members; items 1 (truss and
  // brace colours) and 2 (material colours) exclude each other.
  void ChkZaiImg_Click(int Index);

  // The material list of a model that was read, and its current material.
  void ShowMaterialList();
  void ShowCurrentMaterial();
  // The grade groups and the current group's grades followed by "任意".
  void ShowGradeLists();
  // The grade files of the path file, the one in use selected.
  void ShowZaisituList();
  // The lists and switches that start-up fills from the settings.
  void ShowSetUpLists(const GridSetupLists& lists);
  void ShowStoredSwitches();

  // The boxes the user edited write into the material they were edited
  // for; boxes that hold the model's value or nothing of it write nothing.
  // An edit written marks the data as changed.
  void WriteBoxEdits();
  // Puts a stored value of the material shown into its box (the fill of
  // the boxes from the model goes through this): the box then holds the
  // model's value and writes nothing until it is edited, and an edit of it
  // not yet written is dropped (a fill for another material writes the
  // edits first). The empty text empties the box, which then holds nothing
  // of the model. A grade that the list does not hold leaves the list as it
  // is, holding nothing of the model. Every other change of a box's text,
  // by the user or by code, is an edit of the material shown.
  void ShowStoredValue(MaterialBox box, const QString& text);
  const MaterialBoxEdits& BoxEdits() const { return edits_; }

  QComboBox* ComboZaiScroll = nullptr;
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
  std::array<QPushButton*, 3> BtnEtcCmd{};
  QCheckBox* ChkTrussAll = nullptr;
  std::array<QCheckBox*, 3> ChkZaiImg{};
  // PicAni(3), the colour swatch; elements 0 to 2 belong to the picture.
  std::array<QLabel*, 4> PicAni{};

 private:
  // The material shown: the leftmost visible column of GridZairyo.
  int ShownMaterial() const;
  QLineEdit* NumberBox(MaterialBox box) const;
  MaterialBoxTexts BoxTexts() const;
  void BoxChanged(MaterialBox box);

  MaterialBoxEdits edits_;
  // Set while the page fills its boxes itself: those changes are no edits.
  bool filling_ = false;
};

}  // namespace frame
