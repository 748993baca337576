/*
 * Shows one of two fixed help texts in a modal window with a label that closes it. Both pages are
 * built on panels that share the same rectangle, and Form_Load makes one of them visible according
 * to the page asked for. The closing label has no click signal of its own, so an event filter
 * turns a mouse release on it into the click handler.
 */
#include "common/ui/sections/free_input_help.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "platform/core/twips.h"
#include "platform/qt/modal.h"

namespace sections {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// All sizes here are in twips. The width is the page's 6000 with 120 on both sides; the height
// leaves 600 under the page, which ends at 4800, for the closing label.
constexpr double kClientWidth = 6240, kClientHeight = 5400;
constexpr double kPageLeft = 120, kPageTop = 120, kPageWidth = 6000, kPageHeight = 4680;
// Text keeps 120 clear on both sides of the page: 6000 - 240 = 5760.
constexpr double kTextLeft = 120, kTextWidth = kPageWidth - 240;

// The two panels lie exactly on top of each other, so no more than one may be visible at a time.
// Their indexes 0 and 1 give the names PicHelp(0) and PicHelp(1), which the page tables use as
// parents.
constexpr ControlRow kHelpControls[] = {
    {"PicHelp", ControlKind::Panel, "", {kPageLeft, kPageTop, kPageWidth, kPageHeight}, "", 0},
    {"PicHelp", ControlKind::Panel, "", {kPageLeft, kPageTop, kPageWidth, kPageHeight}, "", 1},
    {"Label1", ControlKind::Label, "", {kClientWidth - 960, kPageTop + kPageHeight + 180, 720, 255}, "閉じる"},
};

// Page 1: a freely given material grade.
constexpr ControlRow kGradePage[] = {
    {"Label4", ControlKind::Label, "PicHelp(0)", {kTextLeft, 120, kTextWidth, 255}, "材質名称の任意についての考え方"},
    {"Label5", ControlKind::Label, "PicHelp(0)", {kTextLeft, 480, kTextWidth, 720},
     "材質名称で任意を選択するとヤング係数や単位体積重量などの物理定数と基準強度の値を自由に編集することができるようになります。"},
    {"Label6", ControlKind::Label, "PicHelp(0)", {kTextLeft, 1260, kTextWidth, 720},
     "ただしこれはあくまでも臨時にこれらの数値を変更してみて結果がどうなるかを試すための機能と考えております。"},
    {"Label9", ControlKind::Label, "PicHelp(0)", {kTextLeft, 2040, kTextWidth, 960},
     "任意の値もデータ保存ができますが任意を多用すると後から見てどんな材質を想定したのか分かりにくくなります。"},
    {"Label10", ControlKind::Label, "PicHelp(0)", {kTextLeft, 3060, kTextWidth, 720},
     "将来的に再度使うであろう材質については任意ではなく先に材質データファイルに追加しておくことをお勧めします。"},
    {"Label11", ControlKind::Label, "PicHelp(0)", {kTextLeft, 3840, kTextWidth, 720},
     "材質データファイルの編集についてはマニュアルを参照してください。"},
};

// Page 2: a freely given section shape.
constexpr ControlRow kSectionPage[] = {
    {"Label3", ControlKind::Label, "PicHelp(1)", {kTextLeft, 120, kTextWidth, 255}, "形状名称の任意についての考え方"},
    {"Label7", ControlKind::Label, "PicHelp(1)", {kTextLeft, 420, kTextWidth, 480},
     "形状名称で任意を選択すると各断面性能の値を自由に　編集することができるようになります。"},
    {"Label17", ControlKind::Label, "PicHelp(1)", {kTextLeft, 960, kTextWidth, 480},
     "ただしこれはあくまでも臨時にこれらの数値を変更してみて結果がどうなるかを試すための機能と考えております。"},
    {"Label8", ControlKind::Label, "PicHelp(1)", {kTextLeft, 1500, kTextWidth, 960},
     "任意の断面性能の値もデータ保存ができますが任意を　多用すると後から見てどんな形状を想定したのか分かりにくくなりますので少なくとも下に表示される任意形状の名称とサイズは入力しておいてください。"},
    {"Label2", ControlKind::Label, "PicHelp(1)", {kTextLeft, 2520, kTextWidth, 1200},
     "将来的に再度使うであろう断面形状については任意ではなく先に断面性能計算コマンドで形状データを登録しておくことをお勧めします。あるいは形状データファイルを直接編集して断面性能を追加することも可能です。",
     0},
    {"Label2", ControlKind::Label, "PicHelp(1)", {kTextLeft, 3780, kTextWidth, 720},
     "断面性能計算コマンドの操作や形状データファイルに　ついてはマニュアルを参照してください。", 1},
};

// Turns on word wrap for the rows' labels, which would otherwise run their long texts on one line
// and cut them at the edge. A negative Index marks a name that stands alone, such as Label4; the
// two Label2 rows are looked up with their index. The rows must already be built and must all be
// labels.
void Wrap(platform::FormKit& kit, std::span<const ControlRow> rows) {
  for (const ControlRow& row : rows) {
    const std::string name = row.Index < 0 ? std::string(row.Name) : platform::IndexedName(row.Name, row.Index);
    kit.Get<QLabel>(name)->setWordWrap(true);
  }
}

}  // namespace

FreeInputHelp::FreeInputHelp(FreeInputHelpPage page, QWidget* parent) : QDialog(parent), page_(page), kit_(this) {
  setObjectName("NinniZaiHelp");
  setWindowTitle("任意について");
  platform::SetFixedTwipsSize(this, kClientWidth, kClientHeight);
  // Built before the pages, whose labels are placed inside these panels.
  kit_.Build(kHelpControls);
  kit_.Build(kGradePage);
  kit_.Build(kSectionPage);
  Wrap(kit_, kGradePage);
  Wrap(kit_, kSectionPage);
  PicHelp = kit_.Array<QFrame, 2>("PicHelp");
  for (QFrame* p : PicHelp) {
    p->setFrameShape(QFrame::Box);
    // Both start hidden; Form_Load decides which one appears.
    p->setVisible(false);
  }
  Label1 = kit_.Get<QLabel>("Label1");
  Label1->installEventFilter(this);
  Form_Load();
}

void FreeInputHelp::Form_Load() {
  // Section selects panel 1; any other value falls to panel 0, the material grade page.
  const int shown = page_ == FreeInputHelpPage::Section ? 1 : 0;
  for (int i = 0; i < 2; ++i) PicHelp[static_cast<std::size_t>(i)]->setVisible(i == shown);
  Label1->setCursor(Qt::PointingHandCursor);
}

void FreeInputHelp::Label1_Click() { accept(); }

bool FreeInputHelp::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, since the event is a QMouseEvent only for mouse types.
  // Other buttons and events go on to the base class.
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label1_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowNinniZaiHelp(FreeInputHelpPage page, double leftTwips, double topTwips, QWidget* parent) {
  FreeInputHelp dialog(page, parent);
  // A dialog is a window of its own even with a parent, so this is a place on the screen. It is
  // set before the modal call, which returns only after the window closes.
  dialog.move(platform::TwipsToWholePixels(leftTwips), platform::TwipsToWholePixels(topTwips));
  platform::ExecModal(dialog);
}

}  // namespace sections
