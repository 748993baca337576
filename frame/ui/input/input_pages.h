#pragma once
// The input pages: TabPre on the first page of TabMain, with one page
// object per page of TabPre, and what a change of page does. The page that
// is left writes its in-cell editors back into the model tables, the page
// shown refills the lists that depend on the model, the grids are refilled
// and the picture is redrawn. A page change never marks the data as changed
// and never clears results.
//
// The input-table hooks that span the pages (Dsp_Grid_All, Change_Unit,
// Init_Input_Ctrl, Close_Get_Data_Box) are members here; those of one page
// are members of its page.
//
// Signals and re-entry. The original toolkit ran a control's change handler
// whenever its value changed, also when the program set it, and the design
// leans on that; Qt's signals fire in code too, but not always the same way.
// The input pages follow one policy instead:
//  - Commands call the logic directly: a row editor opens and closes by a
//    call of its Set_Txt_*, never by raising a grid or control event; the
//    refill, the reset and the unit change are calls.
//  - Code that fills controls blocks their signals (QSignalBlocker): a row
//    editor loading a row, the refill (grids, count labels, region boxes,
//    pattern list), the reset (grids, boxes, lists, tab pages). The change
//    handlers of the boxes and lists therefore run for the user's edits.
//  - The one exception relies on them: the undo replay writes the logged
//    text into a box or list with its signals on, so that its change handler
//    stores it as the user's edit would (both undo switches are off then).
//  - Moving a grid's current cell from code raises RowColChange at once, as
//    the original grid did, and the grid's handler opens its row editor; the
//    row editors' own moves (Enter, a box taking the focus, an append) block
//    the grid's signals and call Set_Txt_* themselves, so nothing re-enters.
//  - Every row editor writes back and closes before a refill, a unit change
//    or a page change; nothing refills under an open editor.
//  - Flags that keep a refill from re-entering are scoped: a fault in one
//    refill cannot block the next.

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "frame/files/undo_replay.h"
#include "frame/ui/input/element_page.h"
#include "frame/ui/input/forced_displacement_page.h"
#include "frame/ui/input/input_host.h"
#include "frame/ui/input/joint_page.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/mass_flag_page.h"
#include "frame/ui/input/material_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/input/spring_page.h"
#include "frame/ui/page_numbers.h"
#include "platform/qt/form_kit.h"

class QTabWidget;

namespace frame {

struct FrameDoc;
struct UnitCodes;

class InputPages : public QObject {
 public:
  // Pages of TabPre.
  using Page = input_page::Page;
  using enum input_page::Page;
  static constexpr int kPageCount = input_page::kPageCount;

  // The page objects, one per page of TabPre.
  struct PageSet {
    std::unique_ptr<NodePage> Node;
    std::unique_ptr<SpringPage> Spring;
    std::unique_ptr<ForcedDisplacementPage> ForcedDisplacement;
    std::unique_ptr<JointPage> Joint;
    std::unique_ptr<ElementPage> Element;
    std::unique_ptr<MaterialPage> Material;
    std::unique_ptr<LoadPage> Load;
    std::unique_ptr<MassFlagPage> MassFlag;
  };
  // Makes the page objects on the pages of TabPre, in page order. A test
  // makes pages whose hooks record their calls.
  using PageMaker =
      std::function<PageSet(const std::array<QWidget*, kPageCount>& pages, platform::FormKit&, FrameDoc&, InputHost&)>;
  static PageSet StandardPages(const std::array<QWidget*, kPageCount>& pages, platform::FormKit& kit, FrameDoc& doc,
                               InputHost& host);

  // Builds TabPre and its pages on the input page of TabMain.
  InputPages(QWidget* inputPage, platform::FormKit& kit, FrameDoc& doc, InputHost& host,
             const PageMaker& makePages = StandardPages);
  ~InputPages() override;

  NodePage& Node() { return *pages_.Node; }
  SpringPage& Spring() { return *pages_.Spring; }
  ForcedDisplacementPage& ForcedDisplacement() { return *pages_.ForcedDisplacement; }
  JointPage& Joint() { return *pages_.Joint; }
  ElementPage& Element() { return *pages_.Element; }
  MaterialPage& Material() { return *pages_.Material; }
  LoadPage& Load() { return *pages_.Load; }
  MassFlagPage& MassFlag() { return *pages_.MassFlag; }

  // Page changes (PreviousTab: the page shown before).
  void TabPre_Click(int PreviousTab);
  void TabLoad_Click(int PreviousTab);

  // Every row editor commits and closes, then every input grid is refilled
  // from the model, with the count labels, the drawing-region boxes and the
  // current pattern's entry and name. A refill asked for while one runs
  // does nothing.
  virtual void Dsp_Grid_All();
  // Shows the captions of the model's units: the unit labels of the input
  // pages by their names, and the headers and titles of the result pages
  // that show no results (start-up, a model read from a file).
  virtual void Change_Unit();
  // Converts the model to the units `to` (ChangeUnits) and shows their
  // captions. Every row editor, and the material boxes of the material
  // page when it is shown, write their values back before anything is
  // converted; the material boxes then show the converted material without
  // running their change handlers. A refused change tells the user why,
  // changes nothing and returns false.
  bool Change_Unit(const UnitCodes& to);
  // Empties the model (keeping the materials while KeepMatOnNew) and puts
  // every input control back: the grids to their headers, the lists filled,
  // the boxes "0", the first pages shown. Its callers refill afterwards.
  virtual void Init_Input_Ctrl();
  // Commits and closes the row editors of the page shown; true
  // (EditorWasOpen) when one of them was open.
  bool Close_Get_Data_Box();

  // The row editors of every input grid write back and hide, in the order
  // the commands share.
  void CommitEditors();
  // The row editors write back before a run; the joint editor once more
  // after node picking has ended.
  void CommitEditorsForRun();
  // The lists that start-up fills from the settings and the grid set-up.
  void ShowSetUpLists(const GridSetupLists& lists);
  // Opens the row editor of a grid over its current row.
  void OpenRowEditor(RowEditor editor);
  // A row editor placed as its page's Set_Txt_* places it: -1 over the
  // grid's current row, 0 written back and hidden, 1 over the current row
  // unless already shown there.
  void SetRowEditor(RowEditor editor, int mode);
  // The record the row editor is open on; none while it is closed.
  std::optional<int> RowEditorKey(RowEditor editor);
  // Node and member picking end.
  void EndPicking();
  // Esc: member picking, then node picking, step back.
  void EscapePicking();
  // The material, pattern and grade lists of a model that was read.
  void ShowModelLists();

  // The paste of a table from the clipboard; Index is the table's copy
  // index. Every editor is committed first; a text that is not sound for
  // the table is refused with a message and changes nothing; an accepted
  // one is recorded for undo as one step, replaces the table, and the grids
  // and the picture are drawn again.
  void BtnClipPaste_Click(int Index);

  QTabWidget* TabPre = nullptr;
  // The paste buttons beside the tables, by copy index (nullptr where a
  // table has none).
  std::array<QPushButton*, kCopyExcelButtons> BtnClipPaste{};

  // New keeps the materials: the reset leaves them (set by New around it).
  bool KeepMatOnNew = false;
  // Whether the last Close_Get_Data_Box found an editor open.
  bool EditorWasOpen = false;


 private:
  InputPage* PageAt(int page);
  // The twelve grids of the input pages.
  std::array<QWidget*, 12> GridWidgets();
  // The controls the reset puts back (its steps on the window).
  void ResetControls();
  // Makes the paste buttons on the pages of their tables.
  void MakeClipPasteButtons();

  platform::FormKit& kit_;
  FrameDoc& doc_;
  InputHost& host_;
  PageSet pages_;
};

}  // namespace frame
