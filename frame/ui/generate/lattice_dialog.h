#pragma once
// 格子壁・床作成: four corner nodes of a rectangular panel, its divisions,
// plate thickness, steel grade, three free material numbers, and the
// panel's total mass and load. The lattice is computed live; OK hands it
// back with what the builder needs, after the table-bound check.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/generator_params.h"
#include "frame/document/model_tables.h"
#include "frame/generate/lattice.h"
#include "frame/generate/lattice_builder.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

struct LatticeSetup {
  double LengthFactor = 1;  // model length units per mm
  int Serial = 1;
  std::string ForceLabel = "(N)";
  std::vector<LatticeGrade> Grades;  // the current group's grades, in the model's units
  int GradeIndex = 0;
  std::vector<int> FreeMaterials;    // rows without a section, ascending
};

struct LatticeChoice {
  LatticeGrid Grid;
  LatticeBuild Build;
  int GradeIndex = 0;
};

class LatticeDialog : public QDialog {  // the design's form GridWall
  Q_OBJECT

 public:
  // marks: the corners marked in the picture while the dialog is open.
  LatticeDialog(const ModelTables& model, LatticeSetup setup, GeneratorState& marks, std::function<void()> redraw,
           QWidget* parent = nullptr);
  ~LatticeDialog() override;

  void ComboWallNodeNo_Click(int Index);
  void OptBunkatu_Click();
  void Recompute();
  void BtnOK_Click();
  void BtnCancel_Click();
  // The corners are to be picked on the picture: the dialog closes without
  // a lattice and the picture takes corner 1 next.
  void GetGridWallNode_Click();

  std::optional<LatticeChoice> Choice;

  std::array<QComboBox*, 4> ComboWallNodeNo{};
  std::array<QLabel*, 4> LblZahyoX{}, LblZahyoY{}, LblZahyoZ{};
  QLabel* LblWallSizeW = nullptr;
  QLabel* LblWallSizeH = nullptr;
  std::array<QRadioButton*, 3> OptBunkatu{};
  QLineEdit* TxtBunkatuW = nullptr;
  QLineEdit* TxtBunkatuH = nullptr;
  QLineEdit* TxtItaatu = nullptr;
  QComboBox* ComboZai = nullptr;
  QComboBox* ComboZaiNo = nullptr;
  QLabel* LblZaiNoW = nullptr;
  QLabel* LblZaiNoE = nullptr;
  std::array<QLineEdit*, 3> TxtZairyoMeisho{};
  std::array<QLabel*, 3> LblZairyoMeisho{};
  QLabel* LblVesnorH = nullptr;
  QLabel* LblVesnorW = nullptr;
  QLabel* LblVesnorE = nullptr;
  QLineEdit* TxtGridMass = nullptr;
  std::array<QLineEdit*, 3> TxtGridLoad{};
  QLabel* LblAddNode = nullptr;
  QLabel* LblAddElem = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* GetGridWallNode = nullptr;

 private:
  void ClearResults();

  const ModelTables& model_;
  LatticeSetup setup_;
  GeneratorState& marks_;
  std::function<void()> redraw_;
  std::optional<LatticeCorners> corners_;
  std::optional<LatticeGrid> grid_;
  bool busy_ = false;
  // The pick button or OK has set the pick state the dialog leaves.
  bool keepPickState_ = false;
  platform::FormKit kit_;
};

std::optional<LatticeChoice> ShowLatticeDialog(const ModelTables& model, LatticeSetup setup, GeneratorState& marks,
                                               std::function<void()> redraw, QWidget* parent = nullptr);

}  // namespace frame
