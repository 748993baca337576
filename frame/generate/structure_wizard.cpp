/*
 * Generates a regular grid of nodes with axis members and crossed diagonals from the wizard's text
 * entries, either as a new structure or added to the existing one. The entries are turned into
 * level counts, the resulting nodes and members are counted against the table bounds, and only
 * then is the grid built in a copy that replaces the model at the end. The member count is a
 * formula while the members come from a walk over the grid, so a change to the conditions of one
 * has to be made in the other. Material names are handled apart from the build, by one function
 * that tells whether names would be replaced and one that writes them.
 */
#include "frame/generate/structure_wizard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/generate/generate_numbers.h"
#include "frame/generate/topology.h"

namespace frame {

namespace {

constexpr char kFixed[] = "全固定";
constexpr char kFree[] = "自由";

// Levels z of the Z axis that carry X and Y members and XY diagonals.
bool CarriesPlanMembers(const WizardParams& p, int z) { return !(p.ElemZ == 1 && z == 1); }

// Numbers run fastest in x, then y, then z, after the base nodes already there. With nx = 3, ny =
// 2 and base = 10, N(2,2,1) is 15 and N(1,1,2) is 17. The node loops of BuildWizardStructure count
// up in the same order, which is what makes these numbers point at the right nodes.
struct Grid {
  int nx, ny, nz, base;
  int N(int x, int y, int z) const { return base + x + nx * (y - 1) + nx * ny * (z - 1); }
};

// Walks the six member passes in their order, handing each member's group
// (0..2 axis, 3..5 diagonal plane) and its two nodes to f.
template <class F>
void ForEachWizardMember(const WizardParams& p, const Grid& g, F&& f) {
  // Each pass visits every grid node c and joins it to neighbours with lower indices, so the first
  // node in a direction starts no member and none is made twice.
  const auto walk = [&](auto&& body) {
    for (int z = 1; z <= g.nz; ++z) {
      for (int y = 1; y <= g.ny; ++y) {
        for (int x = 1; x <= g.nx; ++x) body(x, y, z, g.N(x, y, z));
      }
    }
  };
  if (p.ElemGen[0] == 1) {
    walk([&](int x, int y, int z, int c) {
      if (x > 1 && CarriesPlanMembers(p, z)) f(0, g.N(x - 1, y, z), c);
    });
  }
  if (p.ElemGen[1] == 1) {
    walk([&](int x, int y, int z, int c) {
      if (y > 1 && CarriesPlanMembers(p, z)) f(1, g.N(x, y - 1, z), c);
    });
  }
  if (p.ElemGen[2] == 1) {
    walk([&](int x, int y, int z, int c) {
      if (z > 1) f(2, g.N(x, y, z - 1), c);
    });
  }
  if (p.BrElemGen[0] == 1) {
    walk([&](int x, int y, int z, int c) {
      // Both diagonals of the cell behind the node are made. BrElem 0 braces every level,
      // otherwise only the lowest and the top one; where ElemZ drops the lowest level, its
      // diagonals go too. The other two planes choose between all and outer faces in the same way,
      // without the ElemZ condition.
      if (x > 1 && y > 1 && CarriesPlanMembers(p, z) && (p.BrElem == 0 || z == 1 || z == g.nz)) {
        f(3, g.N(x - 1, y - 1, z), c);
        f(3, g.N(x, y - 1, z), g.N(x - 1, y, z));
      }
    });
  }
  if (p.BrElemGen[1] == 1) {
    walk([&](int x, int y, int z, int c) {
      if (x > 1 && z > 1 && (p.BrElem == 0 || y == 1 || y == g.ny)) {
        f(4, g.N(x - 1, y, z - 1), c);
        f(4, g.N(x, y, z - 1), g.N(x - 1, y, z));
      }
    });
  }
  if (p.BrElemGen[2] == 1) {
    walk([&](int x, int y, int z, int c) {
      if (y > 1 && z > 1 && (p.BrElem == 0 || x == 1 || x == g.nx)) {
        f(5, g.N(x, y - 1, z - 1), c);
        f(5, g.N(x, y, z - 1), g.N(x, y - 1, z));
      }
    });
  }
}

// Groups 0 to 2 read the axis member entries and 3 to 5 the diagonal ones, so group 4 is entry 1
// of the diagonal arrays.
const std::string& GroupMaterial(const WizardParams& p, int group) {
  return group < 3 ? p.ZaiNo[static_cast<std::size_t>(group)] : p.BrZaiNo[static_cast<std::size_t>(group - 3)];
}
const std::string& GroupAngle(const WizardParams& p, int group) {
  return group < 3 ? p.ZaiRA[static_cast<std::size_t>(group)] : p.BrZaiRA[static_cast<std::size_t>(group - 3)];
}
const std::string& GroupName(const WizardParams& p, int group) {
  return group < 3 ? p.ZaiMeisho[static_cast<std::size_t>(group)]
                   : p.BrZaiMeisho[static_cast<std::size_t>(group - 3)];
}
bool GroupChosen(const WizardParams& p, int group) {
  return group < 3 ? p.ElemGen[static_cast<std::size_t>(group)] == 1
                   : p.BrElemGen[static_cast<std::size_t>(group - 3)] == 1;
}

// The name order: YZ, XZ, XY diagonals, Z, Y, X members.
constexpr int kNameOrder[] = {5, 4, 3, 2, 1, 0};

// Runs over the full tables, not just the counted rows, so nothing is left behind in rows that
// come into use later.
void ClearAllLoads(ModelTables& model, const std::array<double, 3>& defaultAcc) {
  ForEachPatternLoads(model, [](PatternLoads& loads) { loads = PatternLoads{}; });
  for (int n = 1; n <= kMaxNodes; ++n) {
    model.Nodes.Rec[n].Mass = 0;
    model.Nodes.Rec[n].Flag.clear();
  }
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    LoadPatternRecord& pattern = model.Patterns.Rec[p];
    pattern.GX = defaultAcc[0];
    pattern.GY = defaultAcc[1];
    pattern.GZ = defaultAcc[2];
    pattern.InclinedBasis = model.PLoadWork.InclinedBasis;
    pattern.Name.clear();
  }
  model.Patterns.Current = 1;
}

}  // namespace

std::array<int, 3> WizardLevels(const WizardParams& p) {
  std::array<int, 3> n{};
  for (std::size_t i = 0; i < 3; ++i) n[i] = WholeNumber(p.Step[i]);
  return n;
}

// Has to agree with ForEachWizardMember. For 3 by 2 by 2 nodes with the three axis groups and no
// diagonals it gives 8 + 6 + 6 = 20; with ElemZ 1 the lowest level loses its X and Y members and 4
// + 3 + 6 = 13 remain.
int WizardMemberCount(const WizardParams& p) {
  const std::array<int, 3> n = WizardLevels(p);
  if (n[0] < 1 || n[1] < 1 || n[2] < 1) return 0;
  const long long nx = n[0], ny = n[1], nz = n[2];
  const long long kZ = p.ElemZ == 1 ? nz - 1 : nz;
  // Number of levels with XY diagonals. Limited to outer levels, nz = 4 gives 2, or 1 when ElemZ
  // drops the lowest.
  long long kXY = kZ;
  if (p.BrElem == 1) {
    kXY = 0;
    for (long long z = p.ElemZ == 1 ? 2 : 1; z <= nz; ++z) kXY += (z == 1 || z == nz) ? 1 : 0;
  }
  // With a single row both outer faces are the same plane, which must count once.
  const long long kXZ = p.BrElem == 1 ? std::min(ny, 2LL) : ny;
  const long long kYZ = p.BrElem == 1 ? std::min(nx, 2LL) : nx;
  const long long m = p.ElemGen[0] * (nx - 1) * ny * kZ + p.ElemGen[1] * nx * (ny - 1) * kZ +
                      p.ElemGen[2] * nx * ny * (nz - 1) + p.BrElemGen[0] * 2 * (nx - 1) * (ny - 1) * kXY +
                      p.BrElemGen[1] * 2 * (nx - 1) * (nz - 1) * kXZ + p.BrElemGen[2] * 2 * (ny - 1) * (nz - 1) * kYZ;
  // Capped so that the conversion to int keeps its value; the cap is far above the table bound the
  // callers compare with.
  return static_cast<int>(std::min<long long>(m, 2'000'000'000LL));
}

std::optional<std::string> CheckWizardParams(const WizardParams& p, const ModelTables& model, bool adding) {
  const std::array<int, 3> n = WizardLevels(p);
  for (std::size_t i = 0; i < 3; ++i) {
    // A zero pitch would put all levels of that direction at one place. With a single level the
    // pitch has no effect and may be 0.
    if (Number(p.Pit[i]) == 0 && n[i] > 1) return "段数が２段以上でピッチが０の条件があります。";
    // A level count that rounds below one (negative ones too) makes no grid.
    if (n[i] < 1) return "段数が０段の条件があります。";
  }
  // Widened before multiplying, because 2000 levels each way already exceed an int. When adding,
  // the existing nodes count in full, although some new ones may merge into them later.
  const long long nodes = static_cast<long long>(n[0]) * n[1] * n[2] + (adding ? model.Nodes.Count : 0);
  if (nodes > kMaxNodes) return "最大節点数(999)を越える条件ですので段数を減らしてください。";
  const int members = WizardMemberCount(p);
  if (members + (adding ? model.Elems.Count : 0) >= kMaxElems + 1) {
    return "最大要素数(999)を越える条件(" + std::to_string(members) + ")ですので段数を減らしてください。";
  }
  // A member's material is one of the 200 rows of the material table.
  for (int group = 0; group < 6; ++group) {
    // Groups that make no members may hold any material entry.
    if (!GroupChosen(p, group)) continue;
    const int mat = WholeNumber(GroupMaterial(p, group));
    if (mat < 1 || mat > kMaxMaterials) return "材料番号は１～２００の範囲で設定してください。";
  }
  return std::nullopt;
}

// Repeats the level and size checks for itself, but pitches and material numbers are taken as
// given, so CheckWizardParams belongs before it.
std::optional<std::string> BuildWizardStructure(ModelTables& model, const WizardParams& p, WizardMode mode,
                                                double lengthFactor, const std::array<double, 3>& defaultAcc) {
  const std::array<int, 3> n = WizardLevels(p);
  const bool adding = mode == WizardMode::Add;
  if (n[0] < 1 || n[1] < 1 || n[2] < 1) return "段数が０段の条件があります。";
  const int nb = adding ? model.Nodes.Count : 0;
  const int mb = adding ? model.Elems.Count : 0;
  if (static_cast<long long>(n[0]) * n[1] * n[2] + nb > kMaxNodes) {
    return "最大節点数(999)を越える条件ですので段数を減らしてください。";
  }
  const int members = WizardMemberCount(p);
  if (members + mb > kMaxElems) {
    return "最大要素数(999)を越える条件(" + std::to_string(members) + ")ですので段数を減らしてください。";
  }

  // Everything below changes the copy, so the refusal after the cutting step leaves the model as
  // it was.
  ModelTables work = model;
  if (!adding) ClearStructure(work);
  const Grid g{n[0], n[1], n[2], nb};
  const double px = Number(p.Pit[0]), py = Number(p.Pit[1]), pz = Number(p.Pit[2]);
  const double kx = Number(p.Kijun[0]), ky = Number(p.Kijun[1]), kz = Number(p.Kijun[2]);
  int node = nb;
  for (int z = 1; z <= g.nz; ++z) {
    for (int y = 1; y <= g.ny; ++y) {
      for (int x = 1; x <= g.nx; ++x) {
        ++node;
        // Fields not set below would otherwise keep what the slot held before.
        ClearNodeSlot(work, node);
        NodeRecord& r = work.Nodes.Rec[node];
        // Level 1 lies on the reference point: pitch 5 from 2 puts x = 3 at 12.
        r.X = px * (x - 1) + kx;
        r.Y = py * (y - 1) + ky;
        r.Z = pz * (z - 1) + kz;
        r.SupportKind = (p.SupType == 1 && z == 1) ? kFixed : kFree;
      }
    }
  }
  work.Nodes.Count = static_cast<std::int16_t>(node);

  std::array<std::int16_t, 6> mats{};
  std::array<double, 6> angles{};
  for (int group = 0; group < 6; ++group) {
    // Converted once per group, ahead of the walk. Values of groups not chosen are never used,
    // since the walk hands out no member of them.
    mats[static_cast<std::size_t>(group)] = static_cast<std::int16_t>(WholeNumber(GroupMaterial(p, group)));
    angles[static_cast<std::size_t>(group)] = Number(GroupAngle(p, group));
  }
  int elem = mb;
  // Numbers follow the passes: X members first, then Y, Z and the XY, XZ and YZ diagonals,
  // continuing after the existing members.
  ForEachWizardMember(p, g, [&](int group, int from, int to) {
    ++elem;
    ClearMemberSlot(work, elem);
    ElemRecord& r = work.Elems.Rec[elem];
    r.StartNode = static_cast<std::int16_t>(from);
    r.EndNode = static_cast<std::int16_t>(to);
    r.Material = mats[static_cast<std::size_t>(group)];
    r.Angle = angles[static_cast<std::size_t>(group)];
  });
  work.Elems.Count = static_cast<std::int16_t>(elem);

  if (adding) {
    // The order matters: merged nodes first give the members their final ends, then members are
    // cut at nodes lying on them, and duplicates go last because both earlier steps can create
    // them.
    MergeNewNodesIntoOld(work, nb + 1);
    if (!CutMembersAtNodes(work, 0.001 * lengthFactor)) {
      return "節点で要素を分割すると最大要素数(999)を越えますので作成できません。";
    }
    DropDuplicateMembers(work);
  }
  // Applies to the whole model, so when adding, the loads of the existing structure are cleared as
  // well.
  if (p.LoadSet == 1) ClearAllLoads(work, defaultAcc);
  model = std::move(work);
  return std::nullopt;
}

bool WizardNamesReplaceExisting(const ModelTables& model, const WizardParams& p) {
  for (int group : kNameOrder) {
    if (!GroupChosen(p, group)) continue;
    const int mat = WholeNumber(GroupMaterial(p, group));
    if (mat < 1 || mat > kMaxMaterials) continue;
    const std::string& now = model.Materials.Rec[mat].Name;
    // Only a name that is present and would change counts; an empty or identical one needs no
    // question.
    if (!now.empty() && now != GroupName(p, group)) return true;
  }
  return false;
}

void WriteWizardNames(ModelTables& model, const WizardParams& p) {
  // Where groups share a material number the last name written stays, so X members win over Y,
  // then Z, and any axis group wins over the diagonals.
  for (int group : kNameOrder) {
    if (!GroupChosen(p, group)) continue;
    const int mat = WholeNumber(GroupMaterial(p, group));
    if (mat < 1 || mat > kMaxMaterials) continue;
    model.Materials.Rec[mat].Name = GroupName(p, group);
  }
}

}  // namespace frame
