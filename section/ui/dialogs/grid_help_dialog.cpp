/*
 * Builds either of two help windows from fixed texts and shows it modally. The constructor lays
 * everything out from top to bottom with a running y in twips, so each block starts where the one
 * before ended and the window's height comes out last. The kind chooses between a plain run of
 * paragraphs and one with two sketches set beside their texts. A label serves as the close button:
 * the event filter turns a left click on it into Label1_Click, which ends the modal loop that
 * ShowGridHelp started.
 */
#include "section/ui/dialogs/grid_help_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/qt/modal.h"
#include "platform/qt/picture_box.h"
#include "section/drawing/grid_help_sketches.h"

namespace section {

namespace {

constexpr double kWidth = 7200;
constexpr double kTextLeft = 240;
constexpr double kLineHeight = 255;

const std::vector<std::string_view> kGridTexts = {
    "メッシュ作成では解析する形状にグリッド（格子）を当てはめてそのグリッドを基準にメッシュを作成します。",
    "細かいメッシュを作成する場合は時間がかかるのでこのグリッドで希望のメッシュができるかどうか検討しておくと良いでしょう。",
    "グリッドピッチ精度を大きくするとグリッドピッチは小さくなり、細かいメッシュを作成することができます。",
    "円や円弧はグリッドピッチを基準に分割して線分にしますが分割係数を大きくすると円や円弧をさらに細かく分割してメッシュを作成します。",
    "メッシュの１区画を要素と呼び、有限要素法では要素の大きさや形状が計算結果に影響します。",
    "特に応力集中部にある細長い要素や極端に小さい要素は誤差が出やすいので、必要に応じてグリッド線編集機能でグリッド線を移動したり削除してみて、その部分の要素形状が整ったメッシュになるようにしてください。",
};

const std::vector<std::string_view> kTypeTextsBefore = {
    "メッシュ作成では解析する形状にグリッド（格子）を当てはめてグリッドを基準にメッシュを作成します。",
    "特異点とはグリッドが必ず通る点のことを言い、標準では形状を囲む四角の端点や大きな円の四半円点、小さな円の中心点などが特異点になっています。",
};
// Entry k stands beside sketch k, so the order here must match the TypeA, TypeB choice in the
// constructor.
const std::array<std::vector<std::string_view>, 2> kTypeTexts = {{
    {"タイプＡ：円弧端点重視", "標準の特異点に加え外形線が水平、垂直から折れ曲がる点を特異点とします。",
     "主にコーナーＲ等の円弧の端点を特異点にしたい場合に選択します。"},
    {"タイプＢ：円四半円点重視", "標準の特異点に加え外形線が水平、垂直方向に向きが変わる折れ曲がり点を特異点とします。",
     "主に円の四半円点を特異点としたい場合に選択します。"},
}};
const std::vector<std::string_view> kTypeTextsAfter = {
    "グリッドピッチ精度が小さい場合にはこれらの特異点タイプの影響が大きいですが、グリッドピッチ精度が大きい場合は影響が少なくなります。",
    "また形状によって特異点タイプの影響を大きく受けるものや、影響が少ないものもありますのでいろいろと試してみると良いでしょう。",
};

}  // namespace

GridHelpDialog::GridHelpDialog(GridHelpKind kind, QWidget* parent) : QDialog(parent), kit_(this) {
  const bool types = kind == GridHelpKind::SingularTypes;
  setObjectName(types ? "FrmGridHelp2" : "FrmGridHelp");
  setWindowTitle(types ? "特異点タイプ" : "グリッドとメッシュ");
  double y = 240;
  int line = 0;
  // Texts wrap within the width; a paragraph takes as many lines as it
  // needs at about 38 full-width characters a line.
  const auto paragraph = [&](std::string_view text, double left, double width) {
    const double chars = static_cast<double>(QString::fromUtf8(text.data(), static_cast<int>(text.size())).size());
    // Rounds up by adding width - 1 before the cast cuts the fraction. With 180 twips a character
    // and the full width of 6720, 60 characters give (10800 + 6719) / 6720 = 2.6, so 2 lines, and
    // y moves on by 2 * 255 + 90 = 600.
    const int lines = std::max(1, static_cast<int>((chars * 180 + width - 1) / width));
    auto* label = kit_.Make<QLabel>(this, platform::IndexedName("LblText", line++), {left, y, width, kLineHeight * lines});
    label->setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    label->setWordWrap(true);
    y += kLineHeight * lines + 90;
  };
  if (!types) {
    for (std::string_view t : kGridTexts) paragraph(t, kTextLeft, kWidth - 2 * kTextLeft);
  } else {
    for (std::string_view t : kTypeTextsBefore) paragraph(t, kTextLeft, kWidth - 2 * kTextLeft);
    for (std::size_t k = 0; k < 2; ++k) {
      const double top = y;
      constexpr double sketch = 1500;
      // The texts start right of the sketch, at 240 + 1500 + 240 = 1980, and have 4980 twips left,
      // about 27 characters a line.
      for (std::string_view t : kTypeTexts[k]) paragraph(t, kTextLeft + sketch + 240, kWidth - 2 * kTextLeft - sketch - 240);
      auto* pic = new platform::PictureBox(QString("PicSketch(%1)").arg(k), this);
      platform::SetTwips(pic, {kTextLeft, top, sketch, sketch});
      // The canvas takes its size from the widget, so SetTwips must run first and the drawing
      // last.
      pic->Canvas().Resize(pic->width(), pic->height());
      DrawSingularSketch(pic->Canvas(), k == 0 ? SingularSketch::TypeA : SingularSketch::TypeB);
      PicSketch[k] = pic;
      // The next block starts below the taller of texts and sketch. Texts that end at top + 1545
      // still leave y at top + 1620.
      y = std::max(y, top + sketch + 120);
    }
    for (std::string_view t : kTypeTextsAfter) paragraph(t, kTextLeft, kWidth - 2 * kTextLeft);
  }
  Label1 = kit_.Make<QLabel>(this, "Label1", {kWidth - 1200, y + 60, 960, kLineHeight});
  Label1->setText("閉じる");
  Label1->setCursor(Qt::PointingHandCursor);
  // QLabel has no clicked signal, so the dialog watches the label's mouse events itself.
  Label1->installEventFilter(this);
  platform::SetFixedTwipsSize(this, kWidth, y + 60 + kLineHeight + 240);
}

void GridHelpDialog::Label1_Click() { reject(); }

bool GridHelpDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label1_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowGridHelp(GridHelpKind kind, QWidget* owner) {
  GridHelpDialog dialog(kind, owner);
  if (owner != nullptr) {
    const QPoint corner = owner->window()->geometry().topLeft();
    // Twips to pixels at 15 to the pixel. The integer division gives 200 and 146.
    dialog.move(corner + QPoint(3000 / 15, 2200 / 15));
  }
  platform::ExecModal(dialog);
}

}  // namespace section
