// The DXF of each sample model, read by an independent reader (ezdxf): the
// file must read without errors, and its entities per layer must be those
// of the model.

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <array>
#include <QStringList>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frame/drawing/layers.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/export/export_files.h"
#include "frame/shell/lay_set_items.h"
#include "platform/core/recording_canvas.h"
#include "tests/frame/report/report_picture_fixture.h"

namespace frame::test {
namespace {

// Entities per (layer, type) as the reader counts them, and its audit errors.
struct ReaderCounts {
  int errors = -1;
  std::map<std::pair<std::string, std::string>, int> entities;
  std::vector<std::pair<std::string, std::string>> texts;  // layer, text
  int Of(const std::string& layer, const std::string& type) const {
    const auto it = entities.find({layer, type});
    return it == entities.end() ? 0 : it->second;
  }
  int OnLayer(const std::string& layer) const {
    int n = 0;
    for (const auto& [key, count] : entities) n += key.first == layer ? count : 0;
    return n;
  }
};

ReaderCounts ReadWithEzdxf(const std::string& path) {
  QProcess reader;
  const std::string script = testsupport::SourceDir() + "/tests/frame/export/dxf_counts.py";
  // The reader of the Debian package, whatever python the shell would find.
  reader.start("/usr/bin/python3", {QString::fromStdString(script), QString::fromStdString(path)});
  EXPECT_TRUE(reader.waitForFinished(60000));
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  ReaderCounts counts;
  std::string word;
  out >> word >> counts.errors;
  std::string first, layer, type;
  while (out >> first) {
    if (first == "text") {
      std::string text;
      out >> layer;
      std::getline(out >> std::ws, text);
      counts.texts.emplace_back(layer, text);
      continue;
    }
    int n = 0;
    out >> type >> n;
    counts.entities[{first, type}] = n;
  }
  return counts;
}

// Records of each support kind's symbol (lines, circles and texts), for a
// view in which no line of the symbol is seen end-on.
int SymbolRecords(const std::string& kind) {
  static const std::map<std::string, int> records{
      {"全固定", 3},   {"Ｚ－固定", 5}, {"Ｚ＋固定", 5}, {"Ｘ－固定", 5}, {"Ｘ＋固定", 5}, {"Ｙ－固定", 5},
      {"Ｙ＋固定", 5}, {"柱脚", 4},     {"Ｚ＋自由", 4}, {"Ｚ－自由", 4}, {"Ｘ＋自由", 4}, {"Ｘ－自由", 4},
      {"Ｙ＋自由", 4}, {"Ｙ－自由", 4}, {"ピン支持", 4}, {"ﾋﾟﾝ支持", 4}, {"Ｚ解除", 3},   {"Ｙ解除", 3},
      {"Ｘ解除", 3},   {"Ｘ固定", 5},   {"Ｙ固定", 5},   {"Ｚ固定", 5},   {"バネ支持", 21}, {"強制変位", 6},
      {"Ｘ回転", 5},   {"Ｙ回転", 5},   {"Ｚ回転", 5},   {"ＸＹ回転", 5}, {"ＸＺ回転", 5}, {"ＹＺ回転", 5},
  };
  const auto it = records.find(kind);
  return it == records.end() ? 0 : it->second;
}

class SampleDxf : public ::testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(SampleDxf, ReaderFindsTheModel) {
  const auto [sample, results] = GetParam();
  ReportPictureFixture f;
  f.LoadSample(sample);
  if (results) {
    f.Calculate();
    f.doc.Session.ResultShown = true;
  }
  LaySetSettings& layers = f.doc.Session.Settings.LaySet;
  for (int i = 0; i < kLayerItems; ++i) layers.TxtLayer[static_cast<std::size_t>(i)] = "L" + std::to_string(i);
  f.doc.Session.Settings.ImgSet.OptAxisG = 1;
  platform::RecordingCanvas pic(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
  ASSERT_EQ(RunModelViewPass(pic, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);

  const std::string path = (f.work.Path() / "sample.dxf").string();
  DxfLines(f.doc.Model, f.doc.Session, f.doc.View, 9).SaveAs(path);
  const ReaderCounts read = ReadWithEzdxf(path);
  EXPECT_EQ(read.errors, 0);

  const ModelTables& m = f.doc.Model.Model;
  ASSERT_GT(m.Nodes.Count, 0);
  const auto inModel = [&](int n) { return n >= 1 && n <= m.Nodes.Count; };
  int members = 0, placeable = 0, symbols = 0;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    if (!inModel(r.StartNode) || !inModel(r.EndNode)) continue;
    ++placeable;
    if (r.Material >= 1) ++members;
  }
  std::set<int> jointNodes;
  for (int j = 1; j <= m.Joints.Count; ++j) jointNodes.insert({m.Joints.Rec[j].Node1, m.Joints.Rec[j].Node2});
  int labels = 0;
  for (const std::string& label : JointLabelTexts(m.Joints)) labels += label.empty() ? 0 : 1;
  for (int n = 1; n <= m.Nodes.Count; ++n) symbols += SymbolRecords(m.Nodes.Rec[n].SupportKind);

  EXPECT_EQ(read.Of("L0", "CIRCLE"), m.Nodes.Count);
  EXPECT_EQ(read.OnLayer("L0"), m.Nodes.Count);
  EXPECT_EQ(read.Of("L2", "LINE"), members);
  EXPECT_EQ(read.OnLayer("L1"), symbols);
  EXPECT_GT(symbols, 0);
  EXPECT_EQ(read.Of("L8", "TEXT"), m.Nodes.Count - static_cast<int>(jointNodes.size()) + labels);
  EXPECT_EQ(read.Of("L9", "TEXT"), placeable);
  EXPECT_EQ(read.Of("L10", "TEXT"), placeable);
  EXPECT_EQ(read.Of("L11", "TEXT"), 3);
  if (results) {
    EXPECT_GT(read.OnLayer("L5"), 0);
  } else {
    for (const char* layer : {"L5", "L6", "L7"}) EXPECT_EQ(read.OnLayer(layer), 0) << layer;
  }
}

// Texts in Japanese are written in code page 932 and read back as written.
TEST(DxfReader, JapaneseTextsDecode) {
  ReportPictureFixture f;
  ModelTables& m = f.doc.Model.Model;
  m.Nodes.Count = 2;
  m.Nodes.Rec[1].SupportKind = "ＸＹ回転";
  m.Nodes.Rec[2].X = 1000;
  m.Nodes.Rec[2].Z = 1000;
  f.doc.Session.Settings.LaySet.TxtLayer[1] = "支持";
  platform::RecordingCanvas pic(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
  ASSERT_EQ(RunModelViewPass(pic, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
  const std::string path = (f.work.Path() / "texts.dxf").string();
  DxfLines(f.doc.Model, f.doc.Session, f.doc.View, 9).SaveAs(path);
  const ReaderCounts read = ReadWithEzdxf(path);
  EXPECT_EQ(read.errors, 0);
  EXPECT_EQ(read.Of("支持", "CIRCLE"), 1);
  const std::pair<std::string, std::string> label{"支持", "ＸＹ"};
  EXPECT_EQ(std::count(read.texts.begin(), read.texts.end(), label), 1);
}

// What a reader finds without being told the encoding: the file names its
// version and code page, so that the reader decodes the layer names in
// Japanese as written; and every entity's colour is a number. Items whose
// colour number is empty or is a text kept by an older settings file carry
// no colour group and take their layer's colour (256, by layer).
TEST(DxfReader, LayerNamesAndColoursReadFromTheFileAlone) {
  ReportPictureFixture f;
  f.LoadSample("sample.ZS12");
  f.Calculate();
  f.doc.Session.ResultShown = true;
  f.doc.Session.Settings.ImgSet.OptAxisG = 1;
  // Each item's colour text, and the colour the reader reports on its layer.
  const std::array<std::pair<const char*, int>, kLayerItems> colours{{{"", 256},
                                                                      {"1", 1},
                                                                      {"赤", 256},
                                                                      {"3", 3},
                                                                      {"4", 4},
                                                                      {"0", 0},
                                                                      {"6", 6},
                                                                      {"7", 7},
                                                                      {" 12 ", 12},
                                                                      {"9", 9},
                                                                      {"255", 255},
                                                                      {"256", 256}}};
  LaySetSettings& layers = f.doc.Session.Settings.LaySet;
  std::map<std::string, std::string> colourOf;  // layer name -> colour
  for (std::size_t i = 0; i < kLayerItems; ++i) {
    layers.TxtLayer[i] = std::string(kLayerItemCaptions[i]) + "層";
    layers.TxtCol[i] = colours[i].first;
    colourOf[layers.TxtLayer[i]] = std::to_string(colours[i].second);
  }
  platform::RecordingCanvas pic(ReportPictureFixture::kWidth, ReportPictureFixture::kHeight);
  ASSERT_EQ(RunModelViewPass(pic, f.doc.Model, f.doc.Session, f.doc.View, f.in).Status, PassStatus::Drawn);
  const std::string path = (f.work.Path() / "layers.dxf").string();
  DxfLines(f.doc.Model, f.doc.Session, f.doc.View, 9).SaveAs(path);

  QProcess reader;
  const std::string script = testsupport::SourceDir() + "/tests/support/dxf_layers.py";
  reader.start("/usr/bin/python3", {QString::fromStdString(script), QString::fromStdString(path)});
  ASSERT_TRUE(reader.waitForFinished(60000));
  ASSERT_EQ(reader.exitCode(), 0) << "ezdxf could not read the file: " << reader.readAllStandardError().toStdString();
  std::map<std::string, std::string> about;
  std::map<std::string, std::set<std::string>> coloursSeen;  // layer -> colours of its entities
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  for (std::string line; std::getline(out, line);) {
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (fields.size() == 3 && fields[0] == "entity") {
      coloursSeen[fields[1]].insert(fields[2]);
    } else if (fields.size() == 2) {
      about[fields[0]] = fields[1];
    }
  }
  EXPECT_EQ(about["version"], "AC1009");
  EXPECT_EQ(about["codepage"], "ANSI_932");
  EXPECT_EQ(about["encoding"], "cp932");
  EXPECT_EQ(about["errors"], "0");
  // Every item of the view drew something, each on its layer read back by
  // its Japanese name and in its colour.
  for (std::size_t i : {0u, 1u, 2u, 5u, 8u, 9u, 10u, 11u}) {
    EXPECT_TRUE(coloursSeen.contains(layers.TxtLayer[i])) << layers.TxtLayer[i];
  }
  for (const auto& [layer, colours] : coloursSeen) {
    ASSERT_TRUE(colourOf.contains(layer)) << "a layer no item has: " << layer;
    EXPECT_EQ(colours, std::set<std::string>{colourOf[layer]}) << layer;
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleDxf,
                         ::testing::Combine(::testing::Values("sample.ZS12", "sample.ZP12"), ::testing::Bool()));

}  // namespace
}  // namespace frame::test
