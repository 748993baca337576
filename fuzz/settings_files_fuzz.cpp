// Any bytes as one of the small files the frame program reads at start-up
// and from its pages: the last-run settings file, the three path files,
// the result-column and image template lists, the standard colour set, the
// output template (read, applied, edited and saved) and the recent-files
// list. The first byte chooses which.
// None of these readers refuses its file: each falls back to its defaults,
// so any exception, a hang or a sanitizer report is a fault; the output
// template's reader through the line source refuses with a FileError at a
// line of the file. What the settings file and the output template gave is
// written again and must read back the same, from the first write on: a
// byte that is no code page 932 character comes back as it was read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/env_file.h"
#include "frame/shell/out_template_check.h"
#include "common/report/out_template_file.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/shell/path_files.h"
#include "common/picture_settings/std_color_set.h"
#include "fuzz/fuzz_files.h"

namespace {

using fuzzfiles::FreshFolder;
using fuzzfiles::WriteBytes;

// The document with its built-in defaults, kept and reset by assignment of
// the parts the readers write: the model's tables are megabytes.
frame::FrameDoc& Doc(bool plane) {
  static frame::FrameDoc doc;
  static frame::FrameSettings settings[2];
  static frame::ClcSettings clc[2];
  static env::ProgramPaths paths[2];
  static frame::RyoikiRecord ryoiki[2];
  static bool made[2] = {false, false};
  const int b = plane ? 1 : 0;
  if (!made[b]) {
    doc.Session.Build = frame::MakeBuildConstants(plane ? "2D" : "");
    doc.Session.Paths.WorkDir = fuzzfiles::Sandbox() + "/work";
    frame::ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, 28800, 16200);
    settings[b] = doc.Session.Settings;
    clc[b] = doc.Model.ClcSet;
    paths[b] = doc.Session.Paths;
    ryoiki[b] = doc.Model.Ryoiki;
    made[b] = true;
  }
  doc.Session.Build = frame::MakeBuildConstants(plane ? "2D" : "");
  doc.Session.Settings = settings[b];
  doc.Model.ClcSet = clc[b];
  doc.Session.Paths = paths[b];
  doc.Model.Ryoiki = ryoiki[b];
  doc.Model.Model.Units = frame::UnitCodes{};
  doc.Model.Model.Title.clear();
  doc.Model.Model.Comment.clear();
  doc.Session.Recent = recent::RecentState{};
  return doc;
}

// What the settings file gives the program: the settings, the calculation
// settings, the drawing region, the units, the report's title and comment.
struct ReadSettings {
  frame::FrameSettings Settings;
  frame::ClcSettings Clc;
  frame::RyoikiRecord Ryoiki;
  frame::UnitCodes Units;
  std::string Title, Comment;
  bool operator==(const ReadSettings&) const = default;
};

ReadSettings ReadSettingsFile(unsigned plan) {
  frame::FrameDoc& doc = Doc(plan & 1u);
  frame::ReadEnvFile(doc.Model, doc.Session);
  return {doc.Session.Settings, doc.Model.ClcSet, doc.Model.Ryoiki, doc.Model.Model.Units, doc.Model.Model.Title, doc.Model.Model.Comment};
}

void SettingsFile(std::string_view bytes, unsigned plan) {
  FreshFolder("work");
  WriteBytes(frame::EnvFilePath(Doc(plan & 1u).Session), bytes);
  const ReadSettings first = ReadSettingsFile(plan);
  // What was read is written again as it stands, and read again it gives
  // the same settings: a byte that is no code page 932 character comes back
  // as it was read.
  frame::FrameDoc& doc = Doc(plan & 1u);
  doc.Session.Settings = first.Settings;
  doc.Model.ClcSet = first.Clc;
  doc.Model.Ryoiki = first.Ryoiki;
  doc.Model.Model.Units = first.Units;
  doc.Model.Model.Title = first.Title;
  doc.Model.Model.Comment = first.Comment;
  if (!frame::SaveEnvFile(doc.Model, doc.Session).Ok) return;
  if (!(ReadSettingsFile(plan) == first)) std::abort();
}

void PathFile(std::string_view bytes, unsigned plan) {
  const std::string app = FreshFolder("app");
  const std::string work = FreshFolder("work");
  static const char* const kNames[] = {"ZaisituPath.dat", "ZairyoPath.dat", "TemplatePath.dat"};
  WriteBytes(app + "/" + kNames[plan % 3], bytes);
  const bool goOn = (plan & 4u) != 0;
  const frame::PathFileAsk ask = [goOn](const platform::MsgShown&) { return goOn; };
  switch (plan % 3) {
    case 0: frame::ReadZaisituPath(app, work, work + "/ZNT_MAT12.CSV", ask); break;
    case 1: frame::ReadZairyoPath(app, work, ask); break;
    default: frame::ReadTemplatePath(app, work, ask); break;
  }
}

void TemplateLists(std::string_view bytes, unsigned plan) {
  const std::string dir = FreshFolder("tpl");
  WriteBytes(dir + "/Tpl3dResColSet01.csv", bytes);
  WriteBytes(dir + "/Tpl3dImgSet0" + std::to_string(1 + plan % 9) + ".csv", bytes);
  frame::ReadTemplateLists(dir, static_cast<int>(plan % 12));
}

void ColourSet(std::string_view bytes) {
  const std::string dir = FreshFolder("tpl");
  WriteBytes(dir + "/StdColorSet.CSV", bytes);
  picture_settings::ReadStdColorSet(dir);
}

void OutputTemplate(std::string_view bytes, unsigned plan) {
  const std::string dir = FreshFolder("tpl");
  const bool plane = (plan & 1u) != 0;
  const std::string ext = plane ? "ZSP" : "ZSS";
  WriteBytes(dir + "/Mine." + ext, bytes);
  if ((plan & 2u) != 0) WriteBytes(dir + "/Default." + ext, bytes);
  frame::CheckOutTemplate({dir, "Mine." + ext, ext, plane ? "ZENK2D" : "ZENK3D", static_cast<std::int16_t>(plan)});
  // The preview's list, the editor's read and save, and the derivation of
  // the settings from whatever cells the file gave.
  const std::string tag = plane ? "ZENK2D" : "ZENK3D";
  const report::OutTemplateFolder folder = frame::FrameOutTemplateFolder(dir, ext, tag, "label");
  report::ListOutTemplates(folder);
  // The lines read straight: a refusal names a line of the file or the one
  // after the cells' last.
  try {
    textfile::LineSource in("Mine." + ext, textfile::SplitLines(std::string(bytes)));
    frame::OutTemplateTable cells;
    report::ReadOwnTemplate(folder, in, cells);
  } catch (const textfile::FileError& e) {
    if (e.Line() < 0 || e.Line() > frame::OutTemplateTable::kLastLine + 1) std::abort();
  }
  frame::OutTemplateTable table;
  if (report::LoadOutTemplateFile(folder, "Mine." + ext, table)) return;
  frame::OutTemplate record;
  frame::ApplyOutTemplate(table, record);
  frame::StoreEditorValues(frame::EditorValuesFromTable(table), tag, table);
  if (report::SaveOutTemplateFile(folder, "Saved." + ext, table)) return;
  // The file the program saved reads back as the cells it was saved from.
  frame::OutTemplateTable again;
  if (report::LoadOutTemplateFile(folder, "Saved." + ext, again)) std::abort();
  for (int line = 1; line <= folder.Lines; ++line) {
    for (int field = 1; field <= folder.Fields; ++field) {
      if (again.Cell(line, field) != table.Cell(line, field)) std::abort();
    }
  }
}

void RecentList(std::string_view bytes, unsigned plan) {
  frame::FrameDoc& doc = Doc(plan & 1u);
  const std::string work = FreshFolder("work");
  const std::string list = frame::RecentListPath(doc.Session);
  WriteBytes(list, bytes);
  frame::ReadRecentFile(doc.Session, list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string_view bytes = fuzzfiles::Bytes(data + 1, size - 1);
  switch (plan % 6) {
    case 0: SettingsFile(bytes, plan >> 3); break;
    case 1: PathFile(bytes, plan >> 3); break;
    case 2: TemplateLists(bytes, plan >> 3); break;
    case 3: ColourSet(bytes); break;
    case 4: OutputTemplate(bytes, plan >> 3); break;
    default: RecentList(bytes, plan >> 3); break;
  }
  return 0;
}
