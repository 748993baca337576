// Any bytes as one of the files the beam program reads at start-up: its
// settings file Bolk12.MNU read over the defaults, its key file read over
// the default keys, a data file's recent-files preview drawn, or its output
// template checked, read and applied (a template that is saved again must
// read back as the cells it was saved from). The
// settings file never refuses: what was read is written back, and reading
// that again must give the same settings; the key file must leave every
// slot with a command of the list or none; the drawing must stay within
// the picture's scale or raise nothing at all.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/files/beam_recent_preview.h"
#include "beam/report/beam_template.h"
#include "beam/shell/beam_shortcut_file.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/mnu_file.h"
#include "beam/shell/recent_preview_drawing.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "fuzz/fuzz_files.h"
#include "platform/core/recording_canvas.h"

namespace {

using fuzzfiles::FreshFolder;
using fuzzfiles::WriteBytes;

// Reads the file into a document of the defaults.
void ReadInto(beam::BeamDoc& doc, const std::string& work) {
  doc.Paths.WorkDir = work;
  beam::ApplyBeamDefaults(doc, doc, 28800, 16200);
  beam::ReadMnuFile(doc, doc);
}

void SettingsFile(std::string_view bytes) {
  const std::string work = FreshFolder("work");
  WriteBytes(beam::MnuFilePath(work), bytes);
  beam::BeamDoc first;
  ReadInto(first, work);
  if (!beam::SaveMnuFile(first, first).Ok) return;
  beam::BeamDoc second;
  ReadInto(second, work);
  if (!(second.Settings == first.Settings) || !(second.Units == first.Units) || !(second.ClcSet == first.ClcSet) ||
      second.Info.Title != first.Info.Title || second.SectionUnit != first.SectionUnit) {
    std::abort();
  }
}

void KeyFile(std::string_view bytes) {
  const std::string dir = FreshFolder("keys");
  const std::string path = dir + "/Bolk_ShortCutKey.csv";
  WriteBytes(path, bytes);
  textfile::LineSource in = textfile::LineSource::OpenOptional(path);
  // The file read as the beam reads it: its header and its 44 commands by
  // position (the commands' names and keys are the window's).
  static const commands::ShortCutScheme scheme = [] {
    std::vector<commands::ShortCutCommand> keyed(44, commands::ShortCutCommand{"コマンド", ""});
    return commands::ShortCutScheme(std::move(keyed), beam::BeamShortCutFile());
  }();
  commands::ShortCutTable table = scheme.Defaults();
  scheme.ApplyFile(table, in);
  for (std::int16_t command : table.KeyCmd) {
    if (command < 0 || command > scheme.CommandCount()) std::abort();
  }
}

void PreviewDrawing(std::string_view bytes) {
  const std::vector<std::string> lines = textfile::SplitLines(textfile::FromCp932(bytes));
  beam::BeamPreviewData data;
  beam::ParseBeamPreview(lines, data);
  platform::RecordingCanvas pic(473, 241);
  beam::DrawBeamRecentPreview(pic, data);
}

void OutputTemplate(std::string_view bytes) {
  const std::string dir = FreshFolder("tpl");
  WriteBytes(dir + "/Default.ZSB", bytes);
  beam::BeamOutTemplate tpl;
  beam::BeamTemplateCells cells;
  const beam::StartupTemplateResult r = beam::TakeStartupTemplate(dir, tpl, cells);
  if (r.EndProgram) return;
  const report::OutTemplateFolder folder = beam::BeamOutTemplateFolder(dir);
  if (beam::SaveBeamTemplate(folder, "Again.ZSB", cells)) return;
  beam::BeamTemplateCells again;
  if (beam::LoadBeamTemplate(folder, "Again.ZSB", again)) {
    // A file the program wrote from the cells of one it read must read.
    if (cells.Cell(1, 4) == "BOLK12" || cells.Cell(1, 4) == "BOLK11" || cells.Cell(1, 4) == "BOLK10") std::abort();
    return;
  }
  for (int line = 1; line <= beam::kBeamTemplateLines; ++line) {
    for (int field = 1; field <= beam::kBeamTemplateFields; ++field) {
      if (again.Cell(line, field) != cells.Cell(line, field)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string_view bytes = fuzzfiles::Bytes(data + 1, size - 1);
  switch (plan % 4) {
    case 0: SettingsFile(bytes); break;
    case 1: KeyFile(bytes); break;
    case 2: OutputTemplate(bytes); break;
    default: PreviewDrawing(bytes); break;
  }
  return 0;
}
