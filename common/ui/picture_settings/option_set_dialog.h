#pragma once
// The options dialog "オプション設定" of every program (the design's form
// OptionSet): a tab control SSTab1 of a program's pages, the factor boxes
// TxtTuyosa(0..) (digits and one point), the program's check boxes, the
// start cell's column list ComboResCol and row box TxtResRow (digits only)
// and 確定 / ｷｬﾝｾﾙ, on the suite's OptionSetForm. OK refuses a start row of 0
// with its message and stays open; Cancel and the close box hand back
// nothing. A program derives its own dialog with its pages' controls and
// captions and the names of its check boxes.

#include <QDialog>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/picture_settings/option_set_form.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace picture_settings {

// A program's dialog: its controls (SSTab1 with its pages, TxtTuyosa(0..),
// the check boxes, ComboResCol, TxtResRow, BtnOK, BtnCancel and the notes),
// its size in twips, the names of its check boxes in the order of the
// form's Checks, and whether its number boxes show their text on the right.
struct OptionSetDesign {
  std::span<const platform::ControlRow> Controls;
  double Width = 0, Height = 0;
  std::vector<std::string> CheckNames;
  bool NumbersRightAligned = false;
};

class OptionSetDialog : public QDialog {  // the design's form OptionSet
  Q_OBJECT

 public:
  OptionSetDialog(const OptionSetDesign& design, OptionSetForm form, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<OptionSetChoice> Result;

  QTabWidget* SSTab1 = nullptr;
  std::vector<QLineEdit*> TxtTuyosa;
  QComboBox* ComboResCol = nullptr;
  QLineEdit* TxtResRow = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  platform::FormKit& Kit() { return kit_; }

 private:
  void Form_Load();

  OptionSetForm form_;
  platform::FormKit kit_;
  std::vector<std::string> checkNames_;
};

// Shows the dialog modally; the choice of OK, none for Cancel or the close
// box.
std::optional<OptionSetChoice> ShowOptionSet(OptionSetDialog& dialog);

}  // namespace picture_settings
