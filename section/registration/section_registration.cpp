/*
 * Registers a calculated section in a library folder: a row in a shape file, up to two pictures
 * and an optional DXF file. RegistrationValuesOf first checks that the result can be registered.
 * RegistrationQuestions then checks the typed names and asks about existing files one step at a
 * time, filling a request on the way; it writes nothing. WriteRegistration takes the finished
 * request, locks the folder, checks the shape file's existence again and writes the files as one
 * set. The request is complete only when a step of kind Ready is returned.
 */
#include "section/registration/section_registration.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/section_properties.h"
#include "section/outputs/section_drawing_files.h"

namespace section {
namespace {

namespace fs = std::filesystem;

// Infinite values, NaN, zero and negative values all fail here.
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
  // The full-width comma takes several bytes, so the entries are searched for as whole strings and
  // not as single characters.
  for (std::string_view c : {"\\", "/", ":", "*", "?", "<", ">", "|", ",", "!", "，", "\""})
    if (Contains(name, c)) return true;
  return false;
}
bool HasComma(const std::string& s) { return Contains(s, ",") || Contains(s, "，"); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  // With the error code passed in, a path that can't be examined counts as not existing instead of
  // raising an exception.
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
  // The result may hold no minimum radius, as ivB is then not above zero. If the outline can't be
  // traced either, v.iv stays unusable and the table below refuses the registration under that
  // name.
  if (!Usable(v.iv)) {
    // The principal radius from the outline itself, in closed form.
    const TraceResult traced = TraceModelOutline(model);
    if (traced.check.fault == OutlineFault::None) {
      const AreaIntegrals a = IntegrateOutline(traced.outline);
      v.iv = PrincipalOf(a.ixx, a.iyy, a.ixy, a.area).rMin;
    }
  }
  // The order decides which value the refusal names, since the loop stops at the first one that is
  // missing.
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
  // The shear areas are not required: one that is negative or not finite is registered as 0
  // instead of causing a refusal.
  if (!std::isfinite(v.Ay) || v.Ay < 0) v.Ay = 0;
  if (!std::isfinite(v.Az) || v.Az < 0) v.Az = 0;
  out.values = v;
  return out;
}

RegistrationQuestions::RegistrationQuestions(RegistrationInput input, ExistsFn exists)
    : input_(std::move(input)), exists_(exists ? exists : &FileExists) {}

bool RegistrationQuestions::Exists(const std::string& name) const { return exists_(InFolder(request_.folder, name)); }

RegistrationStep RegistrationQuestions::Start() {
  // State and request are both reset, so a run that was refused or cancelled can be started again
  // on the same object.
  at_ = At::None;
  request_ = {};
  request_.folder = input_.folder;
  request_.shapeName = input_.shapeName;
  request_.size = input_.size;
  std::string file = input_.fileName;
  if (file.empty()) return Warn("ファイル名がありません．", "ファイル名チェック");
  if (BadFileNameChar(file)) return Warn("ファイル名に使えない文字があります．", "ファイル名チェック");
  // The length is tested first because size() - 4 would wrap round for a shorter name. "beam"
  // becomes "beam.csv", while "beam.CSV" is kept as typed.
  if (Upper(file).size() < 4 || Upper(file).substr(Upper(file).size() - 4) != ".CSV") file += ".csv";
  // The names the readers keep for their own shapes, with or without the
  // extension typed.
  if (sections::IsReservedSectionFileName(file)) return Warn("このファイルには登録できません．", "ファイル名チェック");
  if (sections::IsReservedShapeName(input_.shapeName))
    return Warn("この形状名称は使えません．別の名称に変更してください。", "形状名称チェック");
  if (HasComma(input_.shapeName)) return Warn("形状名称に「,」は使えません．", "形状名称チェック");
  if (input_.size.empty()) return Warn("サイズがありません。何か入力してください。", "サイズチェック");
  if (HasComma(input_.size)) return Warn("サイズに「,」は使えません．", "サイズチェック");
  request_.fileName = file;
  // The name surely ends in the four characters of the extension by now, so cutting them is valid:
  // "beam.csv" gives "beam".
  request_.base = file.substr(0, file.size() - 4);
  request_.imageName = sections::SectionImageName(file, input_.size, input_.sizeInImage);
  // The file name has passed this test already, so a bad character found here came in with the
  // size, and the message names the size.
  if (BadFileNameChar(request_.imageName)) return Warn("サイズにファイル名に使えない文字があります．", "サイズチェック");
  if (Exists(file)) {
    // at_ records which question is open; Answer depends on it to know what the reply belongs to.
    at_ = At::Append;
    return Ask("同名のファイルがあります．データを追加する場合は形状名称は更新されません．\r\nデータを追加してもよろしいですか？",
               "同名ファイルチェック", false);
  }
  return AfterAppend();
}

RegistrationStep RegistrationQuestions::AfterAppend() {
  // A shape name is needed only for a new file, as an added row leaves the name in the existing
  // file unchanged. That is why this waits until the append question is settled.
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
  // When the first image does not exist, both pictures are written without a question.
  request_.writeImage = request_.writeSecondImage = true;
  return AskDxf();
}

RegistrationStep RegistrationQuestions::AskDxf() {
  // An empty dxfName means that no DXF file is written; WriteRegistration tests nothing else for
  // it.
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
  // Typed text becomes an area of zero or more: "12.5" gives 12.5, "-3" gives 0.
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
  // The open question is cleared before the reply is handled, so a second reply to it changes
  // nothing. The next step sets at_ again if it asks something.
  at_ = At::None;
  if (reply == RegistrationReply::Cancel) return Stay();
  switch (at) {
    case At::Append:
      // This question is asked without the yes-no-cancel choice, so every reply except Cancel
      // agrees to adding the row.
      request_.append = true;
      return AfterAppend();
    case At::Images:
      request_.writeImage = reply == RegistrationReply::Yes;
      // The second image is renewed with the first, where there is one.
      request_.writeSecondImage = request_.writeImage && Exists(sections::SecondSectionImageName(request_.imageName));
      return AskDxf();
    case At::Dxf:
      // No drops the DXF file alone; the registration itself goes on.
      if (reply == RegistrationReply::No) request_.dxfName.clear();
      return Ready();
    case At::None:
      break;
  }
  return Stay();
}

std::string RegistrationDxfText(const ShapeElemTable& shape, const cad::DxfStyle& style) {
  // With no mesh given, SectionDxfText draws the outline.
  return SectionDxfText({&shape, nullptr}, style);
}

void WriteRegistration(const RegistrationRequest& request, const LibraryValues& values, const ShapeElemTable& shape,
                       const RegistrationImages& images, const cad::DxfStyle& style,
                       const textfile::FileSetStep& afterStep, const RegistrationWait& wait) {
  // The shear areas written are those of the request, taken from the typed texts; the ones in
  // values are replaced.
  LibraryValues v = values;
  v.Ay = request.shearAreaY;
  v.Az = request.shearAreaZ;
  // The folder is ours from before the shape file is read until the file
  // with the row added is in place: another registration in between would
  // add its row to the file as it was, and one of the two rows would go.
  const lock::FolderLock held = sections::LockLibraryForWriting(request.folder, wait.Limit, wait.Waiting);
  // The shape file a row is added to is read only once what an earlier
  // registration left half done is complete.
  std::vector<std::string> names;
  if (request.writeImage) names.push_back(request.imageName);
  if (request.writeSecondImage) names.push_back(sections::SecondSectionImageName(request.imageName));
  if (!request.dxfName.empty()) names.push_back(request.dxfName);
  names.push_back(request.fileName);
  // This has to come after the lock and before the existence tests below, since completing an
  // earlier set may put the shape file in place.
  textfile::CompleteInterruptedFileSets(request.folder, names);
  const std::string csvPath = InFolder(request.folder, request.fileName);
  // The questions were asked of the folder as it was then; a registration
  // since may have made the shape file this one would make anew.
  if (!request.append && FileExists(csvPath)) {
    throw textfile::FileError(csvPath, 0,
                              "このファイルは，登録内容を確かめた後に別の登録で作られました．何も書き込んでいません．"
                              "もう一度登録してください（行はこのファイルに追加されます）．");
  }
  // Without the file there is nothing to add the row to, and making a new one would need a shape
  // name that was not asked for when appending.
  if (request.append && !FileExists(csvPath)) {
    throw textfile::FileError(csvPath, 0,
                              "データを追加するファイルが，登録内容を確かめた後になくなりました．何も書き込んでいません．"
                              "もう一度登録してください．");
  }
  // All contents are built in memory first, so a failure up to WriteFileSet leaves this
  // registration's files unwritten.
  std::vector<textfile::FileSetEntry> files;
  if (request.writeImage) files.push_back({request.imageName, images.shape});
  if (request.writeSecondImage) files.push_back({sections::SecondSectionImageName(request.imageName), images.second});
  try {
    if (!request.dxfName.empty()) files.push_back({request.dxfName, textfile::ToCp932(RegistrationDxfText(shape, style))});
    // The shape file last: what the readers list changes with the last step.
    const std::string row = sections::SectionSizeLine(request.size, v.RowValues());
    files.push_back({request.fileName, request.append
                                           ? sections::AppendedSectionFileBytes(textfile::ReadFileBytes(csvPath), row)
                                           : sections::NewSectionFileBytes(request.shapeName, row)});
  } catch (const basic::RuntimeError& e) {
    // The error is passed on as a FileError with the shape file's path, the same type the two
    // existence tests throw.
    throw textfile::FileError(csvPath, 0, e.what());
  }
  textfile::WriteFileSet(request.folder, files, afterStep);
}

void CompleteInterruptedRegistrations(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    // The try is inside the loop so that a FileError in one folder does not keep the others from
    // being completed.
    try {
      sections::CompleteInterruptedRegistration(folder);
    } catch (const textfile::FileError&) {
      // WriteRegistration completes the folder again and names the fault.
    }
  }
}

std::string RegistrationDoneMessage(const RegistrationRequest& request) {
  return InFolder(request.folder, request.fileName) + "に断面データの登録が完了しました．";
}

}  // namespace section
