#pragma once
// Shared ground of the older-format tests: a document with the built-in
// strength ratios and self-weight texts and one grade group, the fixtures
// written by hand, a model that uses what the older layouts can hold, and
// whole-file round trips through real CP932 files.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/format_legacy_common.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame::legacytest {

inline void PrepareDoc(FrameDoc& doc) {
  ClcSettings& c = doc.Model.ClcSet;
  c.StrengthRatios = {1.0, 1.0, 1.0, 0.78, 0.67};
  c.SelfWeightFactors = {"0", "0", "-1"};
  doc.Session.Settings.SectionUnitLabels = {"(mm2)", "(mm4)", "(mm3)", "(mm)"};
  GradeGroup g;
  g.Name = "鋼材";
  g.Grades = {{"SS400", 2100000, {2400, 2400, 2400, 1386, 1386}, 7.85, 0.3},
              {"SN490B", 2100000, {3300, 3300, 3300, 1905, 1905}, 7.85, 0.3}};
  doc.Model.Grades.Groups = {g};
  doc.Model.Grades.Current = 0;
}

inline std::string FixturePath(const std::string& name) {
  return testsupport::TestDataDir() + "/model_files/legacy/" + name;
}

inline std::vector<std::string> FixtureLines(const std::string& name) {
  return textfile::ReadLines(FixturePath(name));
}

using Reader = std::function<void(LineSource&, LoadedModel&)>;

inline LoadedModel ReadLines(const FrameDoc& doc, const Reader& read, std::vector<std::string> lines) {
  LoadedModel out = StartRead(doc.Model);
  LineSource src("test", std::move(lines));
  read(src, out);
  return out;
}

// A damaged copy of a fixture: line `line` (1-based) replaced, removed,
// preceded by an inserted line, or the file cut before it.
struct Damage {
  const char* what;
  int line;
  enum Kind { Replace, Remove, Insert, CutBefore } kind;
  std::string text;
  int failLine;           // the line the refusal names
  std::string causePart;  // text the cause contains
};

inline void ExpectRefused(const FrameDoc& doc, const Reader& read, const std::string& fixture, const Damage& d) {
  SCOPED_TRACE(d.what);
  std::vector<std::string> lines = FixtureLines(fixture);
  ASSERT_LE(d.line, static_cast<int>(lines.size()) + 1);
  const auto at = lines.begin() + (d.line - 1);
  switch (d.kind) {
    case Damage::Replace: *at = d.text; break;
    case Damage::Remove: lines.erase(at); break;
    case Damage::Insert: lines.insert(at, d.text); break;
    case Damage::CutBefore: lines.erase(at, lines.end()); break;
  }
  try {
    ReadLines(doc, read, lines);
    ADD_FAILURE() << "read without a refusal";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), d.failLine) << e.what();
    EXPECT_NE(e.Cause().find(d.causePart), std::string::npos) << e.what();
  }
}

// A space model with what the older layouts can carry; texts with a comma,
// quotes, "－", half-width katakana and the ideographic space.
inline void FillModel(FrameDoc& doc) {
  ModelTables& m = doc.Model.Model;
  m.Units = {2, 3, 2, 0};
  m.Nodes.Count = 4;
  const char* supports[] = {"柱脚", "Ｘ－自由", "バネ支持", "強制変位"};
  for (int i = 1; i <= 4; ++i) {
    NodeRecord& n = m.Nodes.Rec[i];
    n.X = 3.5 * (i - 1);
    n.Y = i == 4 ? 2 : 0;
    n.Z = i % 2 ? 0 : 4.25;
    n.SupportKind = supports[i - 1];
    m.PLoadWork.Loads.PointLoad[i] = {0.5 * i, 0, -10.0 * i};
    m.PLoadWork.Loads.MomentLoad[i] = {0, 1.25 * i, 0};
  }
  m.Springs.Count = 1;
  m.Springs.EntryNode[1] = 3;
  m.Springs.K[3] = {100, 200, 3e5};
  m.Kyousei.Count = 1;
  m.Kyousei.EntryNode[1] = 4;
  m.Kyousei.Values[4] = {"0", "", "1.5", "", "0", ""};
  m.Joints.Count = 2;
  m.Joints.Rec[1] = {1, 2, 1.75, 0, 2.125, "全拘束", "全拘束", "全体座標", 0};
  m.Joints.Rec[2] = {2, 3, 5.25, 0, 2.125, "全拘束", "全回転", "全体座標", 0};
  m.Elems.Count = 3;
  for (int i = 1; i <= 3; ++i) {
    m.Elems.Rec[i] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(i + 1),
                      static_cast<std::int16_t>(i == 3 ? 2 : 1), i == 2 ? 90.0 : 0.0};
    m.PLoadWork.Loads.DistLoad[i] = {0, 0, -1.5 * i};
  }
  for (int i = 1; i <= 30; ++i) {
    MaterialRecord& r = m.Materials.Rec[i];
    r.Grade = i == 2 ? "SN490B" : "SS400";
    r.E = 205000000;
    r.Poisson = 0.3;
    r.Density = 7.85;
    r.Strength = {235000, 235000, 235000, 135000, 100000};
    r.TrussKind = i == 2 ? 1 : 0;
  }
  MaterialRecord& h = m.Materials.Rec[1];
  h.SectionName = "H-200,\"100\"ｶﾅ";
  h.Size = "200x100x5.5x8－　";
  h.A = 2716;
  h.IxB = 40000;
  h.IyB = 18400000;
  h.IzB = 1340000;
  h.ZxB = 5000;
  h.ZyB = 184000;
  h.ZzB = 26800;
  h.Ie = 22.2;
  m.Materials.AllTruss = 1;
  m.Title = "立体\"ﾌﾚｰﾑ\",試験－　";
  m.Comment = "一行目,カンマ\r\n\"引用\"で始まる\r\nｶﾅ－　";
  doc.Model.ClcSet.SelfWeightFactors = {"0", "0.2", "-1"};
  doc.Model.ClcSet.InclinedLengthOption = 1;
}

// Writes the document to a real file and returns its bytes.
inline std::string SaveBytes(const basic::SeqWriter& out, const testsupport::TempFolder& dir, const std::string& name) {
  const std::string path = (dir.Path() / name).string();
  out.SaveAs(path);
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline LoadedModel ReadFile(const FrameDoc& doc, const Reader& read, const std::string& path) {
  LoadedModel out = StartRead(doc.Model);
  LineSource src = LineSource::Open(path);
  read(src, out);
  return out;
}

}  // namespace frame::legacytest
