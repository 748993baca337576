#pragma once
// The registration command of the section window ("断面データ登録(&R)"):
// the values of the calculation checked first, the registration dialog over
// the library folders of the path file, then the settings file, and the
// shape file row, the two pictures and the display drawing written as one
// step, whose failure is told with its cause.

#include <string>

class QImage;

namespace section {

// A picture of the registration as the bytes of its BMP file; throws
// std::runtime_error when it cannot be encoded.
std::string RegistrationImageBytes(const QImage& image);

class Vesnor12;
class RegistrationDialog;

class RegistrationCommand {
 public:
  explicit RegistrationCommand(Vesnor12& window);
  virtual ~RegistrationCommand() = default;

  void BtnZaiRec_Click();

 protected:
  // Shows the dialog modally; tests may replace it.
  virtual void ShowDialog(RegistrationDialog& dialog);

 private:
  Vesnor12& w_;
};

}  // namespace section
