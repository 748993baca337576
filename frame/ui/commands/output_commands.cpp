#include "frame/ui/commands/output_commands.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>
#include <stdexcept>

#include "common/textfile/text_file.h"
#include "frame/animation/animation_frames.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/export/export_files.h"
#include "frame/ui/picture/picture_pane.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/core/system_error_text.h"
#include "platform/core/twips.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr int kOutBmp = 2, kOutDxf = 5, kOutCad = 6;

constexpr const char* kDoneSuffix = " に出力が完了しました．";
constexpr const char* kOpenQuestion = "ファイルを開きますか？";

// The hourglass while an export writes; restored on every path.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

std::string JoinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

void OutputCommands::BtnPrintConfig_Click() {}   // reports
void OutputCommands::BtnPreView_Click() {}       // reports
void OutputCommands::BtnCopyExcel_Click(int) {}  // spreadsheet exports
void OutputCommands::ApplyOutTemplate() {}       // reports

void OutputCommands::BtnOutPut_Click(int Index) {
  // The other outputs are filled by the reports and the file exports.
  switch (Index) {
    case kOutBmp:
      OutPutBmp();
      return;
    case kOutDxf:
      OutPutDxf();
      return;
    case kOutCad:
      OutPutCad();
      return;
    default:
      return;
  }
}

const std::string& OutputCommands::OutputName() {
  if (outputNameSource_ != doc_.Paths.DataFileName || outputName_.empty()) {
    outputNameSource_ = doc_.Paths.DataFileName;
    outputName_ = doc_.Paths.DataFileName;
  }
  return outputName_;
}

std::string OutputCommands::PatternName() const {
  const int current = doc_.Model.Patterns.Current;
  if (current < 1 || current > kMaxLoadPatterns) return {};
  return doc_.Model.Patterns.Rec[current].Name;
}

std::optional<std::string> OutputCommands::AskOutputPath(const char* title, const char* filter, const char* suffix,
                                                         std::string& folder) {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = title;
  request.filter = filter;
  request.defaultSuffix = suffix;
  request.initialDir = folder;
  request.fileName = ProposedOutputName(OutputName(), PatternName());
  std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path || path->empty()) return std::nullopt;
  const ChosenOutput chosen = SplitChosenPath(*path);
  if (chosen.FileName.empty()) return std::nullopt;
  folder = chosen.Folder;
  OutputName();
  outputName_ = chosen.FileName;
  return JoinPath(chosen.Folder, chosen.FileName);
}

QImage OutputCommands::RenderPicture(int widthPixels, int heightPixels) {
  platform::QImageCanvas canvas(widthPixels, heightPixels);
  canvas.SetFont(picture_.Pic1->Canvas().Font());
  // A full-extent diagram picture on show is saved in its place, over the
  // same window; the picture then goes back to the model view.
  if (doc_.AniOutKind >= 1) {
    const int kind = doc_.AniOutKind - 1;
    DrawFullDiagramPicture(canvas, doc_, MakeAnimationSetup(doc_), kind);
    picture_.LeaveDiagramPicture();
    return canvas.Image().copy();
  }
  DrawInputs in = picture_.PictureInputs();
  in.PicWidthTwips = platform::PixelsToTwips(widthPixels);
  in.PicHeightTwips = platform::PixelsToTwips(heightPixels);
  PassResult result;
  try {
    result = RunModelViewPass(canvas, doc_, in);
  } catch (...) {
    picture_.Dsp_Pic();
    throw;
  }
  // The picture and what it leaves in the document go back to the window's
  // own size.
  picture_.Dsp_Pic();
  if (result.Status == PassStatus::ScaleError || result.Status == PassStatus::Stopped) {
    throw std::runtime_error(result.Message ? result.Message->text : "the picture could not be drawn");
  }
  return canvas.Image().copy();
}

void OutputCommands::OutPutBmp() {
  std::string& folder = doc_.Settings.Folders.BmpDir;
  const std::optional<std::string> path =
      AskOutputPath("BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp", folder);
  const std::string pattern = PatternName();
  if (path && !folder.empty()) {
    const std::optional<BmpSizeSettings> size = ShowBmpSizeSet(doc_.Settings.BmpSizeSet);
    if (size) {
      doc_.Settings.BmpSizeSet = *size;
      const std::optional<PixelSize> pixels =
          BitmapPixelSize(*size, platform::kTwipsPerPixel, platform::kTwipsPerPixel);
      if (!pixels) {
        MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "BMP出力",
                       "画像の幅と高さは1～" + std::to_string(kMaxBitmapSide) + "ピクセルで指定してください．"));
      } else {
        try {
          QByteArray bytes;
          {
            const BusyCursor busy;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!RenderPicture(pixels->Width, pixels->Height).save(&buffer, "BMP")) {
              throw std::runtime_error("the bitmap could not be encoded");
            }
            textfile::WriteFileAtomic(*path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
          }
          if (MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::YesNo, "BMP出力",
                             *path + kDoneSuffix + kOpenQuestion)) == platform::MsgAnswer::Yes) {
            platform::OpenWithDesktop(*path);
          }
          if (picture_.Pic1->isEnabled()) picture_.Pic1->setFocus();
        } catch (const std::exception&) {
          MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "BMPイメージ出力", "BMP出力に失敗しました．"));
        }
      }
    }
  }
  if (path) outputName_ = CutBackOutputName(outputName_, pattern);
}

void OutputCommands::OutPutDxf() {
  std::string& folder = doc_.Settings.Folders.DxfOutDir;
  const std::optional<std::string> path =
      AskOutputPath("DXF形式で保存", "DXFﾌｧｲﾙ(*.dxf)|*.dxf", "dxf", folder);
  if (!path) return;
  try {
    {
      const BusyCursor busy;
      DxfLines(doc_, picture_.Pic1->Canvas().FontSize()).SaveAs(*path);
    }
    MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, "DXF出力", *path + kDoneSuffix));
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "DXF出力", "DXFファイルの出力に失敗しました．"));
  }
  outputName_ = CutBackOutputName(outputName_, PatternName());
}

void OutputCommands::OutPutCad() {
  const std::string& name = doc_.Paths.CadName;
  const std::string program = CadProgramPath(doc_.Paths);
  if (program.empty()) {
    // Nothing is written for a CAD program that is not there.
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "ＣＡＤ作図",
                   "作図するCADプログラムが選択されていません．CADレイヤー設定でCADプログラムを選択してください．"));
    return;
  }
  if (MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::OkCancel, "ＣＡＤ作図", name + "に作図します．")) !=
      platform::MsgAnswer::Ok) {
    return;
  }
  try {
    {
      const BusyCursor busy;
      CadDrawingLines(doc_, picture_.Pic1->Canvas().FontSize()).SaveAs(JoinPath(doc_.Paths.WorkDir, kCadDrawingFile));
    }
    const platform::ProcessStartResult started = platform::StartProcess(program, {});
    if (!started.ok) throw std::runtime_error(started.error);
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, name + "作図", name + "作図に失敗しました．"));
  }
}

std::optional<BmpSizeSettings> OutputCommands::ShowBmpSizeSet(const BmpSizeSettings& current) {
  QDialog dialog(kit_.Form());
  dialog.setObjectName("BmpSizeSet");
  dialog.setWindowTitle("BMPサイズ設定");
  auto* form = new QFormLayout(&dialog);
  auto* mm = new QRadioButton("mm", &dialog);
  auto* px = new QRadioButton("ピクセル", &dialog);
  mm->setObjectName("OptBmpMode0");
  px->setObjectName("OptBmpMode1");
  (current.OptBmpMode == 0 ? mm : px)->setChecked(true);
  auto* modes = new QButtonGroup(&dialog);
  modes->addButton(mm);
  modes->addButton(px);
  form->addRow("単位", mm);
  form->addRow("", px);
  auto* w = new QSpinBox(&dialog);
  auto* h = new QSpinBox(&dialog);
  for (QSpinBox* box : {w, h}) box->setRange(1, kMaxBitmapSide);
  w->setObjectName("TxtW");
  h->setObjectName("TxtH");
  w->setValue(current.TxtW);
  h->setValue(current.TxtH);
  auto* wmm = new QDoubleSpinBox(&dialog);
  auto* hmm = new QDoubleSpinBox(&dialog);
  // Sizes that give more pixels than a bitmap may have are refused after
  // the dialog, with a message.
  for (QDoubleSpinBox* box : {wmm, hmm}) box->setRange(0.1, 99999);
  wmm->setObjectName("TxtWmm");
  hmm->setObjectName("TxtHmm");
  wmm->setValue(current.WidthMm);
  hmm->setValue(current.HeightMm);
  form->addRow("幅（ピクセル）", w);
  form->addRow("高さ（ピクセル）", h);
  form->addRow("幅（mm）", wmm);
  form->addRow("高さ（mm）", hmm);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  BmpSizeSettings chosen = current;
  chosen.OptBmpMode = mm->isChecked() ? 0 : 1;
  chosen.TxtW = static_cast<std::int16_t>(w->value());
  chosen.TxtH = static_cast<std::int16_t>(h->value());
  chosen.WidthMm = wmm->value();
  chosen.HeightMm = hmm->value();
  return chosen;
}

}  // namespace frame
