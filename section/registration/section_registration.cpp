#include "section/registration/section_registration.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/textfile/file_error.h"
#include "common/textfile/temp_file_beside.h"
#include "common/textfile/text_file.h"
#include "platform/core/system_error_text.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/section_properties.h"
#include "section/outputs/section_drawing_files.h"

namespace section {
namespace {

namespace fs = std::filesystem;

bool Usable(double v) { return std::isfinite(v) && v > 0; }

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool Contains(const std::string& s, std::string_view what) { return s.find(what) != std::string::npos; }

// Characters the shape file name may not hold (the dialog's key filter
// drops them; a pasted name is refused here).
bool BadFileNameChar(const std::string& name) {
  for (std::string_view c : {"\\", "/", ":", "*", "?", "<", ">", "|", ",", "!", "，", "\""})
    if (Contains(name, c)) return true;
  return false;
}
bool HasComma(const std::string& s) { return Contains(s, ",") || Contains(s, "，"); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::string InFolder(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

RegistrationStep Warn(std::string text, std::string title) {
  return {RegistrationStep::Kind::Warning, std::move(text), std::move(title), false};
}
RegistrationStep Ask(std::string text, std::string title, bool yesNoCancel) {
  return {RegistrationStep::Kind::Question, std::move(text), std::move(title), yesNoCancel};
}
RegistrationStep Stay() { return {}; }

[[noreturn]] void FailWrite(const std::string& path, const std::error_code& ec) {
  throw textfile::FileError(basic::ErrorCode::FileAccess, path, "ファイルに書き込めません", platform::SystemErrorText(ec));
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw textfile::FileError(basic::ErrorCode::FileAccess, path, "ファイルを開けません", "");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw textfile::FileError(basic::ErrorCode::FileAccess, path, "ファイルを読めません", "");
  return s.str();
}

// Several files put in place together: each written to a temporary file
// beside its target, then, once all are written, the targets replaced one
// after the other, each old file kept as a link until the last is in
// place. A failure on the way puts the old files back and removes the new.
class FileSet {
 public:
  void Add(std::string path, std::string bytes) { files_.push_back({std::move(path), std::move(bytes), {}, {}}); }

  void Commit() {
    try {
      for (Entry& f : files_) WriteTemp(f);
      for (std::size_t i = 0; i < files_.size(); ++i) {
        Entry& f = files_[i];
        std::error_code ec;
        if (fs::exists(f.path, ec)) {
          f.backup = textfile::CreateTempFileBeside(f.path);
          fs::remove(f.backup, ec);
          fs::create_hard_link(f.path, f.backup, ec);
          if (ec) {
            f.backup.clear();
            FailWrite(f.path, ec);
          }
        }
        fs::rename(f.temp, f.path, ec);
        if (ec) FailWrite(f.path, ec);
        f.temp.clear();
        placed_ = i + 1;
      }
    } catch (...) {
      RollBack();
      throw;
    }
    std::error_code ec;
    for (Entry& f : files_)
      if (!f.backup.empty()) fs::remove(f.backup, ec);
  }

 private:
  struct Entry {
    std::string path, bytes, temp, backup;
  };

  void WriteTemp(Entry& f) {
    f.temp = textfile::CreateTempFileBeside(f.path);
    std::ofstream out(f.temp, std::ios::binary | std::ios::trunc);
    out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
    out.flush();
    if (!out) FailWrite(f.path, std::make_error_code(std::errc::io_error));
  }

  void RollBack() noexcept {
    std::error_code ec;
    for (std::size_t i = placed_; i-- > 0;) {
      Entry& f = files_[i];
      if (!f.backup.empty()) {
        fs::rename(f.backup, f.path, ec);
      } else {
        fs::remove(f.path, ec);
      }
    }
    for (Entry& f : files_) {
      if (!f.temp.empty()) fs::remove(f.temp, ec);
      if (!f.backup.empty() && fs::exists(f.backup, ec)) fs::remove(f.backup, ec);
    }
  }

  std::vector<Entry> files_;
  std::size_t placed_ = 0;
};

}  // namespace

RegistrationValues RegistrationValuesOf(const SectionModel& model) {
  const SectionResult& r = model.Result;
  RegistrationValues out;
  if (!r.Valid) {
    out.refusal = "断面性能が計算されていません．計算してから登録してください．";
    return out;
  }
  LibraryValues v;
  v.A = r.Area;
  v.IyB = r.IyB;
  v.IzB = r.IzB;
  v.ZyB = r.ZyB;
  v.ZzB = r.ZzB;
  v.IxB = r.IxB;
  v.ZxB = r.ZxB;
  v.Ay = r.ShearAreaY;
  v.Az = r.ShearAreaZ;
  v.iv = r.ivB;
  if (!Usable(v.iv)) {
    // The principal radius from the outline itself, in closed form.
    const TraceResult traced = TraceModelOutline(model);
    if (traced.check.fault == OutlineFault::None) {
      const AreaIntegrals a = IntegrateOutline(traced.outline);
      v.iv = PrincipalOf(a.ixx, a.iyy, a.ixy, a.area).rMin;
    }
  }
  const struct {
    double value;
    const char* name;
  } needed[] = {{v.A, "断面積"},       {v.IyB, "IyB"}, {v.IzB, "IzB"},       {v.iv, "最小断面２次半径"},
                {v.ZyB, "ZyB"},        {v.ZzB, "ZzB"}, {v.IxB, "有効断面２次極ﾓｰﾒﾝﾄ"}, {v.ZxB, "有効極断面係数"}};
  for (const auto& n : needed) {
    if (!Usable(n.value)) {
      out.refusal = std::string(n.name) + "が求められていないため登録できません．";
      return out;
    }
  }
  if (!std::isfinite(v.Ay) || v.Ay < 0) v.Ay = 0;
  if (!std::isfinite(v.Az) || v.Az < 0) v.Az = 0;
  out.values = v;
  return out;
}

std::string LibraryNumber(double value) { return basic::Str(value); }

std::string LibraryRow(const std::string& size, const LibraryValues& v) {
  std::string row = size;
  for (double x : {v.A, v.IyB, v.IzB, v.iv, v.ZyB, v.ZzB, v.IxB, v.ZxB, v.Ay, v.Az}) {
    row += ",";
    row += LibraryNumber(x);
  }
  return row;
}

RegistrationQuestions::RegistrationQuestions(RegistrationInput input, ExistsFn exists)
    : input_(std::move(input)), exists_(exists ? exists : &FileExists) {}

bool RegistrationQuestions::Exists(const std::string& name) const { return exists_(InFolder(request_.folder, name)); }

RegistrationStep RegistrationQuestions::Start() {
  at_ = At::None;
  request_ = {};
  request_.folder = input_.folder;
  request_.shapeName = input_.shapeName;
  request_.size = input_.size;
  std::string file = input_.fileName;
  if (file.empty()) return Warn("ファイル名がありません．", "ファイル名チェック");
  if (BadFileNameChar(file)) return Warn("ファイル名に使えない文字があります．", "ファイル名チェック");
  if (Upper(file).size() < 4 || Upper(file).substr(Upper(file).size() - 4) != ".CSV") file += ".csv";
  // The names the readers keep for their own shapes, with or without the
  // extension typed.
  for (const char* reserved : {"ZNT_MARU.CSV", "ZNT_HIAR.CSV", "ZNT_PIPE.CSV"})
    if (Upper(file) == reserved) return Warn("このファイルには登録できません．", "ファイル名チェック");
  for (const char* reserved : {"丸鋼", "平鋼", "鋼管", "任意"})
    if (input_.shapeName == reserved) return Warn("この形状名称は使えません．別の名称に変更してください。", "形状名称チェック");
  if (HasComma(input_.shapeName)) return Warn("形状名称に「,」は使えません．", "形状名称チェック");
  if (input_.size.empty()) return Warn("サイズがありません。何か入力してください。", "サイズチェック");
  if (HasComma(input_.size)) return Warn("サイズに「,」は使えません．", "サイズチェック");
  request_.fileName = file;
  request_.base = file.substr(0, file.size() - 4);
  request_.imageName = request_.base + (input_.sizeInImage ? "-" + input_.size : "") + ".bmp";
  if (BadFileNameChar(request_.imageName)) return Warn("サイズにファイル名に使えない文字があります．", "サイズチェック");
  if (Exists(file)) {
    at_ = At::Append;
    return Ask("同名のファイルがあります．データを追加する場合は形状名称は更新されません．\r\nデータを追加してもよろしいですか？",
               "同名ファイルチェック", false);
  }
  return AfterAppend();
}

RegistrationStep RegistrationQuestions::AfterAppend() {
  if (!request_.append && request_.shapeName.empty())
    return Warn("形状名称がありません．何か入力してください。", "形状名称チェック");
  return AskImages();
}

RegistrationStep RegistrationQuestions::AskImages() {
  if (Exists(request_.imageName)) {
    at_ = At::Images;
    return Ask("断面形状イメージＢＭＰファイルは既に存在します。更新してもよろしいですか？",
               "断面形状イメージＢＭＰファイルチェック", true);
  }
  request_.writeImage = request_.writeSecondImage = true;
  return AskDxf();
}

RegistrationStep RegistrationQuestions::AskDxf() {
  request_.dxfName.clear();
  if (!input_.writeDxf) return Ready();
  request_.dxfName = request_.base + ".dxf";
  if (Exists(request_.dxfName)) {
    at_ = At::Dxf;
    return Ask("断面表示用ＤＸＦファイルは既に存在します。更新してもよろしいですか？", "断面表示用ＤＸＦファイルチェック", true);
  }
  return Ready();
}

RegistrationStep RegistrationQuestions::Ready() {
  at_ = At::None;
  auto area = [](const std::string& text) {
    const double v = basic::ValOrZero(text);
    return v > 0 ? v : 0.0;
  };
  request_.shearAreaY = area(input_.shearAreaY);
  request_.shearAreaZ = area(input_.shearAreaZ);
  return {RegistrationStep::Kind::Ready, {}, {}, false};
}

RegistrationStep RegistrationQuestions::Answer(RegistrationReply reply) {
  const At at = at_;
  at_ = At::None;
  if (reply == RegistrationReply::Cancel) return Stay();
  switch (at) {
    case At::Append:
      request_.append = true;
      return AfterAppend();
    case At::Images:
      request_.writeImage = reply == RegistrationReply::Yes;
      // The second image is renewed with the first, where there is one.
      request_.writeSecondImage = request_.writeImage && Exists("Znt_" + request_.imageName);
      return AskDxf();
    case At::Dxf:
      if (reply == RegistrationReply::No) request_.dxfName.clear();
      return Ready();
    case At::None:
      break;
  }
  return Stay();
}

std::string RegistrationDxfText(const ShapeElemTable& shape, const cad::DxfStyle& style) {
  return SectionDxfText({&shape, nullptr}, style);
}

void WriteRegistration(const RegistrationRequest& request, const LibraryValues& values, const ShapeElemTable& shape,
                       const RegistrationImages& images, const cad::DxfStyle& style) {
  LibraryValues v = values;
  v.Ay = request.shearAreaY;
  v.Az = request.shearAreaZ;
  const std::string csvPath = InFolder(request.folder, request.fileName);
  FileSet set;
  try {
    const std::string row = LibraryRow(request.size, v);
    if (request.append && FileExists(csvPath)) {
      std::string bytes = ReadBytes(csvPath);
      if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
      bytes += textfile::ToCp932(row + "\r\n");
      set.Add(csvPath, std::move(bytes));
    } else {
      set.Add(csvPath, textfile::ToCp932(textfile::JoinLines({request.shapeName, kLibraryHeader, row})));
    }
    if (request.writeImage) set.Add(InFolder(request.folder, request.imageName), images.shape);
    if (request.writeSecondImage) set.Add(InFolder(request.folder, "Znt_" + request.imageName), images.second);
    if (!request.dxfName.empty())
      set.Add(InFolder(request.folder, request.dxfName), textfile::ToCp932(RegistrationDxfText(shape, style)));
  } catch (const basic::RuntimeError& e) {
    throw textfile::FileError(csvPath, 0, e.what());
  }
  set.Commit();
}

std::string RegistrationDoneMessage(const RegistrationRequest& request) {
  return InFolder(request.folder, request.fileName) + "に断面データの登録が完了しました．";
}

}  // namespace section
