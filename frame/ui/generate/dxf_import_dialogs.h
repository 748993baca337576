#pragma once
// The two dialogs of the DXF import: ＤＸＦデータの読み込み (which entities,
// from which layer, onto which plane, adding or replacing) and the
// per-layer material numbers, angles and names. Neither changes the model:
// they leave their choices in the kept import settings and the layer rows.

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"
#include "frame/generate/dxf_import.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace frame {

// What the options dialog is opened with.
struct DxfDialogSetup {
  std::string Path;          // shown in full
  int NodeCount = 0;         // 0: a new import, one confirm button
  std::string LengthLabel;   // "(mm)", "(cm)" or "(m)"
  std::string FramePlane;    // "XY", "XZ", "YZ" in the plane build, else empty
  std::vector<std::string> Layers;
};

class FileDXFIN : public QDialog {
  Q_OBJECT

 public:
  FileDXFIN(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent = nullptr);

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

class DxfLayZaiNo : public QDialog {
  Q_OBJECT

 public:
  // rows: one per layer, in the file's order; sorted by name when the
  // dialog opens, material names set to the layer names.
  DxfLayZaiNo(std::vector<DxfLayerRow>& rows, const MatTable& materials, QWidget* parent = nullptr);

  void BtnCmd_Click(int Index);
  void BtnZaiMeishoDef_Click();
  void BtnZaiMeishoEx_Click();
  void BtnZaiMeishoClr_Click();
  void BtnOK_Click();

  QTableWidget* GridDxfLay = nullptr;
  std::array<QPushButton*, 4> BtnCmd{};
  QPushButton* BtnZaiMeishoDef = nullptr;
  QPushButton* BtnZaiMeishoEx = nullptr;
  QPushButton* BtnZaiMeishoClr = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void Commit();  // the grid's cells into the rows, numbers limited
  void Show();    // the rows into the grid's cells
  void CellEdited(int row, int column);

  std::vector<DxfLayerRow>& rows_;
  const MatTable& materials_;
  bool filling_ = false;
  platform::FormKit kit_;
};

// Shown modally (platform::ExecModal). The options dialog gives the mode
// (0 add, 1 update) when confirmed; the layer dialog true when confirmed.
std::optional<int> ShowDxfOptions(DxfImportSettings& settings, const DxfDialogSetup& setup, QWidget* parent = nullptr);
bool ShowDxfLayerMaterials(std::vector<DxfLayerRow>& rows, const MatTable& materials, QWidget* parent = nullptr);

}  // namespace frame
