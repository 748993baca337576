#pragma once
// The DXF outline import of the section window, "形状取込" (BtnDxfIn_Click,
// and the menu entry "DXF形状データの取込(&D)"): the file dialog, the layer
// question, and the drawing's elements in place of the outline as one undo
// step, with the data marked as changed. It asks first when there are
// unsaved changes. A drawing that cannot be read, or a layer without
// elements, is refused with its message and changes nothing.

#include <string>

#include "section/document/section_doc.h"

class QWidget;

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

// What the DXF import asks of the window.
class DxfInCommandHost {
 public:
  virtual void EndEditorOptions() = 0;
  // The imported outline stands in the tables: the pages show it from the
  // shape page, with the methods it allows.
  virtual void SectionReplaced() = 0;

 protected:
  ~DxfInCommandHost() = default;
};

inline constexpr char kDxfInTitle[] = "ＤＸＦ形状取込";
inline constexpr char kDxfChangedQuestion[] =
    "現データは変更されています．保存せずにＤＸＦ形状データを取り込んでもよろしいですか？";
inline constexpr char kDxfReadFailed[] = "ＤＸＦファイルの読込に失敗しました．";
inline constexpr char kDxfNoElements[] = "形状の要素がありません．";
inline constexpr char kDxfMovedToOrigin[] =
    "図形が原点(0,0)から大きく離れているので図形左下を原点に移動します。";

class DxfInCommand {
 public:
  // The command's button goes on page (the shape-creation page).
  DxfInCommand(QWidget* page, platform::FormKit& kit, SectionDoc& doc, DxfInCommandHost& host);

  void BtnDxfIn_Click();

  // The file of the last import, the file dialog's proposal (emptied when
  // the layer question was cancelled), and the layer last chosen (empty:
  // every layer). The folder is kept in the settings.
  std::string DxfFileName;
  std::string DxfLayerSel;

 private:
  SectionDoc& doc_;
  DxfInCommandHost& host_;
  QWidget* window_;  // the parent of the layer question
};

}  // namespace section
