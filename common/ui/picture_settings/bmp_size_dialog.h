#pragma once
// The bitmap size and spreadsheet paste dialog (BMP画像サイズ設定): a thin
// form over BmpSizeForm.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "common/picture_settings/bmp_size_form.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBoxKeys;
}

namespace picture_settings {

class BmpSizeSet : public QDialog {
  Q_OBJECT

 public:
  // excelMode: opened by the spreadsheet output, with the paste cells.
  BmpSizeSet(const BmpTemplateFormat& format, const BmpSizeSettings& current, bool excelMode,
             const std::string& templateDir, bool saveLocked, QWidget* parent = nullptr);

  void OptBmpMode_Click(int Index);
  void OptUserSet_Click(int Index);
  void BtnTplSave_Click(int Index);
  void BtnDefault_Click();
  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<BmpSizeAnswer> Result;

  std::array<QRadioButton*, 2> OptBmpMode{};
  QLineEdit* TxtW = nullptr;
  QLineEdit* TxtH = nullptr;
  std::array<QRadioButton*, kBmpTemplateSlots> OptUserSet{};
  std::array<QLineEdit*, kBmpTemplateSlots> TxtTplCom{};
  std::array<QPushButton*, kBmpTemplateSlots> BtnTplSave{};
  QComboBox* ComboImgCol = nullptr;
  QLineEdit* TxtImgRow = nullptr;
  QComboBox* ComboResCol = nullptr;
  QLineEdit* TxtResRow = nullptr;
  QCheckBox* ChkNotExlPaste = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnDefault = nullptr;

 private:
  void BuildTemplateRows();
  // The controls from the form; their change handlers stay quiet.
  void ShowForm();
  void ShowSelection();
  void TakeBoxes();

  BmpSizeForm form_;
  platform::FormKit kit_;
  ui::NumberBoxKeys* digitKeys_ = nullptr;
  ui::NumberBoxKeys* signedKeys_ = nullptr;
};

// Shows the dialog modally; none when it was cancelled or closed.
std::optional<BmpSizeAnswer> ShowBmpSizeSetDialog(const BmpTemplateFormat& format, const BmpSizeSettings& current,
                                                   bool excelMode, const std::string& templateDir, bool saveLocked,
                                                   QWidget* parent = nullptr);

}  // namespace picture_settings
