#include "frame/files/format_z6.h"

#include <cmath>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"
#include "frame/files/format_legacy_common.h"
#include "frame/files/format_zn.h"

namespace frame {
namespace {

double Negated(double v) { return v == 0 ? 0.0 : -v; }

// Records up to the line that holds the end tag of tag, or up to max
// records; what follows the last record read is left to the next search.
// Returns the number of records read.
template <class Store>
int ReadUpToEnd(LineSource& src, std::string_view tag, int max, Store store) {
  int count = 0;
  while (count < max && !src.Eof()) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, tag)) break;
    ++count;
    store(count, SplitRecord(line));
  }
  return count;
}

void ReadNodes(LineSource& src, ModelTables& m) {
  FindSection(src, "NODE_DATA");
  src.Skip(1);  // caption
  const int n = ReadUpToEnd(src, "NODE_DATA", kMaxNodes, [&](int i, const RecordFields& r) {
    NodeRecord& node = m.Nodes.Rec[i];
    node.X = LineSource::Num(r, 2);
    node.Y = 0;
    node.Z = LineSource::Num(r, 3);
    node.SupportKind = PlaneSupportKind(r[4]);
    m.PLoadWork.Loads.PointLoad[i] = {LineSource::Num(r, 6), 0, Negated(LineSource::Num(r, 5))};
  });
  m.Nodes.Count = static_cast<std::int16_t>(n);
}

void ReadMembers(LineSource& src, bool truss, ModelTables& m) {
  FindSection(src, "ELEM_DATA");
  src.Skip(1);
  const int count = ReadUpToEnd(src, "ELEM_DATA", kMaxElems, [&](int j, const RecordFields& r) {
    ElemRecord& e = m.Elems.Rec[j];
    e.StartNode = static_cast<std::int16_t>(src.Checked(src.Int(r, 2), 1, kMaxNodes, "始点節点番号"));
    e.EndNode = static_cast<std::int16_t>(src.Checked(src.Int(r, 3), 1, kMaxNodes, "終点節点番号"));
    e.Material = static_cast<std::int16_t>(src.Checked(src.Int(r, 4), 1, kLegacyMaterials, "材料番号"));
    if (!truss) m.PLoadWork.Loads.DistLoad[j] = {LineSource::Num(r, 6), 0, Negated(LineSource::Num(r, 5))};
  });
  m.Elems.Count = static_cast<std::int16_t>(count);
}

// Grade, E, density and the tension and compression strengths are common to
// both types; a truss material derives bending, shear and torsion from the
// tension strength, a rigid-frame material brings bending and shear itself.
void StoreMaterial(const LineSource& src, const RecordFields& r, bool truss, const ClcSettings& clc,
                   MaterialRecord& mat) {
  mat.Grade = r[2];
  mat.E = LineSource::Num(r, 3);
  mat.Density = LineSource::Num(r, 4);
  const std::array<double, 5> derived = StrengthsFromBase(LineSource::Num(r, 5), clc);
  mat.Strength = {LineSource::Num(r, 5), LineSource::Num(r, 6), derived[2], derived[3], derived[4]};
  if (!truss) {
    mat.Strength[2] = LineSource::Num(r, 7);
    mat.Strength[3] = LineSource::Num(r, 8);
  }
  for (double s : mat.Strength) {
    if (!std::isfinite(s)) src.Fail("基準強さが大きすぎます");
  }
  mat.SectionName = r[truss ? 7 : 9];
  mat.Size = r[truss ? 8 : 10];
  mat.AddedMass = 0;
}

// Exactly 24 material records; an end tag before them, or a further record
// after them, is a count that does not match.
void ReadMaterials(LineSource& src, bool truss, const ClcSettings& clc, MatTable& mats) {
  FindSection(src, "MAT_DATA");
  src.Skip(1);
  const std::string need = "(" + std::to_string(kLegacyMaterials) + "件必要です)";
  for (int k = 1; k <= kLegacyMaterials; ++k) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, "MAT_DATA")) {
      src.Fail("材料データが " + std::to_string(k - 1) + " 件しかありません" + need);
    }
    StoreMaterial(src, SplitRecord(line), truss, clc, mats.Rec[k]);
  }
  if (!src.Eof() && !IsSectionEnd(src.Next(), "MAT_DATA")) {
    src.Fail("材料データが " + std::to_string(kLegacyMaterials) + " 件を超えています");
  }
}

// The flag record: self-weight flag, vertical factor, horizontal factor.
// The vertical factor goes into GZ as it stands. Returns the flag.
int ReadSelfWeight(LineSource& src, ClcSettings& clc) {
  FindSection(src, "JIJU_DATA");
  src.Skip(1);
  const RecordFields r = src.NextRecord();
  const int flag = src.Int(r, 1);
  clc.SelfWeightFactors = {FactorText(r[3]), "0", FactorText(r[2])};
  return flag;
}

}  // namespace

bool IsZ6Truss(const std::string& fileName) {
  const std::string type = basic::Right(fileName, 3);
  if (type == "Z6T") return true;
  if (type == "Z6R") return false;
  throw ModelFileError(fileName, 0, "Z6T/Z6R 形式のファイル名ではありません");
}

void ReadDataFileZ6Into(LineSource& src, const std::string& fileName, LoadedModel& out) {
  const bool truss = IsZ6Truss(fileName);
  out.FramePlane = "XZ";
  ModelTables& m = out.Model;
  try {
    src.Skip(4);
    m.Units = ReadUnitRecord(src, src.NextRecord());
    ReadNodes(src, m);
    ReadMembers(src, truss, m);
    ReadMaterials(src, truss, out.Clc, m.Materials);
    const int selfWeight = ReadSelfWeight(src, out.Clc);
    FindSection(src, "TITLE_DATA");
    m.Title = ReadTitleLines(src);
    FindSection(src, "COM_DATA");
    m.Comment = ReadCommentLines(src);
    SetUpLegacyPattern(out, selfWeight, "V6_Data");
  } catch (const basic::RuntimeError& e) {
    src.Fail(e.what());  // a number too large for a double
  }
  if (truss) m.Materials.AllTruss = 1;
}

}  // namespace frame
