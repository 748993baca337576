#pragma once
// 既存データから構造追加: reads the structure of another data file or takes
// the display group, turns or mirrors it while its picture shows it, and
// chooses where it goes and how it joins the model. OK checks the
// placement and closes; the command merges.

#include <QDialog>
#include <array>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/document/model_tables.h"
#include "frame/generate/structure_addition.h"
#include "frame/drawing/structure_addition_preview.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

struct FrameModel;

// What the dialog keeps for the rest of the program run.
struct AddDialogMemory {
  AddStructure Structure;
  bool KeepSupports = false, KeepLoads = false, MergeNodes = false;
  std::string RotText = "30";
  int BaseIndex = 0, TargetIndex = 0, OffsetIndex = 0, PlaceMode = 0;
  std::array<std::string, 3> Coords{"0", "0", "0"};
};

// The run's memory of the dialog (one structure for adding at a time).
AddDialogMemory& StructureAdditionMemory();

class StructureAdditionDialog : public QDialog {  // the design's form ElemAdd
  Q_OBJECT

 public:
  // groupActive and the membership lists: the display group as it was
  // before the command switched it off.
  StructureAdditionDialog(const FrameDoc& model, AddDialogMemory& memory, const std::string& lengthLabel,
          const std::string& dataFolder, bool groupActive, const std::array<std::int16_t, 1000>& nodeIn,
          const std::array<std::int16_t, 1000>& elemIn, AddPreviewSettings preview, QWidget* parent = nullptr);

  void BtnRead_Click();
  void BtnGetDspGroup_Click();
  void OptAddType_Click(int Index);
  void BtnRotZ_Click(int Index);
  void BtnMirror_Click(int Index);
  void BtnScrollPLoad_Click(int Index);
  void ChkLoadType_Click();
  void BtnDspNodeNo_Click();
  void BtnZaiNoDsp_Click();
  void BtnOK_Click();
  void BtnCancel_Click();
  void DrawAddPreview();

  // The placement confirmed with OK.
  const AddPlacement& Placement() const { return placement_; }

  QPushButton* BtnRead = nullptr;
  QPushButton* BtnGetDspGroup = nullptr;
  QCheckBox* ChkNodeMarge = nullptr;
  QCheckBox* ChkLoadType = nullptr;
  QCheckBox* ChkSupType = nullptr;
  QComboBox* ComboKijunNode = nullptr;
  std::array<QRadioButton*, 2> OptAddType{};
  QComboBox* ComboHaitiNode = nullptr;
  std::array<QLineEdit*, 3> TxtZahyo{};
  std::array<QPushButton*, 3> BtnClr{};
  QComboBox* ComboZaiOffset = nullptr;
  QLineEdit* TxtRotZ = nullptr;
  std::array<QPushButton*, 2> BtnRotZ{};
  std::array<QPushButton*, 2> BtnMirror{};
  QWidget* FrmPload = nullptr;
  QComboBox* ComboPLoadScroll = nullptr;
  // |<, <<, <, >, >>, >|: the first, the previous named, the previous, the
  // next, the next named and the last pattern of the added structure.
  std::array<QPushButton*, 6> BtnScrollPLoad{};
  QPushButton* BtnDspNodeNo = nullptr;
  QPushButton* BtnZaiNoDsp = nullptr;
  QComboBox* ComboFontSize = nullptr;
  QLabel* Pic1 = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void AfterNewStructure(const char* doneText, const char* doneTitle);
  void FillStructureLists();
  AddPlacement PlacementFromControls() const;

  const FrameDoc& model_;
  AddDialogMemory& memory_;
  std::string dataFolder_;
  bool groupActive_;
  const std::array<std::int16_t, 1000>& nodeIn_;
  const std::array<std::int16_t, 1000>& elemIn_;
  AddPreviewSettings preview_;
  double rotSum_ = 0;
  AddPlacement placement_;
  platform::FormKit kit_;
};

}  // namespace frame
