#pragma once
// The built-up section dialog "ビルドアップ材形状作成" (the design's form
// FrmBuildUp): one tab per part template with its sample picture PicSamp
// (the shape with its dimension lines and letters) and its dimension boxes
// on the picture beside their letters (TxtDataT1 ... TxtDataB2, the bulb
// flat lists ComboB1 and ComboB2 below the bulb's size label), the preview PicDraw redrawn at every change of
// a box, LblErr when the dimensions make no shape, and "形状確定", offered
// only for a usable shape, which asks before it replaces an outline that is
// there. Cancel and the close box keep nothing of the edits.

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/form_kit.h"
#include "section/buildup/buildup_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform {
class PictureBox;
}

namespace section {

class BuildUpDialog : public QDialog {
  Q_OBJECT

 public:
  // shape: the outline OK replaces; defPath: the inputs file OK writes
  // (none when empty).
  BuildUpDialog(const BuildUpDims& dims, ShapeElemTable& shape, std::string defPath, QWidget* parent = nullptr);

  void ReadBuildUpData();
  void BtnOK_Click();
  void BtnCancel_Click();

  // What OK did; none after Cancel or the close box.
  std::optional<BuildUpOutcome> Result;

  const BuildUpForm& Form() const { return form_; }

  QTabWidget* Tab1 = nullptr;
  std::array<std::vector<QLineEdit*>, kBuildUpKinds> TxtData;
  std::array<platform::PictureBox*, kBuildUpKinds> PicSamp{};
  QComboBox* ComboB1 = nullptr;
  QComboBox* ComboB2 = nullptr;
  platform::PictureBox* PicDraw = nullptr;
  QLabel* LblErr = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void DspBuildUp();

  BuildUpForm form_;
  ShapeElemTable& shape_;
  std::string defPath_;
  platform::FormKit kit_;
  bool loading_ = true;
};

// Shows the dialog modally; what OK did, none for Cancel.
std::optional<BuildUpOutcome> ShowBuildUp(const BuildUpDims& dims, ShapeElemTable& shape, const std::string& defPath,
                                          QWidget* parent);

}  // namespace section
