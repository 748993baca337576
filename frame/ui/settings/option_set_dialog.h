#pragma once
// The options dialog (オプション設定): a thin form over OptionSetForm.

#include <QDialog>
#include <array>
#include <optional>

#include "frame/shell/option_set_form.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {

class OptionSet : public QDialog {
  Q_OBJECT

 public:
  OptionSet(const OptionSetValues& current, bool planeBuild, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<OptionSetValues> Result;

  QTabWidget* SSTab1 = nullptr;
  std::array<QLineEdit*, 5> TxtTuyosa{};
  QCheckBox* ChkExcelSameBook = nullptr;
  QCheckBox* ChkExcelNotDsp = nullptr;
  QCheckBox* ChkNotRefTmp = nullptr;
  QCheckBox* ChkEnterMode = nullptr;
  QCheckBox* ChkExlImgPaste = nullptr;
  QComboBox* ComboResCol = nullptr;
  QLineEdit* TxtResRow = nullptr;
  std::array<QCheckBox*, 3> ChkForceXSet{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  OptionSetForm form_;
  platform::FormKit kit_;
};

std::optional<OptionSetValues> ShowOptionSetDialog(const OptionSetValues& current, bool planeBuild,
                                                   QWidget* parent = nullptr);

}  // namespace frame
