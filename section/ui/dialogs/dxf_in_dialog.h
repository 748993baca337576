#pragma once
// The layer question of the DXF outline import, "DXF形状データを取り込む"
// (the design's form FrmDxfIn): the file, the layers that carry importable
// elements after "全ての画層", and the warning that block references are not
// imported. "取込実行(&O)" is offered only when some layer has elements;
// "ｷｬﾝｾﾙ" and the close box import nothing.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/form_kit.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace section {

inline constexpr char kAllLayers[] = "全ての画層";

class FrmDxfIn : public QDialog {
  Q_OBJECT

 public:
  // path: shown (shortened in its middle when it is long, whole as the
  // label's tip); layers: in the order the drawing names them.
  FrmDxfIn(const std::string& path, const std::vector<std::string>& layers, bool insertFound,
           QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // The layer chosen by OK, empty for every layer; none after Cancel or
  // the close box.
  std::optional<std::string> Result;

  QLabel* LblFile = nullptr;
  QComboBox* ComboLayer = nullptr;
  QLabel* LblInsert = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
};

// Shows the dialog modally: the layer to import (empty: all), or none.
std::optional<std::string> AskDxfLayer(const std::string& path, const std::vector<std::string>& layers,
                                       bool insertFound, QWidget* parent = nullptr);

}  // namespace section
