#pragma once
// The CAD and DXF output dialog (CAD・DXF出力設定): a thin form over
// LaySetForm.

#include <QDialog>
#include <array>
#include <optional>

#include "frame/shell/lay_set_form.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {

class LaySet : public QDialog {
  Q_OBJECT

 public:
  explicit LaySet(const LaySetValues& current, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<LaySetValues> Result;

  QComboBox* ComboCAD = nullptr;
  QLineEdit* TxtScale = nullptr;
  std::array<QLineEdit*, kLayerItems> TxtLayer{};
  std::array<QLineEdit*, kLayerItems> TxtCol{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void BuildRows();

  LaySetForm form_;
  platform::FormKit kit_;
};

std::optional<LaySetValues> ShowLaySetDialog(const LaySetValues& current, QWidget* parent = nullptr);

}  // namespace frame
