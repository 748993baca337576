#pragma once
// "イメージ表示条件設定" (the design's form ImgSet): the image settings of
// the beam picture, their colours and the ten templates, on the dialog's
// form (beam/view/img_set_form.h). Its controls show the form's working
// copy; OK hands back the settings held to their bounds and whether the
// results may still be shown; Cancel and the close box hand back nothing.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "beam/view/img_set_form.h"
#include "common/picture_settings/std_color_set.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace picture_settings {
class ColourFrame;
class ImgTemplatePanel;
}

namespace beam {

using ImgSetAnswer = BeamImgSetForm::Answer;

class ImgSetDialog : public QDialog {  // the design's form ImgSet
 public:
  static constexpr int kColours = 10;

  ImgSetDialog(const BeamImgSettings& current, bool resultShown, picture_settings::ImgTemplateFolder folder,
               ImgTemplateTitles& titles, QWidget* parent = nullptr);
  ~ImgSetDialog() override;

  std::optional<ImgSetAnswer> Result;
  BeamImgSetForm& Form() { return form_; }

  QCheckBox* Check(std::string_view name) const;
  QLineEdit* Box(std::string_view name) const;

  void OptUserSet_Click(int index);
  void BtnTplSave_Click(int index);
  void BtnSeleZaiCol_Click(int k);
  void BtnOK_Click();
  void BtnCancel_Click();
  void BtnDefault_Click();

  QComboBox* ComboFontSize = nullptr;
  std::array<QRadioButton*, 3> OptVesDsp{};
  std::array<QRadioButton*, 2> OptZoomMode{};
  std::array<QRadioButton*, picture_settings::kImgTemplateSlots> OptUserSet{};
  std::array<QPushButton*, picture_settings::kImgTemplateSlots> BtnTplSave{};
  std::array<QPushButton*, kColours> BtnSeleZaiCol{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnDefault = nullptr;

 private:
  void Build();
  void Connect();
  void ShowValues();
  void TakeValues();
  void Changed();
  void ShowDependants();

  platform::FormKit kit_;
  BeamImgSetForm form_;
  picture_settings::StdColorSet stdColors_;
  std::unique_ptr<picture_settings::ImgTemplatePanel> templates_;
  picture_settings::ColourFrame* colours_ = nullptr;  // kColours rows, owned by the dialog
};

// The dialog shown modally; empty when it was cancelled or closed.
std::optional<ImgSetAnswer> ShowImgSet(const BeamImgSettings& current, bool resultShown,
                                       picture_settings::ImgTemplateFolder folder, ImgTemplateTitles& titles,
                                       QWidget* parent = nullptr);

}  // namespace beam
