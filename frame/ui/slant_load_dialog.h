#pragma once
// The inclined-load wizard "傾斜荷重ウィザード": a thin form over
// SlantLoadForm. The load bulk-edit dialog opens it for point and
// distributed loads and takes the components into its X, Y, Z boxes; it
// keeps the answer's entry to open the next run with.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "frame/input/slant_load.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

class InclinedLoadWizard : public QDialog {  // the design's form SlantLoadSet
  Q_OBJECT

 public:
  // unitCaption: the unit of the load table, e.g. "(N)" or "(N/mm)".
  InclinedLoadWizard(const std::string& unitCaption, const SlantLoadEntry& entry, QWidget* parent = nullptr);

  void OptType_Click(int Index);
  void TxtLoadP_Change();
  void TxtLoadK_Change();
  // The one-operator entry of both boxes; true when the key is dropped.
  bool TxtLoad_KeyPress(QLineEdit* box, int KeyAscii);
  void BtnOK_Click();
  void BtnCancel_Click();

  const SlantLoadForm& Form() const { return form_; }

  // Set by OK; none after Cancel or the close box.
  std::optional<SlantLoadAnswer> Answer;

  std::array<QRadioButton*, 3> OptType{};
  std::array<QLabel*, 3> LblLoad{};
  QLabel* LblLoadP = nullptr;
  QLineEdit* TxtLoadP = nullptr;
  QLineEdit* TxtLoadK = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowComponents();

  SlantLoadForm form_;
  platform::FormKit kit_;
};

// Shows the wizard modally (through platform::ExecModal); none when it was
// cancelled or closed with its close box.
std::optional<SlantLoadAnswer> ShowSlantLoadSet(const std::string& unitCaption, const SlantLoadEntry& entry,
                                                QWidget* parent = nullptr);

}  // namespace frame
