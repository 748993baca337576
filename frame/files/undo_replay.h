#pragma once
// How an undo or redo entry of a single edit is put back: which input page
// to show, which row editor to open on which grid cell, and which control
// takes the text. The window carries the steps out; the control's own
// change handling then commits the value into the model.

#include <cstdint>
#include <string>

namespace platform {
class FlexGridModel;
}  // namespace platform

namespace frame {

enum class RowEditor {
  None, Setten, Spring, RotSpring, Kyousei, Setugou, Zenk, LoadF, LoadD, LoadM, LoadTD, MassFlag
};

enum class ReplayAction {
  Nothing,
  PutText,         // write the text into Control and focus it
  SelectMatching,  // select the first list item equal to the text (none when no item matches)
  FlagItem,        // a non-empty text is put in, an empty one selects the first item
  ListPosition,    // select list position value - 1
  TabPage,         // Control (a tab) shows the page of the text's value
  CheckValue,      // check box set to the text's value
  PressWhenCaptionDiffers,
  TrussKind,       // truss kind of material Index set to the value; the grid cell re-captioned
};

struct ReplayStep {
  int InputPage = -1;  // TabPre page to show (TabMain on the input page); -1 none
  RowEditor Editor = RowEditor::None;
  std::string Grid;    // grid of the row editor
  int Row = 0;
  int Col = 0;
  // The column whose number names the record of a row: the editor opens on
  // the row that shows the logged record there, wherever the display group
  // and the multi-selection have listed it; -1: Row itself.
  int KeyCol = -1;
  bool RefillNodeLists = false;  // element editors: start and end node lists refilled first
  // Material chosen in the material list before the text goes in (the
  // material a name or added-mass entry was recorded for); 0: none.
  int Material = 0;
  ReplayAction Action = ReplayAction::Nothing;
  std::string Control;  // control name, indexed as "TxtPos(1)"
};

// The step of an entry whose kind carries the number `number` (an entry
// read back from the undo list; see frame/files/undo_kinds.h).
ReplayStep ReplayStepFor(int number, int index);

// The grid row a step opens its row editor on: the row that shows record
// index in the step's key column (Row for a step without one); -1 when no
// row of the grid shows it (the record is not listed, or the row lies
// beyond the grid), so that the text goes into no other record.
int ReplayRow(const ReplayStep& step, const platform::FlexGridModel& grid, int index);

// The caption of the truss-kind cell of the material grid.
const char* TrussKindCaption(int trussKind);

}  // namespace frame
