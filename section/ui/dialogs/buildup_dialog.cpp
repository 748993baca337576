/*
 * Edits the dimensions of a built-up shape on a page per template and redraws a preview at each
 * change. The constructor builds the pages from the samples' own box positions and connects each
 * control so that its change goes first into the form object and then through ReadBuildUpData to
 * DspBuildUp, which reads only the form. The caller's outline is held by reference and handed on
 * for change only by BtnOK_Click, which also sets Result; the outline must therefore outlive the
 * dialog.
 */
#include "section/ui/dialogs/buildup_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <deque>

#include "common/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"
#include "platform/qt/picture_box.h"
#include "section/buildup/buildup_preview.h"
#include "section/buildup/buildup_samples.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The dialog's geometry in twips: the tabs on the left, each page with its
// sample picture (593 x 425 pixels) and the boxes placed on it beside the
// letters they stand for; the buttons, the preview's title and the square
// preview on the right.
constexpr double kPageTop = 420;
constexpr double kSampleLeft = 120, kSampleTop = kPageTop + 60;
// Picture sizes are in pixels and count 15 twips each: 593 by 425 gives a width of 120 + 8895 +
// 135 = 9150 and a height of 480 + 6375 + 105 = 6960 twips.
constexpr platform::TwipsRect kTabRect{120, 120, kSampleLeft + kSampleWidth * 15 + 135, kSampleTop + kSampleHeight * 15 + 105};
constexpr double kRightLeft = kTabRect.Left + kTabRect.Width + 240;
constexpr platform::TwipsRect kPreviewRect{kRightLeft, 1080, 3840, 3840};

constexpr ControlRow kBuildUpControls[] = {
    {"Tab1", ControlKind::TabControl, "", kTabRect},
    {"BtnOK", ControlKind::CommandButton, "", {kRightLeft, 120, 1860, 480}, "形状確定", -1, 1},
    {"BtnCancel", ControlKind::CommandButton, "", {kRightLeft + 1980, 120, 1860, 480}, "ｷｬﾝｾﾙ", -1, 2},
    {"Label1", ControlKind::Label, "", {kRightLeft, 720, 3840, 300}, "ビルドアップ形状実イメージ図"},
};

// A place of the sample picture, in twips of the page.
platform::TwipsRect OnPage(const SampleRect& r) {
  // A place 100 pixels from the picture's left edge lies at 120 + 100 * 15 = 1620 twips on the
  // page.
  return {kSampleLeft + r.left * 15, kSampleTop + r.top * 15, r.width * 15, r.height * 15};
}

}  // namespace

// The controls take their first values before their signals are connected, so filling the dialog
// does not write back into the form.
BuildUpDialog::BuildUpDialog(const BuildUpDims& dims, ShapeElemTable& shape, std::string defPath, QWidget* parent)
    : QDialog(parent), form_(dims), shape_(shape), defPath_(std::move(defPath)), kit_(this) {
  setObjectName("FrmBuildUp");
  setWindowTitle("ビルドアップ材形状作成");
  kit_.Build(kBuildUpControls);
  Tab1 = kit_.Get<QTabWidget>("Tab1");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");

  // One page per template: the sample picture, drawn once with its
  // dimension lines and letters, and the boxes on it beside the letters;
  // on the bulb tabs the size list below the label of the bulb flat.
  std::deque<std::string> names;  // the rows' texts live as long as the build
  // One key watcher serves the boxes of all pages; the dialog owns it as its parent.
  auto* keys = new ui::NumberBoxKeys(2, this);
  for (int k = 0; k < kBuildUpKinds; ++k) {
    const BuildUpKind kind = BuildUpKindAt(k);
    const std::string page = names.emplace_back("Tab1_" + std::to_string(k));
    const std::string caption(BuildUpCaption(kind));
    kit_.Build(ControlRow{page, ControlKind::TabPage, "Tab1", {}, names.emplace_back(caption)});
    QWidget* pageWidget = kit_.Control(page);
    auto* picture = new platform::PictureBox(QString::fromStdString("PicSamp(" + std::to_string(k) + ")"), pageWidget);
    kit_.Register("PicSamp(" + std::to_string(k) + ")", picture);
    platform::SetTwips(picture, {kSampleLeft, kSampleTop, kSampleWidth * 15, kSampleHeight * 15});
    PicSamp[static_cast<std::size_t>(k)] = picture;
    picture->Canvas().Resize(static_cast<int>(kSampleWidth), static_cast<int>(kSampleHeight));
    // Drawing the sample also yields the rectangles of the boxes and of the size list, so it has
    // to come before they are built.
    const BuildUpSample sample = DrawBuildUpSample(picture->Canvas(), kind);
    picture->update();
    const std::string boxName = names.emplace_back("TxtData" + std::string(BuildUpTag(kind)));
    for (int n = 0; n < BuildUpBoxCount(kind); ++n) {
      // The boxes of a page share one name and are told apart by the index n, which is also their
      // position in the form and in TxtData.
      auto* box = static_cast<QLineEdit*>(kit_.Build(ControlRow{
          boxName, ControlKind::TextBox, page, OnPage(sample.dims[static_cast<std::size_t>(n)].boxRect), "", n, n}));
      box->setText(QString::fromStdString(form_.Boxes(kind)[static_cast<std::size_t>(n)]));
      keys->Watch(box);
      TxtData[static_cast<std::size_t>(k)].push_back(box);
      // Kind and n are captured by value, because the loop's variables are gone when the user
      // types.
      connect(box, &QLineEdit::textChanged, this, [this, kind, n](const QString& text) {
        form_.SetBox(kind, n, text.toStdString());
        ReadBuildUpData();
      });
    }
    if (IsBulbKind(kind)) {
      const std::string combo = names.emplace_back(kind == BuildUpKind::B1 ? "ComboB1" : "ComboB2");
      auto* list =
          static_cast<QComboBox*>(kit_.Build(ControlRow{combo, ControlKind::ComboBox, page, OnPage(sample.sizeList)}));
      // The first item added to an empty list becomes the current one. Connected before this
      // point, the handler would store index 0 over the form's own choice.
      for (int i = 0; i < kBulbFlatCount; ++i) list->addItem(QString::fromUtf8(BulbFlatAt(i).text.data(),
                                                                               static_cast<int>(BulbFlatAt(i).text.size())));
      list->setEditable(false);
      list->setCurrentIndex(form_.BulbIndex(kind));
      connect(list, &QComboBox::currentIndexChanged, this, [this, kind](int index) {
        form_.SetBulbIndex(kind, index);
        ReadBuildUpData();
      });
      (kind == BuildUpKind::B1 ? ComboB1 : ComboB2) = list;
    }
  }
  PicDraw = new platform::PictureBox("PicDraw", this);
  kit_.Register("PicDraw", PicDraw);
  platform::SetTwips(PicDraw, kPreviewRect);
  LblErr = new QLabel(QString::fromUtf8(kBuildUpNoShape), this);
  LblErr->setObjectName("LblErr");
  kit_.Register("LblErr", LblErr);
  LblErr->setAlignment(Qt::AlignCenter);
  LblErr->setStyleSheet("QLabel { color: red; background: white; }");
  platform::SetTwips(LblErr, {kPreviewRect.Left + 120, kPreviewRect.Top + kPreviewRect.Height / 2 - 150,
                              kPreviewRect.Width - 240, 300});
  LblErr->hide();

  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  // With the sizes above the dialog is 9510 + 3840 + 120 = 13470 twips wide and 120 + 6960 + 120 =
  // 7200 high.
  platform::SetFixedTwipsSize(this, kRightLeft + kPreviewRect.Width + 120, kTabRect.Top + kTabRect.Height + 120);

  // The tab's index is the template's number, the same order in which the pages were added.
  Tab1->setCurrentIndex(static_cast<int>(form_.Current()));
  connect(Tab1, &QTabWidget::currentChanged, this, [this](int index) {
    form_.SelectTemplate(BuildUpKindAt(index));
    ReadBuildUpData();
  });
  // From here on the preview, its label and the OK button all exist, so the first drawing can use
  // them.
  loading_ = false;
  ReadBuildUpData();
}

// Called after the form has taken the change; it reads no control itself and does nothing while
// the dialog is still being built.
void BuildUpDialog::ReadBuildUpData() {
  if (loading_) return;
  DspBuildUp();
}

// The canvas is set to the preview's present pixel size before drawing. The check that comes back
// decides two things separately: the label shows when nothing could be drawn, while OK needs the
// state Usable, so a drawn shape alone does not enable it.
void BuildUpDialog::DspBuildUp() {
  BtnOK->setEnabled(false);
  PicDraw->Canvas().Resize(PicDraw->width(), PicDraw->height());
  const BuildUpCheck check = DrawBuildUpPreview(PicDraw->Canvas(), form_.Current(), form_.Values(form_.Current()));
  PicDraw->update();
  LblErr->setVisible(!check.Drawn());
  // During the constructor's call the dialog is not yet on screen, so isVisible is false and the
  // raise is skipped; the label was created after the picture and already lies above it.
  if (LblErr->isVisible()) LblErr->raise();
  BtnOK->setEnabled(check.state == BuildUpState::Usable);
}

void BuildUpDialog::BtnOK_Click() {
  // The form is asked, not the button, so a direct call of this public method is held to the
  // form's rule as well.
  if (!form_.OkEnabled()) return;
  // The question comes only when the outline is one to ask about; any answer but OK leaves the
  // dialog open with its edits.
  if (BuildUpAsksToReplace(shape_) &&
      platform::MsgBox(kBuildUpReplaceQuestion, platform::MsgButtons::OkCancel, platform::MsgIcon::Warning,
                       kBuildUpReplaceTitle) != platform::MsgAnswer::Ok)
    return;
  // The outline is handed over for change here, and Result is set before accept closes the dialog
  // because ShowBuildUp reads it afterwards.
  Result = ApplyBuildUp(form_, shape_, defPath_);
  accept();
}

void BuildUpDialog::BtnCancel_Click() { reject(); }

std::optional<BuildUpOutcome> ShowBuildUp(const BuildUpDims& dims, ShapeElemTable& shape, const std::string& defPath,
                                          QWidget* parent) {
  BuildUpDialog dialog(dims, shape, defPath, parent);
  platform::ExecModal(dialog);
  return dialog.Result;
}

}  // namespace section
