/*
 * Writes the current model to the exchange file as tagged sections, or as a single line when the
 * mode asks for the other form. WriteStructureForm fixes the order of the sections, and the
 * helpers above it write to the same SeqWriter one after another, so the order of the calls is the
 * layout of the file. The model is left unchanged: joint conditions, effective densities and
 * masses in kg are worked out while their rows are written. Tables are read from row 1; node rows
 * follow the table count, while the material section has a fixed number of rows.
 */
#include "frame/files/vib_exchange_file.h"

#include <cmath>

#include "frame/document/frame_model.h"
#include "frame/document/unit_factors.h"
#include "frame/files/data_file_writer.h"
#include "frame/files/record_io.h"

namespace frame {

using basic::SeqWriter;
using basic::WriteField;
using namespace data_sections;

namespace {

// WriteMaterialSection runs to kVibMaterialRows without a bounds check of its own, so raising that
// constant past the table has to stop the build here.
static_assert(exchange::kVibMaterialRows <= kMaxMaterials, "every material row the file holds is a row of the table");

void WriteNodeSection(SeqWriter& out, const NodeTable& nodes, const UnitLabels& u) {
  WriteTag(out, exchange::kNodeSection);
  const std::string& l = u.Length;
  WriteCaption(out, {"節点No", "X座標" + l, "Y座標" + l, "Z座標" + l, "支持の種類"});
  for (int i = 1; i <= nodes.Count; ++i) {
    const NodeRecord& n = nodes.Rec[i];
    out.Write({WriteField::Integer(i), WriteField::Number(n.X), WriteField::Number(n.Y), WriteField::Number(n.Z),
               WriteField::QuotedText(n.SupportKind)});
  }
  WriteTag(out, exchange::EndTag(exchange::kNodeSection));
}

void WriteRotSprings(SeqWriter& out, const SpringTable& rotSprings, const UnitLabels& u) {
  const std::string& r = u.RotSpring;
  WriteSpringSection(out, exchange::kRotSpringSection, rotSprings,
                     {"回転バネ支持節点No", "Ｘ軸バネ定数" + r, "Ｙ軸バネ定数" + r, "Ｚ軸バネ定数" + r});
}

void WriteMaterialSection(SeqWriter& out, const MatTable& mats, const SectionOutlines& outlines, const UnitLabels& u) {
  WriteTag(out, exchange::kMaterialSection);
  std::vector<std::string> caption = MaterialCaptionHead(u);
  for (std::string& name : MaterialCaptionTail(u)) caption.push_back(std::move(name));
  // These captions belong to the outline file name and the colour values appended last to each
  // row. Captions and fields are built separately, so a column added to one list must be added at
  // the same place in the other.
  for (const char* name : {"断面表示用DXF", "部材色R", "G", "B"}) caption.push_back(name);
  WriteCaption(out, caption);
  // Rows are written up to the fixed limit whether or not a material is filled in.
  for (int i = 1; i <= exchange::kVibMaterialRows; ++i) {
    const MaterialRecord& m = mats.Rec[i];
    // The density column holds EffectiveDensity, not the stored density, so added mass is already
    // contained in it.
    std::vector<WriteField> fields{WriteField::Integer(i),        WriteField::QuotedText(m.Name),
                                   WriteField::QuotedText(m.Grade), WriteField::Number(m.E),
                                   WriteField::Number(m.Poisson), WriteField::Number(EffectiveDensity(m))};
    AppendMaterialTail(fields, m);
    fields.push_back(WriteField::QuotedText(outlines.Material[i].SectionDxfName));
    for (std::int16_t c : m.Color) fields.push_back(WriteField::Integer(c));
    out.Write(fields);
  }
  // Two settings of the whole table close the section as label and value pairs on one line, after
  // the last material row.
  out.Write({WriteField::QuotedText(exchange::kAllTrussLabel), WriteField::Integer(mats.AllTruss),
             WriteField::QuotedText(exchange::kAngleReversalLabel), WriteField::Integer(mats.AngleReversal)});
  WriteTag(out, exchange::EndTag(exchange::kMaterialSection));
}

void WriteLoadSections(SeqWriter& out, const ModelTables& model, const UnitLabels& u) {
  const LoadWork& work = model.PLoadWork;
  WriteTag(out, exchange::kNodeLoadSection);
  WriteNodeLoads(out, model.Nodes.Count, work.Loads, u);
  WriteTag(out, exchange::EndTag(exchange::kNodeLoadSection));

  WriteTag(out, exchange::kMemberLoadSection);
  WriteMemberLoads(out, model.Elems.Count, work.Loads, u);
  out.Write({WriteField::QuotedText(exchange::kInclinedBasisLabel),
             WriteField::Integer(work.InclinedBasis)});
  WriteTag(out, exchange::EndTag(exchange::kMemberLoadSection));

  WriteTag(out, exchange::kTrapezoidSection);
  // The tags around this call are written even without trapezoid loads, which leaves the section
  // present but empty.
  if (work.Loads.TrapCount > 0) WriteTrapezoids(out, work.Loads, u, false);
  WriteTag(out, exchange::EndTag(exchange::kTrapezoidSection));
}

void WriteMassSection(SeqWriter& out, const ModelTables& model) {
  WriteTag(out, exchange::kMassSection);
  WriteCaption(out, {"節点No", "質量(kg)", "注目フラグ"});
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    const NodeRecord& n = model.Nodes.Rec[i];
    // MassInNewton decides for the whole model whether the node masses are converted; any value
    // but 0 converts them.
    out.Write({WriteField::Integer(i), WriteField::Number(VibMassKg(n.Mass, model.MassInNewton != 0)),
               WriteField::QuotedText(n.Flag)});
  }
  WriteTag(out, exchange::EndTag(exchange::kMassSection));
}

void WriteSelfWeightSection(SeqWriter& out, const std::array<std::string, 3>& g) {
  WriteTag(out, exchange::kSelfWeightSection);
  WriteCaption(out, {"自重の影響を考慮(1=考慮する)", "ＧＸ", "ＧＹ", "ＧＺ"});
  // The flag is a constant 1; the three factors are texts and go out quoted, as they are stored.
  out.Write({WriteField::Integer(1), WriteField::QuotedText(g[0]), WriteField::QuotedText(g[1]),
             WriteField::QuotedText(g[2])});
  WriteTag(out, exchange::EndTag(exchange::kSelfWeightSection));
}

void WriteStructureForm(const FrameModel& doc, const SectionUnitCaptions& sectionUnits, const SectionOutlines& outlines,
                        const std::string& windowCaption, SeqWriter& out) {
  const ModelTables& model = doc.Model;
  const UnitLabels u = LabelsOf(model, sectionUnits);
  out.PrintLine(exchange::kVibFirstLine);
  out.PrintLine(VibDataName(windowCaption));
  WriteUnitSection(out, model.Units);
  WriteNodeSection(out, model.Nodes, u);
  WriteSprSection(out, model.Springs, u);
  WriteRotSprings(out, model.RotSprings, u);
  WriteKyouseiSection(out, model.Kyousei, u);
  WriteJointConditionSection(out, model.Joints, u, VibJointCondition);
  WriteElemSection(out, model.Elems);
  WriteMaterialSection(out, model.Materials, outlines, u);
  WriteLoadSections(out, model, u);
  WriteMassSection(out, model);
  WriteSelfWeightSection(out, doc.ClcSet.SelfWeightFactors);
  WriteTitleSection(out, model.Title);
  WriteCommentSection(out, model.Comment);
}

}  // namespace

std::string VibDataName(const std::string& caption) {
  const std::size_t open = caption.find("- [");
  if (open == std::string::npos) return "NO_NAME";
  // The 3 skips "- [" itself. "App - [bridge] x" has it at 4, so the rest is "bridge] x", and
  // cutting at the bracket leaves "bridge". Without a closing bracket the whole rest is the name.
  std::string name = caption.substr(open + 3);
  const std::size_t close = name.find(']');
  if (close != std::string::npos) name.erase(close);
  return name;
}

std::string VibJointCondition(const JointRecord& joint) {
  const std::string& pos = joint.PositionConstraint;
  const std::string& rot = joint.RotationConstraint;
  // A fully free joint returns before the reference frame is looked at, so this text never gets a
  // frame suffix.
  if (pos == "全可動" && rot == "全回転") return "接合無効";
  std::string condition;
  if (pos == "全拘束" && rot == "全回転") {
    condition = "ピン接合";
  } else if (pos == "全拘束" && rot == "全拘束") {
    condition = "剛接合";
  } else {
    condition = pos + ":" + rot;
  }
  // The frame is added only when it differs from the global one: a pinned joint in a frame F gives
  // "ピン接合:F".
  if (joint.ReferenceFrame != "全体座標") condition += ":" + joint.ReferenceFrame;
  return condition;
}

double EffectiveDensity(const MaterialRecord& m) {
  // Besides sparing the sum when there is no added mass, this keeps a zero area out of the
  // division below.
  if (m.A == 0 || m.AddedMass == 0) return m.Density;
  return m.Density + (m.AddedMass * 1000 / 100) / (m.A / 100);
}

double VibMassKg(double mass, bool massInNewton) {
  if (!massInNewton) return mass;
  // Rounds half up at the third decimal: a quotient of 12.3456 becomes 12346.1, is floored to
  // 12346 and gives 12.346. Masses already in kg return above without rounding.
  return std::floor(mass / kGravity * 1000 + 0.5) / 1000;
}

void WriteVibTmpText(const FrameModel& model, const SectionUnitCaptions& sectionUnits, const SectionOutlines& outlines,
                     const std::string& windowCaption, int mode, SeqWriter& out) {
  if (mode == 1) {
    WriteStructureForm(model, sectionUnits, outlines, windowCaption, out);
  } else {
    out.PrintLine(exchange::kVibOpenLine);
  }
}

}  // namespace frame
