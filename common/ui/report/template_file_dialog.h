#pragma once
// The output template chooser PreViewFileIO: a program's templates in its
// template folder, opened by name or saved under a new or existing name
// with a title; a thin form over OutTemplateChooser.

#include <QDialog>
#include <optional>
#include <string>

#include "common/report/out_template_chooser.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace report {

class PreViewFileIO : public QDialog {
 public:
  PreViewFileIO(OutTemplateFolder folder, FileIoMode mode, const std::string& preselect, const std::string& title,
                QWidget* parent = nullptr);

  void File1_Click();
  void TxtFile_Change();
  void BtnOK_Click();
  void btnCancel_Click();

  // The choice after OK; none after Cancel or the close box.
  const std::optional<ChosenOutTemplate>& Chosen() const { return chosen_; }

  QListWidget* File1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* TxtFile = nullptr;
  QLabel* LblCom = nullptr;
  QLineEdit* TxtCom = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  // Shows the chooser's boxes without running their change handlers again.
  void ShowBoxes();

  OutTemplateChooser chooser_;
  std::optional<ChosenOutTemplate> chosen_;
  platform::FormKit kit_;
};

// Shows the chooser modally (through platform::ExecModal).
std::optional<ChosenOutTemplate> ShowPreViewFileIO(const OutTemplateFolder& folder, FileIoMode mode,
                                                   const std::string& preselect, const std::string& title,
                                                   QWidget* parent = nullptr);

}  // namespace report
