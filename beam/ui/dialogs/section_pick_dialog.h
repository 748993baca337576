#pragma once
// The section-shape dialog ZaiSele over the dialog's values without a
// window (beam/input/section_pick.h): the section folder, the shape kind
// and its size, the built-in shapes' dimensions or the arbitrary section's
// name, size and values, the eight property boxes, the orientation, the
// display unit, digits and exponent form, the shear-area option and the
// member colour. The form shows what the values say after each change.

#include <QDialog>
#include <array>
#include <optional>

#include "beam/input/section_pick.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace beam {

class SectionPickDialog : public QDialog {  // the design's form ZaiSele
  Q_OBJECT

 public:
  SectionPickDialog(SectionPick& pick, const SectionPickRecord& record, const SectionDisplay& display,
                    QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  QComboBox* ComboZairyoPath = nullptr;
  QComboBox* ComboKind = nullptr;
  QComboBox* ComboSize = nullptr;
  QLineEdit* TxtName = nullptr;
  QLineEdit* TxtSize = nullptr;
  std::array<QLabel*, 2> LblSunpo{};
  std::array<QLineEdit*, 2> TxtSunpo{};
  std::array<QLineEdit*, kSectionBoxes> TxtData{};
  std::array<QLabel*, kSectionBoxes> LblDataTan{};
  std::array<QRadioButton*, 2> OptMuki{};
  QComboBox* ComboVesTan = nullptr;
  QLineEdit* TxtYuko = nullptr;
  QCheckBox* ChkVesExp = nullptr;
  QCheckBox* ChkSendanVesnor = nullptr;
  std::array<QLineEdit*, 3> TxtZaiCol{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  void reject() override;

 private:
  // Every control from the values; the box being typed into keeps its text.
  void Show(const QWidget* typing = nullptr);

  SectionPick& pick_;
  platform::FormKit kit_;
  bool showing_ = false;
};

// Shows the dialog for material record.MatNo; the answer of OK, none after
// Cancel or the close box.
std::optional<SectionPickAnswer> ShowSectionPick(SectionPick& pick, const SectionPickRecord& record,
                                                 const SectionDisplay& display, QWidget* parent = nullptr);

}  // namespace beam
