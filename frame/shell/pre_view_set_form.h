#pragma once
// The output template editor (出力テンプレート設定) without its window:
// what its controls hold, the enabling rules of its output switches, the
// sample layout under the column widths, the clamps of its level, colour
// and width boxes, and the fill order in which a template is put into the
// controls. The Qt dialog mirrors this state and passes the user's edits
// in; nothing reaches the template record before OK.
//
// Controls are addressed by the indices the editor gives them: switch k is
// ChkNotOutFlg(k) (0..39 and 41, no 40), level switch k ChkNotOutFlg2(k)
// (0..6), heading k the pair ChkNotOutKomoku(k) / TxtKomoku(k) (0..27 and
// 41), width box j of report table n TxtColWn(j).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/report/template_editor_boxes.h"
#include "frame/document/out_template.h"
#include "platform/core/color.h"

namespace frame {

inline constexpr int kPreViewTables = 41;   // report tables 1..41
inline constexpr int kPreViewMaxCols = 9;   // columns of the widest table
inline constexpr int kPreViewSwitches = 42; // ChkNotOutFlg(0..41), 40 unused
inline constexpr int kPreViewLevelSwitches = 7;
inline constexpr int kPreViewLevels = 6;
inline constexpr int kPreViewMarks = 4;

// Bounds the boxes hold their values to (the suite's editor boxes).
using report::kMaxColourComponent;
using report::kMaxColumnWidth;
using report::kMaxOutLevel;

// Report tables that have width boxes: 1..26, 28..37, 39 and 41 (the
// comment tables 27, 38 and 40 have none).
bool HasWidthBoxes(int table);
// The number of columns (width boxes) of a report table; 0 for a table
// without width boxes.
int WidthBoxCount(int table);
// Whether the editor has switch k (ChkNotOutFlg), heading k.
bool HasSwitch(int k);
bool HasHeading(int k);
// The field of the record that switch k and heading k show: element k + 1,
// or 41 for index 41.
std::size_t FlagField(int k);
std::size_t HeadingField(int k);

// The editor's controls hold OutTemplateEditorValues, in the record's
// numbering, check boxes as 0 or 1 (a switch shows ticked for 1); the
// form's accessors take the editor's own indices. DesignedControls: the
// controls as the form is designed, before a template is put in.
OutTemplateEditorValues DesignedControls();

// What the rules make of the controls: which can be used and which
// position labels show, and the position labels' captions.
struct PreViewSetLook {
  std::array<bool, kPreViewSwitches> FlgEnabled{};
  std::array<bool, kPreViewLevelSwitches> Flg2Enabled{};
  std::array<bool, kPreViewLevels> LevelEnabled{};
  std::array<bool, kPreViewMarks> MarkEnabled{};
  std::array<bool, kPreViewSwitches> KomokuEnabled{};
  // A column that is on has its width box enabled and its position label
  // shown.
  std::array<std::array<bool, kPreViewMaxCols>, kPreViewTables + 1> ColumnOn{};
  std::array<std::array<std::string, kPreViewMaxCols>, kPreViewTables + 1> Position;
  bool OkVisible = true;
  bool SaveEnabled = true;
};

// Where the editor was opened from and what it may do.
struct PreViewSetOptions {
  bool FromSettingsMenu = false;  // the settings menu hides "保存しないで適用"
  bool SaveLock = false;          // template files may not be written
  bool CompStress = false;        // the equivalent stresses are not used
};

// "保存しないで適用": the record takes the values OK stores (Stored()). A
// field whose value the control still shows is left as it is (a switch
// that held another value than 0 or 1 keeps it); a box brought into its
// bounds gives the bounded value. The comments stay with the template
// file. Returns true when the record changed.
bool CommitPreViewSet(const OutTemplateEditorValues& stored, OutTemplate& record);

class PreViewSetForm {
 public:
  // Opens the editor on the controls that show a template: they are put in
  // in the editor's fill order, each switch that becomes ticked running its
  // rule, then the sample layout is computed once.
  PreViewSetForm(const OutTemplateEditorValues& shown, const PreViewSetOptions& options);

  const OutTemplateEditorValues& Controls() const { return controls_; }
  // Control by control, by the editor's indices.
  bool Switch(int k) const { return controls_.NotOutFlg.at(FlagField(k)) == 1; }
  bool Heading(int k) const { return controls_.NotOutKomoku.at(HeadingField(k)) == 1; }
  const std::string& HeadingText(int k) const { return controls_.Komoku.at(HeadingField(k)); }
  bool LevelSwitch(int k) const { return controls_.NotOutFlg2.at(static_cast<std::size_t>(k + 1)) == 1; }
  const std::string& Level(int k) const { return controls_.OutLevel.at(static_cast<std::size_t>(k + 1)); }
  const std::string& Mark(int k) const { return controls_.MaxMark.at(static_cast<std::size_t>(k + 1)); }
  bool OutMat() const { return controls_.OutMat != 0; }
  bool ColourOn(int row) const { return (row == 0 ? controls_.OutPutCol1On : controls_.OutPutCol2On) == 1; }
  const std::string& Colour(int row, int component) const {
    return (row == 0 ? controls_.OutPutCol1 : controls_.OutPutCol2).at(static_cast<std::size_t>(component + 2));
  }
  const std::string& Width(int table, int column) const {
    return controls_.ColW.at(static_cast<std::size_t>(table)).at(static_cast<std::size_t>(column + 1));
  }
  const std::string& Title() const { return controls_.Title; }
  const std::string& Comment(int k) const { return controls_.Comment.at(static_cast<std::size_t>(k)); }
  const PreViewSetLook& Look() const { return look_; }
  const PreViewSetOptions& Options() const { return options_; }
  // Switches that the equivalent-stress option holds ticked: the
  // equivalent-stress switches of both combined-stress pages.
  bool Forced(int k) const;

  // What OK and a save store: the controls' values, except that a switch
  // the option holds keeps the template's own value, so that the outputs
  // leave those tables out only while the option says so.
  OutTemplateEditorValues Stored() const;

  // A template read into the open editor: every control takes its new
  // value in the fill order, a switch whose value changes running its rule.
  void Show(const OutTemplateEditorValues& shown);

  // A click on a check box; refused (false) for a box that is disabled.
  bool ClickNotOutFlg(int k, bool ticked);
  bool ClickNotOutFlg2(int k, bool ticked);
  bool ClickNotOutKomoku(int k, bool ticked);
  void ClickOutMat(bool ticked) { controls_.OutMat = ticked ? 1 : 0; }
  void ClickOutPutCol(int row, bool ticked);

  // Text typed into a box. Width, level and colour boxes hold their value
  // to its bounds; a width also recomputes the sample layout.
  void EditWidth(int table, int column, std::string_view text);
  void EditLevel(int k, std::string_view text);
  void EditColour(int row, int component, std::string_view text);
  void EditKomoku(int k, std::string_view text);
  void EditMark(int k, std::string_view text);
  void EditComment(int k, std::string_view text);

  // The first heading or mark that a template cell cannot hold (a "," or a
  // line break would split it, in the data file of the report as in a
  // template file): "項目名" or "マーク"; empty when all fit. The comments
  // are not applied, and a save checks every text itself.
  std::string UnfitText() const;

  // The colour a swatch shows: the three boxes of its row.
  platform::VbColor Swatch(int row) const;

 private:
  void SetSwitch(int k, bool ticked);
  void SetLevelSwitch(int k, bool ticked);
  void SetHeading(int k, bool ticked);
  void ForceCompStress();
  void SwitchRule(int k, bool set);
  void RefreshColumns();
  void Table(int n, bool on);
  void Columns(int n, std::initializer_list<int> columns, bool on);
  void SafetyColumns(int first, int last, bool on);

  OutTemplateEditorValues controls_;
  PreViewSetLook look_;
  PreViewSetOptions options_;
  // The template's own values of the switches the option holds.
  std::array<std::int16_t, kPreViewSwitches> heldValues_{};
  bool loading_ = false;
};

}  // namespace frame
