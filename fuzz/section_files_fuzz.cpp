// Any bytes as one of the files the section program reads: a data file of a
// kind with or without the mesh and dimension block, the dimension block
// alone as an undo step reads it, or the settings file Vesnor12.MNU over
// the defaults. A data file must either be read or raise
// textfile::FileError; any other exception (a table index out of its
// bounds among them), a hang or a sanitizer report is a fault. What was read
// is written in every kind and read back without a refusal, and a file of
// the current kind written from what was read gives the same lines when it
// is read and written again. The settings file never refuses: what was read
// is written back, and reading that again gives the same settings, from
// the first write on (a byte that is no code page 932 character comes back
// as it was read).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "fuzz/fuzz_files.h"
#include "section/document/section_doc.h"
#include "section/files/section_data_file.h"
#include "section/files/section_mnu_file.h"

namespace {

using section::SectionFileContent;
using section::SectionFileKind;

SectionFileContent ReadLines(const std::vector<std::string>& lines, bool withMesh, bool lastLineEnded = true) {
  textfile::LineSource in("again", lines, lastLineEnded);
  return section::ParseSectionFile(in, withMesh);
}

void WriteAndReadBack(const SectionFileContent& c) {
  try {
    const std::vector<std::string> once =
        section::SectionFileText(ReadLines(section::SectionFileText(c, SectionFileKind::ZC12).Lines(), true),
                                 SectionFileKind::ZC12)
            .Lines();
    if (section::SectionFileText(ReadLines(once, true), SectionFileKind::ZC12).Lines() != once) std::abort();
    for (SectionFileKind kind : {SectionFileKind::ZC10, SectionFileKind::ZC3, SectionFileKind::Snapshot}) {
      const bool mesh = kind == SectionFileKind::Snapshot;
      const SectionFileContent back = ReadLines(section::SectionFileText(c, kind).Lines(), mesh);
      if (back.Shape.TotalCount() != c.Shape.TotalCount()) std::abort();
    }
  } catch (const textfile::FileError&) {
    std::abort();  // a file the writer made was refused
  }
}

void SettingsFile(std::string_view bytes) {
  const std::string work = fuzzfiles::FreshFolder("section_work");
  fuzzfiles::WriteBytes(section::SectionMnuFilePath(work), bytes);
  auto read = [&work](section::SectionDoc& doc) {
    doc.Session.Paths.WorkDir = work;
    section::ApplySectionDefaults(doc.Session, doc.Model.FileSettings, doc.Model.CalcSettings, doc.View.ViewState, 28800, 16200);
    section::ReadSectionMnuFile(doc.Session, doc.Model.FileSettings, doc.Model.CalcSettings, doc.View.ViewState);
  };
  section::SectionDoc first;
  read(first);
  if (!section::SaveSectionMnuFile(first.Session, first.Model.FileSettings, first.Model.CalcSettings, first.View.ViewState).Ok) return;
  section::SectionDoc second;
  read(second);
  if (!(second.Session.Settings == first.Session.Settings) || !(second.Model.FileSettings == first.Model.FileSettings) ||
      !(second.Model.CalcSettings == first.Model.CalcSettings) || !(second.View.ViewState == first.View.ViewState) ||
      second.Session.Paths.DataDir != first.Session.Paths.DataDir || second.Session.ZaisituPathNow != first.Session.ZaisituPathNow) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the reader; the rest is the file.
  const unsigned plan = data[0] % 4u;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (plan == 3) {
    SettingsFile(bytes);
    return 0;
  }
  if (plan == 2) {
    const std::string path = fuzzfiles::FreshFolder("section_dims") + "/U1.ct$";
    fuzzfiles::WriteBytes(path, bytes);
    try {
      const section::DimTable dims = section::ReadDimData(path);
      if (dims.DimCount < 0 || dims.DimCount > section::kDimRows) std::abort();
    } catch (const textfile::FileError&) {
    }
    return 0;
  }
  const std::vector<std::string> lines = textfile::SplitLines(textfile::FromCp932(bytes));
  SectionFileContent c;
  try {
    c = ReadLines(lines, plan == 0, textfile::EndsWithLineEnd(bytes));
  } catch (const textfile::FileError&) {
    return 0;
  }
  WriteAndReadBack(c);
  return 0;
}
