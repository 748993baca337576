/*
 * Translates between the three-axis model and a two-axis file of tagged sections. Writing first
 * settles which model axes serve as horizontal and vertical, and that one choice then selects
 * coordinates, loads and self-weight factors alike. Reading leaves the walk through the sections
 * to ReadZ6Layout and supplies only the support names and the material columns. The two directions
 * are not mirror images: several support kinds merge on writing, and section values that are
 * written are not taken back.
 */
#include "frame/files/format_z6r.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/basic/basic_error.h"
#include "frame/document/frame_model.h"
#include "frame/document/unit_labels.h"
#include "frame/files/format_legacy_common.h"

namespace frame {
namespace {

using basic::WriteField;

// How the model's plane lies in the file's horizontal and vertical axes
// (0 X, 1 Y, 2 Z).
struct PlaneAxes {
  int Horizontal;
  int Vertical;
};

// The indexes returned here also address the load and factor arrays, so they must keep the order
// X, Y, Z. For "YZ", {1, 2} makes Y horizontal and Z vertical.
PlaneAxes AxesOf(const std::string& framePlane) {
  if (framePlane == "XY") return {0, 1};
  if (framePlane == "XZ") return {0, 2};
  if (framePlane == "YZ") return {1, 2};
  throw std::invalid_argument("Z6R形式には平面(XY, XZ, YZ)のモデルだけを保存できます");
}

double Coordinate(const NodeRecord& n, int axis) { return axis == 0 ? n.X : axis == 1 ? n.Y : n.Z; }

// Many kinds map to few names, so the original kind cannot be recovered from the file: spring
// supports and forced displacements become fully fixed, and any kind not named here becomes
// "XY固定".
std::string Z6RSupportName(const std::string& kind) {
  if (kind == "自由" || kind == "全固定") return kind;
  if (kind == "バネ支持" || kind == "強制変位") return "全固定";
  return "XY固定";
}

void WriteHeader(basic::SeqWriter& out, const UnitCodes& units) {
  out.PrintLine("VORMINDドルカン６");
  out.PrintLine("Z6R");
  WriteTag(out, "TANNI_DATA");
  WriteTextRecord(out, {"変位", "荷重", "長さ", "パスカル表示(1=パスカル表示)"});
  out.Write({WriteField::Integer(units.Deflection), WriteField::Integer(units.Force),
             WriteField::Integer(units.Length), WriteField::Integer(units.Pascal)});
  WriteTag(out, "TANNI_DATA_END");
}

void WriteNodes(basic::SeqWriter& out, const ModelTables& m, PlaneAxes a, const UnitLabels& u) {
  WriteTag(out, "NODE_DATA");
  WriteTextRecord(out, {"節点No", "Ｘ座標" + u.Length, "Ｙ座標" + u.Length, "支持の種類", "垂直荷重" + u.Force,
                        "水平荷重" + u.Force});
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const NodeRecord& n = m.Nodes.Rec[i];
    const std::array<double, 3>& p = m.PLoadWork.Loads.PointLoad[i];
    // Coordinates go out horizontal first but loads vertical first, matching the caption row. Only
    // the vertical load changes sign: in plane XZ, a Z load of -5 is written as 5, while the X
    // load stays as it is.
    out.Write({WriteField::Integer(i), WriteField::Number(Coordinate(n, a.Horizontal)),
               WriteField::Number(Coordinate(n, a.Vertical)), WriteField::QuotedText(Z6RSupportName(n.SupportKind)),
               WriteField::Number(SignTurned(p[a.Vertical])), WriteField::Number(p[a.Horizontal])});
  }
  WriteTag(out, "NODE_DATA_END");
}

void WriteElems(basic::SeqWriter& out, const ModelTables& m, PlaneAxes a, const UnitLabels& u) {
  WriteTag(out, "ELEM_DATA");
  WriteTextRecord(out, {"要素No", "始点節点", "終点節点", "材料番号", "垂直分布荷重" + u.PerLength,
                        "水平分布荷重" + u.PerLength, "要素直交方向分布荷重" + u.PerLength});
  for (int i = 1; i <= m.Elems.Count; ++i) {
    const ElemRecord& e = m.Elems.Rec[i];
    const std::array<double, 3>& w = m.PLoadWork.Loads.DistLoad[i];
    // Member loads are held by model axis, so the two axis columns carry them in full and the
    // column for loads perpendicular to the member is always 0.
    out.Write({WriteField::Integer(i), WriteField::Integer(e.StartNode), WriteField::Integer(e.EndNode),
               WriteField::Integer(e.Material), WriteField::Number(SignTurned(w[a.Vertical])),
               WriteField::Number(w[a.Horizontal]), WriteField::Integer(0)});
  }
  WriteTag(out, "ELEM_DATA_END");
}

void WriteMaterials(basic::SeqWriter& out, const MatTable& mats, const UnitLabels& u) {
  WriteTag(out, "MAT_DATA");
  WriteTextRecord(out, {"材料No", "材質", "縦弾性係数" + u.Modulus, "密度(g/cm3)", "引張り基準強さ", "圧縮基準強さ",
                        "曲げ基準強さ", "せん断基準強さ", "断面名称", "サイズ", "向き", "断面積A" + u.Area,
                        "せん断有効断面積As" + u.Area, "断面２次モーメントI" + u.SecondMoment,
                        "断面係数Z" + u.SectionModulus, "最小断面２次半径ie" + u.Ie,
                        "トラス部材かどうか(1=トラス部材)", "Ix", "Iy", "Zx", "Zy", "Ax", "Ay"});
  // All 24 records are written, whether or not a member uses them; the tagged layout expects that
  // number on reading.
  for (int i = 1; i <= kLegacyMaterials; ++i) {
    const MaterialRecord& r = mats.Rec[i];
    out.Write({WriteField::Integer(i), WriteField::QuotedText(r.Grade), WriteField::Number(r.E),
               WriteField::Number(r.Density), WriteField::Number(r.Strength[0]), WriteField::Number(r.Strength[1]),
               WriteField::Number(r.Strength[2]), WriteField::Number(r.Strength[3]),
               WriteField::QuotedText(r.SectionName), WriteField::QuotedText(r.Size), WriteField::QuotedText("X"),
               WriteField::Number(r.A), WriteField::Number(r.Az), WriteField::Number(r.IyB),
               WriteField::Number(r.ZyB), WriteField::Number(r.Ie), WriteField::Integer(r.TrussKind != 0 ? 1 : 0),
               WriteField::Number(r.IyB), WriteField::Number(r.IzB), WriteField::Number(r.ZyB),
               WriteField::Number(r.ZzB), WriteField::Number(r.Ay), WriteField::Number(r.Az)});
  }
  WriteTag(out, "MAT_DATA_END");
}

void WriteSelfWeight(basic::SeqWriter& out, const ClcSettings& clc, PlaneAxes a) {
  WriteTag(out, "JIJU_DATA");
  WriteTextRecord(out, {"自重の影響を考慮(1=考慮する)", "ＧV", "ＧH"});
  const auto& g = clc.SelfWeightFactors;
  // The flag is 1 whatever the factors are. The factors go out as their stored texts, vertical
  // first and, unlike the loads, without a change of sign; for XZ that is g[2], then g[0].
  out.Write({WriteField::Integer(1), WriteField::QuotedText(g[static_cast<std::size_t>(a.Vertical)]),
             WriteField::QuotedText(g[static_cast<std::size_t>(a.Horizontal)])});
  WriteTag(out, "JIJU_DATA_END");
}

// Undoes the pin case of Z6RSupportName; a spring support written as "全固定" therefore comes back as
// fully fixed.
std::string Z6RReadSupportName(const std::string& kind) { return kind == "XY固定" ? "ピン支持" : kind; }

// Tension, compression, bending and shear strengths; the torsion strength,
// the Poisson ratio and the section values stay as reset.
void StoreMaterial(const LineSource& src, const RecordFields& r, MaterialRecord& mat) {
  // The field count is checked before any field is used, since the code below reaches up to r[10].
  // Fields are numbered like the file's columns, from 1.
  src.CheckFields(r, kZ6RMaterialFields, "材料データ");
  mat.Grade = r[2];
  mat.E = src.Num(r, 3);
  mat.Density = src.Num(r, 4);
  // Columns 5 to 8 fill Strength[0] to Strength[3]; k = 3 takes r[8], the shear strength.
  for (int k = 0; k < 4; ++k) mat.Strength[static_cast<std::size_t>(k)] = src.Num(r, 5 + k);
  mat.SectionName = r[9];
  mat.Size = r[10];
  mat.AddedMass = 0;
}

}  // namespace

void ReadDataFileZ6RInto(LineSource& src, LoadedModel& out) {
  try {
    // The argument true selects the layout with rigid-frame member loads; the Z6T reader passes
    // false there.
    const int selfWeight = ReadZ6Layout(
        src, Z6RReadSupportName, true, [&](const RecordFields& r, MaterialRecord& mat) { StoreMaterial(src, r, mat); },
        out);
    SetUpLegacyPattern(out, selfWeight, "Rahmen6_Data");
  } catch (const basic::RuntimeError& e) {
    src.Fail(e.what());
  }
}

void WriteDataFileZ6RText(const FrameModel& doc, const SectionUnitCaptions& sectionUnits, basic::SeqWriter& out) {
  const ModelTables& m = doc.Model;
  // Comes before the first output, so a model in an unsupported plane is refused with nothing
  // written.
  const PlaneAxes axes = AxesOf(doc.FramePlane);
  // The labels only complete the caption rows; the numbers are written in the model's own units
  // without conversion.
  const UnitLabels u = MakeUnitLabels(m.Units, MassUnitLabel(m), sectionUnits);
  WriteHeader(out, m.Units);
  WriteNodes(out, m, axes, u);
  WriteElems(out, m, axes, u);
  WriteMaterials(out, m.Materials, u);
  WriteSelfWeight(out, doc.ClcSet, axes);
  WriteTitleAndComment(out, m.Title, m.Comment);
}

}  // namespace frame
