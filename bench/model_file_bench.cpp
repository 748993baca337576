// Opening and saving a model at the table bounds: 999 nodes, 999 members,
// 50 load patterns with loads on every node and member, 200 materials.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/document/frame_doc.h"
#include "common/textfile/text_file.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/data_file_writer.h"
#include "frame/files/model_files.h"

namespace {

// Fills the tables from index 1 up to their limits, with values that depend only on the indices,
// so every benchmark here starts from the same model.
std::unique_ptr<frame::FrameDoc> FullModel() {
  auto doc = std::make_unique<frame::FrameDoc>();
  frame::ModelTables& m = doc->Model.Model;
  m.Nodes.Count = frame::kMaxNodes;
  for (int i = 1; i <= frame::kMaxNodes; ++i) {
    // The decimal digits of the node number pick the grid position, so no two nodes coincide: node
    // 257 gets X = 7 * 1000.25, Y = 5 * 1500.5 and Z = 2 * 3200.125.
    m.Nodes.Rec[i].X = (i % 10) * 1000.25;
    m.Nodes.Rec[i].Y = (i / 10 % 10) * 1500.5;
    m.Nodes.Rec[i].Z = (i / 100) * 3200.125;
    m.Nodes.Rec[i].SupportKind = i <= 10 ? "全固定" : "自由";
    m.Nodes.Rec[i].Mass = i * 0.75;
  }
  m.Elems.Count = frame::kMaxElems;
  for (int i = 1; i <= frame::kMaxElems; ++i) {
    m.Elems.Rec[i].StartNode = static_cast<std::int16_t>(i);
    // The modulo closes the chain: member 998 ends at node 999, and member 999 wraps to node 1
    // instead of running past the table.
    m.Elems.Rec[i].EndNode = static_cast<std::int16_t>(i % frame::kMaxNodes + 1);
    // Gives 1 to 200, never 0: member 199 takes material 200 and member 200 goes back to 1.
    m.Elems.Rec[i].Material = static_cast<std::int16_t>(i % 200 + 1);
  }
  for (int z = 1; z <= frame::kMaxMaterials; ++z) {
    frame::MaterialRecord& r = m.Materials.Rec[z];
    r.Name = "材料" + std::to_string(z);
    r.Grade = "SS400";
    r.E = 205000;
    r.A = 1234.5 + z;
  }
  for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
    frame::PatternLoads& l = m.Patterns.Rec[p].Loads;
    m.Patterns.Rec[p].Name = "荷重" + std::to_string(p);
    for (int i = 1; i <= frame::kMaxNodes; ++i) {
      // Loads as engineers type them: a few digits each.
      l.PointLoad[i] = {p * 0.5, -(i % 40) * 12.25, (i % 7) * 1000.5 - 3000};
      l.MomentLoad[i] = {0, p * 1.5, 0};
      // The node index also serves as the member index here, which covers every member because
      // both tables hold 999. For p = 3 and i = 25 the load is {0, 0.75, -15}.
      l.DistLoad[i] = {0, (i % 3) * 0.75, -(p + i % 11) * 2.5};
    }
  }
  return doc;
}

void OpenAndSaveAFullModel(benchmark::State& state) {
  const std::string folder = (std::filesystem::temp_directory_path() / "zenk_model_file_bench").string();
  std::filesystem::create_directories(folder);
  auto doc = FullModel();
  // The first pass reads this file, so it has to exist before the timing starts; later passes read
  // what the pass before them saved.
  frame::WriteDataFile(doc->Model, doc->Session, folder, "full.ZS12");
  for (auto _ : state) {
    frame::LoadedModel loaded = frame::ReadModelFile(doc->Model, frame::ModelReader::Current, folder, "full.ZS12");
    // The read yields a separate model that replaces the document's only here, so the save below
    // writes the loaded data.
    frame::AdoptRead(doc->Model, std::move(loaded));
    frame::WriteDataFile(doc->Model, doc->Session, folder, "full.ZS12");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(OpenAndSaveAFullModel)->Unit(benchmark::kMillisecond);

void SaveAFullModel(benchmark::State& state) {
  const std::string folder = (std::filesystem::temp_directory_path() / "zenk_model_file_bench_w").string();
  std::filesystem::create_directories(folder);
  auto doc = FullModel();
  for (auto _ : state) frame::WriteDataFile(doc->Model, doc->Session, folder, "full.ZS12");
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAFullModel)->Unit(benchmark::kMillisecond);

void FormatAFullModel(benchmark::State& state) {
  auto doc = FullModel();
  for (auto _ : state) {
    // A new writer for each pass keeps the text from growing; the conversion to CP932 is timed
    // too, but no file is written.
    basic::SeqWriter out;
    frame::WriteDataFileText(doc->Model, doc->Session.Settings.SectionUnitLabels, "full.ZS12", out);
    benchmark::DoNotOptimize(textfile::ToCp932(out.Text()));
  }
}
BENCHMARK(FormatAFullModel)->Unit(benchmark::kMillisecond);

void ParseAFullModel(benchmark::State& state) {
  auto doc = FullModel();
  basic::SeqWriter out;
  frame::WriteDataFileText(doc->Model, doc->Session.Settings.SectionUnitLabels, "full.ZS12", out);
  for (auto _ : state) {
    // Built anew in each pass so that parsing starts at the first line; the text itself is
    // formatted once, outside the timing.
    frame::LineSource in("full.ZS12", out.Lines());
    frame::LoadedModel loaded = frame::StartRead(doc->Model);
    frame::ReadDataFileInto(in, "full.ZS12", loaded);
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(ParseAFullModel)->Unit(benchmark::kMillisecond);

void StartAReadOfAFullModel(benchmark::State& state) {
  auto doc = FullModel();
  // Times the preparation that ParseAFullModel also pays for before it reads a line.
  for (auto _ : state) benchmark::DoNotOptimize(frame::StartRead(doc->Model));
}
BENCHMARK(StartAReadOfAFullModel)->Unit(benchmark::kMillisecond);

}  // namespace
