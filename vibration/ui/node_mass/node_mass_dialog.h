#pragma once
// "集中質量の設定": the lumped mass of every node in kg, reviewed and edited
// in a grid before a calculation of either vibration program. Confirming gives the masses,
// cancelling (or closing the window) nothing, so that an abandoned edit
// never reaches the structure.

#include <QDialog>
#include <optional>
#include <vector>

#include "platform/core/flex_grid_model.h"
#include "platform/qt/form_kit.h"
#include "vibration/node_mass/node_mass_form.h"

class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}

namespace vibration {

class NodeMassDialog : public QDialog {  // the design's form Zenk3D_VibMassSet
  Q_OBJECT

 public:
  // masses: 1..count, entry 0 unused.
  explicit NodeMassDialog(std::vector<double> masses, QWidget* parent = nullptr);
  ~NodeMassDialog() override;

  // Shows the dialog modally; the masses when confirmed.
  static std::optional<std::vector<double>> Edit(std::vector<double> masses, QWidget* parent = nullptr);

  void Form_Load();
  void GridMass_RowColChange();
  void GridMass_Scroll();
  void TxtMass_Change();
  void TxtMass_Enter();
  void BtnALL_Click();
  void BtnClr_Click();
  void BtnOK_Click();
  void BtnCancel_Click();

  const NodeMassForm& Form() const { return form_; }
  const std::optional<std::vector<double>>& Result() const { return result_; }

  platform::FlexGrid* GridMass = nullptr;
  QLineEdit* TxtMass = nullptr;
  QPushButton* BtnALL = nullptr;
  QPushButton* BtnClr = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCells();
  void MoveMassEdit(bool show);

  NodeMassForm form_;
  platform::FlexGridModel grid_{"GridMass"};
  platform::FormKit kit_;
  std::optional<std::vector<double>> result_;
  bool moving_ = false;
};

}  // namespace vibration
