#include "frame/input/material_boxes.h"

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/field_text.h"
#include "frame/input/row_editor.h"

namespace frame {
namespace {

bool IsMaterialNumber(int material) { return material >= 1 && material <= kMaxMaterials; }

// The numeric field of a box; nullptr for the grade.
template <class Record>
auto FieldOf(Record& m, MaterialBox box) -> decltype(&m.E) {
  switch (box) {
    case MaterialBox::Grade: return nullptr;
    case MaterialBox::Yang: return &m.E;
    case MaterialBox::Mitudo: return &m.Density;
    case MaterialBox::Poisson: return &m.Poisson;
    case MaterialBox::AddMass: return &m.AddedMass;
    default: return &m.Strength[static_cast<std::size_t>(box) - static_cast<std::size_t>(MaterialBox::Tuyosa0)];
  }
}

}  // namespace

MaterialBoxRule RuleOf(MaterialBox box) {
  switch (box) {
    case MaterialBox::Yang: return {.EmptyKeepsValue = true};
    case MaterialBox::Mitudo: return {.MovesCentreOfGravity = true};
    case MaterialBox::AddMass: return {.MovesCentreOfGravity = true, .Undo = UndoKind::AddedMass};
    default: return {};
  }
}

std::string StoredBoxText(const MaterialRecord& m, MaterialBox box) {
  if (box == MaterialBox::Grade) return m.Grade;
  return basic::PlainNumberText(*FieldOf(m, box));
}

std::string GradeBoxText(const MaterialRecord& m, MaterialBox box, std::int16_t sigDigits, std::int16_t expForm) {
  switch (box) {
    case MaterialBox::Grade:
    case MaterialBox::AddMass: return StoredBoxText(m, box);
    case MaterialBox::Mitudo:
    case MaterialBox::Poisson: return basic::Trim(format::FormatSigDigits(*FieldOf(m, box), 6, 0));
    default: return basic::Trim(format::FormatSigDigits(*FieldOf(m, box), sigDigits, expForm));
  }
}

bool StoreBoxText(MaterialRecord& m, MaterialBox box, std::string_view text) {
  if (text.empty() && RuleOf(box).EmptyKeepsValue) return false;
  if (box == MaterialBox::Grade) {
    if (m.Grade == text) return false;
    m.Grade = text;
    return true;
  }
  // A number beyond the range of a double (only a paste can bring one) is
  // not stored.
  return StoreNumber(*FieldOf(m, box), text);
}

bool ChangeMaterialBox(FrameModel& model, FrameSession& session, int material, MaterialBox box,
                       const std::string& text) {
  if (box == MaterialBox::Grade || !IsMaterialNumber(material)) return false;
  const MaterialBoxRule rule = RuleOf(box);
  if (text.empty() && rule.EmptyKeepsValue) return false;
  MaterialRecord& m = model.Model.Materials.Rec[material];
  session.Undo.UndoOldText = StoredBoxText(m, box);
  const bool changed = StoreBoxText(m, box, text);
  if (changed) {
    // Results computed with the old value would pass for results of the
    // model as it now is.
    ClrCalcFlag(model, 0);
    session.ResultShown = false;
    session.DataChanged = true;
    if (rule.MovesCentreOfGravity) model.Juusin.Valid = 0;
  }
  // The entry names the material, so that its replay goes back into it
  // whichever material is shown by then.
  if (rule.Undo) {
    AddUndoLog(model, session, *rule.Undo, static_cast<std::int16_t>(material), session.Undo.UndoOldText, text);
  }
  return changed;
}

std::string RenamedListEntry(const std::string& entry, const std::string& name) {
  return entry.substr(0, 3) + " " + name;
}

NameChange ChangeMaterialName(FrameModel& model, FrameSession& session, int material, const std::string& text) {
  if (!IsMaterialNumber(material)) return NameChange::NoMaterial;
  if (HasFieldSeparator(text) || !DataFilesKeepText(text)) return NameChange::Refused;
  std::string& name = model.Model.Materials.Rec[material].Name;
  session.Undo.UndoOldText = name;
  if (name == text) return NameChange::Unchanged;
  name = text;
  session.DataChanged = true;
  AddUndoLog(model, session, UndoKind::MaterialName, static_cast<std::int16_t>(material), session.Undo.UndoOldText, text);
  return NameChange::Renamed;
}

void MaterialBoxEdits::Unfilled(MaterialBox box) { boxes_[Index(box)] = {}; }

void MaterialBoxEdits::Filled(MaterialBox box) { boxes_[Index(box)] = {Source::Model, 0}; }

void MaterialBoxEdits::Edited(MaterialBox box, int material) { boxes_[Index(box)] = {Source::Edit, material}; }

bool MaterialBoxEdits::Commit(MatTable& materials, const MaterialBoxTexts& texts) {
  bool written = false;
  for (std::size_t i = 0; i < kMaterialBoxCount; ++i) {
    Box& box = boxes_[i];
    // Only materials 1 to 200 are shown; an edit made with none shown has
    // no material to go to.
    if (box.source != Source::Edit || !IsMaterialNumber(box.material)) continue;
    const auto which = static_cast<MaterialBox>(i);
    const std::string& text = texts[i];
    // An emptied box whose value stays as stored holds nothing of it.
    if (text.empty() && RuleOf(which).EmptyKeepsValue) {
      box = {};
      continue;
    }
    written = StoreBoxText(materials.Rec[box.material], which, text) || written;
    box = {Source::Model, 0};
  }
  return written;
}

}  // namespace frame
