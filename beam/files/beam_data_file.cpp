/*
 * Writes a beam model as a tagged, comma-separated text and reads it back. ZB12Text puts the unit
 * block first, then nodes, materials, load patterns, moving nodes, and the title and comment;
 * ParseZB12Data reads the blocks in that same order. Rows are matched by position, labels and
 * counts, so a change to a row's fields or to the order of rows must be made in the writer and the
 * reader together. The nodes have to come before the patterns, because the pattern reader uses the
 * node count and the node positions.
 */
#include "beam/files/beam_data_file.h"

#include "beam/document/beam_model_ops.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace beam {
namespace {

using basic::SeqWriter;
using basic::WriteField;

// No node count is written; the end tag closes the list. The mass unit travels in the sixth
// heading, where ReadNodes looks for "(kg)", so that heading is data as well as a caption.
void WriteNodes(SeqWriter& out, const BeamModel& m, const BeamUnitCaptions& cap) {
  textfile::WriteTag(out, "NODE_DATA");
  out.Write({TextField("節点No"), TextField("Ｘ座標" + cap.Length), TextField("支持の種類"),
             TextField("ばね定数" + cap.PerLength), TextField("材料番号"),
             TextField("質量" + MassCaption(m.Nodes.Mass)), TextField("注目フラグ")});
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const BeamNode& node = m.Nodes.Rec[n];
    // The spring constant is written whatever the support kind, unlike the grid texts, so a value
    // kept under another support survives a save.
    out.Write({IntegerField(n), NumberField(node.X), TextField(node.SupportKind), NumberField(node.SpringK),
               IntegerField(node.MaterialNo), NumberField(node.Mass), TextField(node.Flag)});
  }
  textfile::WriteTag(out, "NODE_DATA_END");
}

void WriteMaterials(SeqWriter& out, const BeamMatTable& mats, const BeamUnitCaptions& cap,
                    const SectionCaptions& section) {
  textfile::WriteTag(out, "MAT_DATA");
  out.Write({TextField("材料No"), TextField("材料名称"), TextField("材質"), TextField("縦弾性係数" + cap.Modulus),
             TextField("密度(g/cm3)"), TextField("付加質量(kg/m)"), TextField("曲げ基準強さ"),
             TextField("せん断基準強さ"), TextField("断面名称"), TextField("サイズ"), TextField("向き"),
             TextField("断面積A" + section.Area), TextField("せん断有効断面積As" + section.Area),
             TextField("断面２次モーメントI" + section.SecondMoment), TextField("断面係数Z" + section.Modulus),
             TextField("Ix"), TextField("Iy"), TextField("Zx"), TextField("Zy"), TextField("ie"), TextField("Ax"),
             TextField("Ay"), TextField("部材色R"), TextField("G"), TextField("B")});
  // Every slot is written, used or not, so a material keeps its number through its place in the
  // list and the nodes' material numbers stay valid.
  for (int j = 1; j <= kMaxMaterials; ++j) {
    const BeamMaterial& x = mats.Rec[j];
    out.Write({IntegerField(j), TextField(x.Name), TextField(x.Grade), NumberField(x.E), NumberField(x.Density),
               NumberField(x.AddedMass), NumberField(x.BendingStrength), NumberField(x.ShearStrength),
               TextField(x.SectionName), TextField(x.Size), TextField(x.Orientation), NumberField(x.A),
               NumberField(x.As), NumberField(x.I), NumberField(x.Z), NumberField(x.Ix), NumberField(x.Iy),
               NumberField(x.Zx), NumberField(x.Zy), NumberField(x.Ie), NumberField(x.Ax), NumberField(x.Ay),
               IntegerField(x.Color[0]), IntegerField(x.Color[1]), IntegerField(x.Color[2])});
  }
  // The closing row pairs labels with values: ReadMaterials takes the group name from field 2 and
  // the current material from field 4.
  out.Write({TextField("材質グループ名"), TextField(mats.GroupName), TextField("カレント材料No"),
             IntegerField(mats.Current)});
  textfile::WriteTag(out, "MAT_DATA_END");
}

void WritePatterns(SeqWriter& out, const BeamModel& m, const BeamUnitCaptions& cap) {
  textfile::WriteTag(out, "LOAD_PATTERN_DATA");
  // All patterns are written, empty ones included, since the reader loops over the same fixed
  // number and finds no count in the file.
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    const BeamLoadPattern& p = m.Patterns.Rec[k];
    // The current pattern's loads are those of the working copy, which the
    // load commands edit; the two agree whenever the grids are committed.
    const BeamLoadSet& loads = k == m.Patterns.Current ? m.LoadWork : p.Loads;
    out.Write({TextField("パターンNo"), IntegerField(k), TextField("パターン名称"), TextField(p.Name)});
    out.Write({TextField("コメント１"), TextField(p.Comments[0])});
    out.Write({TextField("コメント２"), TextField(p.Comments[1])});
    out.Write({TextField("コメント３"), TextField(p.Comments[2])});
    out.Write({TextField("安全率算出区分(0=長期 1=短期)"), IntegerField(p.SafetyClass)});
    out.Write({TextField("ＧＶ"), NumberField(p.GV)});
    out.Write({TextField("節点No"), TextField("集中荷重" + cap.Force), TextField("ﾓｰﾒﾝﾄ荷重" + cap.Moment)});
    // Nodes without a load get a row of zeros too. The reader expects exactly one row per node, so
    // leaving some out would break its count.
    for (int n = 1; n <= m.Nodes.Count; ++n) {
      out.Write({IntegerField(n), NumberField(loads.P[n]), NumberField(loads.M[n])});
    }
    // Distributed loads vary in number, so their count goes ahead of the rows and tells the reader
    // how many to take.
    out.Write({TextField("台形分布荷重設定数"), IntegerField(loads.TrapCount)});
    out.Write({TextField("設定No"), TextField("始点節点No"), TextField("終点節点No"),
               TextField("始点側分布荷重" + cap.PerLength), TextField("終点側分布荷重" + cap.PerLength)});
    for (int t = 1; t <= loads.TrapCount; ++t) {
      const BeamTrapLoad& row = loads.Trap[t];
      out.Write({IntegerField(t), IntegerField(row.StartNode), IntegerField(row.EndNode), NumberField(row.StartValue),
                 NumberField(row.EndValue)});
    }
  }
  out.Write({TextField("カレントパターンNo"), IntegerField(m.Patterns.Current)});
  textfile::WriteTag(out, "LOAD_PATTERN_DATA_END");
}

void ReadNodes(LineSource& in, BeamModel& m) {
  in.SearchTag("NODE_DATA");
  const RecordFields caption = in.NextRecord();
  // The heading is required because NextRecord has already consumed it; if a numeric row stood
  // here, the first node would be lost silently.
  if (!textfile::IsLabelRecord(caption)) in.Fail("節点の見出しの位置に数値の行があります");
  // Any heading without "(kg)" is taken as the force unit N.
  m.Nodes.Mass = caption[6].find("(kg)") != std::string::npos ? MassUnit::Kg : MassUnit::N;
  BeamNodeTable& nodes = m.Nodes;
  while (NextRowBefore(in, "NODE_DATA_END")) {
    const RecordFields r = in.NextRecord();
    // The room check has to precede the increment below, which moves to the next slot of the
    // 1-based table. The number in field 1 is not used: a node's number is its place in the list.
    in.CheckRoom(nodes.Count, kMaxNodes, "節点");
    in.CheckFields(r, 7, "節点");
    BeamNode& node = nodes.Rec[++nodes.Count];
    node.X = NumField(in, r, 2);
    node.SupportKind = r[3];
    node.SpringK = NumField(in, r, 4);
    const int material = IntFieldIn(in, r, 5, 0, kMaxMaterials, "材料番号");
    // A material number of 0 is accepted and becomes 1, so a span always refers to a real slot.
    node.MaterialNo = static_cast<std::int16_t>(material == 0 ? 1 : material);
    node.Mass = NumField(in, r, 6);
    node.Flag = basic::Trim(r[7]);
  }
}

void ReadMaterials(LineSource& in, BeamMatTable& mats) {
  ReadMaterialRows(in, mats, kMaxMaterials, true, true);
  const RecordFields g = textfile::NextLabelled(in, "材質グループ名", 4);
  mats.GroupName = g[2];
  const int current = IntFieldIn(in, g, 4, 0, kMaxMaterials, "カレント材料No");
  // As with the nodes, 0 stands for no choice and selects material 1.
  mats.Current = static_cast<std::int16_t>(current == 0 ? 1 : current);
}

// Comment rows: the text of fields 2, 3, ... up to the first empty one,
// joined with commas (an older writer's comment that the split cut at its
// commas is joined again).
std::string JoinedComment(const RecordFields& r) {
  std::string text = r[2];
  // A comment "a,b" that was split into fields 2 and 3 comes back as "a,b"; the bound on f stops
  // the loop when every field is filled.
  for (int f = 3; f <= RecordFields::kLast && !r[f].empty(); ++f) text += "," + r[f];
  return text;
}

// Requires the nodes to be read already. The current pattern number is handed back through the
// reference, with 0 still possible, and the caller settles the default.
void ReadPatterns(LineSource& in, BeamModel& m, int& current) {
  in.SearchTag("LOAD_PATTERN_DATA");
  const int nodes = m.Nodes.Count;
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    BeamLoadPattern& p = m.Patterns.Rec[k];
    // Field 4 holds the name; the number in field 2 is not read, so the order of the blocks
    // decides which pattern is filled.
    p.Name = textfile::NextLabelled(in, "パターンNo", 4)[4];
    for (int c = 0; c < 3; ++c) p.Comments[static_cast<std::size_t>(c)] = JoinedComment(textfile::NextLabelled(in, "コメント"));
    p.SafetyClass = IntField(in, textfile::NextLabelled(in, "安全率算出区分", 2), 2);
    p.GV = NumField(in, textfile::NextLabelled(in, "ＧＶ", 2), 2);
    textfile::SkipCaption(in, "集中荷重");
    for (int n = 1; n <= nodes; ++n) {
      const RecordFields r = textfile::NextCountedRow(in, "集中荷重", n, nodes);
      in.CheckFields(r, 3, "集中荷重");
      p.Loads.P[n] = NumField(in, r, 2);
      p.Loads.M[n] = NumField(in, r, 3);
    }
    const RecordFields count = textfile::NextLabelled(in, "台形分布荷重設定数", 2);
    // The range check protects the loop below, which uses the count to index the fixed load table.
    p.Loads.TrapCount = IntFieldIn(in, count, 2, 0, kMaxTrapezoids, "台形分布荷重設定数");
    textfile::SkipCaption(in, "台形分布荷重");
    for (int t = 1; t <= p.Loads.TrapCount; ++t) {
      const RecordFields r = textfile::NextCountedRow(in, "台形分布荷重", t, p.Loads.TrapCount);
      in.CheckFields(r, 5, "台形分布荷重");
      BeamTrapLoad& row = p.Loads.Trap[t];
      row.StartNode = IntFieldIn(in, r, 2, 0, kMaxNodes, "始点節点No");
      row.EndNode = IntFieldIn(in, r, 3, 0, kMaxNodes, "終点節点No");
      row.StartValue = NumField(in, r, 4);
      row.EndValue = NumField(in, r, 5);
      // The file holds node numbers but no positions, so the end positions are copied from the
      // node table: a load starting at node 3 with X = 2.5 gets StartX 2.5. The range checks above
      // must run before these numbers are used as indexes.
      row.StartX = m.Nodes.Rec[row.StartNode].X;
      row.EndX = m.Nodes.Rec[row.EndNode].X;
    }
  }
  current = IntFieldIn(in, textfile::NextLabelled(in, "カレントパターンNo", 2), 2, 0, kMaxLoadPatterns, "カレントパターンNo");
}

}  // namespace

// Builds the whole text in memory and returns it unsaved; WriteZB12Data is the step that puts it
// on disk.
basic::SeqWriter ZB12Text(const BeamModel& model, const SectionCaptions& section, std::string_view header) {
  const BeamUnitCaptions cap = UnitCaptionsOf(model.Units);
  SeqWriter out;
  WriteUnitBlock(out, header, "ZB12", model.Units);
  WriteNodes(out, model, cap);
  WriteMaterials(out, model.Materials, cap, section);
  WritePatterns(out, model, cap);
  WriteMoveNodes(out, model.MoveNodes, cap, 1.0);
  WriteTitleAndComment(out, model.Info);
  return out;
}

void WriteZB12Data(const BeamModel& model, const SectionCaptions& section, const std::string& path) {
  ZB12Text(model, section).SaveAs(path);
}

BeamModel ParseZB12Data(LineSource& in) {
  BeamModel m;
  m.Units = ReadUnitBlock(in);
  ReadNodes(in, m);
  ReadMaterials(in, m.Materials);
  int current = 0;
  ReadPatterns(in, m, current);
  ReadMoveNodes(in, m, true, true);
  ReadTitleAndComment(in, m.Info);
  // A file that names no current pattern shows pattern 1 with its loads.
  m.Patterns.Current = static_cast<std::int16_t>(current > 0 ? current : 1);
  // Must come after Current is set, as the model is all it receives. WritePatterns takes the
  // current pattern's loads from the working copy, so without this step a read followed by a save
  // would not write the loads just read.
  LoadLoadWork(m);
  return m;
}

BeamModel ReadZB12Data(const std::string& path) {
  LineSource in = OpenBeamDataFile(path);
  return ParseZB12Data(in);
}

}  // namespace beam
