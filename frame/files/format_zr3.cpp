/*
 * Reads and writes the ZR3 sections, which lie between a tag and its end tag. The reader goes
 * through them once in the order the writer puts them, and the order matters: the load sections
 * hold one record for each node and member counted earlier, and grades and load pattern are set up
 * after the last section. Materials and loads are read by a known count, nodes, members, springs,
 * forced displacements and joints up to the end tag. Springs and forced displacements are kept as
 * a list of node numbers in file order plus values indexed by node.
 */
#include "frame/files/format_zr3.h"

#include <string>
#include <vector>

#include "common/basic/basic_error.h"
#include "frame/document/frame_model.h"
#include "frame/document/unit_labels.h"
#include "frame/files/format_legacy_common.h"

namespace frame {
namespace {

using basic::WriteField;

// The all-truss and reversed-angle switches share one text.
std::string TrussFlagText(const MatTable& mats) {
  // Two switches give four codes: "0" for neither, "1" for all-truss alone, "A" for the reversed
  // angle alone and "B" for both. ApplyTrussFlag is the inverse and must change with it.
  if (mats.AllTruss) return mats.AngleReversal ? "B" : "1";
  return mats.AngleReversal ? "A" : "0";
}

void ApplyTrussFlag(const std::string& text, MatTable& mats) {
  // A text other than "1", "A" and "B" clears both switches, so an unknown code reads the same as
  // "0".
  mats.AllTruss = (text == "1" || text == "B") ? 1 : 0;
  mats.AngleReversal = (text == "A" || text == "B") ? 1 : 0;
}

// ---- writing ----

void WriteHeader(basic::SeqWriter& out, const UnitCodes& units) {
  // The reader passes over these two lines, the tag and the caption by count, so a line added here
  // would make it take the wrong record for the unit codes.
  out.PrintLine("VORMIND立体ドルカン３");
  out.PrintLine("ZR3");
  WriteTag(out, "TANNI_DATA");
  WriteTextRecord(out, {"たわみ", "荷重", "長さ", "パスカル表示(1=パスカル表示)"});
  out.Write({WriteField::Integer(units.Deflection), WriteField::Integer(units.Force),
             WriteField::Integer(units.Length), WriteField::Integer(units.Pascal)});
  WriteTag(out, "TANNI_DATA_END");
}

void WriteNodes(basic::SeqWriter& out, const NodeTable& nodes, const UnitLabels& u) {
  WriteTag(out, "NODE_DATA");
  WriteTextRecord(out, {"節点No", "X座標" + u.Length, "Y座標" + u.Length, "Z座標" + u.Length, "支持の種類"});
  for (int i = 1; i <= nodes.Count; ++i) {
    const NodeRecord& n = nodes.Rec[i];
    // The number i is for the human reader of the file. ReadNodes goes by position, so the records
    // must run from 1 without gaps.
    out.Write({WriteField::Integer(i), WriteField::Number(n.X), WriteField::Number(n.Y), WriteField::Number(n.Z),
               WriteField::QuotedText(LegacySupportName(n.SupportKind))});
  }
  WriteTag(out, "NODE_DATA_END");
}

void WriteSprings(basic::SeqWriter& out, const SpringTable& springs, const UnitLabels& u) {
  WriteTag(out, "SPR_DATA");
  // The caption is written only when entries follow, because ReadEntrySection takes an end tag
  // directly after the opening tag as an empty section.
  if (springs.Count > 0) {
    WriteTextRecord(out, {"バネ支持節点No", "Ｘ軸バネ定数" + u.PerLength, "Ｙ軸バネ定数" + u.PerLength,
                          "Ｚ軸バネ定数" + u.PerLength});
    for (int i = 1; i <= springs.Count; ++i) {
      const int node = springs.EntryNode[i];
      // The constants are looked up by node number and not by i: if entry 2 is node 7, they are in
      // K[7].
      const auto& k = springs.K[node];
      out.Write({WriteField::Integer(node), WriteField::Number(k[0]), WriteField::Number(k[1]),
                 WriteField::Number(k[2])});
    }
  }
  WriteTag(out, "SPR_DATA_END");
}

void WriteKyousei(basic::SeqWriter& out, const KyouseiTable& kyousei, const UnitLabels& u) {
  WriteTag(out, "KYOUSEI_DATA");
  if (kyousei.Count > 0) {
    const std::string& d = u.Displacement;
    const std::string& r = u.Rotation;
    WriteTextRecord(out, {"強制変位節点No", "DfX" + d, "DfY" + d, "DfZ" + d, "AfX" + r, "AfY" + r, "AfZ" + r});
    for (int i = 1; i <= kyousei.Count; ++i) {
      const int node = kyousei.EntryNode[i];
      // The displacements are held as texts and go out quoted. With the node number in front they
      // make up the seven fields ReadKyousei asks for.
      std::vector<WriteField> fields{WriteField::Integer(node)};
      for (const std::string& v : kyousei.Values[node]) fields.push_back(WriteField::QuotedText(v));
      out.Write(fields);
    }
  }
  WriteTag(out, "KYOUSEI_DATA_END");
}

void WriteJoints(basic::SeqWriter& out, const SetugouTable& joints, const UnitLabels& u) {
  WriteTag(out, "SETUGOU_DATA");
  if (joints.Count > 0) {
    WriteTextRecord(out, {"接合節点No1", "接合節点No2", "Ｘ座標" + u.Length, "Ｙ座標" + u.Length,
                          "Ｚ座標" + u.Length, "接合条件"});
    for (int i = 1; i <= joints.Count; ++i) {
      const JointRecord& j = joints.Rec[i];
      out.Write({WriteField::Integer(j.Node1), WriteField::Integer(j.Node2), WriteField::Number(j.X),
                 WriteField::Number(j.Y), WriteField::Number(j.Z), WriteField::QuotedText(JointConditionOf(j))});
    }
  }
  WriteTag(out, "SETUGOU_DATA_END");
}

void WriteElems(basic::SeqWriter& out, const ElemTable& elems) {
  WriteTag(out, "ELEM_DATA");
  WriteTextRecord(out, {"要素No", "始点節点", "終点節点", "材料番号", "回転角(deg)"});
  for (int i = 1; i <= elems.Count; ++i) {
    const ElemRecord& e = elems.Rec[i];
    out.Write({WriteField::Integer(i), WriteField::Integer(e.StartNode), WriteField::Integer(e.EndNode),
               WriteField::Integer(e.Material), WriteField::Number(e.Angle)});
  }
  WriteTag(out, "ELEM_DATA_END");
}

void WriteMaterials(basic::SeqWriter& out, const MatTable& mats, const UnitLabels& u) {
  WriteTag(out, "MAT_DATA");
  WriteTextRecord(out, {"材料No", "材質", "縦弾性係数" + u.Modulus, "ポアソン比", "密度(g/cm3)", "引張り基準強さ",
                        "圧縮基準強さ", "曲げ基準強さ", "せん断基準強さ", "ねじり基準強さ", "断面名称", "サイズ",
                        "断面積A" + u.Area, "せん断有効断面積Ay" + u.Area, "せん断有効断面積Az" + u.Area,
                        "IyB" + u.SecondMoment, "IzB" + u.SecondMoment, "ﾓｰﾒﾝﾄIxB'" + u.SecondMoment,
                        "ZyB" + u.SectionModulus, "ZzB" + u.SectionModulus, "ZxB'" + u.SectionModulus, "ｉｅ" + u.Ie,
                        "1:トラス部材，2=ブレース材"});
  // All kLegacyMaterials rows go out, used or not, because ReadMaterials counts rows and refuses a
  // section that ends early.
  for (int i = 1; i <= kLegacyMaterials; ++i) {
    const MaterialRecord& r = mats.Rec[i];
    std::vector<WriteField> f{WriteField::Integer(i), WriteField::QuotedText(r.Grade), WriteField::Number(r.E),
                              WriteField::Number(r.Poisson), WriteField::Number(r.Density)};
    for (double s : r.Strength) f.push_back(WriteField::Number(s));
    f.push_back(WriteField::QuotedText(r.SectionName));
    f.push_back(WriteField::QuotedText(r.Size));
    // These become fields 13 to 22, in the order of the caption and of props in ReadMaterials.
    // Swapping two of them on one side only would raise no error on reading but put the values
    // into the wrong properties.
    for (double v : {r.A, r.Ay, r.Az, r.IyB, r.IzB, r.IxB, r.ZyB, r.ZzB, r.ZxB, r.Ie}) {
      f.push_back(WriteField::Number(v));
    }
    f.push_back(WriteField::Integer(r.TrussKind));
    out.Write(f);
  }
  WriteTextRecord(out, {"全てトラス部材か(1=トラス部材)", TrussFlagText(mats)});
  WriteTag(out, "MAT_DATA_END");
}

// The loads and the length basis of inclined members of the current pattern,
// the one pattern the format holds.
void WriteLoads(basic::SeqWriter& out, const ModelTables& m, const UnitLabels& u) {
  const PatternLoads& loads = m.PLoadWork.Loads;
  WriteTag(out, "LOAD_FM_DATA");
  WriteTextRecord(out, {"節点No", "集中荷重X" + u.Force, "集中荷重Y" + u.Force, "集中荷重Z" + u.Force,
                        "ﾓｰﾒﾝﾄ荷重X" + u.Moment, "ﾓｰﾒﾝﾄ荷重Y" + u.Moment, "ﾓｰﾒﾝﾄ荷重Z" + u.Moment});
  // Nodes without load get their record of zeros too, since ReadLoads expects exactly as many
  // records as there are nodes.
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const auto& p = loads.PointLoad[i];
    const auto& mo = loads.MomentLoad[i];
    out.Write({WriteField::Integer(i), WriteField::Number(p[0]), WriteField::Number(p[1]), WriteField::Number(p[2]),
               WriteField::Number(mo[0]), WriteField::Number(mo[1]), WriteField::Number(mo[2])});
  }
  WriteTag(out, "LOAD_FM_DATA_END");
  WriteTag(out, "LOAD_D_DATA");
  // Put together field by field because the caption ends in a value: the length basis is an
  // unquoted integer in field 6, where ReadLoads looks for it.
  out.Write({WriteField::QuotedText("要素No"), WriteField::QuotedText("分布荷重X" + u.PerLength),
             WriteField::QuotedText("分布荷重Y" + u.PerLength), WriteField::QuotedText("分布荷重Z" + u.PerLength),
             WriteField::QuotedText("傾斜要素対象長さ（0=基準軸投影長、1=実長）"), WriteField::Integer(m.PLoadWork.InclinedBasis)});
  for (int i = 1; i <= m.Elems.Count; ++i) {
    const auto& w = loads.DistLoad[i];
    out.Write({WriteField::Integer(i), WriteField::Number(w[0]), WriteField::Number(w[1]), WriteField::Number(w[2])});
  }
  WriteTag(out, "LOAD_D_DATA_END");
}

void WriteSelfWeight(basic::SeqWriter& out, const ClcSettings& clc) {
  WriteTag(out, "JIJU_DATA");
  WriteTextRecord(out, {"自重の影響を考慮(1=考慮する)", "ＧＸ", "ＧＹ", "ＧＺ"});
  const auto& g = clc.SelfWeightFactors;
  out.Write({WriteField::Integer(1), WriteField::QuotedText(g[0]), WriteField::QuotedText(g[1]),
             WriteField::QuotedText(g[2])});
  WriteTag(out, "JIJU_DATA_END");
}

// ---- reading ----

void ReadNodes(LineSource& src, ModelTables& m) {
  FindSection(src, "NODE_DATA");
  src.Skip(1);
  int n = 0;
  for (;;) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, "NODE_DATA")) break;
    // Checked before n is raised, so a full table refuses the next record instead of being written
    // past its end.
    src.CheckRoom(n, kMaxNodes, "節点");
    const RecordFields r = SplitRecord(line);
    src.CheckFields(r, 5, "節点");
    // The number in field 1 is not used: the third record becomes node 3 whatever it says.
    NodeRecord& node = m.Nodes.Rec[++n];
    node.X = src.Num(r, 2);
    node.Y = src.Num(r, 3);
    node.Z = src.Num(r, 4);
    node.SupportKind = r[5];
  }
  m.Nodes.Count = static_cast<std::int16_t>(n);
}

// Reads the records of an entry section up to its end tag; a section whose
// tag is followed by its end tag directly has none. Returns the count.
template <class ReadRecord>
int ReadEntrySection(LineSource& src, const std::string& tag, const std::string& what, int fields, ReadRecord read) {
  // The line after the tag decides whether there are entries. For a tag, a caption, two records
  // and the end tag, read is called with 1 and 2 and the result is 2.
  FindSection(src, tag);
  if (IsSectionEnd(src.Next(), tag)) return 0;  // else the caption
  int count = 0;
  for (;;) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, tag)) return count;
    // The raised count is checked before read uses it as an index into the entry list.
    count = src.Checked(count + 1, 1, kMaxNodes, what + "の数");
    const RecordFields r = SplitRecord(line);
    src.CheckFields(r, fields, what);
    read(r, count);
  }
}

int NodeNumber(const LineSource& src, const RecordFields& r, int field, const std::string& what) {
  // The range check comes before any use of the number, so the callers can index the per-node
  // tables with the result and narrow it to 16 bits.
  return src.Checked(src.Int(r, field), 1, kMaxNodes, what);
}

void ReadSprings(LineSource& src, SpringTable& springs) {
  // A node listed twice keeps both list entries, but they share one row of K, which ends up with
  // the constants of the later record.
  springs.Count = static_cast<std::int16_t>(
      ReadEntrySection(src, "SPR_DATA", "バネ支持", 4, [&](const RecordFields& r, int i) {
        const int node = NodeNumber(src, r, 1, "バネ支持の節点番号");
        springs.EntryNode[i] = static_cast<std::int16_t>(node);
        springs.K[node] = {src.Num(r, 2), src.Num(r, 3), src.Num(r, 4)};
      }));
}

void ReadKyousei(LineSource& src, KyouseiTable& kyousei) {
  kyousei.Count = static_cast<std::int16_t>(
      ReadEntrySection(src, "KYOUSEI_DATA", "強制変位", 7, [&](const RecordFields& r, int i) {
        const int node = NodeNumber(src, r, 1, "強制変位の節点番号");
        kyousei.EntryNode[i] = static_cast<std::int16_t>(node);
        for (int k = 0; k < 6; ++k) {
          // An empty field leaves the stored text as it is. Field 2 + k belongs to value k, so
          // field 4 goes to Values[node][2], the DfZ column.
          if (!r[2 + k].empty()) kyousei.Values[node][static_cast<std::size_t>(k)] = FactorText(r[2 + k]);
        }
      }));
}

void ReadJoints(LineSource& src, SetugouTable& joints) {
  joints.Count = static_cast<std::int16_t>(
      ReadEntrySection(src, "SETUGOU_DATA", "接合", 6, [&](const RecordFields& r, int i) {
        // Joints are kept by file order alone. Both node numbers sit in the record itself, so one
        // node can occur in several joints without overwriting anything.
        JointRecord& j = joints.Rec[i];
        j.Node1 = static_cast<std::int16_t>(NodeNumber(src, r, 1, "接合節点No1"));
        j.Node2 = static_cast<std::int16_t>(NodeNumber(src, r, 2, "接合節点No2"));
        j.X = src.Num(r, 3);
        j.Y = src.Num(r, 4);
        j.Z = src.Num(r, 5);
        ApplyJointCondition(r[6], j);
      }));
}

void ReadElems(LineSource& src, ElemTable& elems) {
  FindSection(src, "ELEM_DATA");
  src.Skip(1);
  int n = 0;
  for (;;) {
    const std::string& line = src.Next();
    if (IsSectionEnd(line, "ELEM_DATA")) break;
    src.CheckRoom(n, kMaxElems, "構造要素");
    const RecordFields r = SplitRecord(line);
    src.CheckFields(r, 5, "構造要素");
    ElemRecord& e = elems.Rec[++n];
    e.StartNode = static_cast<std::int16_t>(NodeNumber(src, r, 2, "始点節点番号"));
    e.EndNode = static_cast<std::int16_t>(NodeNumber(src, r, 3, "終点節点番号"));
    // Material 0 is accepted here, whereas the node numbers above must be at least 1.
    e.Material = static_cast<std::int16_t>(src.Checked(src.Int(r, 4), 0, kMaxMaterials, "材料番号"));
    e.Angle = src.Num(r, 5);
  }
  elems.Count = static_cast<std::int16_t>(n);
}

// The next line of a section read by count, a record of `fields` fields;
// its end tag before the count is reached refuses the file.
RecordFields CountedRecord(LineSource& src, const std::string& tag, int read, int expected, const std::string& what,
                           int fields) {
  const std::string& line = src.Next();
  // The end tag is looked for before the line is split, so a short section is reported by its
  // count and not as a record with too few fields. If it comes after 10 of 24 materials, the
  // message says that 10 are there and 24 are needed.
  if (IsSectionEnd(line, tag)) {
    src.Fail(what + "が " + std::to_string(read) + " 件しかありません(" + std::to_string(expected) + "件必要です)");
  }
  const RecordFields r = SplitRecord(line);
  src.CheckFields(r, fields, what);
  return r;
}

// After a section read by count its end tag must follow.
void ExpectSectionEnd(LineSource& src, const std::string& tag, int expected, const std::string& what) {
  // The counted loops stop at the expected number by themselves, so a surplus record shows only
  // here, as a line that is not the end tag.
  if (!IsSectionEnd(src.Next(), tag)) {
    src.Fail(what + "が " + std::to_string(expected) + " 件を超えています");
  }
}

void ReadMaterials(LineSource& src, MatTable& mats) {
  FindSection(src, "MAT_DATA");
  src.Skip(1);
  for (int i = 1; i <= kLegacyMaterials; ++i) {
    const RecordFields r = CountedRecord(src, "MAT_DATA", i - 1, kLegacyMaterials, "材料データ", 23);
    MaterialRecord& m = mats.Rec[i];
    m.Grade = r[2];
    m.E = src.Num(r, 3);
    m.Poisson = src.Num(r, 4);
    m.Density = src.Num(r, 5);
    for (int k = 0; k < 5; ++k) m.Strength[static_cast<std::size_t>(k)] = src.Num(r, 6 + k);
    m.SectionName = r[11];
    m.Size = r[12];
    // Pointers in the order of the file's columns let one loop fill ten members: k = 3 takes field
    // 16 into IyB.
    double* props[] = {&m.A, &m.Ay, &m.Az, &m.IyB, &m.IzB, &m.IxB, &m.ZyB, &m.ZzB, &m.ZxB, &m.Ie};
    for (int k = 0; k < 10; ++k) *props[k] = src.Num(r, 13 + k);
    m.TrussKind = static_cast<std::int16_t>(src.Checked(src.Int(r, 23), 0, 2, "トラス部材の種類"));
    // The file has no column for the added mass, so it is cleared instead of keeping what the
    // record held before.
    m.AddedMass = 0;
  }
  // The truss switch stands in the section as one more record, a caption text and the code. It is
  // therefore asked for as the last of kLegacyMaterials + 1, while the check for the end tag names
  // the number of materials again.
  const RecordFields flag = CountedRecord(src, "MAT_DATA", kLegacyMaterials, kLegacyMaterials + 1, "材料データ", 2);
  ApplyTrussFlag(flag[2], mats);
  ExpectSectionEnd(src, "MAT_DATA", kLegacyMaterials, "材料データ");
}

void ReadLoads(LineSource& src, ModelTables& m, ClcSettings& clc) {
  PatternLoads& loads = m.PLoadWork.Loads;
  FindSection(src, "LOAD_FM_DATA");
  src.Skip(1);
  // Relies on the node count from ReadNodes, and the second loop on the member count from
  // ReadElems. With a count of 0 the loop does nothing and the end tag must follow the caption at
  // once.
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const RecordFields r = CountedRecord(src, "LOAD_FM_DATA", i - 1, m.Nodes.Count, "節点荷重データ", 7);
    loads.PointLoad[i] = {src.Num(r, 2), src.Num(r, 3), src.Num(r, 4)};
    loads.MomentLoad[i] = {src.Num(r, 5), src.Num(r, 6), src.Num(r, 7)};
  }
  ExpectSectionEnd(src, "LOAD_FM_DATA", m.Nodes.Count, "節点荷重データ");

  FindSection(src, "LOAD_D_DATA");
  // Unlike the other captions this one is read as a record and not skipped, because its sixth
  // field holds the length basis, 0 or 1.
  const RecordFields caption = src.NextRecord();
  src.CheckFields(caption, 6, "傾斜要素対象長さ");
  clc.InclinedLengthOption = static_cast<std::int16_t>(src.Checked(src.Int(caption, 6), 0, 1, "傾斜要素対象長さ"));
  for (int i = 1; i <= m.Elems.Count; ++i) {
    const RecordFields r = CountedRecord(src, "LOAD_D_DATA", i - 1, m.Elems.Count, "分布荷重データ", 4);
    loads.DistLoad[i] = {src.Num(r, 2), src.Num(r, 3), src.Num(r, 4)};
  }
  ExpectSectionEnd(src, "LOAD_D_DATA", m.Elems.Count, "分布荷重データ");
}

int ReadSelfWeight(LineSource& src, ClcSettings& clc) {
  FindSection(src, "JIJU_DATA");
  src.Skip(1);
  const RecordFields r = src.NextRecord();
  src.CheckFields(r, 4, "自重");
  const int flag = src.Int(r, 1);
  // The factors are kept as the texts of the file. The flag is not stored here but returned,
  // because SetUpLegacyPattern takes it at the end of the read.
  for (int k = 0; k < 3; ++k) clc.SelfWeightFactors[static_cast<std::size_t>(k)] = r[2 + k];
  return flag;
}

}  // namespace

void ReadDataFileZR3Into(LineSource& src, LoadedModel& out) {
  try {
    ModelTables& m = out.Model;
    // Passes over the two heading lines, the TANNI_DATA tag and its caption, so that the fifth
    // line is read as the unit codes.
    src.Skip(4);
    m.Units = ReadUnitRecord(src, src.NextRecord());
    ReadNodes(src, m);
    ReadSprings(src, m.Springs);
    ReadKyousei(src, m.Kyousei);
    ReadJoints(src, m.Joints);
    ReadElems(src, m.Elems);
    ReadMaterials(src, m.Materials);
    ReadLoads(src, m, out.Clc);
    const int selfWeight = ReadSelfWeight(src, out.Clc);
    FindSection(src, "TITLE_DATA");
    m.Title = ReadTitleLines(src);
    FindSection(src, "COM_DATA");
    m.Comment = ReadCommentLines(src);
    MatchLegacyGrades(src, out);
    SetUpLegacyPattern(out, selfWeight, "V3_Data");
  } catch (const basic::RuntimeError& e) {
    // Errors raised by the helpers as RuntimeError leave through src.Fail, like those found by the
    // checks on the records.
    src.Fail(e.what());
  }
}

void WriteDataFileZR3Text(const FrameModel& doc, const SectionUnitCaptions& sectionUnits, basic::SeqWriter& out) {
  const ModelTables& m = doc.Model;
  // The labels go into captions only. The values are written as the model holds them, and the unit
  // codes in the header tell in which units they are.
  const UnitLabels u = MakeUnitLabels(m.Units, MassUnitLabel(m), sectionUnits);
  WriteHeader(out, m.Units);
  WriteNodes(out, m.Nodes, u);
  WriteSprings(out, m.Springs, u);
  WriteKyousei(out, m.Kyousei, u);
  WriteJoints(out, m.Joints, u);
  WriteElems(out, m.Elems);
  WriteMaterials(out, m.Materials, u);
  WriteLoads(out, m, u);
  WriteSelfWeight(out, doc.ClcSet);
  WriteTitleAndComment(out, m.Title, m.Comment);
}

}  // namespace frame
