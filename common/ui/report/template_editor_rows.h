#pragma once
// The rows of an output template editor's pages that hold number boxes,
// built on the editor's form kit: a report table's column widths with the
// headings of its columns and the position labels of the sample layout
// under them, a large-value option with its percentage and mark, and a
// background colour with its swatch. The names of the controls and which
// rows stand on which page are the program's; the boxes take digits only
// (the logic holds each to its bounds, common/report/template_editor_boxes.h).

#include <span>
#include <string>

#include "platform/core/color.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QPushButton;
class QWidget;

namespace ui {
class NumberBoxKeys;
}  // namespace ui

namespace report {

// One report table's column widths at x, y (twips): the row labels
// "カラム幅" and "位置" before the columns, and for column j its heading
// (wrapped, standing on the box; two lines high, or as many as the longest
// heading takes), its width box boxName(j) and its position label
// labelName(j) under the box. Returns the height the row takes with the
// space below it.
double MakeWidthRow(platform::FormKit& kit, QWidget* parent, double x, double y,
                    std::span<const char* const> headings, const std::string& boxName, const std::string& labelName,
                    ui::NumberBoxKeys& digits);

// A large-value option at x, y: its check box checkName up to boxesLeft;
// with a levelName, the ratio's label, the percentage box levelName and
// "％以上"; with a markName, the mark box markName (after the percentage,
// labelled "マーク"; at boxesLeft without one). Returns the height the row
// takes.
double MakeLevelRow(platform::FormKit& kit, QWidget* parent, double x, double y, double boxesLeft,
                    const std::string& checkName, const std::string& caption, const std::string& ratio,
                    const std::string& levelName, const std::string& markName, ui::NumberBoxKeys& digits);

// A background colour at x, y: its check box checkName up to boxesLeft,
// then "背景色　R", "G", "B" with the boxes boxName(0..2) and the swatch
// swatchName. Returns the height the row takes.
double MakeBackgroundRow(platform::FormKit& kit, QWidget* parent, double x, double y, double boxesLeft,
                         const std::string& checkName, const std::string& caption, const std::string& boxName,
                         const std::string& swatchName, ui::NumberBoxKeys& digits);

// The editor's buttons along its bottom at top (twips), the last ending 120
// twips inside formWidth: "設定を読み込む" (BtnRead), "保存しないで適用"
// (BtnOK) and "設定を保存する" (BtnSave), none of them pressed by Enter.
struct TemplateEditorButtons {
  QPushButton* BtnRead = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnSave = nullptr;
};
TemplateEditorButtons MakeEditorButtons(platform::FormKit& kit, QWidget* form, double formWidth, double top);

// A swatch painted in a colour.
void ShowSwatch(QLabel* swatch, platform::VbColor colour);

}  // namespace report
