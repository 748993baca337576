#pragma once
// 位置を指定して挿入: where a node goes on a member, as a distance along it
// or an X, Y or Z dimension from its start or end node. Every edit moves
// the mark the model picture shows; OK accepts only a point strictly
// between the member's ends.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "frame/document/generator_params.h"
#include "frame/document/model_tables.h"
#include "frame/generate/node_insertion.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QPoint;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

class NodeInsertionDialog : public QDialog {  // the design's form InsSetten
  Q_OBJECT

 public:
  // snapUnit: the length units per mm rounded to a whole number (1 for mm,
  // 0 for cm and m); coordinates below 0.001 * snapUnit become 0.
  NodeInsertionDialog(const ModelTables& model, int member, int snapUnit, GeneratorState& state, std::function<void()> redraw,
            QWidget* parent = nullptr);

  void OptKijunNode_Click();
  void OptLenType_Click(int Index);
  void TxtNodePos_Change(int Index);
  // True when the key is dropped.
  bool TxtNodePos_KeyPress(int Index, int KeyAscii);
  void BtnOK_Click();
  void BtnCancel_Click();
  void CalcInsPos();

  // The node's position after OK, at full precision.
  std::optional<std::array<double, 3>> Position;

  std::array<QLabel*, 7> LblElemData{};
  std::array<QRadioButton*, 2> OptKijunNode{};
  std::array<QRadioButton*, 4> OptLenType{};
  std::array<QLineEdit*, 4> TxtNodePos{};
  std::array<QLabel*, 4> LblNodePos{};
  std::array<QLabel*, 3> LblInsPos{};
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int LengthType() const;

  const ModelTables& model_;
  InsertMember member_;
  double snapUnit_;
  GeneratorState& state_;
  std::function<void()> redraw_;
  std::array<double, 3> pos_{};
  platform::FormKit kit_;
};

// Shows the dialog modally; the position after OK, none after Cancel. The
// member highlight ends either way.
// `at`, when given, is the dialog's top-left corner on the screen.
std::optional<std::array<double, 3>> ShowNodeInsertDialog(const ModelTables& model, int member, int snapUnit,
                                                          GeneratorState& state, std::function<void()> redraw,
                                                          QWidget* parent = nullptr, const QPoint* at = nullptr);

}  // namespace frame
