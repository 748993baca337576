#pragma once
// The CAD and DXF output dialog (CAD・DXF出力設定): a thin form over
// LaySetForm. The program gives its drawing items and where their rows
// stand.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "common/picture_settings/lay_set_form.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace picture_settings {

// Where the rows of a program's items stand, in twips. A row is the item's
// caption, its layer box and its colour box; each column of rows has the
// headings "レイヤ名" and "色番号" above it.
struct LaySetLayout {
  std::vector<std::string> Captions;            // one per item, in row order
  std::vector<platform::TwipsRect> RowPlaces;   // Left and Top of each row
  std::vector<double> ColumnLefts;              // left of each column of rows
  double HeadingTop = 0;
  // A frame around the headings and rows, captioned; none while the
  // caption is empty.
  std::string FrameCaption;
  platform::TwipsRect FrameRect;
  platform::TwipsRect OkRect, CancelRect;
  int OkTabIndex = 0;  // Cancel's follows
  double Width = 0, Height = 0;
};

class LaySet : public QDialog {
  Q_OBJECT

 public:
  LaySet(const LaySetValues& current, const LaySetLayout& layout, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<LaySetValues> Result;

  QComboBox* ComboCAD = nullptr;
  QLineEdit* TxtScale = nullptr;
  std::vector<QLineEdit*> TxtLayer;
  std::vector<QLineEdit*> TxtCol;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void BuildHeadingsAndButtons(const LaySetLayout& layout);
  void BuildRows(const LaySetLayout& layout);

  LaySetForm form_;
  platform::FormKit kit_;
};

std::optional<LaySetValues> ShowLaySetDialog(const LaySetValues& current, const LaySetLayout& layout,
                                             QWidget* parent = nullptr);

}  // namespace picture_settings
