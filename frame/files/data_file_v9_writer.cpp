/*
 * Writes a model as text records in the version-9 layout, with the target edition worked out once
 * from the file name and handed to the sections that depend on it. The node, material and pattern
 * sections are written here because they differ from the current layout; the others come from
 * data_sections. The model itself is not changed: support names, joint conditions and masses are
 * converted on their way out.
 */
#include "frame/files/data_file_v9_writer.h"

#include "common/basic/string_functions.h"
#include "frame/document/frame_model.h"
#include "frame/document/unit_factors.h"
#include "frame/files/data_file_writer.h"
#include "frame/files/record_io.h"

namespace frame {

using basic::SeqWriter;
using basic::WriteField;
using namespace data_sections;

namespace {

void WriteNodeSection(SeqWriter& out, const ModelTables& model, int version, const UnitLabels& u) {
  WriteTag(out, "NODE_DATA");
  const std::string& l = u.Length;
  // The masses below are always in kg, so the caption says so whatever the
  // program's mass unit is.
  WriteCaption(out, {"節点No", "X座標" + l, "Y座標" + l, "Z座標" + l, "支持の種類", "質量(kg)", "注目フラグ"});
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    const NodeRecord& n = model.Nodes.Rec[i];
    // With MassInNewton set, the stored figure is divided by kGravity, so a stored 5 * kGravity
    // goes out as 5. Otherwise the mass goes out unchanged.
    const double massKg = model.MassInNewton ? n.Mass / kGravity : n.Mass;
    out.Write({WriteField::Integer(i), WriteField::Number(n.X), WriteField::Number(n.Y), WriteField::Number(n.Z),
               WriteField::QuotedText(SupportNameForVersion(n.SupportKind, version)), WriteField::Number(massKg),
               WriteField::QuotedText(n.Flag)});
  }
  WriteTag(out, "NODE_DATA_END");
}

// All kMaxMaterials rows are written, used or not. The caption is the shared head followed
// directly by the shared tail, and the fields keep that order, so the strengths come right after
// the density.
void WriteMaterialSection(SeqWriter& out, const MatTable& mats, const UnitLabels& u) {
  WriteTag(out, "MAT_DATA");
  std::vector<std::string> caption = MaterialCaptionHead(u);
  for (std::string& name : MaterialCaptionTail(u)) caption.push_back(std::move(name));
  WriteCaption(out, caption);
  for (int i = 1; i <= kMaxMaterials; ++i) {
    const MaterialRecord& m = mats.Rec[i];
    std::vector<WriteField> fields{WriteField::Integer(i),        WriteField::QuotedText(m.Name),
                                   WriteField::QuotedText(m.Grade), WriteField::Number(m.E),
                                   WriteField::Number(m.Poisson), WriteField::Number(m.Density)};
    AppendMaterialTail(fields, m);
    out.Write(fields);
  }
  WriteMaterialTrailer(out, mats);
  WriteTag(out, "MAT_DATA_END");
}

void WritePatternSection(SeqWriter& out, const ModelTables& model, int version, const UnitLabels& u) {
  WriteTag(out, "LOAD_PATTERN_DATA");
  // Patterns above kV9LoadPatterns are left out of the file.
  for (int p = 1; p <= kV9LoadPatterns; ++p) {
    const LoadPatternRecord& pat = model.Patterns.Rec[p];
    out.Write({WriteField::QuotedText("パターンNo"), WriteField::Integer(p), WriteField::QuotedText("パターン名称"),
               WriteField::QuotedText(pat.Name)});
    WriteNodeLoads(out, model.Nodes.Count, pat.Loads, u);
    WriteMemberLoads(out, model.Elems.Count, pat.Loads, u);
    out.Write({WriteField::QuotedText("傾斜要素対象長さ（0=基準軸投影長、1=実長）"),
               WriteField::Integer(pat.InclinedBasis)});
    // For editions 7 and 8 neither the count nor the sets are written, so the gravity caption
    // follows the inclined-member basis directly.
    if (version == 9) {
      out.Write({WriteField::QuotedText("台形分布荷重設定数"), WriteField::Integer(pat.Loads.TrapCount)});
      WriteTrapezoids(out, pat.Loads, u, true);
    }
    WriteCaption(out, {"ＧＸ", "ＧＹ", "ＧＺ"});
    out.Write({WriteField::Number(pat.GX), WriteField::Number(pat.GY), WriteField::Number(pat.GZ)});
  }
  out.Write({WriteField::QuotedText("カレントパターンNo"), WriteField::Integer(model.Patterns.Current)});
  WriteTag(out, "LOAD_PATTERN_DATA_END");
}

}  // namespace

int V9TargetVersion(const std::string& fileName) {
  // The comparison is exact: a name ending in Z7P gives 7, while one ending in z7p matches nothing
  // and gives 8.
  const std::string tail = basic::Right(fileName, 3);
  if (tail == "Z9S" || tail == "Z9P" || tail == "ct$") return 9;
  if (tail == "Z7S" || tail == "Z7P") return 7;
  return 8;
}

std::string SupportNameForVersion(const std::string& supportKind, int version) {
  if (version == 9) return supportKind;
  // The length test keeps a plain 自由 as it is: its last two characters match, but its length is 2
  // and not 4.
  const bool oneWay = basic::Len(supportKind) == 4 && basic::Right(supportKind, 2) == "自由";
  if (supportKind == "柱脚" || oneWay) return "ピン支持";
  return supportKind;
}

// Compares each name with its converted form, so the list agrees with what WriteNodeSection
// writes. Edition 9 gives an empty list, and a node that is already a pin is not listed.
std::vector<int> NodesBecomingPins(const ModelTables& model, int version) {
  std::vector<int> nodes;
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    const std::string& kind = model.Nodes.Rec[i].SupportKind;
    if (SupportNameForVersion(kind, version) != kind) nodes.push_back(i);
  }
  return nodes;
}

std::string V9JointCondition(const JointRecord& joint, int version) {
  const std::string& pos = joint.PositionConstraint;
  const std::string& rot = joint.RotationConstraint;
  if (pos == "全拘束" && rot == "全拘束") return "剛接合";
  // The edition matters only for the fully free joint. Mixed pairs, such as 全拘束 with 全回転, fall
  // through to ピン接合.
  if (pos == "全可動" && rot == "全回転") return version == 7 ? "ピン接合" : "接合無効";
  return "ピン接合";
}

void WriteDataFileV9Text(const FrameModel& doc, const SectionUnitCaptions& sectionUnits, const std::string& fileName,
                         SeqWriter& out) {
  const ModelTables& model = doc.Model;
  const int version = V9TargetVersion(fileName);
  const UnitLabels u = LabelsOf(model, sectionUnits);
  if (doc.FramePlane.empty()) {
    out.PrintLine("VORMINDゼンク９－立体");
    out.PrintLine("Z9S");
  } else {
    out.PrintLine("VORMINDゼンク９－平面");
    out.PrintLine("Z9P");
    out.PrintLine(doc.FramePlane);
  }
  WriteUnitSection(out, model.Units);
  WriteNodeSection(out, model, version, u);
  WriteSprSection(out, model.Springs, u);
  if (version == 9) WriteRotSprSection(out, model.RotSprings, u);
  WriteKyouseiSection(out, model.Kyousei, u);
  // The shared section leaves the choice of condition to this function, which carries the edition
  // with it.
  WriteJointConditionSection(out, model.Joints, u,
                             [version](const JointRecord& j) { return V9JointCondition(j, version); });
  WriteElemSection(out, model.Elems);
  WriteMaterialSection(out, model.Materials, u);
  WritePatternSection(out, model, version, u);
  WriteRyoikiSection(out, doc.Ryoiki);
  WriteTitleSection(out, model.Title);
  WriteCommentSection(out, model.Comment);
}

}  // namespace frame
