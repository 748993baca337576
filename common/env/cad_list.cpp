#include "common/env/cad_list.h"

#include <stdexcept>

#include "common/basic/basic_error.h"
#include "common/basic/seq_file.h"
#include "common/textfile/file_error.h"

namespace env {

CadListRead ReadCadList(const std::string& path) {
  CadListRead damaged;
  damaged.Damaged = true;
  try {
    basic::SeqReader reader = basic::SeqReader::Open(path);
    if (reader.Eof()) return damaged;
    CadListRead list;
    list.Index = reader.InputInteger();
    if (list.Index < 0 || list.Index > kMaxCadPrograms) return damaged;
    while (!reader.Eof()) {
      if (static_cast<int>(list.Programs.size()) == kMaxCadPrograms) return damaged;
      CadProgram p;
      p.Name = reader.InputText();
      p.Exe = reader.InputText();
      list.Programs.push_back(p);
    }
    // An unquoted text may hold a double quote that the list cannot write
    // back: such a list is as damaged as one that does not read.
    if (!UnwritableCadText(list.Programs).empty()) return damaged;
    return list;
  } catch (const basic::RuntimeError&) {
    return damaged;
  } catch (const textfile::FileError&) {
    return damaged;  // unreadable
  }
}

std::string UnwritableCadText(const std::vector<CadProgram>& programs) {
  for (const CadProgram& p : programs) {
    for (const std::string* text : {&p.Name, &p.Exe}) {
      if (text->find('"') != std::string::npos) return *text;
    }
  }
  return "";
}

void WriteCadList(const std::string& path, std::int16_t index, const std::vector<CadProgram>& programs) {
  if (!UnwritableCadText(programs).empty()) throw std::invalid_argument("a CAD program text holds a double quote");
  basic::SeqWriter w;
  w.Write({basic::WriteField::Integer(index)});
  for (const CadProgram& p : programs) {
    w.Write({basic::WriteField::Text(p.Name), basic::WriteField::Text(p.Exe)});
  }
  w.SaveAs(path);
}

}  // namespace env
