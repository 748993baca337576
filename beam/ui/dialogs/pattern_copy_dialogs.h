#pragma once
// The two copy dialogs of the load page. PLoadCopy: up to five source
// patterns, each with its sign, and the name the current pattern takes.
// PLoadCopy2: a range of patterns copied to consecutive destinations with
// a factor, whether the gravity factors scale too, and a name suffix. They
// change nothing themselves: the load page copies with what they hand back
// (CombinePatterns, SerialCopyPatterns).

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

// What the load page hands the combination dialog.
struct PatternCombineInputs {
  std::vector<std::string> Items;  // the pattern list's 50 entries
  int Current = 1;                 // the destination, left out of the source lists
  std::string Name;                // the destination's name
};
struct PatternCombineAnswer {
  std::vector<PatternSource> Sources;  // in row order; empty rows skipped
  std::string Name;
  bool operator==(const PatternCombineAnswer&) const = default;
};

class PatternCombineDialog : public QDialog {  // the design's form PLoadCopy
  Q_OBJECT

 public:
  static constexpr int kRows = 5;
  explicit PatternCombineDialog(const PatternCombineInputs& inputs, QWidget* parent = nullptr);

  // Without a source the dialog says so and stays open.
  void BtnOK_Click();
  void BtnCancel_Click() { reject(); }

  // Set by OK; none after Cancel or the close box.
  std::optional<PatternCombineAnswer> Answer;

  std::array<QComboBox*, kRows> ComboPLoadCopy{};
  std::array<QRadioButton*, kRows> OptP{};
  std::array<QRadioButton*, kRows> OptM{};
  QLabel* LblPLoadNo = nullptr;
  QLineEdit* TxtPLoadName = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  std::vector<int> patterns_;  // the pattern of each source entry after the empty one
  platform::FormKit kit_;
};

std::optional<PatternCombineAnswer> ShowPLoadCopy(const PatternCombineInputs& inputs, QWidget* parent = nullptr);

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
