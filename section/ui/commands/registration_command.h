#pragma once
// The registration command of the section window ("断面データ登録(&R)"):
// the values of the calculation checked first, the registration dialog over
// the library folders of the path file, then the settings file, and the
// shape file row, the two pictures and the display drawing written as one
// step, whose failure is told with its cause.

#include <string>

#include "section/document/section_doc.h"

class QImage;
class QWidget;

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

// A picture of the registration as the bytes of its BMP file; throws
// std::runtime_error when it cannot be encoded.
std::string RegistrationImageBytes(const QImage& image);

class RegistrationDialog;

// What the registration asks of the window.
class RegistrationCommandHost {
 public:
  // The result frames again: the dialog may have changed the shear areas.
  virtual void DspClcResult() = 0;

 protected:
  ~RegistrationCommandHost() = default;
};

class RegistrationCommand {
 public:
  // The command's button goes on page (the results page).
  RegistrationCommand(QWidget* page, platform::FormKit& kit, SectionDoc& doc, RegistrationCommandHost& host);
  virtual ~RegistrationCommand() = default;

  void BtnZaiRec_Click();

 protected:
  // Shows the dialog modally; tests may replace it.
  virtual void ShowDialog(RegistrationDialog& dialog);

 private:
  SectionDoc& doc_;
  RegistrationCommandHost& host_;
  QWidget* window_;  // the parent of the dialog
};

}  // namespace section
