/*
 * Writes and reads two older layouts of a beam model that hold a single load case. A write copies
 * the nodes, derives their distributed loads from the working loads and emits tagged sections in a
 * fixed order; a read takes the sections in that same order, fills the working loads, and hands
 * over to FinishLegacyRead, which builds the trapezoidal rows and stores the result as pattern 1.
 * Captions, row builders and the field numbers used by the readers describe the same columns, so a
 * change to one has to be made in all of them.
 */
#include "beam/files/beam_old_files.h"

#include "beam/files/beam_legacy_loads.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/engineering/unit_texts.h"

namespace beam {
namespace {

using basic::SeqWriter;

// The model with its legacy node loads derived from the working copy's
// trapezoidal loads, as every save into an older layout writes them.
BeamNodeTable WithLegacyLoads(const BeamModel& model) {
  // Works on a copy, so that a save leaves the legacy fields of the model itself untouched.
  BeamNodeTable nodes = model.Nodes;
  FillLegacyNodeLoads(nodes, model.LoadWork);
  return nodes;
}

double CurrentGv(const BeamModel& model) {
  const int p = model.Patterns.Current;
  // A current number outside 1 to kMaxLoadPatterns falls back to pattern 1 instead of indexing
  // outside the patterns.
  return p >= 1 && p <= kMaxLoadPatterns ? model.Patterns.Rec[p].GV : model.Patterns.Rec[1].GV;
}

// The node caption of the older layouts: number, X, support, spring, the
// two point loads and the two distributed loads, material.
std::vector<basic::WriteField> OldNodeCaption(const BeamUnitCaptions& cap) {
  // Nine captions in the order of OldNodeRow's fields; version 9 appends two more to both.
  return {TextField("節点No"),
          TextField("Ｘ座標" + cap.Length),
          TextField("支持の種類"),
          TextField("ばね定数" + cap.PerLength),
          TextField("集中荷重" + cap.Force),
          TextField("ﾓｰﾒﾝﾄ荷重" + cap.Moment),
          TextField("分布荷重" + cap.PerLength),
          TextField("節点間分布荷重" + cap.PerLength),
          TextField("材料番号")};
}

// The point loads come from the working copy and the distributed loads from nodes, which must
// therefore be the table made by WithLegacyLoads and not model.Nodes.
std::vector<basic::WriteField> OldNodeRow(const BeamModel& model, const BeamNodeTable& nodes, int n) {
  const BeamNode& node = nodes.Rec[n];
  return {IntegerField(n),
          NumberField(node.X),
          TextField(node.SupportKind),
          NumberField(node.SpringK),
          NumberField(model.LoadWork.P[n]),
          NumberField(model.LoadWork.M[n]),
          NumberField(node.LegacyNodeLoad),
          NumberField(node.LegacySpanLoad),
          IntegerField(node.MaterialNo)};
}

// Node rows of the older layouts; with massAndFlag those of version 9.
void ReadOldNodes(LineSource& in, BeamModel& m, bool massAndFlag) {
  // Node fields are numbered from 1 in the column order of OldNodeRow. Field 1, the written node
  // number, is not used: nodes are numbered by their place in the file, so the third row becomes
  // node 3 whatever its first field says.
  in.SearchTag("NODE_DATA");
  textfile::SkipCaption(in, "節点");
  BeamNodeTable& nodes = m.Nodes;
  while (NextRowBefore(in, "NODE_DATA_END")) {
    const RecordFields r = in.NextRecord();
    // Room is checked before the count goes up, and the number of fields before any of them is
    // used, so neither the node table nor the record is indexed past its end by a long or short
    // file.
    in.CheckRoom(nodes.Count, kMaxNodes, "節点");
    in.CheckFields(r, massAndFlag ? 11 : 9, "節点");
    const int n = ++nodes.Count;
    BeamNode& node = nodes.Rec[n];
    node.X = NumField(in, r, 2);
    node.SupportKind = r[3];
    node.SpringK = NumField(in, r, 4);
    // Point loads and moments belong to the load set, not to the node, and share the node's index
    // there. FinishLegacyRead later copies them into pattern 1.
    m.LoadWork.P[n] = NumField(in, r, 5);
    m.LoadWork.M[n] = NumField(in, r, 6);
    node.LegacyNodeLoad = NumField(in, r, 7);
    node.LegacySpanLoad = NumField(in, r, 8);
    node.MaterialNo = IntFieldIn(in, r, 9, 0, kMaxMaterials, "材料番号");  // 0 stays 0 in these layouts
    if (massAndFlag) {
      node.Mass = NumField(in, r, 10);
      node.Flag = basic::Trim(r[11]);
    }
  }
}

// These eleven values stand in the same order as SectionValueCaptions and end the material row in
// both layouts.
std::vector<basic::WriteField> SectionValueFields(const BeamMaterial& x) {
  return {NumberField(x.A),  NumberField(x.As), NumberField(x.I),  NumberField(x.Z),
          NumberField(x.Ix), NumberField(x.Iy), NumberField(x.Zx), NumberField(x.Zy),
          NumberField(x.Ie), NumberField(x.Ax), NumberField(x.Ay)};
}

std::vector<basic::WriteField> SectionValueCaptions(const SectionCaptions& section) {
  return {TextField("断面積A" + section.Area), TextField("せん断有効断面積As" + section.Area),
          TextField("断面２次モーメントI" + section.SecondMoment), TextField("断面係数Z" + section.Modulus),
          TextField("Ix"), TextField("Iy"), TextField("Zx"), TextField("Zy"), TextField("ie"), TextField("Ax"),
          TextField("Ay")};
}

void Append(std::vector<basic::WriteField>& to, const std::vector<basic::WriteField>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::string Z9BPatternName(const std::string& fileName) {
  // Upper-casing makes the test independent of case: "a.z7b" gives "Bolk7_Data". Any ending other
  // than Z7B or Z8B counts as version 9.
  const std::string ext = basic::UCase(basic::Right(fileName, 3));
  if (ext == "Z7B") return "Bolk7_Data";
  if (ext == "Z8B") return "Bolk8_Data";
  return "Bolk9_Data";
}

}  // namespace

// Has to run after the nodes and point loads are read, because the rows take their X values and
// intensities from the finished node table.
void FinishLegacyRead(const std::string& label, BeamModel& m, double gv, const std::string& patternName) {
  const std::vector<BeamTrapLoad> rows = TrapezoidsFromLegacyLoads(m.Nodes);
  // Checked before anything is stored: the count is narrowed to 16 bits and the rows go into a
  // table of fixed size. The message gives both the limit and the number of rows found.
  if (rows.size() > static_cast<std::size_t>(kMaxTrapezoids)) {
    throw textfile::FileError(label, 0, "分布荷重が台形分布荷重の上限" + std::to_string(kMaxTrapezoids) + "行を超えます（" +
            std::to_string(rows.size()) + "行）");
  }
  m.LoadWork.TrapCount = static_cast<std::int16_t>(rows.size());
  // The vector counts from 0 and the table from 1, so rows[0] becomes Trap[1].
  for (std::size_t t = 0; t < rows.size(); ++t) m.LoadWork.Trap[static_cast<std::ptrdiff_t>(t + 1)] = rows[t];
  m.Patterns.Current = 1;
  BeamLoadPattern& p = m.Patterns.Rec[1];
  // Copied once the trapezoids are in place, so that pattern 1 and the working copy start out
  // equal.
  p.Loads = m.LoadWork;
  p.GV = gv;
  p.Name = patternName;
}

SeqWriter Z9BText(const BeamModel& model, const SectionCaptions& section) {
  const BeamUnitCaptions cap = UnitCaptionsOf(model.Units);
  const BeamNodeTable nodes = WithLegacyLoads(model);
  // Masses held in N are divided by gravity to be written in kg; otherwise the divisor of 1 leaves
  // them as they are. The moving nodes get the same divisor below, which keeps both sections in
  // one unit.
  const double massDivisor = model.Nodes.Mass == MassUnit::N ? engineering::kGravity : 1.0;
  SeqWriter out;
  WriteUnitBlock(out, kZ9BHeader, "Z9B", model.Units);

  textfile::WriteTag(out, "NODE_DATA");
  std::vector<basic::WriteField> caption = OldNodeCaption(cap);
  // These become fields 10 and 11, which ReadOldNodes expects when massAndFlag is set.
  Append(caption, {TextField("質量(kg)"), TextField("注目フラグ")});
  out.Write(caption);
  for (int n = 1; n <= nodes.Count; ++n) {
    std::vector<basic::WriteField> row = OldNodeRow(model, nodes, n);
    Append(row, {NumberField(nodes.Rec[n].Mass / massDivisor), TextField(nodes.Rec[n].Flag)});
    out.Write(row);
  }
  textfile::WriteTag(out, "NODE_DATA_END");

  textfile::WriteTag(out, "MAT_DATA");
  std::vector<basic::WriteField> matCaption = {
      TextField("材料No"),         TextField("材料名称"),       TextField("材質"),
      TextField("縦弾性係数" + cap.Modulus), TextField("密度(g/cm3)"), TextField("曲げ基準強さ"),
      TextField("せん断基準強さ"), TextField("断面名称"),       TextField("サイズ"),
      TextField("向き")};
  Append(matCaption, SectionValueCaptions(section));
  out.Write(matCaption);
  // A row is written for each material slot, used or not; ParseZ9BData passes the same
  // kMaxMaterials to its row reader.
  for (int j = 1; j <= kMaxMaterials; ++j) {
    const BeamMaterial& x = model.Materials.Rec[j];
    std::vector<basic::WriteField> row = {IntegerField(j),           TextField(x.Name),
                                          TextField(x.Grade),        NumberField(x.E),
                                          NumberField(x.Density),    NumberField(x.BendingStrength),
                                          NumberField(x.ShearStrength), TextField(x.SectionName),
                                          TextField(x.Size),         TextField(x.Orientation)};
    Append(row, SectionValueFields(x));
    out.Write(row);
  }
  // The group name follows the last material row inside the section; ParseZ9BData looks for this
  // label right after reading the rows, and takes the name from field 2.
  out.Write({TextField("材質グループ名"), TextField(model.Materials.GroupName)});
  textfile::WriteTag(out, "MAT_DATA_END");

  WriteMoveNodes(out, model.MoveNodes, cap, massDivisor);
  WriteSelfWeight(out, CurrentGv(model));
  WriteTitleAndComment(out, model.Info);
  return out;
}

void WriteZ9BData(const BeamModel& model, const SectionCaptions& section, const std::string& path) {
  Z9BText(model, section).SaveAs(path);
}

// The calls share one line source and follow the order in which Z9BText writes its sections, so
// they cannot be rearranged on their own. fileName serves just to name the pattern; the lines come
// from in.
BeamModel ParseZ9BData(LineSource& in, const std::string& fileName) {
  BeamModel m;
  m.Units = ReadUnitBlock(in);
  ReadOldNodes(in, m, true);
  ReadMaterialRows(in, m.Materials, kMaxMaterials, true, false);
  m.Materials.GroupName = textfile::NextLabelled(in, "材質グループ名", 2)[2];
  ReadMoveNodes(in, m, true, true);
  const double gv = ReadSelfWeight(in);
  ReadTitleAndComment(in, m.Info);
  // The label goes along so that a refusal for too many rows can name its source.
  FinishLegacyRead(in.Label(), m, gv, Z9BPatternName(fileName));
  return m;
}

BeamModel ReadZ9BData(const std::string& path) {
  LineSource in = OpenBeamDataFile(path);
  return ParseZ9BData(in, path);
}

// Shares the node, unit, self-weight and title writers with version 9 but builds the material and
// moving-node sections itself, since their columns differ: there is no material name, no group
// line and no mass.
SeqWriter Z6BText(const BeamModel& model, const SectionCaptions& section) {
  const BeamUnitCaptions cap = UnitCaptionsOf(model.Units);
  const BeamNodeTable nodes = WithLegacyLoads(model);
  SeqWriter out;
  WriteUnitBlock(out, kZ6BHeader, "Z6B", model.Units);

  textfile::WriteTag(out, "NODE_DATA");
  out.Write(OldNodeCaption(cap));
  for (int n = 1; n <= nodes.Count; ++n) out.Write(OldNodeRow(model, nodes, n));
  textfile::WriteTag(out, "NODE_DATA_END");

  textfile::WriteTag(out, "MAT_DATA");
  // The seventh caption names the column of the section name "材料名称",
  // as the version-6 files did.
  std::vector<basic::WriteField> matCaption = {
      TextField("材料No"),          TextField("材質"),     TextField("縦弾性係数(" + cap.Modulus + ")"),
      TextField("密度(g/cm3)"),     TextField("曲げ基準強さ"), TextField("せん断基準強さ"),
      TextField("材料名称"),        TextField("サイズ"),   TextField("向き")};
  Append(matCaption, SectionValueCaptions(section));
  out.Write(matCaption);
  // Stops at the 18 slots of this layout; ParseZ6BData asks for the same number.
  for (int j = 1; j <= kZ6BMaterials; ++j) {
    const BeamMaterial& x = model.Materials.Rec[j];
    // The grade follows the number directly, so each later column stands one place further left
    // than in the version-9 row.
    std::vector<basic::WriteField> row = {IntegerField(j),          TextField(x.Grade),
                                          NumberField(x.E),         NumberField(x.Density),
                                          NumberField(x.BendingStrength), NumberField(x.ShearStrength),
                                          TextField(x.SectionName), TextField(x.Size),
                                          TextField(x.Orientation)};
    Append(row, SectionValueFields(x));
    out.Write(row);
  }
  textfile::WriteTag(out, "MAT_DATA_END");

  const MoveNodeTable& move = model.MoveNodes;
  textfile::WriteTag(out, "MOVE_NODE_DATA");
  out.Write({TextField("基準点Ｘ座標")});
  // All base points are written, one numbered line each, ahead of the caption of the moving rows.
  // ParseBeamPreview depends on this arrangement, too.
  for (int b = 1; b <= kBasePoints; ++b) out.Write({IntegerField(b), NumberField(move.BaseX[b])});
  out.Write({TextField("No"), TextField("基準点番号"), TextField("基準点からの距離" + cap.Length),
             TextField("支持の種類"), TextField("ばね定数" + cap.PerLength), TextField("集中荷重" + cap.Force),
             TextField("ﾓｰﾒﾝﾄ荷重" + cap.Moment)});
  for (int c = 1; c <= move.Count; ++c) {
    const MoveNode& x = move.Rec[c];
    out.Write({IntegerField(c), IntegerField(x.BaseNo), NumberField(x.Distance), TextField(x.SupportKind),
               NumberField(x.SpringK), NumberField(x.P), NumberField(x.M)});
  }
  textfile::WriteTag(out, "MOVE_NODE_DATA_END");

  WriteSelfWeight(out, CurrentGv(model));
  WriteTitleAndComment(out, model.Info);
  return out;
}

void WriteZ6BData(const BeamModel& model, const SectionCaptions& section, const std::string& path) {
  Z6BText(model, section).SaveAs(path);
}

// Same course as ParseZ9BData without the group name, which therefore keeps the default of a new
// model. The nodes are read with nine fields, leaving Mass and Flag at their defaults.
BeamModel ParseZ6BData(LineSource& in) {
  BeamModel m;
  m.Units = ReadUnitBlock(in);
  ReadOldNodes(in, m, false);
  ReadMaterialRows(in, m.Materials, kZ6BMaterials, false, false);
  ReadMoveNodes(in, m, false, false);
  const double gv = ReadSelfWeight(in);
  ReadTitleAndComment(in, m.Info);
  FinishLegacyRead(in.Label(), m, gv, "Bolk6_Data");
  return m;
}

BeamModel ReadZ6BData(const std::string& path) {
  LineSource in = OpenBeamDataFile(path);
  return ParseZ6BData(in);
}

}  // namespace beam
