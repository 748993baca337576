/*
 * Writes a model as the text records of the current data file, and supplies the section writers
 * that the version-9 writer uses as well. Each section is a tag, its records and an end tag, and
 * WriteDataFileText calls the sections in the fixed order of the file. The unit labels are made
 * once from the model and passed down; they appear only in captions, and the numbers are written
 * as the model holds them. The shared helpers are in data_sections, while the sections that belong
 * to the current layout alone are local to this file.
 */
#include "frame/files/data_file_writer.h"

#include "common/basic/string_functions.h"
#include "frame/document/frame_model.h"
#include "frame/files/record_io.h"

namespace frame {

using basic::SeqWriter;
using basic::WriteField;

namespace data_sections {

// The mass label is worked out from the whole model, because the unit codes alone are not enough
// for it.
UnitLabels LabelsOf(const ModelTables& model, const SectionUnitCaptions& sectionUnits) {
  return MakeUnitLabels(model.Units, MassUnitLabel(model), sectionUnits);
}

// A caption is a single record of quoted names, one for each column of the rows that follow.
// Nothing checks the two against each other, so a column added to the rows needs its name here in
// the same place.
void WriteCaption(SeqWriter& out, const std::vector<std::string>& names) {
  std::vector<WriteField> fields;
  fields.reserve(names.size());
  for (const std::string& name : names) fields.push_back(WriteField::QuotedText(name));
  out.Write(fields);
}

// Derives the end tag from the opening one, so SPR_DATA is closed by SPR_DATA_END.
void WriteEndTag(SeqWriter& out, const std::string& tag) { WriteTag(out, tag + "_END"); }

void WriteUnitSection(SeqWriter& out, const UnitCodes& units) {
  WriteTag(out, "TANNI_DATA");
  WriteCaption(out, {"たわみ", "荷重", "長さ", "パスカル表示(1=パスカル表示)"});
  out.Write({WriteField::Integer(units.Deflection), WriteField::Integer(units.Force),
             WriteField::Integer(units.Length), WriteField::Integer(units.Pascal)});
  WriteTag(out, "TANNI_DATA_END");
}

// Serves both the translational and the rotational springs, which differ in tag and caption only.
// Without springs the caption is left out too, and the section is just its two tags.
void WriteSpringSection(SeqWriter& out, const std::string& tag, const SpringTable& springs,
                        const std::vector<std::string>& caption) {
  WriteTag(out, tag);
  if (springs.Count > 0) {
    WriteCaption(out, caption);
    for (int i = 1; i <= springs.Count; ++i) {
      // The rows keep the order of entry, while the constants are stored by node number. If
      // EntryNode[1] is 7, the first row is node 7 with the constants of K[7], not those of K[1].
      const int node = springs.EntryNode[i];
      const auto& k = springs.K[node];
      out.Write({WriteField::Integer(node), WriteField::Number(k[0]), WriteField::Number(k[1]),
                 WriteField::Number(k[2])});
    }
  }
  WriteEndTag(out, tag);
}

void WriteSprSection(SeqWriter& out, const SpringTable& springs, const UnitLabels& u) {
  const std::string& w = u.PerLength;
  WriteSpringSection(out, "SPR_DATA", springs, {"バネ支持節点No", "Ｘ軸バネ定数" + w, "Ｙ軸バネ定数" + w, "Ｚ軸バネ定数" + w});
}

void WriteRotSprSection(SeqWriter& out, const SpringTable& rotSprings, const UnitLabels& u) {
  const std::string& r = u.RotSpring;
  WriteSpringSection(out, "ROTSPR_DATA", rotSprings,
                     {"回転バネ支持節点No", "Ｘ軸回りバネ定数" + r, "Ｙ軸回りバネ定数" + r, "Ｚ軸回りバネ定数" + r});
}

// Has the same shape as the spring sections: rows in order of entry, values looked up by node, and
// no caption when the table is empty.
void WriteKyouseiSection(SeqWriter& out, const KyouseiTable& kyousei, const UnitLabels& u) {
  WriteTag(out, "KYOUSEI_DATA");
  if (kyousei.Count > 0) {
    const std::string& d = u.Displacement;
    const std::string& r = u.Rotation;
    WriteCaption(out, {"強制変位節点No", "DfX" + d, "DfY" + d, "DfZ" + d, "AfX" + r, "AfY" + r, "AfZ" + r});
    for (int i = 1; i <= kyousei.Count; ++i) {
      const int node = kyousei.EntryNode[i];
      std::vector<WriteField> fields{WriteField::Integer(node)};
      // The displacements are held as text and go out quoted as they stand, with no conversion to
      // numbers.
      for (const std::string& text : kyousei.Values[node]) fields.push_back(WriteField::QuotedText(text));
      out.Write(fields);
    }
  }
  WriteTag(out, "KYOUSEI_DATA_END");
}

// Writes the older joint rows, which end in one condition. The caller's conditionOf reduces the
// joint's constraints to that single text and is called once per joint, so the rule for an edition
// stays outside this function.
void WriteJointConditionSection(SeqWriter& out, const SetugouTable& joints, const UnitLabels& u,
                                const std::function<std::string(const JointRecord&)>& conditionOf) {
  WriteTag(out, "SETUGOU_DATA");
  if (joints.Count > 0) {
    const std::string& l = u.Length;
    WriteCaption(out, {"接合節点No1", "接合節点No2", "Ｘ座標" + l, "Ｙ座標" + l, "Ｚ座標" + l, "接合条件"});
    for (int i = 1; i <= joints.Count; ++i) {
      const JointRecord& j = joints.Rec[i];
      out.Write({WriteField::Integer(j.Node1), WriteField::Integer(j.Node2), WriteField::Number(j.X),
                 WriteField::Number(j.Y), WriteField::Number(j.Z), WriteField::QuotedText(conditionOf(j))});
    }
  }
  WriteTag(out, "SETUGOU_DATA_END");
}

// The caption is written even when there are no members, unlike in the spring and joint sections.
// The member number is the row's position in the table, counted from 1.
void WriteElemSection(SeqWriter& out, const ElemTable& elems) {
  WriteTag(out, "ELEM_DATA");
  WriteCaption(out, {"要素No", "始点節点", "終点節点", "材料番号", "回転角(deg)"});
  for (int i = 1; i <= elems.Count; ++i) {
    const ElemRecord& e = elems.Rec[i];
    out.Write({WriteField::Integer(i), WriteField::Integer(e.StartNode), WriteField::Integer(e.EndNode),
               WriteField::Integer(e.Material), WriteField::Number(e.Angle)});
  }
  WriteTag(out, "ELEM_DATA_END");
}

// Writes one row for every node, including nodes without load. The table has no count or end tag
// of its own, and the reader takes its length from the node section, so skipping zero rows would
// shift everything after it.
void WriteNodeLoads(SeqWriter& out, int nodeCount, const PatternLoads& loads, const UnitLabels& u) {
  const std::string& f = u.Force;
  const std::string& m = u.Moment;
  WriteCaption(out, {"節点No", "集中荷重X" + f, "集中荷重Y" + f, "集中荷重Z" + f, "ﾓｰﾒﾝﾄ荷重X" + m,
                     "ﾓｰﾒﾝﾄ荷重Y" + m, "ﾓｰﾒﾝﾄ荷重Z" + m});
  for (int n = 1; n <= nodeCount; ++n) {
    const auto& p = loads.PointLoad[n];
    const auto& mo = loads.MomentLoad[n];
    out.Write({WriteField::Integer(n), WriteField::Number(p[0]), WriteField::Number(p[1]),
               WriteField::Number(p[2]), WriteField::Number(mo[0]), WriteField::Number(mo[1]),
               WriteField::Number(mo[2])});
  }
}

// As with the node loads, every member gets a row, because the reader goes by the member count.
void WriteMemberLoads(SeqWriter& out, int elemCount, const PatternLoads& loads, const UnitLabels& u) {
  const std::string& w = u.PerLength;
  WriteCaption(out, {"要素No", "分布荷重X" + w, "分布荷重Y" + w, "分布荷重Z" + w});
  for (int e = 1; e <= elemCount; ++e) {
    const auto& d = loads.DistLoad[e];
    out.Write({WriteField::Integer(e), WriteField::Number(d[0]), WriteField::Number(d[1]),
               WriteField::Number(d[2])});
  }
}

// Writes the caption and the sets; the count must already have been written by the caller. With
// TrapCount 0 the caption still goes out, with no rows below it.
void WriteTrapezoids(SeqWriter& out, const PatternLoads& loads, const UnitLabels& u, bool withSetNumber) {
  const std::string& w = u.PerLength;
  std::vector<std::string> caption{"始点節点No", "終点節点No", "始点側分布荷重X" + w, "始点側分布荷重Y" + w,
                                   "始点側分布荷重Z" + w, "終点側分布荷重X" + w, "終点側分布荷重Y" + w,
                                   "終点側分布荷重Z" + w};
  // The set number is the first column in the caption and in the rows, so both depend on the same
  // flag. With it a row starts with set number, start node and end node; without it, with the
  // start node.
  if (withSetNumber) caption.insert(caption.begin(), "設定No");
  WriteCaption(out, caption);
  for (int t = 1; t <= loads.TrapCount; ++t) {
    std::vector<WriteField> fields;
    if (withSetNumber) fields.push_back(WriteField::Integer(t));
    fields.push_back(WriteField::Integer(loads.TrapNodes[t][0]));
    fields.push_back(WriteField::Integer(loads.TrapNodes[t][1]));
    for (double v : loads.TrapValues[t]) fields.push_back(WriteField::Number(v));
    out.Write(fields);
  }
}

// The material caption is split after the density, because the current layout puts the added mass
// there and the version-9 layout goes straight on to the tail.
std::vector<std::string> MaterialCaptionHead(const UnitLabels& u) {
  return {"材料No", "材料名称", "材質", "縦弾性係数" + u.Modulus, "ポアソン比", "密度(g/cm3)"};
}

// These names stand in the order in which AppendMaterialTail adds the values: strengths, section
// name and size, the ten section values, truss kind. Change the two together.
std::vector<std::string> MaterialCaptionTail(const UnitLabels& u) {
  return {"引張り基準強さ",
          "圧縮基準強さ",
          "曲げ基準強さ",
          "せん断基準強さ",
          "ねじり基準強さ",
          "断面名称",
          "サイズ",
          "断面積A" + u.Area,
          "せん断有効断面積Ay" + u.Area,
          "せん断有効断面積Az" + u.Area,
          "IyB" + u.SecondMoment,
          "IzB" + u.SecondMoment,
          "ﾓｰﾒﾝﾄIxB'" + u.SecondMoment,
          "ZyB" + u.SectionModulus,
          "ZzB" + u.SectionModulus,
          "ZxB'" + u.SectionModulus,
          "ｉｅ" + u.Ie,
          "1:トラス部材，2=ブレース材"};
}

// Appends to the fields the caller has begun, so the leading columns must already be there and any
// further ones, such as the colours, are added afterwards.
void AppendMaterialTail(std::vector<WriteField>& fields, const MaterialRecord& m) {
  for (double s : m.Strength) fields.push_back(WriteField::Number(s));
  fields.push_back(WriteField::QuotedText(m.SectionName));
  fields.push_back(WriteField::QuotedText(m.Size));
  // The order of this list is the column order of the file. Swapping two entries would still give
  // a well-formed record, but with values under the wrong captions.
  for (double v : {m.A, m.Ay, m.Az, m.IyB, m.IzB, m.IxB, m.ZyB, m.ZzB, m.ZxB, m.Ie}) {
    fields.push_back(WriteField::Number(v));
  }
  fields.push_back(WriteField::Integer(m.TrussKind));
}

// A single record of four label and value pairs, written after the last material row and before
// the section's end tag.
void WriteMaterialTrailer(SeqWriter& out, const MatTable& mats) {
  out.Write({WriteField::QuotedText("材質グループ名"), WriteField::QuotedText(mats.GradeGroup),
             WriteField::QuotedText("全てトラス部材か(1=トラス部材)"), WriteField::Integer(mats.AllTruss),
             WriteField::QuotedText("回転角反転(1=反転)"), WriteField::Integer(mats.AngleReversal),
             WriteField::QuotedText("カレント材料No"), WriteField::Integer(mats.Current)});
}

// There is no caption here; each of the three records starts with its own label.
void WriteRyoikiSection(SeqWriter& out, const RyoikiRecord& ryoiki) {
  WriteTag(out, "RYOIKI_DATA");
  out.Write({WriteField::QuotedText("基点座標"), WriteField::Number(ryoiki.Kijun[0]),
             WriteField::Number(ryoiki.Kijun[1]), WriteField::Number(ryoiki.Kijun[2])});
  out.Write({WriteField::QuotedText("領域寸法"), WriteField::Number(ryoiki.Len[0]), WriteField::Number(ryoiki.Len[1]),
             WriteField::Number(ryoiki.Len[2])});
  out.Write({WriteField::QuotedText("スナップピッチ"), WriteField::Number(ryoiki.SnapPit)});
  WriteTag(out, "RYOIKI_DATA_END");
}

void WriteTitleSection(SeqWriter& out, const std::string& title) {
  WriteTag(out, "TITLE_DATA");
  out.Write({WriteField::QuotedText(title)});
  WriteTag(out, "TITLE_DATA_END");
}

// Splits at every line break and always returns at least one line, so an empty comment gives one
// empty line. For example, "a" CR LF "b" CR gives "a", "b" and an empty line.
std::vector<std::string> CommentLines(const std::string& comment) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < comment.size(); ++i) {
    const char c = comment[i];
    if (c == '\r' || c == '\n') {
      // Steps over the LF of a CR LF pair, which would otherwise count as a second break and add
      // an empty line. The bound check covers a CR that is the last character.
      if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void WriteCommentSection(SeqWriter& out, const std::string& comment) {
  WriteTag(out, "COM_DATA");
  // Every line break of the comment (CR LF, CR or LF) starts a file line; a
  // comment that ends with a line break ends with an empty line, so that the
  // break survives the reader joining the lines again. Readers take one
  // double quote off each end of a line: a line that begins or ends with one
  // is written inside one more pair.
  for (const std::string& line : CommentLines(comment)) {
    // The test for an empty line must come first, since front and back need at least one
    // character. A line "a" with its quotes goes out as ""a"", and the reader gets "a" back with
    // its quotes; a quote inside the line needs no extra pair.
    const bool quoteAtEdge = !line.empty() && (line.front() == '"' || line.back() == '"');
    out.PrintLine(quoteAtEdge ? "\"" + line + "\"" : line);
  }
  WriteTag(out, "COM_DATA_END");
}

}  // namespace data_sections

using namespace data_sections;

namespace {

// The first line names the program, the second is the layout code. Only the plane variant has a
// third line, the frame plane, so a reader must know the variant to find the start of the
// sections.
void WriteHeader(SeqWriter& out, DataFileVariant variant, const std::string& framePlane) {
  switch (variant) {
    case DataFileVariant::Viewer:
      out.PrintLine("VORMINDゼンク12－ビューワー");
      out.PrintLine("ZV12");
      break;
    case DataFileVariant::Plane:
      out.PrintLine("VORMINDゼンク12－平面");
      out.PrintLine("ZP12");
      out.PrintLine(framePlane);
      break;
    case DataFileVariant::Space:
      out.PrintLine("VORMINDゼンク12－立体");
      out.PrintLine("ZS12");
      break;
  }
}

// Masses go out as stored, in the unit named by the caption, whereas the version-9 node section
// converts them to kg.
void WriteNodeSection(SeqWriter& out, const NodeTable& nodes, const UnitLabels& u) {
  WriteTag(out, "NODE_DATA");
  const std::string& l = u.Length;
  WriteCaption(out, {"節点No", "X座標" + l, "Y座標" + l, "Z座標" + l, "支持の種類", "質量" + u.Mass, "注目フラグ"});
  for (int i = 1; i <= nodes.Count; ++i) {
    const NodeRecord& n = nodes.Rec[i];
    out.Write({WriteField::Integer(i), WriteField::Number(n.X), WriteField::Number(n.Y), WriteField::Number(n.Z),
               WriteField::QuotedText(n.SupportKind), WriteField::Number(n.Mass), WriteField::QuotedText(n.Flag)});
  }
  WriteTag(out, "NODE_DATA_END");
}

// Keeps position constraint, rotation constraint and reference frame as three separate texts,
// where the older layout has one condition.
void WriteJointSection(SeqWriter& out, const SetugouTable& joints, const UnitLabels& u) {
  WriteTag(out, "SETUGOU_DATA");
  if (joints.Count > 0) {
    const std::string& l = u.Length;
    WriteCaption(out, {"接合節点No1", "接合節点No2", "Ｘ座標" + l, "Ｙ座標" + l, "Ｚ座標" + l, "位置拘束", "回転拘束",
                       "基準座標"});
    for (int i = 1; i <= joints.Count; ++i) {
      const JointRecord& j = joints.Rec[i];
      out.Write({WriteField::Integer(j.Node1), WriteField::Integer(j.Node2), WriteField::Number(j.X),
                 WriteField::Number(j.Y), WriteField::Number(j.Z), WriteField::QuotedText(j.PositionConstraint),
                 WriteField::QuotedText(j.RotationConstraint), WriteField::QuotedText(j.ReferenceFrame)});
    }
  }
  WriteTag(out, "SETUGOU_DATA_END");
}

// Every row up to kMaxMaterials is written, used or not. The added mass goes between the shared
// head and tail, and the three colour parts follow the tail, in the caption and in the rows alike.
void WriteMaterialSection(SeqWriter& out, const MatTable& mats, const UnitLabels& u) {
  WriteTag(out, "MAT_DATA");
  std::vector<std::string> caption = MaterialCaptionHead(u);
  caption.push_back("付加質量(kg/m)");
  for (std::string& name : MaterialCaptionTail(u)) caption.push_back(std::move(name));
  for (const char* name : {"部材色R", "G", "B"}) caption.push_back(name);
  WriteCaption(out, caption);
  for (int i = 1; i <= kMaxMaterials; ++i) {
    const MaterialRecord& m = mats.Rec[i];
    std::vector<WriteField> fields{WriteField::Integer(i),          WriteField::QuotedText(m.Name),
                                   WriteField::QuotedText(m.Grade), WriteField::Number(m.E),
                                   WriteField::Number(m.Poisson),   WriteField::Number(m.Density),
                                   WriteField::Number(m.AddedMass)};
    AppendMaterialTail(fields, m);
    for (std::int16_t c : m.Color) fields.push_back(WriteField::Integer(c));
    out.Write(fields);
  }
  WriteMaterialTrailer(out, mats);
  WriteTag(out, "MAT_DATA_END");
}

// The order of the records is part of the layout. Gravity comes before the load tables here and
// holds its labels and values in one record, while the version-9 pattern puts it last, under a
// caption.
void WritePatternBlock(SeqWriter& out, int p, const LoadPatternRecord& pat, const ModelTables& model,
                       const UnitLabels& u) {
  out.Write({WriteField::QuotedText("パターンNo"), WriteField::Integer(p), WriteField::QuotedText("パターン名称"),
             WriteField::QuotedText(pat.Name)});
  out.Write({WriteField::QuotedText("コメント１"), WriteField::QuotedText(pat.Comments[0])});
  out.Write({WriteField::QuotedText("コメント２"), WriteField::QuotedText(pat.Comments[1])});
  out.Write({WriteField::QuotedText("コメント３"), WriteField::QuotedText(pat.Comments[2])});
  out.Write({WriteField::QuotedText("安全率算出区分(0=長期 1=短期)"), WriteField::Integer(pat.SafetyClass)});
  out.Write({WriteField::QuotedText("ＧＸ"), WriteField::Number(pat.GX), WriteField::QuotedText("ＧＹ"),
             WriteField::Number(pat.GY), WriteField::QuotedText("ＧＺ"), WriteField::Number(pat.GZ)});
  WriteNodeLoads(out, model.Nodes.Count, pat.Loads, u);
  WriteMemberLoads(out, model.Elems.Count, pat.Loads, u);
  out.Write({WriteField::QuotedText("傾斜要素対象長さ（0=基準軸投影長、1=実長）"), WriteField::Integer(pat.InclinedBasis)});
  // The count goes first, since it tells a reader how many set rows follow the caption.
  out.Write({WriteField::QuotedText("台形分布荷重設定数"), WriteField::Integer(pat.Loads.TrapCount)});
  WriteTrapezoids(out, pat.Loads, u, true);
}

void WritePatternSection(SeqWriter& out, const ModelTables& model, const UnitLabels& u) {
  WriteTag(out, "LOAD_PATTERN_DATA");
  // Patterns without a name or loads are written as well, so the file has kMaxLoadPatterns blocks
  // whatever the model uses.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) WritePatternBlock(out, p, model.Patterns.Rec[p], model, u);
  out.Write({WriteField::QuotedText("カレントパターンNo"), WriteField::Integer(model.Patterns.Current)});
  WriteTag(out, "LOAD_PATTERN_DATA_END");
}

// The count record and the caption are written even without dimension lines. A row has the number,
// the coordinates of four points, then length, type and value.
void WriteDimSection(SeqWriter& out, const DimLineSet& dims) {
  WriteTag(out, "DIM_DATA");
  out.Write({WriteField::QuotedText("寸法線設定数"), WriteField::Integer(dims.Count)});
  WriteCaption(out, {"No", "PX1", "PY1", "PZ1", "PX2", "PY2", "PZ2", "PX3", "PY3", "PZ3", "PX4", "PY4", "PZ4", "LEN",
                     "TYPE", "VAL"});
  for (int i = 1; i <= dims.Count; ++i) {
    const DimLineRecord& d = dims.Rec[i];
    std::vector<WriteField> fields{WriteField::Integer(i)};
    for (double v : d.P) fields.push_back(WriteField::Number(v));
    fields.push_back(WriteField::Number(d.Len));
    fields.push_back(WriteField::Integer(d.Type));
    fields.push_back(WriteField::Number(d.Val));
    out.Write(fields);
  }
  WriteTag(out, "DIM_DATA_END");
}

}  // namespace

DataFileVariant DataFileVariantOf(const std::string& fileName, const std::string& framePlane) {
  // The viewer extension is tested first, so it wins over a frame plane, and upper or lower case
  // makes no difference: model.zv12 is a viewer file. Any other extension is ignored, and the
  // frame plane alone decides between plane and space.
  if (basic::UCase(basic::Right(fileName, 5)) == ".ZV12") return DataFileVariant::Viewer;
  return framePlane.empty() ? DataFileVariant::Space : DataFileVariant::Plane;
}

// The file name affects only the header; the sections after it are the same for all three
// variants. Opening and saving the file is left to the owner of out.
void WriteDataFileText(const FrameModel& doc, const SectionUnitCaptions& sectionUnits, const std::string& fileName,
                       SeqWriter& out) {
  const ModelTables& model = doc.Model;
  const UnitLabels u = LabelsOf(model, sectionUnits);
  WriteHeader(out, DataFileVariantOf(fileName, doc.FramePlane), doc.FramePlane);
  WriteUnitSection(out, model.Units);
  WriteNodeSection(out, model.Nodes, u);
  WriteSprSection(out, model.Springs, u);
  WriteRotSprSection(out, model.RotSprings, u);
  WriteKyouseiSection(out, model.Kyousei, u);
  WriteJointSection(out, model.Joints, u);
  WriteElemSection(out, model.Elems);
  WriteMaterialSection(out, model.Materials, u);
  WritePatternSection(out, model, u);
  // The dimension lines stand between the patterns and the region, a section that the version-9
  // file does not have.
  WriteDimSection(out, model.DimLines.Lines);
  WriteRyoikiSection(out, doc.Ryoiki);
  WriteTitleSection(out, model.Title);
  WriteCommentSection(out, model.Comment);
}

}  // namespace frame
