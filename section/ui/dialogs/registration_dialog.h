#pragma once
// The registration dialog "断面データ登録" (the design's form ZaiOut): the
// shape image, the library folders of the path file with the standard
// folder last and the shape files of the folder chosen, the file, shape and
// size boxes, the two options, the values to be registered and the two
// editable shear areas. "登録" asks every question first and writes nothing:
// the request it leaves is written by the caller as one step. Cancel and
// the close box leave no request.

#include <QDialog>
#include <QImage>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/form_kit.h"
#include "section/registration/section_registration.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace section {

// What the dialog is given.
struct RegistrationDialogInput {
  std::vector<std::string> folderNames, folderPaths;  // the standard entry last
  std::string folder;                                 // the folder of the last registration
  bool sizeInImage = false, writeDxf = true;
  std::array<std::string, 8> valueTexts;  // A, IyB, IzB, iv, ZyB, ZzB, IxB', ZxB' as shown
  std::string shearAreaY, shearAreaZ;     // the two boxes' texts
  const ShapeElemTable* shape = nullptr;  // drawn in the pictures
};

class RegistrationDialog : public QDialog {
  Q_OBJECT

 public:
  RegistrationDialog(const RegistrationDialogInput& input, QWidget* parent = nullptr);

  void ComboZairyoPath_Click(int index);
  void BtnOK_Click();
  void BtnCancel_Click();

  // The request once every question was answered; none after Cancel.
  std::optional<RegistrationRequest> Result;
  // The options as the boxes left them (kept by the caller after OK).
  bool SizeInImage() const;
  bool WriteDxf() const;
  // The two pictures as drawn.
  QImage ShapeImage() const;
  QImage SecondImage() const;

  QComboBox* ComboZairyoPath = nullptr;
  QListWidget* File1 = nullptr;
  QLineEdit* TxtFile = nullptr;
  QLineEdit* TxtZaiName = nullptr;
  QLineEdit* TxtSize = nullptr;
  QCheckBox* ChkSizeImg = nullptr;
  QCheckBox* ChkRecDxf = nullptr;
  std::array<QLabel*, 8> LblDan{};
  std::array<QLineEdit*, 2> TxtMenseki{};
  platform::PictureBox* Pic1 = nullptr;
  platform::PictureBox* Pic2 = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  std::vector<std::string> paths_;
  std::string folder_;
  platform::FormKit kit_;
};

std::optional<RegistrationRequest> ShowRegistration(RegistrationDialog& dialog);

}  // namespace section
