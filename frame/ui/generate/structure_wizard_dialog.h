#pragma once
// The structure wizard (構造作成ウィザード): the conditions of a regular grid
// of node levels with axis members and crossed diagonals, checked on OK,
// and the panel of ten titled templates. The dialog holds no model: it
// reads the node coordinates and material names it offers and hands the
// conditions and the mode back.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "frame/document/generator_params.h"
#include "frame/document/model_tables.h"
#include "frame/generate/structure_wizard.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

struct WizardSetup {
  WizardParams Params;          // what the boxes start from
  std::string FramePlane;       // "" in the space build
  std::string LengthLabel = "(mm)";
  std::string DefaultsPath;     // written at each confirmed OK ("" writes nothing)
  std::string TemplateFolder;   // where the ten templates live
};

struct WizardChoice {
  WizardParams Params;
  WizardMode Mode = WizardMode::Replace;
};

class StructureWizardDialog : public QDialog {  // the design's form NodeSet
  Q_OBJECT

 public:
  StructureWizardDialog(const WizardSetup& setup, const ModelTables& model, QWidget* parent = nullptr);

  void BtnOK_Click(int Index);
  void BtnCancel_Click();
  void BtnClr_Click(int Index);
  void BtnKijunClr_Click(int Index);
  void ComboKijunNo_Click();
  void TxtKijun_Change(int Index);
  void ComboZaiNo_Change(int Index);
  void ComboBrZaiNo_Change(int Index);
  void BtnZaiMeishoEx_Click();
  void BtnZaiMeishoDef_Click();
  void BtnZaiMeishoClr_Click();
  void BtnZaiNo_Click();
  void BtnTplRead_Click(int Index);
  void BtnTplSave_Click(int Index);
  void BtnTplAllClr_Click();
  void Dsp_Sunpou();

  // The conditions and mode after OK; none after Cancel or the close box.
  std::optional<WizardChoice> Choice;

  std::array<QLineEdit*, 3> TxtPit{}, TxtStep{}, TxtKijun{};
  std::array<QPushButton*, 3> BtnClr{}, BtnKijunClr{};
  std::array<QLabel*, 3> LblSunpou{};
  QLabel* LblPitTan = nullptr;
  QLabel* LblKijunNo = nullptr;
  QComboBox* ComboKijunNo = nullptr;
  QCheckBox* ChkSupType = nullptr;
  std::array<QCheckBox*, 3> ChkElemGen{}, ChkBrElemGen{};
  std::array<QComboBox*, 3> ComboZaiNo{}, ComboBrZaiNo{};
  std::array<QLineEdit*, 3> TxtZaiRA{}, TxtBrZaiRA{}, TxtZaiMeisho{}, TxtBrZaiMeisho{};
  QCheckBox* ChkElemZ = nullptr;
  QCheckBox* ChkBrElem = nullptr;
  QCheckBox* ChkLoadSet = nullptr;
  QPushButton* BtnZaiNo = nullptr;
  QPushButton* BtnZaiMeishoEx = nullptr;
  QPushButton* BtnZaiMeishoDef = nullptr;
  QPushButton* BtnZaiMeishoClr = nullptr;
  std::array<QPushButton*, 2> BtnOK{};
  QPushButton* BtnCancel = nullptr;
  std::array<QPushButton*, 10> BtnTplRead{}, BtnTplSave{};
  std::array<QLineEdit*, 10> TxtTplCom{};
  std::array<QRadioButton*, 2> OptBtnMode{};
  QPushButton* BtnTplAllClr = nullptr;

 private:
  void ShowParams(const WizardParams& p, bool onlyEnabled);
  WizardParams BoxParams() const;
  void LockPlaneAxis();
  std::string TemplatePath(int k) const;

  WizardSetup setup_;
  const ModelTables& model_;
  bool kijunGuard_ = false;
  platform::FormKit kit_;
};

// Shows the wizard modally (platform::ExecModal).
std::optional<WizardChoice> ShowStructureWizard(const WizardSetup& setup, const ModelTables& model,
                                                QWidget* parent = nullptr);

}  // namespace frame
