#pragma once
// The section shape selection dialog "断面形状選択" of one material: a thin
// window over SectionChoice, which holds every value, list and choice and
// outlives the window, so that the next opening finds them as the user left
// them. OK, Cancel and the close box end the window; the title-bar close
// box and Esc are Cancel.

#include <QDialog>
#include <array>

#include "frame/document/program_setup.h"
#include "frame/input/section_choice.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class SectionChoiceDialog : public QDialog {  // the design's form ZaiSele
  Q_OBJECT

 public:
  SectionChoiceDialog(SectionChoice& choice, const StdColorSet& stdColors, QWidget* parent = nullptr);

  void ComboZairyoPath_Click();
  void ComboKind_Click();
  void ComboSize_Click();
  void ComboVesTan_Click();
  void BtnOK_Click();
  void BtnCancel_Click();
  void BtnCrush_Click();
  void BtnHelp_Click();
  void BtnSeleZaiCol_Click();
  // Writes every control from the values of the choice, without running
  // any handler.
  void ShowChoice();

  // Cancel, whichever way the window is left without OK.
  void reject() override;

  QComboBox* ComboZairyoPath = nullptr;
  QComboBox* ComboKind = nullptr;
  QComboBox* ComboSize = nullptr;
  QLabel* LblSize = nullptr;
  QLabel* Image1 = nullptr;
  QGroupBox* FrmNini = nullptr;
  QLineEdit* TxtName = nullptr;
  QLineEdit* TxtSize = nullptr;
  QGroupBox* FrmSunpo = nullptr;
  std::array<QLineEdit*, 2> TxtSunpo{};
  std::array<QLabel*, 2> LblSunpo{};
  std::array<QLineEdit*, kSectionPropCount> TxtData{};
  std::array<QLabel*, kSectionPropCount> Label3{};
  std::array<QLabel*, 4> LblVesSTan{};
  std::array<QLabel*, 2> LblVes2Tan{};
  std::array<QLabel*, 3> LblVesZTan{};
  QCheckBox* ChkSendanVesnor = nullptr;
  QLineEdit* TxtYuko = nullptr;
  QComboBox* ComboVesTan = nullptr;
  QCheckBox* ChkVesExp = nullptr;
  std::array<QLineEdit*, 3> TxtZaiCol{};
  QLabel* PicZaiCol = nullptr;
  QPushButton* BtnSeleZaiCol = nullptr;
  QPushButton* BtnCrush = nullptr;
  QPushButton* BtnHelp = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowColour();
  // Runs a handler of the choice for a change the user made, then shows
  // the choice; changes made while the choice is shown run nothing.
  template <class F>
  void Handle(F&& handler);

  SectionChoice& choice_;
  const StdColorSet& stdColors_;
  platform::FormKit kit_;
  bool showing_ = false;
  bool closed_ = false;
};

// Shows the dialog modally (through platform::ExecModal) for the request
// and answers what OK handed back, or none after Cancel or the close box.
std::optional<SectionAnswer> ShowZaiSele(SectionChoice& choice, const SectionRequest& request,
                                         const StdColorSet& stdColors, QWidget* parent = nullptr);

}  // namespace frame
