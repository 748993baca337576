#pragma once
// The image settings templates of a program's picture: stored sets of the
// display settings, which the image settings dialog reads and saves in ten
// numbered slots, with the initial settings that come with the program in
// slot 0 (read by "初期化", never written). A template file holds one value
// a line, found by its line number: line 1 the heading and the program's
// tag, line 2 the title, then the values, the end mark last. Which setting
// stands on which line is the program's; every value is read as a whole
// number brought into the range its setting takes, so that a damaged or
// hand-edited file never puts a setting out of range.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/bounded_table.h"
#include "common/textfile/line_source.h"

namespace picture_settings {

inline constexpr int kImgTemplateSlots = 10;
// The last line of every template.
inline constexpr const char* kImgTemplateEnd = "ImgSet_End";

// What a program's image templates are called and how their files are
// marked: the slot files are FilePrefix + the two-digit slot number +
// ".csv", line 1 is Heading and Tag, and a file is taken when its tag is
// one of AcceptedTags (older builds of a program wrote the same lines under
// their own tags). A template as written has Lines lines; at most MaxLines
// lines of a file are read.
struct ImgTemplateFormat {
  std::string FilePrefix;
  std::string Heading;
  std::string Tag;
  std::vector<std::string> AcceptedTags;
  int Lines = 0;
  int MaxLines = 0;
  // The title is the whole rest of line 2 after its label, commas and all,
  // so that a title with a comma reads back as it was saved; otherwise it
  // is line 2's second field, cut at a comma.
  bool TitleToLineEnd = false;
  // The title boxes of the slots whose title the program has not kept: the
  // title of the slot's file, read as the dialog opens, when the file is a
  // template of the program (else the program's titles come from its
  // start-up alone); a slot without one shows its initial title (slot 1
  // first).
  bool TitlesReadOnOpening = false;
  std::vector<std::string> InitialTitles = {};
};

// The file of slot 0 (the initial settings) to 10.
std::string ImgTemplateFileName(const ImgTemplateFormat& format, int slot);

// The title of a numbered template as the program's list shows it: field 2
// of line 2 when field 2 of line 1 is one of tags; empty for a missing or
// unreadable file, one of another tag and one without a second line.
std::string SlotTemplateTitle(const std::string& path, const std::vector<std::string>& tags);

// A template as read: its lines, the end mark last.
class ImgTemplate {
 public:
  // Lines read, the end mark included.
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // Whether the template has a value on `line`: the lines between the title
  // and the end mark. An older template ends earlier, and the settings of
  // its missing lines keep what they hold.
  bool Holds(int line) const { return line >= 3 && line < LineCount(); }
  // The title of line 2, by the format's title rule.
  std::string Title() const;
  // Field 2 of `line` as a whole number (halves to the even neighbour, 0
  // for none) brought into lo..hi; 0 brought into lo..hi for a line the
  // template does not hold.
  int Value(int line, int lo, int hi) const;

 private:
  friend ImgTemplate ParseImgTemplate(const ImgTemplateFormat& format, textfile::LineSource& in);
  std::vector<std::string> lines_;
  bool titleToLineEnd_ = false;
};

// A template read line by line, at most format.MaxLines lines. Refused with
// a FileError when line 1 carries no tag of the program (at line 1), when
// the file ends before the title line, and when the last line read does not
// begin with the end mark (at that line: also a file longer than MaxLines
// whose end mark comes later).
ImgTemplate ParseImgTemplate(const ImgTemplateFormat& format, textfile::LineSource& in);
// The template of a file; none when it is missing, unreadable or refused.
std::optional<ImgTemplate> ReadImgTemplate(const ImgTemplateFormat& format, const std::string& path);

// One value line of a template as written: its label, for a reader of the
// file (values are found by their line, never by the label), and its whole
// value.
struct ImgTemplateValue {
  int Line = 0;
  std::string Label;
  int Value = 0;
};
// The format.Lines lines of a template: the heading and tag, the title,
// each value on its line as "label,value", the end mark last.
std::vector<std::string> ImgTemplateLines(const ImgTemplateFormat& format, const std::string& title,
                                          const std::vector<ImgTemplateValue>& values);

// Whether a title can be saved: a line break or a tab would end it, a
// character code page 932 lacks would turn into "?", and, unless its
// format takes the title to the line's end, a comma would cut it.
bool ImgTemplateKeepsTitle(const std::string& title, bool titleToLineEnd = false);

// Where the templates lie and whether they may be written.
struct ImgTemplateFolder {
  std::string Dir;
  bool SaveLock = false;
};

using ImgTemplateTitles = basic::BoundedTable<std::string, kImgTemplateSlots>;

// What the program keeps of its templates for the run, which the dialog
// changes at once whatever its end: the titles of slots 1 to 10 (a save
// stores its title, the opening the titles it read) and the slot the
// settings in force came from, which "初期化" forgets.
struct ImgTemplateMemory {
  ImgTemplateTitles& SlotTitles;
  std::int16_t& SlotInUse;
};

// The template part of an image settings dialog's form: the ten slots with
// their title boxes, which template the settings shown came from, reading a
// slot (its number clicked), the initial settings ("初期化") and saving a
// slot. The program hands in how a template is put into its settings and
// how its settings are written as a template.
class ImgTemplateSlots {
 public:
  using Titles = ImgTemplateTitles;
  // Puts a template read into the settings the dialog shows.
  using Apply = std::function<void(const ImgTemplate&)>;
  // The lines of a template of the settings in effect with this title.
  using Lines = std::function<std::vector<std::string>(const std::string& title)>;

  // The title boxes open with the titles the program keeps, else (by the
  // format's rule) with the titles of the slots' files or their initial
  // titles.
  ImgTemplateSlots(ImgTemplateFormat format, ImgTemplateFolder folder, ImgTemplateMemory memory);

  // The title boxes of slots 1 to 10 (index 0 is slot 1).
  std::array<std::string, kImgTemplateSlots> TitleBoxes;

  const ImgTemplateFormat& Format() const { return format_; }
  const ImgTemplateFolder& Folder() const { return folder_; }
  // The slot the settings came from, 1 to 10, 0 none.
  int Selected() const { return selected_; }
  // True while a chosen slot's template is being put into the settings.
  bool Loading() const { return loading_; }

  // A setting was changed: the settings are no longer the template's.
  // Changes made while a chosen slot is being loaded do not count.
  void Changed();
  // A click on number n: selects it and reads its template, which apply
  // puts into the settings; its title goes into the title box. A missing
  // or refused file leaves the settings shown and the number selected.
  // True when it was read.
  bool ChooseSlot(int n, const Apply& apply);
  // "初期化": no slot is selected, the program forgets the slot its
  // settings came from at once (also when the dialog is then cancelled),
  // and the initial settings of slot 0 are read when that file is there and
  // valid.
  bool Initialise(const Apply& apply);

  // The confirmation asked before slot n is saved.
  std::string SaveQuestion(int n) const;
  // "保存" of slot n with the title in its box: the file written, the
  // program's title updated and the slot selected; when it was not
  // selected before, what was written is read back, as a click on its
  // number does. failure: why the file was not written.
  enum class SaveResult { Saved, BadTitle, Failed };
  SaveResult Save(int n, const Lines& lines, const Apply& apply, std::string* failure = nullptr);

 private:
  bool ReadSlot(int slot, const Apply& apply);
  std::string SlotFile(int slot) const;
  std::string OpeningTitle(int n);

  ImgTemplateFormat format_;
  ImgTemplateFolder folder_;
  Titles& titles_;
  std::int16_t& slotInUse_;
  int selected_ = 0;
  bool loading_ = false;
};

}  // namespace picture_settings
