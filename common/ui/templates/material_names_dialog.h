#pragma once
// The dialog "材料名称・部材色設定／テンプレート入出力" of every program: a
// thin form over MaterialNameColourForm. It edits the names and member
// colours of the 200 materials on pages of 20, loads and saves the ten
// templates of the program's stem, and hands back the working copy with
// the confirm chosen; the program's material page writes it into its
// model.

#include <QDialog>
#include <QPoint>
#include <array>
#include <optional>
#include <string>

#include "common/picture_settings/std_color_set.h"
#include "common/templates/material_templates.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBoxKeys;
}  // namespace ui

namespace templates {

// What the program hands the dialog: its names and colours, its template
// folder and stem, and whether the templates may be changed.
struct MaterialNamesRequest {
  MaterialNameColours Values;
  std::string TemplateFolder;
  std::string Stem;
  bool TemplatesLocked = false;
};

struct MaterialNamesAnswer {
  MaterialNameColours Values;
  MaterialConfirm Kind = MaterialConfirm::All;
};

class MaterialNamesColoursDialog : public QDialog {  // the design's form ZaiSetNameCol
  Q_OBJECT

 public:
  MaterialNamesColoursDialog(const MaterialNamesRequest& request, const picture_settings::StdColorSet& stdColors,
                             QWidget* parent = nullptr);
  ~MaterialNamesColoursDialog() override;

  void OptPage_Click(int Index);
  void TxtZairyoMeisho_Change(int Index);
  // Component 0 R, 1 G, 2 B of row Index.
  void TxtZaiCol_Change(int Component, int Index);
  void BtnSeleZaiCol_Click(int Index);
  void OptUserSet_Click(int Index);
  void TxtTplCom_Change(int Index);
  void BtnTplSave_Click(int Index);
  void BtnOK_Click(int Index);
  void BtnCancel_Click();

  const MaterialNameColourForm& Form() const { return form_; }

  // Set by an accepted confirm; none after Cancel or the close box.
  std::optional<MaterialNamesAnswer> Answer;

  static constexpr std::size_t kRows = kMaterialsPerPage;
  std::array<QLabel*, kRows> LblNo{};
  std::array<QLineEdit*, kRows> TxtZairyoMeisho{};
  std::array<QLineEdit*, kRows> TxtZaiCol1{};
  std::array<QLineEdit*, kRows> TxtZaiCol2{};
  std::array<QLineEdit*, kRows> TxtZaiCol3{};
  std::array<QLabel*, kRows> PicZaiCol{};
  std::array<QPushButton*, kRows> BtnSeleZaiCol{};
  std::array<QRadioButton*, kMaterialPages> OptPage{};
  std::array<QRadioButton*, kMaterialTemplateSlots> OptUserSet{};
  std::array<QLineEdit*, kMaterialTemplateSlots> TxtTplCom{};
  std::array<QPushButton*, kMaterialTemplateSlots> BtnTplSave{};
  std::array<QPushButton*, 3> BtnOK{};
  QPushButton* BtnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillPage();
  void ShowSwatch(int row);
  void ClearTemplateOptions();
  QLineEdit* ColourBox(int component, int row) const;

  MaterialNameColourForm form_;
  const picture_settings::StdColorSet& stdColors_;
  platform::FormKit kit_;
  ui::NumberBoxKeys* colourKeys_ = nullptr;
  bool loading_ = false;
};

// Shows the dialog modally (through platform::ExecModal), its top left
// corner at topLeft when given.
std::optional<MaterialNamesAnswer> ShowZaiSetNameCol(const MaterialNamesRequest& request,
                                                     const picture_settings::StdColorSet& stdColors,
                                                     QWidget* parent = nullptr,
                                                     std::optional<QPoint> topLeft = std::nullopt);

}  // namespace templates
