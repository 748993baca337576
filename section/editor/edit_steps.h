#pragma once
// What every edit of the section outline shares: the modes of the shape
// editor and their reset, the steps another library runs after a change
// (the outline pass, the grid placement, the snap pitch), and the
// bookkeeping of a change: its undo step recorded first, then, once the
// tables have changed, no mesh, a grid to be placed anew, no shown results
// and the data-changed mark.
//
// The edits take the parts of the document they change (the model, the
// edit state or the view) and an EditRecorder for the session's side of a
// change: the undo step and the data-changed mark.

#include <functional>
#include <optional>
#include <string_view>

#include "common/undo/undo_log.h"
#include "section/document/section_model.h"
#include "section/document/section_session.h"
#include "section/document/section_view.h"

namespace section {

// The radius dialog: the largest radius allowed, the current one and
// whether the largest itself is allowed (an arc's) or only below it (a
// circle's); nullopt for Cancel.
struct RadiusAsk {
  double Limit = 0;
  double Current = 0;
  bool Inclusive = false;
};
using RadiusDialog = std::function<std::optional<double>(const RadiusAsk&)>;

// The steps of the topology, grid and snap passes, which live with the
// analysis and the picture, and the radius dialog of the window; any may be
// empty.
struct EditorSteps {
  std::function<void(SectionModel&)> OutlinePass;  // the topology pass after a change of the outline
  std::function<void(SectionModel&)> PlaceGrid;    // the grid placed anew
  // The snap pitch from the extent of the outline.
  std::function<void(const ShapeElemTable&, ShapeEditState&)> SetSnapPitch;
  RadiusDialog AskRadius;                          // the radius change's dialog
};

// The session's side of an edit: the undo step recorded before the tables
// change (its snapshot holds the section as it was), and the data-changed
// mark once they have.
class EditRecorder {
 public:
  // The undo step of a change about to be made to the outline, the grid or
  // the mesh (kind 90) or to the dimension lines (kind 91); false when
  // recording is off. Throws textfile::FileError, recording nothing, when
  // the snapshot cannot be written.
  virtual bool RecordOutlineStep() = 0;
  virtual bool RecordDimStep() = 0;
  // Where the undo list stands now, and the steps recorded since a mark
  // taken back (a drag that ends where it began leaves no step).
  virtual undo::UndoMark Mark() const = 0;
  virtual void Withdraw(const undo::UndoMark& mark) = 0;
  // The section differs from its data file now.
  virtual void MarkDataChanged() = 0;

 protected:
  ~EditRecorder() = default;
};

// The recorder of the window's document: the steps go into the session's
// undo log with snapshots of the model, the mark onto the session.
class SessionEditRecorder final : public EditRecorder {
 public:
  SessionEditRecorder(const SectionModel& model, SectionSession& session) : model_(model), session_(session) {}
  bool RecordOutlineStep() override;
  bool RecordDimStep() override;
  undo::UndoMark Mark() const override;
  void Withdraw(const undo::UndoMark& mark) override;
  void MarkDataChanged() override;

 private:
  const SectionModel& model_;
  SectionSession& session_;
};

// Ends every mode but the one named ("ALL" ends all of them; "ImgMode",
// "ElemGen", "ElemMod", "Dim", "GMod", "MeshEdit", "Sanmen" keep the
// picture mode only for "ImgMode"): no generation, modification or mesh
// edit kind, no dimension mode, no picks pending.
void SetEditMode(ShapeEditState& edit, std::string_view name);

// Removes every dimension line (their texts "0") and ends every mode.
void ClrModeFlags(DimTable& dims, ShapeEditState& edit);

// After the tables of the outline have changed: the mesh discarded, the
// grid to be placed anew, no results shown, the data-changed mark set, and
// the outline pass run.
void OutlineEdited(SectionModel& model, EditRecorder& record, const EditorSteps& steps);

}  // namespace section
