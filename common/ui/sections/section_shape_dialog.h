#pragma once
// The section shape selection dialog "断面形状選択" of one material, one
// window for every program: a thin form over the program's dialog without
// a window (SectionDialogLogic), which holds every value, list and choice
// and outlives the window, so that the next opening finds them as the user
// left them. The program says what differs in a SectionDialogDesign: its
// property boxes with their captions, unit labels and arrows, the caption
// of the arbitrary section's frame and whether the member's orientation is
// chosen. The shape picture with "形状ｲﾒｰｼﾞ無し" behind it, the frames
// "断面性能設定" and FrmNini, the member colour with its swatch and the
// list "< 一覧から選択", the buckling check "座屈チェック" and the help on
// "任意" are every program's. OK, Cancel and the close box end the window;
// the title-bar close box and Esc are Cancel.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "common/picture_settings/std_color_set.h"
#include "common/sections/section_dialog_view.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sections {

// One row of the property boxes, top to bottom.
struct SectionPropRow {
  int Box = 0;                  // the box TxtData(Box) and its caption Label3(Box)
  const char* Caption = "";
  const char* UnitLabel = "";   // "LblVesSTan", "LblVes2Tan", "LblVesZTan" or "" for none
  int UnitIndex = 0;            // the label's element
  int UnitKind = 0;             // 0 area, 1 second moment, 2 section modulus, 3 length
  const char* Arrow = "";       // "LblX", "LblY", "LblS" or "" for none
  int ArrowIndex = 0;
  bool ShearBox = false;        // disabled while the shear-area option is not available
};

// What a program's dialog has of its own.
struct SectionDialogDesign {
  std::vector<SectionPropRow> Rows;
  const char* FreeCaption = "任意形状";  // the frame FrmNini
  // The frame FrmMuki "使用する向き(&D)" with OptMuki(0) "Ｘ(縦）" and
  // OptMuki(1) "Ｙ（横）".
  bool Orientation = false;
};

class SectionShapeDialog : public QDialog {  // the design's form ZaiSele
  Q_OBJECT

 public:
  SectionShapeDialog(SectionDialogLogic& logic, const SectionDialogDesign& design,
                     const picture_settings::StdColorSet& stdColors, QWidget* parent = nullptr);

  void ComboZairyoPath_Click();
  void ComboKind_Click();
  void ComboSize_Click();
  void ComboVesTan_Click();
  void OptMuki_Click(int Index);
  void BtnOK_Click();
  void BtnCancel_Click();
  void BtnCrush_Click();
  void BtnHelp_Click();
  void BtnSeleZaiCol_Click();
  // Writes every control from the view of the logic, without running any
  // handler.
  void ShowChoice();

  // Cancel, whichever way the window is left without OK.
  void reject() override;

  QComboBox* ComboZairyoPath = nullptr;
  QComboBox* ComboKind = nullptr;
  QComboBox* ComboSize = nullptr;
  QLabel* LblSize = nullptr;
  QLabel* Label2 = nullptr;  // "形状ｲﾒｰｼﾞ無し", behind the picture
  QLabel* Image1 = nullptr;
  QGroupBox* FrmNini = nullptr;
  QLineEdit* TxtName = nullptr;
  QLineEdit* TxtSize = nullptr;
  QGroupBox* FrmSunpo = nullptr;
  std::array<QLineEdit*, 2> TxtSunpo{};
  std::array<QLabel*, 2> LblSunpo{};
  // By box; the unit labels and arrows by their element (nullptr where the
  // design has none).
  std::vector<QLineEdit*> TxtData;
  std::vector<QLabel*> Label3;
  std::vector<QLabel*> LblVesSTan, LblVes2Tan, LblVesZTan;
  std::vector<QLabel*> LblX, LblY, LblS;
  QGroupBox* FrmMuki = nullptr;
  std::array<QRadioButton*, 2> OptMuki{};
  QGroupBox* Frame1 = nullptr;  // "断面性能設定"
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
  void BuildPropertyRows(double arrowWidth);
  std::vector<QLabel*> LabelArray(const char* name) const;
  void ShowColour();
  // Runs a handler of the logic for a change the user made, then shows the
  // view; changes made while the view is shown run nothing.
  template <class F>
  void Handle(F&& handler);

  SectionDialogLogic& logic_;
  SectionDialogDesign design_;
  const picture_settings::StdColorSet& stdColors_;
  platform::FormKit kit_;
  bool showing_ = false;
  bool closed_ = false;
};

// Shows the dialog modally (through platform::ExecModal) over the logic,
// which the program has activated for its material: true when OK closed
// it (the logic holds the answer), false after Cancel or the close box.
bool ShowSectionShapeDialog(SectionDialogLogic& logic, const SectionDialogDesign& design,
                            const picture_settings::StdColorSet& stdColors, QWidget* parent = nullptr);

}  // namespace sections
