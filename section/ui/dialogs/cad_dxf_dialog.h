#pragma once
// The question of the CAD drawing and DXF commands (the design's form
// FrmCADDXF): what is drawn, the mesh ("メッシュ", offered only when there
// is a mesh) or the outline ("外形図"); Cancel and the close box draw
// nothing.

#include <QDialog>
#include <optional>
#include <string>

#include "platform/qt/form_kit.h"

class QLabel;
class QPushButton;

namespace section {

enum class CadDrawingChoice { Outline, Mesh };

class CadDxfDialog : public QDialog {
  Q_OBJECT

 public:
  // cadName: the CAD program for the CAD drawing; empty for the DXF file.
  CadDxfDialog(const std::string& cadName, bool meshAvailable, QWidget* parent = nullptr);

  std::optional<CadDrawingChoice> Result;

  QLabel* LblMessage = nullptr;
  QPushButton* BtnMesh = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  platform::FormKit kit_;
};

std::optional<CadDrawingChoice> AskCadDrawing(const std::string& cadName, bool meshAvailable, QWidget* parent);

}  // namespace section
