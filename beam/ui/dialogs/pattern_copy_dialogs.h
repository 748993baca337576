#pragma once
// The serial copy dialog of the load page, PLoadCopy2: a range of patterns
// copied to consecutive destinations with a factor, whether the gravity
// factors scale too, and a name suffix. It changes nothing itself: the load
// page copies with what it hands back (SerialCopyPatterns). The combination
// dialog PLoadCopy is the suite's (common/ui/load_patterns).

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "beam/input/pattern_commands.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace beam {

class SerialCopyDialog : public QDialog {  // the design's form PLoadCopy2
  Q_OBJECT

 public:
  // items: the pattern list's 50 entries; the first is chosen in each list.
  explicit SerialCopyDialog(const std::vector<std::string>& items, QWidget* parent = nullptr);

  // A last source before the first, or a factor that is not a number above
  // 0, is refused with a message and the dialog stays open.
  void BtnOK_Click();
  void BtnCancel_Click() { reject(); }
  // The label of the last destination follows the three lists.
  void ShowEndNo();

  std::optional<SerialCopyChoice> Answer;

  std::array<QComboBox*, 3> ComboPLoadCopy{};  // first source, last source, first destination
  QLabel* PloadEndNo = nullptr;
  QLineEdit* TxtLoadKeisuu = nullptr;
  QCheckBox* ChkAccType = nullptr;
  QLineEdit* TxtAddMoji = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
};

std::optional<SerialCopyChoice> ShowPLoadCopy2(const std::vector<std::string>& items, QWidget* parent = nullptr);

}  // namespace beam
