#pragma once
// The image display settings dialog (イメージ表示条件設定) with its ten
// image templates: a thin form over ImgSetForm. Edits stay in the dialog
// until OK; Cancel and the close box hand nothing back.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/shell/img_set_form.h"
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
struct StdColorSet;
}  // namespace picture_settings

namespace frame {

using StdColorSet = picture_settings::StdColorSet;

class ImgSet : public QDialog {
  Q_OBJECT

 public:
  ImgSet(const ImgSetValues& current, ImgTemplateFolder folder, basic::BoundedTable<std::string, kTemplateCount>& titles,
         const StdColorSet& stdColors, QWidget* parent = nullptr);
  ~ImgSet() override;

  void BtnOK_Click();
  void BtnCancel_Click();
  void BtnDefault_Click();
  void BtnTplSave_Click(int index);
  void OptUserSet_Click(int index);
  void BtnSeleZaiCol_Click(int k);

  // Set by OK; none after Cancel or the close box.
  std::optional<ImgSetValues> Result;

  // The controls by their names (check boxes, text boxes; a colour's
  // boxes by IndexedName).
  QCheckBox* Check(std::string_view name) const;
  QLineEdit* Box(std::string_view name) const;
  // The colour shown by preview k.
  QColor PreviewColour(int k) const;

  static constexpr int kColours = 13;
  QComboBox* ComboFontSize = nullptr;
  QComboBox* ComboViewDef = nullptr;
  std::array<QRadioButton*, 5> OptAxisG{};
  std::array<QRadioButton*, 3> OptVesDsp{};
  std::array<QRadioButton*, 3> OptDspCol{};
  std::array<QRadioButton*, 3> OptLineWide{};
  std::array<QRadioButton*, 2> OptZoomMode{};
  std::array<QRadioButton*, 2> OptRotMode{};
  std::array<QRadioButton*, kTemplateCount> OptUserSet{};
  std::array<QLineEdit*, kTemplateCount> TxtTplCom{};
  std::array<QPushButton*, kTemplateCount> BtnTplSave{};
  std::array<QPushButton*, kColours> BtnSeleZaiCol{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnDefault = nullptr;

 private:
  void Build();
  void Connect();
  // The form's values into the controls (without running their handlers),
  // and the controls' values into the form.
  void ShowValues();
  void TakeValues();
  void Changed();

  ImgSetForm form_;
  platform::FormKit kit_;
  const StdColorSet& stdColors_;
  // The frame "表示色" of kColours rows; a click on a colour's preview
  // presses its "標準色一覧表より選択". Owned by the dialog.
  picture_settings::ColourFrame* colours_ = nullptr;
  // The frame of the ten templates (OptUserSet, TxtTplCom, BtnTplSave).
  std::unique_ptr<picture_settings::ImgTemplatePanel> templates_;
};

// Shows the dialog modally; none when it was cancelled. Templates saved
// meanwhile stay saved, and their comments in titles.
std::optional<ImgSetValues> ShowImgSetDialog(const ImgSetValues& current, const ImgTemplateFolder& folder,
                                             basic::BoundedTable<std::string, kTemplateCount>& titles,
                                             const StdColorSet& stdColors, QWidget* parent = nullptr);

}  // namespace frame
