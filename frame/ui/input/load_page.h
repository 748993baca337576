#pragma once
// The load-pattern page of TabPre (荷重パターン条件): the pattern list with
// the current pattern's name, comments and accelerations, the basis of
// inclined distributed loads, and TabLoad with the grids of point,
// distributed, moment and trapezoid loads and their row editors
// (frame/input/load_rows.h).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/input/load_rows.h"
#include "frame/input/pattern_commands.h"
#include "frame/ui/input/grid_row_editor.h"
#include "frame/ui/input/input_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class LoadPage : public InputPage {
 public:
  LoadPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~LoadPage() override;

  // Leaving the page commits the four load editors.
  void Leave() override;
  // The trapezoid lists offer the nodes and select none.
  void Show() override;
  // The editor of the load tab shown is open.
  bool RowEditorOpen() const override;

  // The row editors of the load grids: Mode 0 commits the row being edited
  // and hides the editor, any other Mode commits and opens it over the
  // grid's current row.
  virtual void Set_Txt_LoadF(int Mode);
  virtual void Set_Txt_LoadD(int Mode);
  virtual void Set_Txt_LoadM(int Mode);
  virtual void Set_Txt_LoadTD(int Mode);
  GridRowEditor& LoadFEditor() { return *loadF_; }
  GridRowEditor& LoadDEditor() { return *loadD_; }
  GridRowEditor& LoadMEditor() { return *loadM_; }
  GridRowEditor& LoadTDEditor() { return *loadTD_; }

  // Adds a trapezoidal load between the nodes the two node lists show (the
  // first node where a list shows none), after a snapshot for undo, and
  // opens the row editor on it; refused at the table bound.
  // Trapezoid commands 0 add, 1 insert, 2 delete on the current pattern's
  // loads (the working copy and the pattern alike), each one undoable step.
  void BtnLoadTDCmd_Click(int Index);
  // The pattern switch: a pattern chosen in the list becomes current. The
  // load editors write back first; the working loads go back to the
  // pattern that was current and come from the new one; the name,
  // comment and acceleration boxes and the length basis show the new
  // pattern, the grids are refilled, its results shown when it has them.
  void ComboPLoadScroll_Click();
  // The current pattern's name: a refused text brings the stored name back
  // with a beep; a new name is shown in the pattern's list entry.
  void TxtPLoadName_Change();
  // Keys that cannot be part of a name are refused with a beep; true when
  // the key is dropped.
  bool TxtPLoadName_KeyPress(int KeyAscii);
  void TxtPloadComment_Change(int Index);
  // The accelerations GX, GY, GZ (Index 0..2); a changed value redraws.
  void TxtG_Change(int Index);
  // The signed-number key filter; true when the key is dropped.
  bool TxtG_KeyPress(int Index, int KeyAscii);
  // The length basis of distributed loads on inclined members (0
  // 基準軸投影長, 1 実長) of the current pattern.
  void OptDistLoadMode_Click(int Index);

  // Empties the point, distributed, moment or trapezoid loads (Index 0..3)
  // of the current pattern after asking.
  void BtnLoadClr_Click(int Index);
  // BtnLoadMassEtc(0): column 0 of the distributed-load grid switches
  // between member numbers ("要素") and the members' material numbers
  // ("材料").
  void BtnLoadMassEtc0_Click();
  bool DistLoadByMaterial() const { return distRows_.ByMaterial; }
  // The safety class of the current pattern (short-term when ticked).
  void ChkPloadSafeRateID_Click();
  // The pattern navigation buttons 0..5 (first, previous named, previous,
  // next, next named, last).
  void BtnScrollPLoad_Click(int Index);
  // The combination and the serial copy of patterns as their dialogs hand
  // them over; the grids and boxes show the outcome. A combination over the
  // trapezoid bound is refused with a message.
  CombineOutcome CombineIntoCurrent(const std::vector<PatternSource>& sources, const std::string& name);
  // BtnPLoadCopy(0): the combination dialog offers the other patterns and
  // the current name; its execute button combines into the current pattern
  // and remembers the number-append choice for the next time. Cancel
  // leaves the model as it was and gives the name box the focus.
  // BtnPLoadCopy(1), 連続: the serial copy dialog over the pattern list's
  // entries, then the copy it hands back. Cancelling changes nothing
  // beyond the committed row editors.
  void BtnPLoadCopy_Click(int Index);
  bool CopySerially(const SerialCopy& copy);
  // Puts a load-pattern name template file into the 50 patterns; a file
  // that is not a whole template is refused with a message and changes
  // nothing.
  bool ReadPatternTemplateFile(const std::string& path);
  // BtnTplRead(1), ﾃﾝﾌﾟﾚｰﾄ 読込: the chooser lists the ten load-pattern
  // name templates of the template folder; the one chosen is read into the
  // patterns or opened with the desktop's program for editing.
  void BtnTplRead_Click(int Index);

  // The pattern list of a model that was read, with the current pattern's
  // accelerations and load basis.
  void ShowPatterns();
  // The list entry of the current pattern.
  void ShowCurrentPattern();
  // The accelerations of the self weight as the calculation settings keep
  // them.
  void ShowSelfWeight();
  // The stored basis of inclined distributed loads.
  void ShowStoredBasis();
  // The name, comment and acceleration boxes and the length basis show the
  // current pattern, without running their handlers.
  void ShowPatternFields();
  // The name and comment boxes emptied (the reset).
  void ClearPatternFields();
  // The pattern list as start-up fills it.
  void ShowPatternList(const std::vector<std::string>& items);
  // The numbers in the acceleration boxes GX, GY, GZ.
  std::array<double, 3> SelfWeightFactors() const;

  QComboBox* ComboPLoadScroll = nullptr;
  QLineEdit* TxtPLoadName = nullptr;
  std::array<QLineEdit*, 3> TxtPloadComment{};
  QLineEdit* TxtGX = nullptr;
  QLineEdit* TxtGY = nullptr;
  QLineEdit* TxtGZ = nullptr;
  std::array<QRadioButton*, 2> OptDistLoadMode{};
  QTabWidget* TabLoad = nullptr;
  platform::FlexGrid* GridLoadF = nullptr;
  platform::FlexGrid* GridLoadD = nullptr;
  platform::FlexGrid* GridLoadM = nullptr;
  platform::FlexGrid* GridLoadTD = nullptr;
  std::array<QLineEdit*, 3> TxtLoadF{};
  std::array<QLineEdit*, 3> TxtLoadD{};
  std::array<QLineEdit*, 3> TxtLoadM{};
  std::array<QLineEdit*, 6> TxtLoadTD{};
  QComboBox* ComboTDStNo = nullptr;
  QComboBox* ComboTDEndNo = nullptr;
  std::array<QPushButton*, 3> BtnLoadTDCmd{};
  std::array<QPushButton*, 4> BtnLoadClr{};
  std::array<QPushButton*, 6> BtnScrollPLoad{};
  std::array<QPushButton*, 2> BtnPLoadCopy{};
  QPushButton* BtnTplRead1 = nullptr;
  QLabel* LblPLoadNo = nullptr;
  // The basis the trapezoidal loads on inclined members are taken over.
  QLabel* LblTDType = nullptr;
  QPushButton* BtnLoadMassEtc0 = nullptr;  // BtnLoadMassEtc(0)
  QCheckBox* ChkPloadSafeRateID = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSerialCopy();
  void AddTrapezoidRow();
  void MakeLoadEditors(const std::array<QWidget*, 4>& tabPages);
  void MakePatternFields(QWidget* page);
  void MakeUnitLabels(const std::array<QWidget*, 4>& tabPages);
  void MakePatternCommands(QWidget* page, const std::array<QWidget*, 4>& tabPages);
  void ShowBasisLabel();
  // The boxes, list entries, grids and picture after a command rewrote patterns.
  void ShowRewrittenPatterns();
  std::array<QLineEdit*, 3> GBoxes() const { return {TxtGX, TxtGY, TxtGZ}; }

  NodeLoadRows pointRows_;
  DistLoadRows distRows_;
  NodeLoadRows momentRows_;
  TrapezoidRows trapRows_;
  std::unique_ptr<GridRowEditor> loadF_, loadD_, loadM_, loadTD_;
};

}  // namespace frame
