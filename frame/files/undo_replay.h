#pragma once
// How an undo or redo entry of a single edit is put back: which input page
// to show, which row editor to open on which grid cell, and which control
// takes the text. The window carries the steps out; the control's own
// change handling then commits the value into the model.

#include <cstdint>
#include <string>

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
  bool RefillNodeLists = false;  // element editors: start and end node lists refilled first
  // Material chosen in the material list before the text goes in (the
  // material a name or added-mass entry was recorded for); 0: none.
  int Material = 0;
  ReplayAction Action = ReplayAction::Nothing;
  std::string Control;  // control name, indexed as "TxtPos(1)"
};

ReplayStep ReplayStepFor(int kind, int index);

// The caption of the truss-kind cell of the material grid.
const char* TrussKindCaption(int trussKind);

}  // namespace frame
