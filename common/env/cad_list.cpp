#include "common/env/cad_list.h"

#include <exception>
#include <stdexcept>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/env/program_paths.h"
#include "common/textfile/line_source.h"

namespace env {

namespace {

// The fields of one line as the runtime's Input # takes them; a field it
// cannot take is refused at the line.
class LineFields {
 public:
  explicit LineFields(textfile::LineSource& in) : in_(in), fields_(in.Next()) {}
  bool AtEnd() const { return fields_.Eof(); }
  std::string Text(const std::string& what) {
    if (fields_.Eof()) in_.Fail(what + "がありません");
    return fields_.InputText();
  }
  std::int16_t Integer(const std::string& what) {
    const std::string text = Text(what);
    try {
      return text.find_first_not_of(" \t") == std::string::npos ? 0 : basic::CInt(basic::CDbl(text));
    } catch (const basic::RuntimeError&) {
      in_.Fail(what + " " + text + " は整数(-32768～32767)ではありません");
    }
  }

 private:
  textfile::LineSource& in_;
  basic::SeqReader fields_;
};

CadProgram ReadProgram(textfile::LineSource& in) {
  LineFields fields(in);
  CadProgram p;
  p.Name = fields.Text("CADプログラムの名前");
  p.Exe = fields.Text("CADプログラムの実行ファイル");
  if (!fields.AtEnd()) in.Fail("CADプログラムの名前と実行ファイルのあとに余分な値があります");
  // A text the list cannot hold could not be written back as it was read.
  if (!UnwritableCadText({p}).empty()) in.Fail("CADプログラムの名前または実行ファイルに「\"」があります");
  return p;
}

CadListRead ReadCadListLines(textfile::LineSource& in) {
  if (in.Eof()) in.Fail("ファイルが空です");
  CadListRead list;
  LineFields first(in);
  list.Index = first.Integer("選択中のCADプログラムの番号");
  if (!first.AtEnd()) in.Fail("CADプログラムの番号のあとに余分な値があります");
  in.Checked(list.Index, 0, kMaxCadPrograms, "選択中のCADプログラムの番号");
  while (!in.Eof()) {
    const std::size_t at = in.Position();
    if (in.Next().empty() && in.Eof()) break;  // the last line end
    in.Rewind(at);
    in.CheckRoom(static_cast<int>(list.Programs.size()), kMaxCadPrograms, "CADプログラム一覧");
    list.Programs.push_back(ReadProgram(in));
  }
  return list;
}

}  // namespace

std::string CadListPath(const ProgramPaths& paths) {
  return (paths.UserDir.empty() ? paths.WorkDir : paths.UserDir) + "/" + kCadListFile;
}

CadListRead ReadCadList(const std::string& path) {
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    return ReadCadListLines(in);
  } catch (const textfile::FileError& e) {
    CadListRead damaged;
    damaged.Damaged = true;
    damaged.Fault = e;
    return damaged;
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
