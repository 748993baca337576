#pragma once
// Material names and member colours of the 200 materials of a program: the
// working copy the dialog "材料名称・部材色設定／テンプレート入出力" edits
// on pages of 20, its ten template files, and the confirm that says whether
// names, colours or both go into the program's material table.
//
// A template is stem + "01.csv" .. stem + "10.csv" in the template folder
// (the stem is the program's: "Tpl3dZairyo" for the frame, "TplBolkZairyo"
// for the beam): CP932 text, lines ended by CR LF, fields cut at every
// comma (no quoting, so a quote stays part of its field). Line 1 reads
// "テンプレート名称＝,comment,部材色,,", line 2 holds the captions, lines 3
// to 202 hold material n, its name and R, G, B in plain decimal. The
// comment "空ファイル" marks a slot that can be saved into but not loaded.
// A template is read whole before anything changes, so a short file
// changes nothing; names and comments that would not read back as they
// were written (a comma of either width, a line break, a tab, a character
// code page 932 cannot hold) are refused before anything is written.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/templates/template_slots.h"
#include "common/textfile/file_error.h"

namespace templates {

constexpr int kTemplateMaterials = 200;
constexpr int kMaterialTemplateSlots = kTemplateSlots;
constexpr int kMaterialsPerPage = 20;
constexpr int kMaterialPages = kTemplateMaterials / kMaterialsPerPage;

struct MaterialNameColour {
  std::string Name;
  std::array<std::int16_t, 3> Rgb{};
  bool operator==(const MaterialNameColour&) const = default;
};
// Material m at index m - 1.
using MaterialNameColours = std::array<MaterialNameColour, kTemplateMaterials>;

// Why a template cannot be read or written: the file error of the file and
// line at fault, or a refusal of what was to be saved; what() is the
// message shown.
class MaterialTemplateError : public textfile::FileError {
 public:
  explicit MaterialTemplateError(const textfile::FileError& e) : textfile::FileError(e) {}
  explicit MaterialTemplateError(const std::string& message) : textfile::FileError("", 0, message) {}
};

// stem + the two-digit slot number (1..10) + ".csv".
std::string MaterialTemplateFileName(std::string_view stem, int slot);

// A slot as the dialog found it: the file's name and comment when its
// first field is "テンプレート名称＝", both empty otherwise.
struct MaterialTemplateSlot {
  std::string FileName, Comment;
  bool Usable() const { return !FileName.empty(); }
  // "空ファイル": can be saved into, not loaded.
  bool Empty() const;
};
std::array<MaterialTemplateSlot, kMaterialTemplateSlots> ListMaterialTemplates(const std::string& folder,
                                                                               std::string_view stem);

// A colour component as a template or a box gives it: rounded to a whole
// number (halves to even), then kept within 0..255.
std::int16_t ColourComponent(double value);

// The names and colours of a template's text (UTF-8). Throws
// MaterialTemplateError when the text is not a template or has fewer than
// 202 lines.
MaterialNameColours ParseMaterialTemplate(const std::string& text);
// The same from a CP932 file.
MaterialNameColours ReadMaterialTemplate(const std::string& path);

// Why the comment or a name cannot be written so that it reads back as it
// is; none when all can.
std::optional<std::string> MaterialTemplateRefusal(const std::string& comment, const MaterialNameColours& values);
// The template's text (UTF-8, CR LF after every line). Names and comment
// must have passed MaterialTemplateRefusal.
std::string FormatMaterialTemplate(const std::string& comment, const MaterialNameColours& values);
// Writes the template atomically as CP932, creating the file when it does
// not exist. Throws MaterialTemplateError (refusal or write failure) with
// nothing written.
void WriteMaterialTemplate(const std::string& path, const std::string& comment, const MaterialNameColours& values);

// Which confirm button: "全確定", " 材料名称　のみ反映", "　 部材色　　のみ反映".
enum class MaterialConfirm { All = 0, NamesOnly = 1, ColoursOnly = 2 };
inline bool WritesNames(MaterialConfirm kind) { return kind != MaterialConfirm::ColoursOnly; }
inline bool WritesColours(MaterialConfirm kind) { return kind != MaterialConfirm::NamesOnly; }

// The names and colours of materials 1..200 of a program's material table
// (rows Rec[1..200] with a Name and a Color of R, G, B), and a confirm's
// part written into it; nothing else of a row changes.
template <class Table>
MaterialNameColours NamesColoursOf(const Table& table) {
  MaterialNameColours values;
  for (int m = 1; m <= kTemplateMaterials; ++m) {
    values[static_cast<std::size_t>(m - 1)] = {table.Rec[m].Name, table.Rec[m].Color};
  }
  return values;
}
template <class Table>
void WriteNamesColours(Table& table, const MaterialNameColours& values, MaterialConfirm kind) {
  for (int m = 1; m <= kTemplateMaterials; ++m) {
    const MaterialNameColour& v = values[static_cast<std::size_t>(m - 1)];
    if (WritesNames(kind)) table.Rec[m].Name = v.Name;
    if (WritesColours(kind)) table.Rec[m].Color = v.Rgb;
  }
}

// The check before a confirm: a confirm that writes names needs at least
// one name. The message, or none.
std::optional<std::string> MaterialConfirmRefusal(MaterialConfirm kind, const MaterialNameColours& values);
// The question a confirm asks.
std::string MaterialConfirmQuestion(MaterialConfirm kind);

// The dialog's state: the working copy, the page shown and the slots.
class MaterialNameColourForm {
 public:
  // The working copy starts from the program's names and colours; the
  // slots are the stem's templates of the folder.
  MaterialNameColourForm(const MaterialNameColours& values, std::string templateFolder, std::string stem,
                         bool templatesLocked);

  const MaterialNameColours& Values() const { return values_; }
  const MaterialTemplateSlot& Slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
  const std::string& Folder() const { return folder_; }

  // Page p (0..9) shows materials 20p + 1 .. 20p + 20; showing it keeps
  // their colours within 255.
  void ShowPage(int page);
  int Page() const { return page_; }
  // Material of row i (0..19) of the page shown.
  int MaterialOfRow(int row) const { return page_ * kMaterialsPerPage + row + 1; }
  MaterialNameColour& Row(int row) { return values_[static_cast<std::size_t>(MaterialOfRow(row) - 1)]; }

  // A name typed into row i. False (nothing stored) for a text that cannot
  // be kept as one field.
  bool SetName(int row, const std::string& text);
  // A colour box of row i changed (component 0 R, 1 G, 2 B): the text the
  // box must show instead ("255" for a larger number), or none. An empty
  // box stores 0.
  std::optional<std::string> SetComponent(int row, int component, const std::string& text);
  void SetColour(int row, const std::array<std::int16_t, 3>& rgb);

  // Loads slot index (0..9) over the working copy: false when the slot is
  // not usable or is an empty template (nothing changes). Throws
  // MaterialTemplateError when the file can no longer be read whole.
  bool LoadTemplate(int index);

  // The refusal of a save before its question: an empty comment or one
  // holding "空ファイル", or a locked template folder.
  std::optional<std::string> SaveRefusal(const std::string& comment) const;
  // "現設定をNo" + n + "(タイトル：" + comment + "）に保存します。よろしいですか？"
  static std::string SaveQuestion(int index, const std::string& comment);
  // Writes slot index with the comment, creating its file when it does not
  // exist; a file that is there but is not a template is not overwritten.
  // The slot becomes usable with that comment. Throws MaterialTemplateError
  // with the reason when nothing was written.
  void SaveTemplate(int index, const std::string& comment);

 private:
  MaterialNameColours values_;
  std::string folder_;
  std::string stem_;
  bool locked_;
  std::array<MaterialTemplateSlot, kMaterialTemplateSlots> slots_;
  int page_ = 0;
};

}  // namespace templates
