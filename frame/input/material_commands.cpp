#include "frame/input/material_commands.h"

#include <algorithm>
#include <cstddef>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"

namespace frame {

namespace {


bool IsMaterialNumber(int material) { return material >= 1 && material <= kMaxMaterials; }
bool HasSection(const MatTable& materials, int m) { return !materials.Rec[m].SectionName.empty(); }

}  // namespace

int PagedMaterial(const MatTable& materials, int current, int button) {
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

bool CycleMemberKind(FrameDoc& doc, int material) {
  doc.Juusin.Valid = 0;
  if (!IsMaterialNumber(material)) return false;
  MaterialRecord& m = doc.Model.Materials.Rec[material];
  if (m.A == 0) return false;
  const std::int16_t before = m.TrussKind;
  m.TrussKind = static_cast<std::int16_t>((before + 1) % 3);
  AddUndoLog(doc, doc, kUndoMemberKind, static_cast<std::int16_t>(material), std::to_string(before),
             std::to_string(m.TrussKind));
  doc.ResultShown = false;
  doc.Outlines.Material[static_cast<std::size_t>(material)] = SectionOutline{};
  doc.Model.SectionOutlineRefresh = 1;
  ClrCalcFlag(doc, 0);
  doc.DataChanged = true;
  return true;
}

void SwitchAllTruss(FrameDoc& doc, bool on) {
  const std::int16_t value = on ? 1 : 0;
  if (doc.Model.Materials.AllTruss != value) {
    doc.Model.Materials.AllTruss = value;
    ClrCalcFlag(doc, 0);
  }
  doc.ResultShown = false;
  doc.DataChanged = true;
  AddUndoLog(doc, doc, kUndoAllTruss, doc.Model.Materials.Current, on ? "0" : "1", on ? "1" : "0");
}

std::string ClearSectionQuestion(int material) {
  return "材料No" + std::to_string(material) + "のデータを消去してもよろしいですか？";
}

bool ClearMaterialSection(FrameDoc& doc, int material) {
  if (!IsMaterialNumber(material)) return false;
  AddUndoSnapshot(doc, doc);
  MaterialRecord& m = doc.Model.Materials.Rec[material];
  const MaterialRecord before = m;
  m.SectionName.clear();
  m.Size.clear();
  m.A = m.IxB = m.IyB = m.IzB = m.ZxB = m.ZyB = m.ZzB = m.Ie = 0;
  m.TrussKind = 0;
  if (!(m == before)) {
    // Results solved with the section would pass for results of the model
    // without it.
    ClrCalcFlag(doc, 0);
    doc.ResultShown = false;
    doc.DataChanged = true;
  }
  return true;
}

}  // namespace frame
