#pragma once
// The bulk-edit dialogs of the node, mass, load and member grids: thin
// forms over frame/input/bulk_edit_forms.h. Each hands back its answer on
// 確定; ｷｬﾝｾﾙ, Esc and the title-bar box hand back none, whatever an
// inclined-load wizard run inside the load dialog answered before.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "frame/input/bulk_edit.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class OperatorBoxKeys;

class SelectNodeMod : public QDialog {
  Q_OBJECT
 public:
  // common: X, Y, Z shared by all rows ("" where they differ); framePlane:
  // the plane of a plane-frame model, "" in the space build.
  SelectNodeMod(const std::array<std::string, 3>& common, const std::string& framePlane, QWidget* parent = nullptr);
  void BtnOK_Click();

  std::optional<NodeBulkAnswer> Answer;
  QComboBox* ComboSup = nullptr;
  std::array<QLineEdit*, 3> TxtPos{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
  OperatorBoxKeys* keys_ = nullptr;
};

class SelectMassFlagMod : public QDialog {
  Q_OBJECT
 public:
  SelectMassFlagMod(const std::string& massUnit, const std::string& mass, QWidget* parent = nullptr);
  void BtnOK_Click();

  std::optional<MassFlagBulkAnswer> Answer;
  QLineEdit* TxtMass = nullptr;
  QComboBox* ComboFlag = nullptr;
  QLabel* LblMass = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
  OperatorBoxKeys* keys_ = nullptr;
};

// The inclined-load wizard the load dialog's 傾斜荷重 button opens: the
// unit caption of the load table in, the three components out (none when
// it was cancelled or closed).
using SlantLoadWizard =
    std::function<std::optional<std::array<std::string, 3>>(QWidget* over, const std::string& unitCaption)>;
// Makes the wizard of one load dialog: its runs within that dialog share
// what the wizard keeps between them (the next run starts from the last
// load, angle and plane); the next dialog gets a fresh one. None (the
// start) leaves the button disabled.
using SlantLoadWizardMaker = std::function<SlantLoadWizard()>;
void SetSlantLoadWizard(SlantLoadWizardMaker maker);

class SelectLoadMod : public QDialog {
  Q_OBJECT
 public:
  SelectLoadMod(BulkLoad kind, const std::array<std::string, 3>& values, const std::string& unitCaption,
                QWidget* parent = nullptr);
  void BtnOK_Click();
  void BtnSlantLoad_Click();

  std::optional<std::array<std::string, 3>> Answer;
  std::array<QLineEdit*, 3> TxtLoad{};
  QPushButton* BtnSlantLoad = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
  OperatorBoxKeys* keys_ = nullptr;
  std::string unitCaption_;
  SlantLoadWizard wizard_;
};

class SelectElemMod : public QDialog {
  Q_OBJECT
 public:
  SelectElemMod(const std::string& commonAngle, const std::string& note, QWidget* parent = nullptr);
  void BtnOK_Click();

  std::optional<ElemBulkAnswer> Answer;
  QComboBox* ComboZaiNo = nullptr;
  QComboBox* ComboRotAng = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
};

// The dialogs shown modally over a window, for SetBulkEditDialogs.
class ModalBulkEditDialogs : public BulkEditDialogs {
 public:
  // framePlane: read when the node dialog opens.
  ModalBulkEditDialogs(QWidget* parent, std::function<std::string()> framePlane);
  std::optional<NodeBulkAnswer> SelectNodeMod(const std::array<std::string, 3>& commonXyz) override;
  std::optional<ElemBulkAnswer> SelectElemMod(const std::string& commonAngle, const std::string& note) override;
  std::optional<std::array<std::string, 3>> SelectLoadMod(BulkLoad kind, const std::array<std::string, 3>& values,
                                                          const std::string& unitCaption) override;
  std::optional<MassFlagBulkAnswer> SelectMassFlagMod(const std::string& massUnit, const std::string& mass) override;

 private:
  QWidget* parent_;
  std::function<std::string()> framePlane_;
};

}  // namespace frame
