#pragma once
// The bitmap size and spreadsheet paste dialog (BMP画像サイズ設定) without
// its window: the size in either unit, the ten numbered templates with
// their file, the two spreadsheet cells and the checks of OK. The form
// edits a copy of the settings; nothing reaches the program before OK, so
// Cancel and the close box leave every value as it was.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/picture_settings/bitmap_size.h"
#include "common/textfile/line_source.h"

namespace picture_settings {

inline constexpr int kBmpTemplateSlots = 10;

// What a program's bitmap templates are called and how their files are
// marked: the slot files are FilePrefix + the two-digit slot number +
// ".csv" (slot 0 is the initial-values file that comes with the program and
// is only read), line 1 is Heading and Tag, and a file is taken when its
// tag is one of AcceptedTags (older builds of a program wrote the same
// lines under their own tags).
struct BmpTemplateFormat {
  std::string FilePrefix;
  std::string Heading;
  std::string Tag;
  std::vector<std::string> AcceptedTags;
  std::array<std::string, kBmpTemplateSlots> InitialTitles;  // shown for a slot without a file
  // Above 0: the height follows the width at this ratio of width to height
  // (the height box shows Int(W / ratio) pixels, or the millimetres
  // Int(W × 10 / ratio + 0.5) / 10), as a program whose picture keeps its
  // proportions has it; 0 leaves the two boxes independent.
  double HeightRatio = 0;
};

std::string BmpTemplateFileName(const BmpTemplateFormat& format, int slot);

// What a template holds.
struct BmpTemplate {
  std::string Title;
  std::int16_t Mode = 0;  // 0 millimetres, 1 pixels
  double WidthMm = 0, HeightMm = 0;
  std::int16_t WidthPx = 0, HeightPx = 0;
  std::string ImgCell, ResCell;
  bool operator==(const BmpTemplate&) const = default;
};

// The ten lines of a template file (millimetres rounded to whole numbers,
// halves to the even neighbour).
std::vector<std::string> BmpTemplateLines(const BmpTemplateFormat& format, const BmpTemplate& t);
// A template read line by line: the value of each line is its second
// field, and lines after the twelfth are not read. A file whose line 1
// carries no tag of the program is refused (FileError at line 1). Values
// beyond what the settings hold are brought into their range, a unit other
// than 0 or 1 reads as pixels, and empty cells become "H3" for the picture
// and "A3" for the results.
BmpTemplate ParseBmpTemplate(const BmpTemplateFormat& format, textfile::LineSource& in);
// The template of a file; none when it is missing, unreadable or refused.
std::optional<BmpTemplate> ReadBmpTemplate(const BmpTemplateFormat& format, const std::string& path);
// A template's size (its unit and both pairs) into the settings.
void TakeTemplateSize(const BmpTemplate& t, BmpSizeSettings& size);

// What OK hands back.
struct BmpSizeAnswer {
  BmpSizeSettings Size;
  // Set in the spreadsheet form only: 1 pastes the picture, 0 not.
  std::optional<std::int16_t> ExcelPastePicture;
};

class BmpSizeForm {
 public:
  // excelMode: opened by the spreadsheet output, with the paste cells.
  // saveLocked: templates may be read but not written.
  BmpSizeForm(const BmpTemplateFormat& format, const BmpSizeSettings& current, bool excelMode,
              std::string templateDir, bool saveLocked);

  std::string Caption() const;
  bool ExcelMode() const { return excelMode_; }
  bool SaveEnabled() const { return !saveLocked_; }

  // The boxes as they stand.
  std::int16_t Mode() const { return values_.OptBmpMode; }
  const std::string& WidthText() const { return widthText_; }
  const std::string& HeightText() const { return heightText_; }
  int Selected() const { return selected_; }  // slot 1..10 whose values are shown, 0 none
  std::array<std::string, kBmpTemplateSlots> Titles;  // the title boxes, editable
  int ImgColumn = 0, ResColumn = 0;                   // of SheetColumnItems()
  const std::string& ImgRowText() const { return imgRow_; }
  const std::string& ResRowText() const { return resRow_; }
  bool NotPaste = false;

  // The unit switch: the boxes show the stored pair of that unit; the two
  // units are never converted into each other.
  void ChooseUnit(int mode);
  // The user's texts; each clears the selected slot.
  void EditWidth(std::string text);
  void EditHeight(std::string text);
  void EditImgRow(std::string text);
  void EditResRow(std::string text);
  // A click on slot 1..10: selects it and loads its file when there is one.
  void ChooseSlot(int slot);
  // "初期化": no slot selected, the initial-values file loaded.
  void Initialise();

  // The question before saving slot 1..10.
  std::string SaveQuestion(int slot) const;
  // Why the title of slot 1..10 cannot be saved; empty when it can.
  std::string TitleRefusal(int slot) const;
  // Writes slot 1..10 from the values in effect and selects it; false when
  // the file could not be written (the values and selection stay).
  bool Save(int slot);

  // OK: the values to apply, or the check's message (title, text) that
  // keeps the dialog open.
  struct Refusal {
    std::string Title, Text;
  };
  struct OkResult {
    std::optional<BmpSizeAnswer> Answer;
    Refusal Refused;
  };
  OkResult Ok() const;

 private:
  void Load(int slot);
  void ShowPair();
  void ShowCells();
  void ClearSelection();
  std::string SlotPath(int slot) const;

  BmpTemplateFormat format_;
  BmpSizeSettings values_;
  bool excelMode_, saveLocked_;
  std::string templateDir_;
  std::string widthText_, heightText_, imgRow_, resRow_;
  int selected_ = 0;
  bool loading_ = false;  // a template or unit is being shown: the selection stays
};

}  // namespace picture_settings
