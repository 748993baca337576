#include "frame/files/format_z6.h"

#include <cmath>

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"
#include "frame/files/format_legacy_common.h"
#include "frame/files/format_zn.h"

namespace frame {
namespace {

// Grade, E, density and the tension and compression strengths are common to
// both types; a truss material derives bending, shear and torsion from the
// tension strength, a rigid-frame material brings bending and shear itself.
void StoreMaterial(const LineSource& src, const RecordFields& r, bool truss, const ClcSettings& clc,
                   MaterialRecord& mat) {
  src.CheckFields(r, truss ? 8 : kZ6RMaterialFields, "材料データ");
  mat.Grade = r[2];
  mat.E = src.Num(r, 3);
  mat.Density = src.Num(r, 4);
  const std::array<double, 5> derived = StrengthsFromBase(src.Num(r, 5), clc);
  mat.Strength = {src.Num(r, 5), src.Num(r, 6), derived[2], derived[3], derived[4]};
  if (!truss) {
    mat.Strength[2] = src.Num(r, 7);
    mat.Strength[3] = src.Num(r, 8);
  }
  for (double s : mat.Strength) {
    if (!std::isfinite(s)) src.Fail("基準強さが大きすぎます");
  }
  mat.SectionName = r[truss ? 7 : 9];
  mat.Size = r[truss ? 8 : 10];
  mat.AddedMass = 0;
}

}  // namespace

bool IsZ6Truss(const std::string& fileName) {
  const std::string type = basic::Right(fileName, 3);
  if (type == "Z6T") return true;
  if (type == "Z6R") return false;
  throw textfile::FileError(fileName, 0, "Z6T/Z6R 形式のファイル名ではありません");
}

void ReadDataFileZ6Into(LineSource& src, const std::string& fileName, LoadedModel& out) {
  const bool truss = IsZ6Truss(fileName);
  out.FramePlane = "XZ";
  ModelTables& m = out.Model;
  try {
    const auto store = [&](const RecordFields& r, MaterialRecord& mat) { StoreMaterial(src, r, truss, out.Clc, mat); };
    const int selfWeight = ReadZ6Layout(src, PlaneSupportKind, !truss, store, out);
    SetUpLegacyPattern(out, selfWeight, "V6_Data");
  } catch (const basic::RuntimeError& e) {
    src.Fail(e.what());  // a number too large for a double
  }
  if (truss) m.Materials.AllTruss = 1;
}

}  // namespace frame
