/*
 * Reads, checks and writes template files and runs the numbered slots on top of them. A read goes
 * from ReadSlot through ReadImgTemplate to ParseImgTemplate, and only a template that passes the
 * checks there reaches the caller's apply callback. A save takes its lines from a second callback
 * and writes them to the slot's file. The slot methods share the selected number, the loading flag
 * and, by reference, the titles and slot in use that the program keeps.
 */
#include "common/picture_settings/img_templates.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/format/number_format.h"
#include "common/text/split_fields.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"

namespace picture_settings {

namespace {

constexpr const char* kNotATemplate = "イメージ表示条件テンプレートではありません．";

// Field 2 of a line, as every reader of these files takes it.
std::string Field2(const std::string& line) { return text::SplitToArray(line, ",")[2]; }

bool Accepted(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The title of a title line: its second field, or all after the first
// comma.
std::string TitleOfLine(const std::string& line, bool toLineEnd) {
  if (!toLineEnd) return Field2(line);
  const std::size_t comma = line.find(',');
  return comma == std::string::npos ? std::string() : line.substr(comma + 1);
}

}  // namespace

// Slot 3 gives the prefix and "03.csv", slot 10 the prefix and "10.csv".
std::string ImgTemplateFileName(const ImgTemplateFormat& format, int slot) {
  return format.FilePrefix + (slot < 10 ? "0" : "") + std::to_string(slot) + ".csv";
}

// Looks at two lines only, not at the end mark, so a truncated file that ParseImgTemplate refuses
// can still give a title here.
std::string SlotTemplateTitle(const std::string& path, const std::vector<std::string>& tags) {
  textfile::LineSource in = textfile::LineSource::OpenOptional(path);
  if (in.Eof()) return {};
  const std::string tag = Field2(in.Next());
  if (in.Eof()) return {};
  const std::string& titleLine = in.Next();
  return Accepted(tags, tag) ? Field2(titleLine) : std::string();
}

std::string ImgTemplate::Title() const { return TitleOfLine(lines_.at(1), titleToLineEnd_); }

int ImgTemplate::Value(int line, int lo, int hi) const {
  if (!Holds(line)) return format::WholeValue("", lo, hi);
  // Lines count from 1 and the vector from 0. With lo 3 and hi 15, a field of 20 gives 15 and an
  // empty one 3.
  return format::WholeValue(Field2(lines_[static_cast<std::size_t>(line - 1)]), lo, hi);
}

ImgTemplate ParseImgTemplate(const ImgTemplateFormat& format, textfile::LineSource& in) {
  if (in.Eof()) in.Fail(kNotATemplate);
  ImgTemplate t;
  t.titleToLineEnd_ = format.TitleToLineEnd;
  t.lines_.push_back(in.Next());
  if (!Accepted(format.AcceptedTags, Field2(t.lines_.front()))) in.Fail(kNotATemplate);
  while (!in.Eof() && t.LineCount() < format.MaxLines) t.lines_.push_back(in.Next());
  if (t.LineCount() < 2) in.Fail("タイトルの行がありません．");
  if (t.lines_.back().rfind(kImgTemplateEnd, 0) != 0) {
    in.Fail(std::string("終わりの行（") + kImgTemplateEnd + "）がありません．");
  }
  return t;
}

std::optional<ImgTemplate> ReadImgTemplate(const ImgTemplateFormat& format, const std::string& path) {
  std::error_code missing;
  // The error_code form reports a bad path as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, missing)) return std::nullopt;
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    return ParseImgTemplate(format, in);
  } catch (const textfile::FileError&) {
    // Unreadable or refused: no template.
    return std::nullopt;
  }
}

std::vector<std::string> ImgTemplateLines(const ImgTemplateFormat& format, const std::string& title,
                                          const std::vector<ImgTemplateValue>& values) {
  // At least three lines, so that tag, title and end mark each have their own.
  std::vector<std::string> lines(static_cast<std::size_t>(std::max(format.Lines, 3)));
  lines[0] = format.Heading + "," + format.Tag;
  lines[1] = "タイトル," + title;
  for (const ImgTemplateValue& v : values) {
    // With 20 lines, values may stand on 3 to 19. One outside is dropped, a line given no value
    // stays empty, and of two values for one line the later wins.
    if (v.Line < 3 || v.Line >= static_cast<int>(lines.size())) continue;
    lines[static_cast<std::size_t>(v.Line - 1)] = v.Label + "," + std::to_string(v.Value);
  }
  lines.back() = kImgTemplateEnd;
  return lines;
}

bool ImgTemplateKeepsTitle(const std::string& title, bool titleToLineEnd) {
  if (title.find_first_of(titleToLineEnd ? "\r\n\t" : ",\r\n\t") != std::string::npos) return false;
  return textfile::Cp932Keeps(title);
}

ImgTemplateSlots::ImgTemplateSlots(ImgTemplateFormat format, ImgTemplateFolder folder, ImgTemplateMemory memory)
    : format_(std::move(format)),
      folder_(std::move(folder)),
      titles_(memory.SlotTitles),
      slotInUse_(memory.SlotInUse) {
  // The boxes are indexed from 0, the program's titles by slot number from 1.
  for (int n = 1; n <= kImgTemplateSlots; ++n) TitleBoxes[static_cast<std::size_t>(n - 1)] = OpeningTitle(n);
}

std::string ImgTemplateSlots::SlotFile(int slot) const {
  return (std::filesystem::path(folder_.Dir) / ImgTemplateFileName(format_, slot)).string();
}

std::string ImgTemplateSlots::OpeningTitle(int n) {
  // Without TitlesReadOnOpening even an empty kept title is returned, so the initial titles serve
  // only formats that set it.
  if (!titles_[n].empty() || !format_.TitlesReadOnOpening) return titles_[n];
  // A slot without a valid file keeps no title, so that the next opening
  // looks again.
  if (!folder_.Dir.empty()) {
    if (const std::optional<ImgTemplate> t = ReadImgTemplate(format_, SlotFile(n))) {
      titles_[n] = t->Title();
      return titles_[n];
    }
  }
  const auto initial = static_cast<std::size_t>(n - 1);
  // The list of initial titles may be shorter than the slots; the rest open empty.
  return initial < format_.InitialTitles.size() ? format_.InitialTitles[initial] : std::string();
}

void ImgTemplateSlots::Changed() {
  if (!loading_) selected_ = 0;
}

bool ImgTemplateSlots::ReadSlot(int slot, const Apply& apply) {
  // Without a folder there is no template: the name alone would be looked
  // for in whatever folder the program runs in.
  if (folder_.Dir.empty()) return false;
  const std::optional<ImgTemplate> t = ReadImgTemplate(format_, SlotFile(slot));
  if (!t) return false;
  apply(*t);
  // Slot 0 has no title box, and its index would be -1.
  if (slot >= 1) TitleBoxes[static_cast<std::size_t>(slot - 1)] = t->Title();
  return true;
}

bool ImgTemplateSlots::ChooseSlot(int n, const Apply& apply) {
  if (n < 1 || n > kImgTemplateSlots) return false;
  selected_ = n;
  // Apply may set values through code that calls Changed, which would clear the selection just
  // made if this flag were not up.
  loading_ = true;
  const bool read = ReadSlot(n, apply);
  loading_ = false;
  return read;
}

bool ImgTemplateSlots::Initialise(const Apply& apply) {
  selected_ = 0;
  slotInUse_ = 0;
  return ReadSlot(0, apply);
}

std::string ImgTemplateSlots::SaveQuestion(int n) const {
  return "現設定をNo" + std::to_string(n) + "(タイトル：" + TitleBoxes[static_cast<std::size_t>(n - 1)] +
         "）に保存します。よろしいですか？";
}

ImgTemplateSlots::SaveResult ImgTemplateSlots::Save(int n, const Lines& lines, const Apply& apply,
                                                    std::string* failure) {
  if (n < 1 || n > kImgTemplateSlots) return SaveResult::Failed;
  // A copy, because ChooseSlot below overwrites the box with the title read from the file.
  const std::string title = TitleBoxes[static_cast<std::size_t>(n - 1)];
  if (!ImgTemplateKeepsTitle(title, format_.TitleToLineEnd)) return SaveResult::BadTitle;
  try {
    textfile::WriteLines(SlotFile(n), lines(title));
  } catch (const std::exception& e) {
    if (failure != nullptr) *failure = e.what();
    return SaveResult::Failed;
  }
  // Reached only after a successful write, so a failed save leaves the kept title and the
  // selection alone.
  titles_[n] = title;
  // Reading back shows the values as the file holds them; the outcome does not change the result,
  // as the file is already written.
  if (selected_ != n) ChooseSlot(n, apply);
  return SaveResult::Saved;
}

}  // namespace picture_settings
