/*
 * Asks for a film's settings, then renders the film behind a progress window. AviSettingsDialog
 * works on a copy and hands it out only after OK has passed its checks. RenderAviFilm draws the
 * frames on one canvas, saves each as a bitmap and has the bitmaps joined into the AVI file. The
 * settings object is also the channel between the steps: the stop button sets StopRequest in it,
 * the drawing loop fills FrameFiles, and Status and Failure tell the final message how the writing
 * went.
 */
#include "common/ui/avi_dialogs.h"
#include "common/ui/written_file_open.h"
#include "platform/qt/desktop.h"
#include "platform/qt/qimage_canvas.h"
#include "common/ui/bitmap_file.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QThread>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/ui/file_text_boxes.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace ui {
namespace {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::ControlRow;
using platform::MakeMsg;
using platform::MsgAnswer;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// The constructor looks these rows up by name, so a name changed here must change there too. The
// OptBmpMode indexes, 0 for centimetres and 1 for pixels, are used directly as unit_ and stored as
// SizeMode.
constexpr ControlRow kGenAviSetControls[] = {
    {"Label1", ControlKind::Label, "", {240, 120, 2655, 255}, "ＡＶＩファイル名・パス", 0},
    {"BtnFileSele", ControlKind::CommandButton, "", {9960, 120, 615, 255}, "参照...", -1, 2},
    {"TxtAviFile", ControlKind::TextBox, "", {240, 360, 10365, 270}, "", -1, 1},
    {"Label1", ControlKind::Label, "", {240, 720, 1095, 255}, "画像コメント", 7},
    {"TxtComment", ControlKind::TextBox, "", {240, 960, 3855, 270}, "", -1, 3},
    {"BtnClr", ControlKind::CommandButton, "", {4080, 960, 255, 255}, "C", -1, 4},
    {"Label1", ControlKind::Label, "", {5280, 720, 1695, 255}, "BMPファイルヘッダー", 5},
    {"TxtBmpHeader", ControlKind::TextBox, "", {5280, 960, 2895, 270}, "", -1, 5},
    {"Frame1", ControlKind::Frame, "", {240, 1440, 4095, 975}, "画像サイズ"},
    {"OptBmpMode", ControlKind::OptionButton, "Frame1", {240, 360, 855, 435}, "ｃｍ", 0, 6},
    {"OptBmpMode", ControlKind::OptionButton, "Frame1", {1080, 360, 855, 435}, "ﾋﾟｸｾﾙ", 1, 7},
    {"Label1", ControlKind::Label, "Frame1", {2400, 240, 615, 255}, "幅", 1},
    {"TxtW", ControlKind::TextBox, "Frame1", {2280, 480, 495, 270}, "", -1, 8},
    {"Label1", ControlKind::Label, "Frame1", {3120, 240, 495, 255}, "高さ", 2},
    {"TxtH", ControlKind::TextBox, "Frame1", {3120, 480, 495, 270}, "", -1, 9},
    {"Frame2", ControlKind::Frame, "", {5280, 1440, 2895, 975}, "ＡＶＩ設定"},
    {"Label1", ControlKind::Label, "Frame2", {240, 240, 1320, 255}, "ﾌﾚｰﾑ数(9999迄)", 3},
    {"TxtFrameCnt", ControlKind::TextBox, "Frame2", {600, 480, 615, 270}, "", -1, 10},
    {"Label1", ControlKind::Label, "Frame2", {1560, 240, 1095, 255}, "再生時間(秒)", 4},
    {"TxtPlayTime", ControlKind::TextBox, "Frame2", {1800, 480, 495, 270}, "", -1, 11},
    // Under the frame: inside it, below its boxes, a line of text would
    // sit on the frame's border.
    {"LblPlayed", ControlKind::Label, "", {5400, 2430, 2775, 210}, ""},
    {"BtnOK", ControlKind::CommandButton, "", {9120, 960, 1455, 615}, "確定", -1, 12},
    {"BtnCancel", ControlKind::CommandButton, "", {9120, 1800, 1455, 495}, "ｷｬﾝｾﾙ", -1, 0},
};

constexpr ControlRow kGenAviProgControls[] = {
    {"LblStatus", ControlKind::Label, "", {120, 120, 5415, 375}, "ＡＶＩファイル作成中です。しばらくお待ちください。"},
    {"ProBar1", ControlKind::ProgressBar, "", {240, 600, 4455, 375}},
    {"BtnStop", ControlKind::CommandButton, "", {4800, 600, 615, 375}, "中止"},
};

// Key filter modes of the numeric boxes: digits only, digits and a point.
constexpr std::int16_t kDigits = 0, kDigitsAndPoint = 2;

constexpr const char* kSizeTitle = "画像サイズチェック";
constexpr const char* kPathTitle = "ＡＶＩファイル名・パスチェック";
constexpr const char* kBmpTitle = "ＢＭＰファイルチェック";
constexpr const char* kAviTitle = "ＡＶＩ設定チェック";
constexpr const char* kBadName = "ＡＶＩファイル名が不正です．";

void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

// The number in a box; a pasted number beyond a double's range reads as the
// largest double of its sign, beyond every bound the dialog checks.
double BoxNumber(const QLineEdit* box) { return format::ValOrLargest(box->text().toStdString()); }

// The number of a box rounded to a whole number (halves to the even one),
// within the 32-bit range.
std::int32_t WholeNumber(const QLineEdit* box) {
  constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
  const double v = BoxNumber(box);
  // The negated comparison also catches a NaN, which gives 0. 3e9 gives 2147483647, and -3e9 falls
  // to the next line and gives 0, so CLng is called only with values that fit.
  if (!(v < kLargest)) return v > 0 ? std::numeric_limits<std::int32_t>::max() : 0;
  if (!(v > -kLargest)) return 0;
  return basic::CLng(v);
}

// Upper and lower case both pass, as in "run.AVI". The length test refuses a bare ".avi", which
// has no name before the extension.
bool EndsWithAvi(const std::string& name) {
  constexpr std::size_t kExt = 4;  // ".avi"
  if (name.size() <= kExt) return false;
  std::string ext = name.substr(name.size() - kExt);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".avi";
}

// Fifteen significant digits hide binary rounding and drop trailing zeros: 320.0 shows as "320",
// and 0.1 + 0.2 as "0.3".
std::string Decimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

}  // namespace

// Goes through twips and rounds to the nearest pixel, halves away from zero. A tiny positive size
// can therefore become 0 pixels, which is why BtnOK_Click tests the pixels as well as the
// centimetres.
int CmToPixels(double cm) {
  // Within the int range before rounding: a size far beyond any screen
  // stays far beyond it.
  return static_cast<int>(std::lround(std::clamp(cm * kTwipsPerCm / platform::kTwipsPerPixel, -2e9, 2e9)));
}

FramePixels FrameSizeInPixels(const avi::AviSettings& s) {
  if (s.SizeMode != 0) return {s.WidthPx, s.HeightPx};
  return {CmToPixels(s.WidthCm), CmToPixels(s.HeightCm)};
}

// The centimetre limit is cut down, not rounded, to a tenth, so that the largest size the box
// takes does not convert to more than kMaxAviFrameSide pixels: a limit of 105.82 would be given as
// 105.8. The lower bound of 0 leaves zero to be refused by OK.
std::pair<double, double> FrameSideBounds(int mode) {
  if (mode != 0) return {0, kMaxAviFrameSide};
  return {0, std::floor(kMaxAviFrameSide * platform::kTwipsPerPixel / kTwipsPerCm * 10) / 10};
}

// ---- Settings dialog ---------------------------------------------------------

AviSettingsDialog::AviSettingsDialog(const avi::AviSettings& settings, QWidget* parent)
    : QDialog(parent), kit_(this), settings_(settings) {
  setObjectName("GenAVI_Set");
  setWindowTitle("ＡＶＩファイル作成条件設定");
  platform::SetFixedTwipsSize(this, 10935, 2640);
  kit_.Build(kGenAviSetControls);
  TxtAviFile = kit_.Get<QLineEdit>("TxtAviFile");
  TxtComment = kit_.Get<QLineEdit>("TxtComment");
  KeepFileText(TxtComment);
  TxtBmpHeader = kit_.Get<QLineEdit>("TxtBmpHeader");
  TxtW = kit_.Get<QLineEdit>("TxtW");
  TxtH = kit_.Get<QLineEdit>("TxtH");
  TxtFrameCnt = kit_.Get<QLineEdit>("TxtFrameCnt");
  TxtPlayTime = kit_.Get<QLineEdit>("TxtPlayTime");
  LblPlayed = kit_.Get<QLabel>("LblPlayed");
  OptBmpMode = kit_.Array<QRadioButton, 2>("OptBmpMode");

  digitKeys_ = new NumberBoxKeys(kDigits, this);
  pointKeys_ = new NumberBoxKeys(kDigitsAndPoint, this);
  // Form_Load.
  unit_ = settings.SizeMode != 0 ? 1 : 0;
  // Each unit keeps its own pair of sizes, and nothing converts one into the other; switching
  // units and back brings the earlier numbers back.
  widthPx_ = settings.WidthPx;
  heightPx_ = settings.HeightPx;
  widthCm_ = settings.WidthCm;
  heightCm_ = settings.HeightCm;
  SetText(TxtAviFile, (fs::path(settings.AviFolder) / settings.AviFileName).string());
  SetText(TxtComment, settings.ImageComment);
  OptBmpMode[static_cast<std::size_t>(unit_)]->setChecked(true);
  // Called by hand because the option buttons are connected only further down; it fills the size
  // boxes and sets their key filters and bounds.
  OptBmpMode_Click(unit_);
  SetText(TxtBmpHeader, settings.BmpHeader);
  SetText(TxtFrameCnt, std::to_string(settings.FrameCount));
  SetText(TxtPlayTime, std::to_string(settings.PlayTime));
  ShowPlayed();

  // The handlers are connected after the boxes are filled, so loading does not run them; the
  // ShowPlayed call above makes up for that.
  platform::OnSelect(this, OptBmpMode, [this](int i) { OptBmpMode_Click(i); });
  connect(TxtW, &QLineEdit::textChanged, this, [this] { SizeChanged(); });
  connect(TxtH, &QLineEdit::textChanged, this, [this] { SizeChanged(); });
  connect(TxtFrameCnt, &QLineEdit::textChanged, this, [this] {
    // Setting the text runs this handler once more, but the new value is not above the limit, so
    // it goes no deeper.
    if (BoxNumber(TxtFrameCnt) > avi::kMaxFrames) SetText(TxtFrameCnt, std::to_string(avi::kMaxFrames));
    ShowPlayed();
  });
  connect(TxtPlayTime, &QLineEdit::textChanged, this, [this] { ShowPlayed(); });
  // The counts take digits; the sizes digits, and a point in centimetres
  // (OptBmpMode_Click).
  digitKeys_->Watch(TxtFrameCnt);
  digitKeys_->Watch(TxtPlayTime);
  // No more frames than a film holds, no longer a film than its 32-bit
  // play time; none at all OK refuses.
  HoldToBounds(TxtFrameCnt, 0, avi::kMaxFrames);
  HoldToBounds(TxtPlayTime, 0, std::numeric_limits<std::int32_t>::max());
  platform::OnClick(this, kit_.Get<QPushButton>("BtnFileSele"), [this] { BtnFileSele_Click(); });
  platform::OnClick(this, kit_.Get<QPushButton>("BtnClr"), [this] { TxtComment->clear(); });
  platform::OnClick(this, kit_.Get<QPushButton>("BtnOK"), [this] { BtnOK_Click(); });
  platform::OnClick(this, kit_.Get<QPushButton>("BtnCancel"), [this] { reject(); });
}

void AviSettingsDialog::OptBmpMode_Click(int Index) {
  unit_ = static_cast<std::int16_t>(Index);
  // Without the blockers, filling TxtW would run SizeChanged while TxtH still shows the old unit.
  // Going from 8 x 6 cm to 320 x 240 pixels, it would store 6 as heightPx_, and the 240 would be
  // lost.
  const QSignalBlocker quietW(TxtW), quietH(TxtH);
  if (unit_ == 1) {
    SetText(TxtW, Decimal(widthPx_));
    SetText(TxtH, Decimal(heightPx_));
  } else {
    SetText(TxtW, Decimal(widthCm_));
    SetText(TxtH, Decimal(heightCm_));
  }
  // The sizes take the keys and are held to the bounds of the unit shown.
  const auto [lo, hi] = FrameSideBounds(unit_);
  for (QLineEdit* box : {TxtW, TxtH}) {
    // Both filters come off first, as the box may carry the one of the other unit; the digits
    // filter left in place would go on refusing the decimal point in centimetres.
    box->removeEventFilter(digitKeys_);
    box->removeEventFilter(pointKeys_);
    (unit_ == 1 ? digitKeys_ : pointKeys_)->Watch(box);
    HoldToBounds(box, lo, hi);
  }
}

void AviSettingsDialog::SizeChanged() {
  (unit_ == 1 ? widthPx_ : widthCm_) = BoxNumber(TxtW);
  (unit_ == 1 ? heightPx_ : heightCm_) = BoxNumber(TxtH);
}

// What the film will play: the frames over the play time, at most 30 a
// second, so that a film that cannot play as fast as asked says so here.
void AviSettingsDialog::ShowPlayed() {
  const std::int32_t n = WholeNumber(TxtFrameCnt), t = WholeNumber(TxtPlayTime);
  // TimingFor is asked only about positive numbers; while a box holds anything else, the label
  // stays blank.
  if (n <= 0 || t <= 0) {
    LblPlayed->clear();
    return;
  }
  const avi::FrameTiming timing = avi::TimingFor(n, t);
  char text[96];
  std::snprintf(text, sizeof text, "再生 %.2f秒 (毎秒%.2fｺﾏ)", timing.Seconds(n), timing.FramesPerSecond());
  LblPlayed->setText(QString::fromUtf8(text));
}

void AviSettingsDialog::BtnFileSele_Click() {
  const std::string shown = Text(TxtAviFile);
  const fs::path current(shown);
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = "ＡＶＩファイルを保存する";
  request.filter = "ＡＶＩ出力ファイル(*.avi)|*.avi";
  request.defaultSuffix = "avi";
  request.initialDir = current.parent_path().string();
  request.fileName = current.filename().string();
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen || chosen->empty()) return;
  const fs::path path(*chosen);
  std::error_code ec;
  // The folder is made as soon as it is chosen, since OK accepts only a folder that exists. When
  // it cannot be made, the box keeps its former path.
  if (!fs::is_directory(path.parent_path(), ec)) {
    fs::create_directories(path.parent_path(), ec);
    if (ec) return;
  }
  SetText(TxtAviFile, path.string());
}

bool AviSettingsDialog::Refuse(const char* title, const char* text) {
  MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, title, text));
  return false;
}

// The checks run one after the other; the first that fails shows its message and returns with the
// dialog still open. Changes gather in the local copy s, and confirmed_ is set only at the very
// end.
void AviSettingsDialog::BtnOK_Click() {
  const std::string path = Text(TxtAviFile);
  // "/data/run.avi" gives the folder "/data" and the name "run.avi". Both "run.avi" and "/run.avi"
  // give an empty folder, which is refused below.
  const std::size_t cut = path.rfind('/');
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut);

  avi::AviSettings s = settings_;
  s.SizeMode = unit_;
  // The clamp makes the value fit 16 bits without hiding a bad one: 40000 becomes 32767, still far
  // over the 4000 pixels the message allows, and 0.4 becomes 0, which the pixel check refuses too.
  s.WidthPx = static_cast<std::int16_t>(std::lround(std::clamp(widthPx_, -1.0, 32767.0)));
  s.HeightPx = static_cast<std::int16_t>(std::lround(std::clamp(heightPx_, -1.0, 32767.0)));
  s.WidthCm = widthCm_;
  s.HeightCm = heightCm_;
  const bool sizeGiven = unit_ == 1 ? widthPx_ > 0 && heightPx_ > 0 : widthCm_ > 0 && heightCm_ > 0;
  if (!sizeGiven) {
    Refuse(kSizeTitle, "画像サイズの幅か高さが０になっています．");
    return;
  }
  // RenderAviFilm sizes its canvas with the same function, so the limits are tested on the size
  // the frames will really have.
  const FramePixels px = FrameSizeInPixels(s);
  if (px.Width < 1 || px.Height < 1 || px.Width > kMaxAviFrameSide || px.Height > kMaxAviFrameSide) {
    Refuse(kSizeTitle, "画像サイズの幅と高さは1～4000ピクセルで指定してください．");
    return;
  }
  // With an error_code these queries answer false on an error instead of throwing, so a folder
  // that cannot be examined counts as missing.
  std::error_code ec;
  // A path without a folder would write to the root folder.
  if (folder.empty() || !fs::is_directory(folder, ec)) {
    Refuse(kPathTitle, "ＡＶＩファイル出力パスが不正です．");
    return;
  }
  if (name.empty() || !EndsWithAvi(name)) {
    Refuse(kPathTitle, kBadName);
    return;
  }
  if (fs::exists(fs::path(folder) / name, ec) &&
      MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::OkCancel, kPathTitle,
                     "同名のファイルがあります．上書きしてもよろしいですか？")) != MsgAnswer::Ok) {
    return;
  }
  const std::string header = Text(TxtBmpHeader);
  if (!avi::IsPlainFilePrefix(header)) {
    Refuse(kBmpTitle, "ＢＭＰファイルヘッダーが不正です．");
    return;
  }
  const std::int32_t frames = std::min(WholeNumber(TxtFrameCnt), avi::kMaxFrames);
  if (frames <= 0) {
    Refuse(kAviTitle, "フレーム数が不正です．");
    return;
  }
  const std::int32_t seconds = WholeNumber(TxtPlayTime);
  if (seconds <= 0) {
    Refuse(kAviTitle, "再生時間が不正です．");
    return;
  }
  // The size is worked out before anything is drawn. At three bytes a pixel a 320 x 240 frame
  // takes 230,400 bytes, so 4000 frames stay below 1 GB and 5000 go over it.
  if (avi::AviFileBytes(frames, avi::Rgb24FrameBytes(px.Width, px.Height), 40) >= avi::kMaxAviBytes) {
    Refuse(kAviTitle, "ＡＶＩファイルが1GBを超えます．画像サイズかフレーム数を小さくしてください．");
    return;
  }
  // RenderAviFilm removes the frame files of this header before it draws, so the question has to
  // come here, while the user can still choose another header.
  if (!avi::FrameFilesIn(s.BmpFolder, header).empty() &&
      MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::OkCancel, "ＢＭＰファイルヘッダーチェック",
                     "同じヘッダーのＢＭＰファイルがあります．上書きしてもよろしいですか？")) != MsgAnswer::Ok) {
    return;
  }
  s.AviFolder = folder;
  s.AviFileName = name;
  s.ImageComment = Text(TxtComment);
  s.BmpHeader = header;
  s.FrameCount = frames;
  s.PlayTime = seconds;
  confirmed_ = s;
  accept();
}

// The caller's settings are not touched; the result is empty unless OK was accepted, so the caller
// must test it before storing it.
std::optional<avi::AviSettings> ShowGenAviSet(const avi::AviSettings& settings, QWidget* parent) {
  AviSettingsDialog dialog(settings, parent);
  platform::ExecModal(dialog);
  return dialog.Confirmed();
}

// ---- Progress window ---------------------------------------------------------

AviProgressWindow::AviProgressWindow(avi::AviSettings& settings, QWidget* parent)
    : QDialog(parent), kit_(this), settings_(settings) {
  setObjectName("GenAVI_Prog");
  setWindowTitle("ＡＶＩファイル作成エンジンＶ１");
  platform::SetFixedTwipsSize(this, 5505, 1095);
  kit_.Build(kGenAviProgControls);
  LblStatus = kit_.Get<QLabel>("LblStatus");
  ProBar1 = kit_.Get<QProgressBar>("ProBar1");
  BtnStop = kit_.Get<QPushButton>("BtnStop");
  QFont font = LblStatus->font();
  font.setPointSize(12);
  font.setBold(true);
  LblStatus->setFont(font);
  platform::OnClick(this, BtnStop, [this] { BtnStop_Click(); });
  setModal(false);
}

void AviProgressWindow::ShowStatus(const std::string& text) { LblStatus->setText(QString::fromStdString(text)); }

void AviProgressWindow::ShowProgress(double percent) { ProBar1->setValue(static_cast<int>(percent)); }

// Rendering runs on the thread that also serves the windows; without this call the bar would not
// repaint and a click on the stop button would wait until the end.
void AviProgressWindow::Yield() { QApplication::processEvents(); }

void AviProgressWindow::BtnStop_Click() {
  if (MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::YesNo, "ＡＶＩ作成中止処理",
                     "ＡＶＩファイルの作成を中止してもよろしいですか？")) == MsgAnswer::Yes) {
    // Only leaves a mark. The click is handled inside Yield, so drawing waits while the question
    // is open, and the loop sees the mark as soon as Yield returns.
    settings_.StopRequest = -1;
  }
}

AviBuildProgress::AviBuildProgress(avi::AviSettings& settings, QWidget* parent) : window(settings, parent) {
  window.ShowStatus(kAviRenderStatus);
  window.ShowProgress(0);
  window.show();
}

// Runs however the block in RenderAviFilm is left, by its end, a return or an exception, so the
// window is gone before the closing messages appear.
AviBuildProgress::~AviBuildProgress() { window.close(); }

std::string AviPlayedText(const avi::AviSettings& s) {
  const avi::FrameTiming t = avi::TimingFor(s.FrameCount, s.PlayTime);
  char text[128];
  std::snprintf(text, sizeof text, "（再生時間 %.2f秒、毎秒%.2fコマ）", t.Seconds(s.FrameCount), t.FramesPerSecond());
  return text;
}

void RenderAviFilm(avi::AviSettings& s, QWidget* parent, const platform::CanvasFont& font, const AviCanvasStep& setup,
                   const AviFrameStep& draw) {
  using platform::MakeMsg;
  using platform::MsgBox;
  using platform::MsgButtons;
  using platform::MsgIcon;
  constexpr const char* kTitle = "ＡＶＩファイル作成";
  const std::int32_t n = s.FrameCount;
  // The loop fills entries 0 to n - 1 and leaves the extra last one empty.
  s.FrameFiles.assign(static_cast<std::size_t>(n) + 1, std::string());
  // The settings outlive a film, so a stop left over from the last one would end this one after
  // its first frame.
  s.StopRequest = 0;
  try {
    AviBuildProgress progress(s, parent);
    try {
      // Otherwise a film of 60 frames made after one of 100 would leave the old frames 60 to 99 in
      // the folder beside the new ones.
      avi::RemoveFrameFiles(s.BmpFolder, s.BmpHeader);
    } catch (const std::exception&) {
      MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kTitle, "前回のＢＭＰファイルを削除できません．"));
      return;
    }
    const FramePixels size = FrameSizeInPixels(s);
    // One canvas serves the whole film and setup runs once, so each draw has to clear or cover
    // what the frame before it left.
    platform::QImageCanvas canvas(size.Width, size.Height);
    canvas.SetFont(font);
    setup(canvas);
    for (std::int32_t k = 0; k < n; ++k) {
      draw(canvas, k, n);
      // Drawing takes the lower half of the bar: frame 50 of 200 gives 12.5, shown as 12. The
      // writing step gets the same window for its own progress.
      progress.window.ShowProgress(50.0 * k / n);
      progress.window.Yield();
      // Tested right after Yield, where a stop can arrive, and before saving, so the frame just
      // drawn is not written.
      if (s.StopRequest != 0) break;
      const std::string path = (std::filesystem::path(s.BmpFolder) / avi::FrameFileName(s.BmpHeader, k)).string();
      s.FrameFiles[static_cast<std::size_t>(k)] = path;
      SaveBitmapFile(canvas.Image(), path);
    }
    if (s.StopRequest == 0) avi::WriteAviFromBitmaps(s, progress.window);
  } catch (const std::exception& e) {
    // A frame's bitmap that could not be written names its file and why.
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kTitle, "予期せぬエラーが発生しました．\n" + platform::MessageText(e)));
    return;
  }
  const std::string aviPath = (std::filesystem::path(s.AviFolder) / s.AviFileName).string();
  // The stop is tested before Status: after a stop in the drawing loop the writer was not called,
  // so Status says nothing about this film.
  if (s.StopRequest != 0) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kTitle, "ＡＶＩファイルの作成を中止しました．"));
  } else if (s.Status != avi::WriteStatus::Done) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kTitle,
                   "ＡＶＩファイルの作成に失敗しました．(err=" + std::to_string(static_cast<int>(s.Status)) + ")" +
                       (s.Failure.empty() ? "" : "\n" + s.Failure)));
  } else if (MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::YesNo, kTitle,
                            aviPath + "にＡＶＩファイルを出力しました．" + AviPlayedText(s) + "ファイルを開きますか？")) ==
             platform::MsgAnswer::Yes) {
    OpenWrittenFile(aviPath, kTitle);
  }
}

}  // namespace ui
