/*
 * Keeps a list of template file names and the texts of two boxes in step, and decides what
 * pressing OK leads to. Picking a list entry runs through SetFileText, the same path as typing, so
 * both get the same check of the file's first line. Ok changes no state: it judges the boxes
 * afresh on each call, and the caller repeats it with true once replacing is confirmed.
 */
#include "common/report/out_template_chooser.h"

#include <filesystem>
#include <system_error>

#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"

namespace report {
namespace {

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

OutTemplateChooser::OutTemplateChooser(OutTemplateFolder folder, FileIoMode mode, const std::string& preselect,
                                       const std::string& title)
    : folder_(std::move(folder)), mode_(mode) {
  // Set before the preselection below, since SelectFile puts the stored title of an own template
  // in its place.
  if (mode_ == FileIoMode::Save) titleText_ = title;
  files_ = OutTemplateFileNames(folder_);
  for (int i = 0; i < static_cast<int>(files_.size()); ++i) {
    if (files_[static_cast<std::size_t>(i)] == preselect) {
      SelectFile(i);
      break;
    }
  }
}

std::string OutTemplateChooser::Caption() const {
  return mode_ == FileIoMode::Open ? "テンプレートを開く" : "テンプレートを保存する";
}

std::string OutTemplateChooser::OkCaption() const { return mode_ == FileIoMode::Open ? "開く(&O)" : "保存(&S)"; }

void OutTemplateChooser::SelectFile(int index) {
  if (index < 0 || index >= static_cast<int>(files_.size())) return;
  selected_ = index;
  SetFileText(files_[static_cast<std::size_t>(index)]);
}

bool OutTemplateChooser::SetFileText(const std::string& text) {
  fileText_ = text;
  if (text.empty()) return true;
  // Only a name in the template folder: a path that leads elsewhere is no
  // name this dialog takes.
  if (!text::IsBareFileName(text)) {
    fileText_.clear();
    return false;
  }
  const std::string path = OutTemplatePath(folder_, text);
  // A name without a file is accepted while typing, and the title stays, so a new template can
  // keep the proposed one.
  if (!IsFile(path)) return true;
  const std::optional<OutTemplateHeader> header = ReadOwnOutTemplateHeader(folder_, path);
  if (header) {
    titleText_ = header->Title;
  } else {
    fileText_.clear();  // another program's file, or one that cannot be read
  }
  return true;
}

platform::MsgShown OutTemplateChooser::Refusal(std::string text) const {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, Caption(), std::move(text));
}

OutTemplateChooser::OkResult OutTemplateChooser::Ok(bool replaceConfirmed) const {
  using Step = OkResult::Step;
  // Outcome starts as Refused, so the early returns for a refusal need to set only the message.
  OkResult r;
  std::string name = fileText_;
  if (name.empty()) {
    r.Message = Refusal("ファイル名がありません．");
    return r;
  }
  const std::string notTemplate = "選択したファイルは" + folder_.ProgramLabel + "の出力テンプレートファイルではありません．";
  if (mode_ == FileIoMode::Open) {
    const std::string path = OutTemplatePath(folder_, name);
    if (IsFile(path) && !ReadOwnOutTemplateHeader(folder_, path)) {
      r.Message = Refusal(notTemplate);
      return r;
    }
  } else {
    if (!FitsTemplateCell(titleText_)) {
      r.Message = Refusal("タイトルに「,」や改行は使えません．");
      return r;
    }
    const std::string ext = "." + folder_.Ext;
    // With Ext "ZSS", "plan" becomes "plan.ZSS" while "plan.zss" stays as typed. This comes before
    // the next check, so that a bare "default" is caught as the default template too.
    if (basic::UCase(basic::Right(name, basic::Len(ext))) != basic::UCase(ext)) name += ext;
    // The installed default stays as installed, however the name was typed.
    if (basic::UCase(name) == basic::UCase(DefaultOutTemplateName(folder_.Ext))) {
      r.Message = Refusal("このファイル名には上書き保存はできできません．");
      return r;
    }
    const std::string path = OutTemplatePath(folder_, name);
    if (Exists(path)) {
      // A folder of that name exists but is no regular file, so it is refused here and not offered
      // for replacing.
      if (!IsFile(path) || !ReadOwnOutTemplateHeader(folder_, path)) {
        r.Message = Refusal(notTemplate);
        return r;
      }
      if (!replaceConfirmed) {
        r.Outcome = Step::AskReplace;
        r.Message = platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, Caption(),
                                      "同名のファイルがあります．上書きしてもよろしいですか？");
        return r;
      }
    }
  }
  r.Outcome = Step::Done;
  r.Chosen = {name, titleText_};
  return r;
}

}  // namespace report
