/*
 * Acts on the model's material table for the material page. Paging only reads the table and
 * returns a number, while the three editing commands write a record or switch, leave something to
 * undo, and then mark the session: shown results off, data changed. ClrCalcFlag goes with an edit
 * so that no solved state outlives the values it was solved with.
 */
#include "frame/input/material_commands.h"

#include <algorithm>
#include <cstddef>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_kinds.h"

namespace frame {

namespace {


bool IsMaterialNumber(int material) { return material >= 1 && material <= kMaxMaterials; }
bool HasSection(const MatTable& materials, int m) { return !materials.Rec[m].SectionName.empty(); }

}  // namespace

int PagedMaterial(const MatTable& materials, int current, int button) {
  // Bringing current into range first keeps the loops and the plain returns within 1 to
  // kMaxMaterials: 0 with button 3 counts as 1 and gives 2.
  current = std::clamp(current, 1, kMaxMaterials);
  switch (button) {
    case 0: return 1;
    case 1:
      for (int m = current - 1; m >= 1; --m) {
        if (HasSection(materials, m)) return m;
      }
      return current;
    case 2: return std::max(current - 1, 1);
    case 3: return std::min(current + 1, kMaxMaterials);
    case 4:
      for (int m = current + 1; m <= kMaxMaterials; ++m) {
        if (HasSection(materials, m)) return m;
      }
      return current;
    case 5: return kMaxMaterials;
    default: return current;
  }
}

bool CycleMemberKind(FrameModel& model, FrameSession& session, int material) {
  model.Juusin.Valid = 0;
  if (!IsMaterialNumber(material)) return false;
  MaterialRecord& m = model.Model.Materials.Rec[material];
  if (m.A == 0) return false;
  const std::int16_t before = m.TrussKind;
  // The remainder closes the cycle: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0.
  m.TrussKind = static_cast<std::int16_t>((before + 1) % 3);
  AddUndoLog(model, session, UndoKind::MemberKind, static_cast<std::int16_t>(material), std::to_string(before),
             std::to_string(m.TrussKind));
  session.ResultShown = false;
  session.Outlines.Material[static_cast<std::size_t>(material)] = SectionOutline{};
  model.Model.SectionOutlineRefresh = 1;
  ClrCalcFlag(model, 0);
  session.DataChanged = true;
  return true;
}

void SwitchAllTruss(FrameModel& model, FrameSession& session, bool on) {
  const std::int16_t value = on ? 1 : 0;
  if (model.Model.Materials.AllTruss != value) {
    model.Model.Materials.AllTruss = value;
    ClrCalcFlag(model, 0);
  }
  session.ResultShown = false;
  session.DataChanged = true;
  AddUndoLog(model, session, UndoKind::AllTruss, model.Model.Materials.Current, on ? "0" : "1", on ? "1" : "0");
}

std::string ClearSectionQuestion(int material) {
  return "材料No" + std::to_string(material) + "のデータを消去してもよろしいですか？";
}

bool ClearMaterialSection(FrameModel& model, FrameSession& session, int material) {
  if (!IsMaterialNumber(material)) return false;
  AddUndoSnapshot(model, session);
  MaterialRecord& m = model.Model.Materials.Rec[material];
  // A full copy, because m is a reference into the table. Comparing it with the cleared record
  // lets a material that was empty already keep the solved flags and the shown results.
  const MaterialRecord before = m;
  m.SectionName.clear();
  m.Size.clear();
  m.A = m.IxB = m.IyB = m.IzB = m.ZxB = m.ZyB = m.ZzB = m.Ie = 0;
  m.TrussKind = 0;
  if (!(m == before)) {
    // Results solved with the section would pass for results of the model
    // without it.
    ClrCalcFlag(model, 0);
    session.ResultShown = false;
    session.DataChanged = true;
  }
  return true;
}

}  // namespace frame
