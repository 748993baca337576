#pragma once
// The result page of the beam window (page 4 of TabMain): the result grid
// GridRes of the current load pattern with its font-size choice and its
// right-button menu, the step buttons of the moving conditions, the labels
// of the largest bending stress, the smallest safety factor and the total
// weight (which the picture's passes fill), and the column widths with
// their four templates.

#include <QObject>
#include <array>
#include <memory>
#include <string>

#include "beam/results/result_columns.h"
#include "beam/results/result_table.h"
#include "platform/core/color.h"
#include "platform/core/flex_grid_model.h"
#include "platform/qt/form_kit.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace beam {

struct BeamDoc;

// What the result page asks of the window.
class ResultPageHost {
 public:
  // What the fill reads besides the model: the number settings, the
  // current pattern's gravity factor, the units, the flags' display and
  // the maxima highlight.
  virtual ResultTableSettings ResultSettings() = 0;
  // The highlight colour of the maxima cells.
  virtual platform::VbColor MaxCellColor() = 0;
  virtual void FocusPicture() = 0;
  // The right-button menu of the grid at the pointer.
  virtual void PopupResultMenu() = 0;
  // Where the column-width templates are kept.
  virtual std::string TemplateFolder() = 0;

 protected:
  ~ResultPageHost() = default;
};

inline constexpr int kResultColumnCount = 12;

class ResultPage : public QObject {
 public:
  ResultPage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, ResultPageHost& host);
  ~ResultPage() override;

  // Fills the grid with the current pattern's results (DspGridRes); keeps
  // what the picture and the outputs read of the fill.
  void DspGridRes();
  // The grid's popup entry "選択行をコピー(&C)": the header and the selected
  // rows onto the clipboard, tab-separated.
  void mnuResCopy_Click();
  // The grid's font: 0 小 9 pt, 1 中 10 pt, 2 文字大 11 pt.
  void OptResFontSize_Click(int Index);
  void GridRes_MouseDown(int Button, int Shift, double X, double Y);
  // The default widths and font size again, no template chosen.
  void BtnColWid_Click();
  // Template Index + 1: the current widths and font size saved under the
  // title of its box, after asking; read back and applied by its option.
  void BtnTplResColSave_Click(int Index);
  void OptResColRead_Click(int Index);
  // The titles of the templates 1..4 (index 1..4) as start-up reads them;
  // a template without one cannot be read.
  void ShowTemplateTitles(const std::array<std::string, kResultColumnTemplates + 1>& titles);

  int FontSizeIndex() const { return fontSize_; }
  // Selects the stored font size (its click sets the font).
  void ShowFontSize(int index);
  // The widths the settings and the templates keep; a column is shown at
  // least as wide as its numbers need in the font chosen (FitColumns).
  ResultColumnWidths ColumnWidths() const;
  void SetColumnWidths(const ResultColumnWidths& widths);

  // The last fill: the cells, the texts before alignment, the safety
  // factors and the maxima.
  const ResultTable& Shown() const { return shown_; }
  platform::FlexGridModel& GridModel() { return *gridModel_; }

  platform::FlexGrid* GridRes = nullptr;
  std::array<QPushButton*, 3> BtnStepClc{};
  QPushButton* BtnMarge = nullptr;  // the moving conditions merged into the nodes
  std::array<QRadioButton*, 3> OptResFontSize{};
  QLabel* LblMOMax = nullptr;
  QLabel* LblMOTan2 = nullptr;
  QLabel* LblMOMaxPos = nullptr;
  QLabel* LblMSafeMin = nullptr;
  QLabel* LblMSafeMinPos = nullptr;
  QLabel* LblJuryo = nullptr;
  QPushButton* BtnColWid = nullptr;
  QGroupBox* FrmColWid = nullptr;
  std::array<QRadioButton*, 4> OptResColRead{};
  std::array<QLineEdit*, 4> TxtTplResColCom{};
  std::array<QPushButton*, 4> BtnTplResColSave{};

 private:
  BeamDoc& doc_;
  ResultPageHost& host_;
  // The grid widget shows this model; the page deletes the widget before it.
  std::unique_ptr<platform::FlexGridModel> gridModel_;
  ResultColumnWidths widths_ = kDefaultResultColumnWidths;
  // Each shown column widened where its numbers would be cut in the
  // grid's font: at the larger fonts the designed widths cut the last
  // digit of the wider texts.
  void FitColumns();
  ResultTable shown_;
  int fontSize_ = 0;
  // A template's option shown as chosen without reading it again.
  bool quietTemplate_ = false;
};

// The text "選択行をコピー(&C)" puts on the clipboard: the header row and the
// rows from `from` to `to` (either order), each cell of a row from column 0
// on joined by tabs and the row ended by CR LF.
std::string SelectedRowsText(const platform::FlexGridModel& grid, int from, int to);

}  // namespace beam
