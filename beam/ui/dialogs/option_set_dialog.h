#pragma once
// The beam program's options dialog "オプション設定" (the design's form
// OptionSet): on three pages the factors that turn the single base strength
// of the oldest data files into the bending and shear base strengths, the
// spreadsheet buttons' switches, and where the result output starts in the
// spreadsheet; a thin form over OptionSetForm. OK refuses a start row of 0
// and stays open.

#include <QDialog>
#include <array>
#include <optional>

#include "beam/shell/option_set_form.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace beam {

class BeamOptionsDialog : public QDialog {  // the design's form OptionSet
  Q_OBJECT

 public:
  explicit BeamOptionsDialog(const BeamOptions& current, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box, which counts as Cancel.
  std::optional<BeamOptions> Result;

  QTabWidget* SSTab1 = nullptr;
  std::array<QLineEdit*, 2> TxtTuyosa{};
  QCheckBox* ChkExcelNotDsp = nullptr;
  QCheckBox* ChkExcelSameBook = nullptr;
  QComboBox* ComboResCol = nullptr;
  QLineEdit* TxtResRow = nullptr;
  QCheckBox* ChkExlImgPaste = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void Form_Load();

  OptionSetForm form_;
  platform::FormKit kit_;
};

std::optional<BeamOptions> ShowOptionSet(const BeamOptions& current, QWidget* parent = nullptr);

}  // namespace beam
