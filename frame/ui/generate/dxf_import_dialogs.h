#pragma once
// The two dialogs of the DXF import: ＤＸＦデータの読み込み (which entities,
// from which layer, onto which plane, adding or replacing) and the
// per-layer material numbers, angles and names. Neither changes the model:
// they leave their choices in the kept import settings and the layer rows.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/frame_settings.h"
#include "frame/generate/dxf_import.h"
#include "frame/generate/dxf_layer_rows.h"
#include "frame/ui/input/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

struct FrameDoc;
class InputHost;

// What the options dialog is opened with.
struct DxfDialogSetup {
  std::string Path;          // shown in full
  int NodeCount = 0;         // 0: a new import, one confirm button
  std::string LengthLabel;   // "(mm)", "(cm)" or "(m)"
  std::string FramePlane;    // "XY", "XZ", "YZ" in the plane build, else empty
  std::vector<std::string> Layers;
};

class DxfImportDialog : public QDialog {  // the design's form FileDXFIN
  Q_OBJECT

 public:
  DxfImportDialog(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent = nullptr);

  void OptDxfType_Click(int Index);
  void OptDxfType2_Click(int Index);
  void ChkDxfLayZaiNo_Click();
  void BtnOK_Click(int Index);

  // After OK: 0 add, 1 update.
  int Mode() const { return mode_; }

  QLabel* LblFile = nullptr;
  std::array<QRadioButton*, 2> OptDxfType{};
  QLabel* LblCom = nullptr;
  QComboBox* ComboLayer = nullptr;
  std::array<QRadioButton*, 3> OptDxfType2{};
  QLabel* LblZahyo = nullptr;
  QLineEdit* TxtZahyo = nullptr;
  QLabel* LblZahyoTan = nullptr;
  QCheckBox* ChkKijun = nullptr;
  QCheckBox* ChkDxfLayZaiNo = nullptr;
  std::array<QPushButton*, 2> BtnOK{};
  QPushButton* btnCancel = nullptr;

 private:
  DxfImportSettings& settings_;
  int mode_ = 0;
  platform::FormKit kit_;
};

// The per-layer settings: a grid of the layers whose row is edited in
// place, by the material-number list, the angle box and the name box laid
// over it. A left click on a row opens it (committing the row open
// before), a right click commits it and hides the editors; the buttons
// commit the open row before they act. The rows are the import's settings:
// the model is not changed.
class DxfLayZaiNo : public QDialog {
  Q_OBJECT

 public:
  // rows: one per layer, in the file's order; sorted by name when the
  // dialog opens, material names set to the layer names. The model's
  // material names are offered for the layers' materials.
  DxfLayZaiNo(std::vector<DxfLayerRow>& rows, FrameDoc& doc, InputHost& host, QWidget* parent = nullptr);
  ~DxfLayZaiNo() override;

  // show true: commits the open row and opens the grid's current row;
  // false: commits the open row and hides the editors.
  void SetEditRow(bool show);
  void BtnCmd_Click(int Index);
  void BtnZaiMeishoDef_Click();
  void BtnZaiMeishoEx_Click();
  void BtnZaiMeishoClr_Click();
  void BtnOK_Click();

  GridRowEditor& RowEditor() { return *editor_; }

  platform::FlexGrid* GridDxfLay = nullptr;
  QComboBox* ComboZaiNo = nullptr;
  QLineEdit* TxtRotAng = nullptr;
  QLineEdit* TxtMeisho = nullptr;
  std::array<QPushButton*, 4> BtnCmd{};
  QPushButton* BtnZaiMeishoDef = nullptr;
  QPushButton* BtnZaiMeishoEx = nullptr;
  QPushButton* BtnZaiMeishoClr = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  // A material number changes the row's angle and name: the boxes show
  // them.
  void ComboZaiNo_Change();
  // Commits the open row, applies a command to the rows, refills the grid.
  template <class Command>
  void AfterCommit(Command command);

  DxfLayerRows layerRows_;
  platform::FlexGridModel grid_{"GridDxfLay"};
  platform::FormKit kit_;
  std::unique_ptr<GridRowEditor> editor_;
};

// Shown modally (platform::ExecModal). The options dialog gives the mode
// (0 add, 1 update) when confirmed; the layer dialog true when confirmed.
std::optional<int> ShowDxfOptions(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent = nullptr);
bool ShowDxfLayerMaterials(std::vector<DxfLayerRow>& rows, FrameDoc& doc, InputHost& host, QWidget* parent = nullptr);

}  // namespace frame
