/*
 * Holds the state behind the bitmap size dialog and reads and writes its numbered template files.
 * The constructor fills the titles and boxes from the current settings and the templates; after
 * that each edit updates the box text, and a size edit also updates values_. Code that fills the
 * boxes goes through the same Edit methods as typing does, and loading_ tells the two apart, so
 * that loading a template does not drop its own selection. Ok reads the box texts once more and
 * returns either a complete answer or the message that refuses it.
 */
#include "common/picture_settings/bmp_size_form.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "common/basic/number_text.h"
#include "common/picture_settings/sheet_cell.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "platform/core/twips.h"

namespace picture_settings {

namespace {

// The reader stops here even if the file goes on; BmpTemplateLines writes ten lines.
constexpr int kMaxTemplateLines = 12;

// A whole number, halves to the even neighbour, kept within a 16-bit field.
std::int16_t Whole16(double v) {
  // Rounding comes before the clamp, and the clamp before the cast, which could not represent a
  // larger value: 2.5 gives 2, 40000 gives 32767.
  constexpr double lo = std::numeric_limits<std::int16_t>::min(), hi = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(v), lo, hi));
}

// Field 2 of a line, as every reader of these files takes it.
std::string Field2(std::string_view line) { return text::SplitToArray(line, ",")[2]; }

}  // namespace

// Slot 3 gives the prefix and "03.csv". Slot 0 is valid here: it names the template that Load(0)
// reads for the initial values.
std::string BmpTemplateFileName(const BmpTemplateFormat& format, int slot) {
  std::string name = format.FilePrefix;
  if (slot < 10) name += '0';
  return name + std::to_string(slot) + ".csv";
}

// The order of the lines is the file format: ParseBmpTemplate goes by line number and ignores the
// labels before the comma. A line inserted in the middle would shift every value after it.
std::vector<std::string> BmpTemplateLines(const BmpTemplateFormat& format, const BmpTemplate& t) {
  // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0.0, which could otherwise
  // be written with a sign. Millimetres are stored whole, so 120.6 becomes 121.
  const auto whole = [](double v) { return basic::CStr(std::nearbyint(v) + 0.0); };
  return {
      format.Heading + "," + format.Tag,
      "タイトル," + t.Title,
      "スケール(0=mm 1=pixel)," + std::to_string(t.Mode),
      "幅(mm)," + whole(t.WidthMm),
      "高さ(mm)," + whole(t.HeightMm),
      "幅(pixel)," + std::to_string(t.WidthPx),
      "高さ(pixel)," + std::to_string(t.HeightPx),
      "画像貼り付け位置," + t.ImgCell,
      "計算結果開始位置," + t.ResCell,
      "BmpSet_End",
  };
}

BmpTemplate ParseBmpTemplate(const BmpTemplateFormat& format, textfile::LineSource& in) {
  // The value of each line in turn: a file that ends early leaves the rest
  // empty.
  std::array<std::string, kMaxTemplateLines + 1> values;
  for (int lineNo = 1; lineNo <= kMaxTemplateLines && !in.Eof(); ++lineNo) {
    // Element 0 stays unused, so that an index is the line number itself.
    values[static_cast<std::size_t>(lineNo)] = Field2(in.Next());
    if (lineNo == 1 && std::find(format.AcceptedTags.begin(), format.AcceptedTags.end(), values[1]) ==
                           format.AcceptedTags.end()) {
      in.Fail("画像サイズ設定テンプレートではありません．");
    }
  }
  // An empty file never enters the loop and so never meets the tag check; it is refused here.
  if (in.LineNo() == 0) in.Fail("画像サイズ設定テンプレートではありません．");
  const auto value = [&](std::size_t lineNo) { return std::nearbyint(basic::ValOrZero(values[lineNo])); };
  BmpTemplate t;
  t.Title = values[2];
  // The value is already rounded, so 0.4 counts as 0 (millimetres), and anything that rounds above
  // 0 means pixels.
  t.Mode = value(3) > 0 ? 1 : 0;
  t.WidthMm = value(4);
  t.HeightMm = value(5);
  t.WidthPx = Whole16(value(6));
  t.HeightPx = Whole16(value(7));
  t.ImgCell = values[8];
  if (t.ImgCell.empty()) t.ImgCell = "H3";
  t.ResCell = values[9];
  if (t.ResCell.empty()) t.ResCell = "A3";
  return t;
}

std::optional<BmpTemplate> ReadBmpTemplate(const BmpTemplateFormat& format, const std::string& path) {
  // A file that cannot be read and one that is no template end alike, in an empty result, and the
  // callers then keep what they have.
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    return ParseBmpTemplate(format, in);
  } catch (const textfile::FileError&) {
    return std::nullopt;
  }
}

BmpSizeForm::BmpSizeForm(const BmpTemplateFormat& format, const BmpSizeSettings& current, bool excelMode,
                         std::string templateDir, bool saveLocked)
    : format_(format),
      values_(current), excelMode_(excelMode), saveLocked_(saveLocked), templateDir_(std::move(templateDir)) {
  for (std::size_t i = 0; i < Titles.size(); ++i) {
    const std::optional<BmpTemplate> t = ReadBmpTemplate(format_, SlotPath(static_cast<int>(i) + 1));
    Titles[i] = t ? t->Title : format_.InitialTitles[i];
  }
  // Everything after this compares the mode with 0 or 1 only, so any other stored value is made 1
  // first.
  values_.OptBmpMode = values_.OptBmpMode == 0 ? 0 : 1;
  if (current.OptUserSet >= 1 && current.OptUserSet <= kBmpTemplateSlots) {
    // The template is read again, so its sizes replace those of current if the file has changed
    // since.
    ChooseSlot(current.OptUserSet);
  } else {
    values_.OptUserSet = 0;
    ShowPair();
  }
  // The cells in effect are shown whatever the template held; a row that
  // differs from the template's clears its selection.
  values_.ImgCell = current.ImgCell;
  values_.ResCell = current.ResCell;
  ShowCells();
  // The boxes are still blank here when the chosen template could not be read, because Load then
  // returns before ShowPair. Template 0 steps in, with its cells as well as its sizes.
  if (basic::ValOrZero(widthText_) == 0 || basic::ValOrZero(heightText_) == 0) Load(0);
}

std::string BmpSizeForm::Caption() const { return excelMode_ ? "エクセル貼付け画像サイズ設定" : "BMP画像サイズ設定"; }

void TakeTemplateSize(const BmpTemplate& t, BmpSizeSettings& size) {
  size.OptBmpMode = t.Mode;
  size.WidthMm = t.WidthMm;
  size.HeightMm = t.HeightMm;
  size.TxtW = t.WidthPx;
  size.TxtH = t.HeightPx;
}

std::string BmpSizeForm::SlotPath(int slot) const { return templateDir_ + "/" + BmpTemplateFileName(format_, slot); }

void BmpSizeForm::ClearSelection() {
  // Edits made by the form itself while it loads a template or changes the unit leave the
  // selection alone.
  if (loading_) return;
  selected_ = 0;
  values_.OptUserSet = 0;
}

void BmpSizeForm::ShowPair() {
  // Both texts are taken before EditWidth runs, because with a fixed ratio it overwrites the
  // stored height. EditHeight then puts the stored height back where it differs from the computed
  // one.
  std::string w, h;
  if (values_.OptBmpMode == 1) {
    w = std::to_string(values_.TxtW);
    h = std::to_string(values_.TxtH);
  } else {
    w = basic::CStr(values_.WidthMm);
    h = basic::CStr(values_.HeightMm);
  }
  if (w != widthText_) EditWidth(w);
  if (h != heightText_) EditHeight(h);
}

void BmpSizeForm::ShowCells() {
  const SheetCellBoxes img = SplitSheetCell(values_.ImgCell, ImgColumn);
  const SheetCellBoxes res = SplitSheetCell(values_.ResCell, ResColumn);
  // The columns are set directly; only a row that differs goes through an Edit method and can
  // clear the selection.
  ImgColumn = img.ColumnIndex;
  ResColumn = res.ColumnIndex;
  if (img.RowText != imgRow_) EditImgRow(img.RowText);
  if (res.RowText != resRow_) EditResRow(res.RowText);
}

void BmpSizeForm::ChooseUnit(int mode) {
  values_.OptBmpMode = mode == 0 ? 0 : 1;
  // Nothing is converted: each unit has its own stored pair, and the one for the new unit is
  // shown. The selected template stays selected.
  loading_ = true;
  ShowPair();
  loading_ = false;
}

void BmpSizeForm::EditWidth(std::string text) {
  widthText_ = std::move(text);
  const double w = basic::ValOrZero(widthText_);
  if (values_.OptBmpMode == 1) {
    values_.TxtW = Whole16(w);
  } else {
    values_.WidthMm = w;
  }
  // With a ratio of 1.5, a width of 641 pixels gives a height of 427 (rounded down), and 100 mm
  // gives 66.7 mm (to the nearest tenth).
  if (format_.HeightRatio > 0) {
    // The height shown follows from the width.
    if (values_.OptBmpMode == 1) {
      values_.TxtH = Whole16(std::floor(w / format_.HeightRatio));
      heightText_ = basic::CStr(static_cast<double>(values_.TxtH));
    } else {
      values_.HeightMm = std::floor(w * 10 / format_.HeightRatio + 0.5) / 10;
      heightText_ = basic::CStr(values_.HeightMm);
    }
  }
  ClearSelection();
}

// The ratio works one way only: a height typed here stands until the width is edited again, and
// the width does not follow it.
void BmpSizeForm::EditHeight(std::string text) {
  heightText_ = std::move(text);
  if (values_.OptBmpMode == 1) {
    values_.TxtH = Whole16(basic::ValOrZero(heightText_));
  } else {
    values_.HeightMm = basic::ValOrZero(heightText_);
  }
  ClearSelection();
}

void BmpSizeForm::EditImgRow(std::string text) {
  imgRow_ = std::move(text);
  ClearSelection();
}

void BmpSizeForm::EditResRow(std::string text) {
  resRow_ = std::move(text);
  ClearSelection();
}

void BmpSizeForm::Load(int slot) {
  const std::optional<BmpTemplate> t = ReadBmpTemplate(format_, SlotPath(slot));
  // Nothing has been changed yet at this point, so a failed read leaves the settings and boxes as
  // they were.
  if (!t) return;
  // Template 0 has no entry in Titles, so it supplies sizes and cells but neither a title nor
  // TemplateText.
  if (slot >= 1) values_.TemplateText = t->Title;
  TakeTemplateSize(*t, values_);
  values_.ImgCell = t->ImgCell;
  values_.ResCell = t->ResCell;
  ShowCells();
  if (slot >= 1) Titles[static_cast<std::size_t>(slot - 1)] = t->Title;
  ShowPair();
}

void BmpSizeForm::ChooseSlot(int slot) {
  if (slot < 1 || slot > kBmpTemplateSlots) return;
  // The slot counts as selected even if its file cannot be read. values_.OptUserSet is not updated
  // here; Ok takes the number from selected_.
  selected_ = slot;
  loading_ = true;
  Load(slot);
  loading_ = false;
}

void BmpSizeForm::Initialise() {
  // Cleared explicitly, because Load clears the selection only when a box text really changes.
  selected_ = 0;
  values_.OptUserSet = 0;
  Load(0);
}

// slot must be from 1 to the size of Titles, as it is used as an index directly.
std::string BmpSizeForm::SaveQuestion(int slot) const {
  return "現設定をNo" + std::to_string(slot) + "(タイトル：" + Titles[static_cast<std::size_t>(slot - 1)] +
         "）に保存します。よろしいですか？";
}

// An empty result means the title may be used. Save does not ask this itself, so the caller has to
// do so first.
std::string BmpSizeForm::TitleRefusal(int slot) const {
  // Every reader takes the title as the field after the first comma, so a
  // comma or a line break would cut it or shift the lines after it.
  const std::string& title = Titles[static_cast<std::size_t>(slot - 1)];
  if (title.find_first_of(",\r\n") != std::string::npos) return "タイトルにカンマ（,）や改行は使えません．";
  return "";
}

// False stands for a slot out of range, a locked form or a failed write alike; the caller cannot
// tell them apart.
bool BmpSizeForm::Save(int slot) {
  if (slot < 1 || slot > kBmpTemplateSlots || saveLocked_) return false;
  BmpTemplate t;
  t.Title = Titles[static_cast<std::size_t>(slot - 1)];
  t.Mode = values_.OptBmpMode;
  t.WidthMm = values_.WidthMm;
  t.HeightMm = values_.HeightMm;
  t.WidthPx = values_.TxtW;
  t.HeightPx = values_.TxtH;
  t.ImgCell = values_.ImgCell;
  t.ResCell = values_.ResCell;
  try {
    textfile::WriteLines(SlotPath(slot), BmpTemplateLines(format_, t));
  } catch (const std::exception&) {
    return false;
  }
  // Selecting another slot loads what was just written.
  if (selected_ != slot) ChooseSlot(slot);
  return true;
}

BmpSizeForm::OkResult BmpSizeForm::Ok() const {
  const double w = basic::ValOrZero(widthText_), h = basic::ValOrZero(heightText_);
  // One product catches a zero on either side. Negative sizes pass here and are refused by the
  // pixel check below.
  if (w * h == 0) return {std::nullopt, {"画像サイズチェック", "画像サイズの幅か高さが０になっています．"}};
  BmpSizeAnswer answer;
  BmpSizeSettings& v = answer.Size;
  v = values_;
  v.OptUserSet = static_cast<std::int16_t>(selected_);
  if (v.OptBmpMode == 1) {
    // The clamp cannot let an oversized value through: 40000 becomes 32767, still above
    // kMaxBitmapSide.
    v.TxtW = Whole16(w);
    v.TxtH = Whole16(h);
  } else {
    v.WidthMm = w;
    v.HeightMm = h;
  }
  // A bitmap of no or negative size, or one larger than the export can
  // make, is refused here rather than after the file name was chosen.
  if (!BitmapPixelSize(v, platform::kTwipsPerPixel, platform::kTwipsPerPixel)) {
    return {std::nullopt,
            {"画像サイズチェック",
             "画像サイズの幅と高さは1～" + std::to_string(kMaxBitmapSide) + "ピクセルになるように指定してください．"}};
  }
  if (excelMode_) {
    answer.ExcelPastePicture = static_cast<std::int16_t>(NotPaste ? 0 : 1);
    // Without pasting, the rows are not checked and the cells stay as values_ has them.
    if (!NotPaste) {
      const double imgRow = basic::ValOrZero(imgRow_), resRow = basic::ValOrZero(resRow_);
      if (imgRow * resRow == 0) {
        return {std::nullopt,
                {"エクセル貼り付けチェック", "エクセル貼り付け位置か計算結果開始の行が０になっています．"}};
      }
      // A fraction such as 3.5 is refused, as are two negative rows, whose product is not zero.
      const auto fits = [](double row) { return row >= 1 && row <= kMaxSheetRow && row == std::floor(row); };
      if (!fits(imgRow) || !fits(resRow)) {
        return {std::nullopt,
                {"エクセル貼り付けチェック", "エクセル貼り付け位置か計算結果開始の行が範囲外です．"}};
      }
      // The row is written from the number just checked, not from the text as typed.
      v.ImgCell = JoinSheetCell(ImgColumn, basic::CStr(imgRow));
      v.ResCell = JoinSheetCell(ResColumn, basic::CStr(resRow));
    }
  }
  return {answer, {}};
}

}  // namespace picture_settings
