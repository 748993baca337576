/*
 * Builds the report settings panel from a table of controls and keeps a plain copy of the
 * settings, values_, in step with what the user enters. The constructor creates the controls,
 * binds them to members by name, fills the lists and last of all connects the handlers. From then
 * on an edit runs through its handler into values_ and, where it affects the preview, through Mark
 * to the Changed callback. Show goes the other way, from a set of values into the controls, with
 * loading_ set so that the panel's own changes are not reported as the user's. The remaining
 * methods show state handed in from outside: printer data, print or PDF mode, and whether a
 * refresh is pending.
 */
#include "common/ui/report/report_settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <array>
#include <vector>

#include "common/ui/file_text_boxes.h"
#include "common/ui/report/report_print.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/form_events.h"

namespace report {
namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::TwipsRect;

// A row gives name, kind, parent, rectangle in twips relative to the parent, and caption, then the
// index within a control array (-1 for a single control) and a running number. Rows that share a
// name form one array, and the constructor asks for it with a fixed size, so adding or removing
// such a row means changing that size too. The index, not the place in the table, decides the
// element: TxtSheetSet 0 and 1 are the first page number and the page total, 2 to 5 the top,
// bottom, left and right margins. BtnCancel 1 belongs to the print panel, 0 to the PDF panel.
constexpr ControlRow kPanelControls[] = {
    {"FrmOut", ControlKind::Frame, "", {60, 0, 6735, 2280}, "出力設定"},
    {"", ControlKind::Label, "FrmOut", {120, 250, 3600, 255}, "ファイル名＋日付の出力設定"},
    {"TxtDeli", ControlKind::TextBox, "FrmOut", {120, 540, 360, 300}, "", 0, 0},
    {"ChkFile", ControlKind::CheckBox, "FrmOut", {540, 540, 1320, 300}, "ファイル名", -1, 1},
    {"TxtDeli", ControlKind::TextBox, "FrmOut", {1890, 540, 360, 300}, "", 1, 2},
    {"TxtDeli", ControlKind::TextBox, "FrmOut", {2280, 540, 360, 300}, "", 2, 3},
    {"Chkdate", ControlKind::CheckBox, "FrmOut", {2700, 540, 1320, 300}, "作成日付", -1, 4},
    {"", ControlKind::Label, "FrmOut", {120, 900, 1800, 255}, "タイトル(&T)"},
    {"TxtTitle", ControlKind::TextBox, "FrmOut", {120, 1155, 6090, 300}, "", -1, 5},
    {"BtnClr", ControlKind::CommandButton, "FrmOut", {6270, 1155, 375, 300}, "C", 0},
    {"", ControlKind::Label, "FrmOut", {120, 1500, 1800, 255}, "コメント(&C)"},
    {"BtnClr", ControlKind::CommandButton, "FrmOut", {6270, 1755, 375, 300}, "C", 1},

    {"FrmImage", ControlKind::Frame, "", {60, 2340, 3330, 840}, "イメージ設定"},
    {"", ControlKind::Label, "FrmImage", {120, 330, 1000, 255}, "縮尺    (%)"},
    {"ComboImgScale", ControlKind::ComboBox, "FrmImage", {1080, 290, 900, 315}, "", -1, 7},
    {"OptImgColor", ControlKind::OptionButton, "FrmImage", {2070, 220, 1200, 270}, "カラー", 0, 8},
    {"OptImgColor", ControlKind::OptionButton, "FrmImage", {2070, 510, 1200, 270}, "白黒", 1, 9},

    {"FrmGyoCol", ControlKind::Frame, "", {3465, 2340, 3330, 840}, "行色分け"},
    {"OptGyoCol", ControlKind::OptionButton, "FrmGyoCol", {120, 270, 1000, 480}, "", 0, 10},
    {"OptGyoCol", ControlKind::OptionButton, "FrmGyoCol", {1170, 270, 1000, 480}, "", 1, 11},
    {"OptGyoCol", ControlKind::OptionButton, "FrmGyoCol", {2220, 270, 1000, 480}, "", 2, 12},

    {"SSTab1", ControlKind::TabControl, "", {60, 3240, 6735, 2220}, "", -1, 13},
    {"SSTab1Page0", ControlKind::TabPage, "SSTab1", {}, "ﾌｫﾝﾄｻｲｽﾞ･行間･余白設定"},
    {"", ControlKind::Label, "SSTab1Page0", {120, 620, 1000, 255}, "ﾌｫﾝﾄｻｲｽﾞ"},
    {"ComboFontSize", ControlKind::ComboBox, "SSTab1Page0", {1080, 580, 1100, 315}, "", -1, 14},
    {"", ControlKind::Label, "SSTab1Page0", {120, 1080, 1000, 255}, "行間"},
    {"ComboGyoukan", ControlKind::ComboBox, "SSTab1Page0", {1080, 1040, 1100, 315}, "", -1, 15},
    {"", ControlKind::Label, "SSTab1Page0", {3660, 460, 900, 240}, "上余白"},
    {"TxtSheetSet", ControlKind::TextBox, "SSTab1Page0", {3660, 700, 600, 300}, "", 2, 16},
    {"", ControlKind::Label, "SSTab1Page0", {2460, 1040, 900, 240}, "左余白"},
    {"TxtSheetSet", ControlKind::TextBox, "SSTab1Page0", {2460, 1280, 600, 300}, "", 4, 17},
    {"", ControlKind::Label, "SSTab1Page0", {4860, 1040, 900, 240}, "右余白"},
    {"TxtSheetSet", ControlKind::TextBox, "SSTab1Page0", {4860, 1280, 600, 300}, "", 5, 18},
    {"", ControlKind::Label, "SSTab1Page0", {3660, 1620, 900, 240}, "下余白"},
    {"TxtSheetSet", ControlKind::TextBox, "SSTab1Page0", {3660, 1860, 600, 300}, "", 3, 19},
    {"SSTab1Page1", ControlKind::TabPage, "SSTab1", {}, "区切り設定"},
    {"ChkInsPageHeader", ControlKind::CheckBox, "SSTab1Page1", {120, 620, 6300, 300}, "全ページにヘッダーを出力する",
     -1, 20},
    {"ChkInsKoumoku", ControlKind::CheckBox, "SSTab1Page1", {120, 1060, 4700, 300},
     "計算結果に右の間隔で項目行を挿入する", -1, 21},
    {"ComboInsKoumokuID", ControlKind::ComboBox, "SSTab1Page1", {4860, 1030, 1000, 315}, "", -1, 22},
    {"ChkInsKaragyo", ControlKind::CheckBox, "SSTab1Page1", {120, 1500, 6300, 300}, "データ区切りの空行を挿入する",
     -1, 23},
    {"SSTab1Page2", ControlKind::TabPage, "SSTab1", {}, "ﾍﾟｰｼﾞ番号設定"},
    {"ChkPageOut", ControlKind::CheckBox, "SSTab1Page2", {120, 620, 2600, 300}, "ページ番号を出力", -1, 24},
    {"FrmPagePos", ControlKind::Frame, "SSTab1Page2", {2880, 480, 3600, 660}, "ページ番号位置"},
    {"OptPagePos", ControlKind::OptionButton, "FrmPagePos", {120, 280, 900, 300}, "右", 0, 25},
    {"OptPagePos", ControlKind::OptionButton, "FrmPagePos", {1200, 280, 1100, 300}, "中央", 1, 26},
    {"OptPagePos", ControlKind::OptionButton, "FrmPagePos", {2460, 280, 900, 300}, "左", 2, 27},
    {"", ControlKind::Label, "SSTab1Page2", {120, 1340, 2000, 255}, "ページ番号初期値"},
    {"TxtSheetSet", ControlKind::TextBox, "SSTab1Page2", {2160, 1300, 700, 300}, "", 0, 28},
    {"ChkPageSum", ControlKind::CheckBox, "SSTab1Page2", {120, 1740, 3000, 300}, "総ページを出力（/**)", -1, 29},
    {"ChkPageInpSum", ControlKind::CheckBox, "SSTab1Page2", {3180, 1740, 1800, 300}, "総ページを入力", -1, 30},
    {"TxtSheetSet", ControlKind::TextBox, "SSTab1Page2", {5040, 1720, 700, 300}, "", 1, 31},

    {"FrmTemplate", ControlKind::Frame, "", {60, 5520, 6735, 600}, "出力テンプレート"},

    {"FrmPrintOut", ControlKind::Panel, "", {60, 6180, 6735, 1800}},
    {"FrmLayout", ControlKind::Frame, "FrmPrintOut", {0, 0, 3330, 1260}, "印刷レイアウト"},
    {"OptPrintMode", ControlKind::OptionButton, "FrmLayout", {120, 210, 3150, 255}, "標準(１ページ／枚)", 0, 32},
    {"OptPrintMode", ControlKind::OptionButton, "FrmLayout", {120, 465, 3150, 255}, "２アップ(２ページ／枚)", 1, 33},
    {"OptPrintMode", ControlKind::OptionButton, "FrmLayout", {120, 720, 3150, 255}, "４アップ(４ページ／枚)", 2,
     34},
    {"OptPrintMode", ControlKind::OptionButton, "FrmLayout", {120, 975, 3150, 255}, "４アップ(４ページ／枚)", 3,
     35},
    {"FrmPrtInfo", ControlKind::Frame, "FrmPrintOut", {3405, 0, 3330, 1260}, "プリンタ情報"},
    {"", ControlKind::Label, "FrmPrtInfo", {120, 220, 1000, 240}, "プリンタ名"},
    {"LblPrtInfo", ControlKind::Label, "FrmPrtInfo", {1140, 220, 2130, 240}, "", 0},
    {"", ControlKind::Label, "FrmPrtInfo", {120, 470, 1000, 240}, "用紙サイズ"},
    {"LblPrtInfo", ControlKind::Label, "FrmPrtInfo", {1140, 470, 2130, 240}, "", 1},
    {"", ControlKind::Label, "FrmPrtInfo", {120, 720, 1000, 240}, "給紙方法"},
    {"LblPrtInfo", ControlKind::Label, "FrmPrtInfo", {1140, 720, 2130, 240}, "", 2},
    {"", ControlKind::Label, "FrmPrtInfo", {120, 970, 1000, 240}, "印刷の向き"},
    {"LblPrtInfo", ControlKind::Label, "FrmPrtInfo", {1140, 970, 2130, 240}, "", 3},
    {"BtnPrintOut", ControlKind::CommandButton, "FrmPrintOut", {0, 1350, 1500, 420}, "印刷実行(&G)", -1, 36},
    {"BtnSetOK", ControlKind::CommandButton, "FrmPrintOut", {1560, 1350, 1500, 420}, "設定完了(&S)", -1, 37},
    {"BtnCancel", ControlKind::CommandButton, "FrmPrintOut", {3120, 1350, 1200, 420}, "ｷｬﾝｾﾙ", 1, 38},
    {"BtnPrtSetup", ControlKind::CommandButton, "FrmPrintOut", {4380, 1350, 2355, 420}, "プリンタ設定", -1, 39},

    // The permissions one below the other, each as high as its indicator,
    // the first clear of the frame's title; the password box above the
    // frame that holds them.
    {"FrmPdfOut", ControlKind::Panel, "", {60, 6180, 6735, 1860}},
    {"FrmSecurity", ControlKind::Frame, "FrmPdfOut", {0, 0, 6735, 1410}, "PDFセキュリティ設定"},
    {"ChkPassWord", ControlKind::CheckBox, "FrmSecurity", {120, 200, 3500, 270}, "文書を開くときにパスワードが必要",
     -1, 40},
    {"", ControlKind::Label, "FrmSecurity", {3690, 210, 870, 255}, "パスワード"},
    {"TxtPass", ControlKind::TextBox, "FrmSecurity", {4560, 180, 2055, 300}, "", -1, 41},
    {"FrmPermissions", ControlKind::Frame, "FrmSecurity", {120, 495, 6495, 870}, "権限設定"},
    {"ChkPermissions", ControlKind::CheckBox, "FrmPermissions", {120, 195, 6300, 210}, "「印刷」を許可", 0, 42},
    {"ChkPermissions", ControlKind::CheckBox, "FrmPermissions", {120, 405, 6300, 210},
     "「文書の変更」、「文書アセンブリ」を許可", 1, 43},
    {"ChkPermissions", ControlKind::CheckBox, "FrmPermissions", {120, 615, 6300, 210},
     "「内容のコピーまたは抽出」、「アクセシビリティを有効にする」を許可", 2, 44},
    {"LblPermitNote", ControlKind::Label, "FrmPdfOut", {0, 1440, 3900, 420},
     "注）「注釈」、「フォームフィールドの入力と署名」は常に許可"},
    {"BtnPdfOut", ControlKind::CommandButton, "FrmPdfOut", {3960, 1440, 1500, 420}, "出力実行(&G)", -1, 45},
    {"BtnCancel", ControlKind::CommandButton, "FrmPdfOut", {5520, 1440, 1215, 420}, "ｷｬﾝｾﾙ", 0, 46},

    {"BtnArvRefresh", ControlKind::CommandButton, "", {60, 8040, 1500, 375}, "ﾌﾟﾚﾋﾞｭｰ更新", -1, 47},
    {"BtnFullPreView", ControlKind::CommandButton, "", {1620, 8040, 1500, 375}, "ﾌﾙﾌﾟﾚﾋﾞｭｰ", -1, 48},
};

// QString reads and writes std::string as UTF-8, so Japanese text survives the trip into the
// controls and back through toStdString.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The picture of a row-colouring choice: rows in the shade between white ones.
QPixmap RowShading(int choice) {
  QPixmap picture(48, 24);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  const QColor shade = choice == 1 ? QColor(240, 240, 240) : choice == 2 ? QColor(220, 220, 220) : Qt::white;
  // Four rows of 6 pixels fill the height of 24; rows 0 and 2, at y 0 and 12, take the shade.
  // Choice 0 shades with white, which leaves the rows plain.
  for (int row = 0; row < 4; row += 2) painter.fillRect(0, row * 6, 48, 6, shade);
  painter.setPen(Qt::darkGray);
  // A one-pixel outline covers one pixel more than the given width and height, so 47 by 23 ends
  // exactly on the edge of the 48 by 24 picture.
  painter.drawRect(0, 0, 47, 23);
  for (int row = 1; row < 4; ++row) painter.drawLine(0, row * 6, 47, row * 6);
  return picture;
}

// The picture of a print layout: the sheet's pages, and for four pages a
// sheet the order in which they fill it, from a dot to an arrow head:
// layout 2 goes down the first column, then down the second; layout 3
// along the first row, then along the second. The two pictures are each
// other's mirror about the diagonal.
QPixmap PrintLayoutPicture(int mode) {
  // The coordinates below are fixed and, outlines included, span 16 by 16 pixels. They do not
  // follow the size constant, so changing it means redrawing the pages and the path as well.
  QPixmap picture(kPrintLayoutPictureSize, kPrintLayoutPictureSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // Without antialiasing the one-pixel lines stay sharp at this small size.
  painter.setRenderHint(QPainter::Antialiasing, false);
  std::vector<QRect> pages;
  switch (mode) {
    case 0: pages = {QRect(3, 0, 10, 15)}; break;
    case 1: pages = {QRect(0, 3, 7, 10), QRect(8, 3, 7, 10)}; break;
    // Layouts 2 and 3 share the same four pages; only the path drawn over them tells them apart.
    default: pages = {QRect(0, 0, 7, 7), QRect(8, 0, 7, 7), QRect(0, 8, 7, 7), QRect(8, 8, 7, 7)}; break;
  }
  painter.setPen(Qt::darkGray);
  for (const QRect& page : pages) {
    // The picture starts transparent, so the paper has to be filled before its outline is drawn.
    painter.fillRect(page, Qt::white);
    painter.drawRect(page);
  }
  if (mode < 2) {
    // Lines of text on each page.
    for (const QRect& page : pages) {
      // QRect's bottom() is top + height - 1. The single page runs from 0 to 14 and gets lines at
      // y 3, 6, 9 and 12; a page of the two-page layout runs from 3 to 12 and gets them at 6 and
      // 9.
      for (int y = page.top() + 3; y < page.bottom() - 1; y += 3) {
        painter.drawLine(page.left() + 2, y, page.right() - 2, y);
      }
    }
    return picture;
  }
  // Page centres in fill order, top left first.
  const QPoint topLeft(4, 4), topRight(11, 4), bottomLeft(4, 11), bottomRight(11, 11);
  const std::array<QPoint, 4> order = mode == 2 ? std::array<QPoint, 4>{topLeft, bottomLeft, topRight, bottomRight}
                                                : std::array<QPoint, 4>{topLeft, topRight, bottomLeft, bottomRight};
  painter.setPen(QColor(0, 0, 255));
  // Three strokes join the four centres. Layout 2 goes (4,4), (4,11), (11,4), (11,11), an N shape;
  // layout 3 goes (4,4), (11,4), (4,11), (11,11), a Z shape. The middle stroke is the same
  // diagonal in both, walked in opposite directions.
  for (std::size_t i = 1; i < order.size(); ++i) painter.drawLine(order[i - 1], order[i]);
  // The dot covers 3 by 3 pixels around the first centre, from (3,3) to (5,5).
  painter.fillRect(QRect(order[0] - QPoint(1, 1), QSize(3, 3)), QColor(0, 0, 255));
  // The head points along the last step: down for columns, right for rows.
  const QPoint end = order.back();
  // back steps from the tip against the direction of travel and side spreads the two barbs. With
  // the tip at (11,11), layout 2 draws them from (13,9) and (9,9), layout 3 from (9,13) and (9,9).
  const QPoint back = mode == 2 ? QPoint(0, -2) : QPoint(-2, 0);
  const QPoint side = mode == 2 ? QPoint(2, 0) : QPoint(0, 2);
  painter.drawLine(end + back + side, end);
  painter.drawLine(end + back - side, end);
  return picture;
}

// Ctrl+C, Ctrl+V and Ctrl+X in the title and comment boxes work on the
// whole text, whatever is selected: copied, replaced by the clipboard's
// text, or copied and emptied.
class WholeTextKeys : public QObject {
 public:
  // The box is reached only through the two functions, so one class serves both the single-line
  // and the multi-line box. Passing the box as parent ties the filter's lifetime to it.
  WholeTextKeys(QObject* parent, std::function<QString()> get, std::function<void(const QString&)> set)
      : QObject(parent), get_(std::move(get)), set_(std::move(set)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // matches() compares with the platform's standard key bindings, so other keys bound to copy,
    // paste or cut there act on the whole text too.
    if (key->matches(QKeySequence::Copy)) {
      platform::Clipboard::SetText(get_().toStdString());
    } else if (key->matches(QKeySequence::Paste)) {
      set_(QString::fromStdString(platform::Clipboard::GetText()));
    } else if (key->matches(QKeySequence::Cut)) {
      platform::Clipboard::SetText(get_().toStdString());
      set_({});
    } else {
      return QObject::eventFilter(watched, event);
    }
    // Reporting the key as handled keeps the box from doing its own copy, paste or cut afterwards,
    // which would put pasted text in a second time.
    return true;
  }

 private:
  std::function<QString()> get_;
  std::function<void(const QString&)> set_;
};

void SetCombo(QComboBox* combo, int index) {
  if (combo->currentIndex() != index) combo->setCurrentIndex(index);
}

}  // namespace

// Build has to come first, because Get, Array and Control look up by name what it created. The
// template argument must fit the kind in the control's row, and the array size must fit the number
// of rows with that name.
ReportSettingsPanel::ReportSettingsPanel(QWidget* parent) : QWidget(parent), kit_(this) {
  setObjectName("FrmSetMain");
  kit_.Build(kPanelControls);
  TxtDeli = kit_.Array<QLineEdit, 3>("TxtDeli");
  ChkFile = kit_.Get<QCheckBox>("ChkFile");
  Chkdate = kit_.Get<QCheckBox>("Chkdate");
  TxtTitle = kit_.Get<QLineEdit>("TxtTitle");
  // The comment box has no row in the table and is added to the frame here, level with the second
  // BtnClr at y 1755.
  TxtComment = kit_.Make<QPlainTextEdit>(kit_.Control("FrmOut"), "TxtComment", {120, 1755, 6090, 480});
  BtnClr = kit_.Array<QPushButton, 2>("BtnClr");
  ComboImgScale = kit_.Get<QComboBox>("ComboImgScale");
  OptImgColor = kit_.Array<QRadioButton, 2>("OptImgColor");
  OptGyoCol = kit_.Array<QRadioButton, 3>("OptGyoCol");
  SSTab1 = kit_.Get<QTabWidget>("SSTab1");
  ComboFontSize = kit_.Get<QComboBox>("ComboFontSize");
  ComboGyoukan = kit_.Get<QComboBox>("ComboGyoukan");
  TxtSheetSet = kit_.Array<QLineEdit, 6>("TxtSheetSet");
  // Beside their boxes; the tab bar takes the top of the tab control.
  const std::array<TwipsRect, 4> spinners{TwipsRect{4260, 700, 240, 300}, TwipsRect{4260, 1860, 240, 300},
                                          TwipsRect{3060, 1280, 240, 300}, TwipsRect{5460, 1280, 240, 300}};
  for (int i = 0; i < 4; ++i) {
    // Bar i stands at the right edge of margin box i + 2: bar 0 starts at x 4260, where
    // TxtSheetSet 2 ends (3660 + 600). Keep this order in line with the indexes in the table,
    // since the handler in Wire relies on the same offset of 2.
    auto* spin = kit_.Make<QScrollBar>(kit_.Control("SSTab1Page0"), platform::IndexedName("VScrollMargin", i),
                                       spinners[static_cast<std::size_t>(i)], Qt::Vertical);
    spin->setRange(0, 100);
    spin->setSingleStep(1);
    // With a page step of 1, a click in the bar's track also moves the value by one.
    spin->setPageStep(1);
    spin->setInvertedAppearance(true);  // the up arrow counts up
    VScrollMargin[static_cast<std::size_t>(i)] = spin;
  }
  ChkInsPageHeader = kit_.Get<QCheckBox>("ChkInsPageHeader");
  ChkInsKoumoku = kit_.Get<QCheckBox>("ChkInsKoumoku");
  ComboInsKoumokuID = kit_.Get<QComboBox>("ComboInsKoumokuID");
  ChkInsKaragyo = kit_.Get<QCheckBox>("ChkInsKaragyo");
  ChkPageOut = kit_.Get<QCheckBox>("ChkPageOut");
  OptPagePos = kit_.Array<QRadioButton, 3>("OptPagePos");
  ChkPageSum = kit_.Get<QCheckBox>("ChkPageSum");
  ChkPageInpSum = kit_.Get<QCheckBox>("ChkPageInpSum");
  FrmTemplate = kit_.Get<QGroupBox>("FrmTemplate");
  FrmPrintOut = kit_.Control("FrmPrintOut");
  OptPrintMode = kit_.Array<QRadioButton, 4>("OptPrintMode");
  LblPrtInfo = kit_.Array<QLabel, 4>("LblPrtInfo");
  BtnPrtSetup = kit_.Get<QPushButton>("BtnPrtSetup");
  BtnPrintOut = kit_.Get<QPushButton>("BtnPrintOut");
  BtnSetOK = kit_.Get<QPushButton>("BtnSetOK");
  FrmPdfOut = kit_.Control("FrmPdfOut");
  ChkPassWord = kit_.Get<QCheckBox>("ChkPassWord");
  TxtPass = kit_.Get<QLineEdit>("TxtPass");
  TxtPass->setEchoMode(QLineEdit::Password);
  FrmPermissions = kit_.Get<QGroupBox>("FrmPermissions");
  ChkPermissions = kit_.Array<QCheckBox, 3>("ChkPermissions");
  BtnPdfOut = kit_.Get<QPushButton>("BtnPdfOut");
  BtnCancel = kit_.Array<QPushButton, 2>("BtnCancel");
  BtnArvRefresh = kit_.Get<QPushButton>("BtnArvRefresh");
  BtnFullPreView = kit_.Get<QPushButton>("BtnFullPreView");

  for (int i = 0; i < 3; ++i) {
    QRadioButton* option = OptGyoCol[static_cast<std::size_t>(i)];
    // These buttons have empty captions in the table, so the picture is all that tells the choices
    // apart.
    option->setIcon(RowShading(i));
    option->setIconSize(QSize(48, 24));
  }
  for (int i = 0; i < 4; ++i) {
    QRadioButton* option = OptPrintMode[static_cast<std::size_t>(i)];
    option->setIcon(PrintLayoutPicture(i));
    option->setIconSize(QSize(kPrintLayoutPictureSize, kPrintLayoutPictureSize));
  }
  // Must precede Wire, which connects to lineEdit(): a combo box has one only while it is
  // editable. Being editable is also why this setting is kept as text, while the other lists are
  // kept as an index.
  ComboImgScale->setEditable(true);
  for (const std::string& e : ImgScaleEntries()) ComboImgScale->addItem(Q(e));
  for (const std::string& e : FontSizeEntries()) ComboFontSize->addItem(Q(e));
  for (const std::string& e : GyoukanEntries()) ComboGyoukan->addItem(Q(e));
  for (const std::string& e : InsKoumokuEntries()) ComboInsKoumokuID->addItem(Q(e));
  kit_.Get<QLabel>("LblPermitNote")->setWordWrap(true);
  // The texts go into the report files; a paste replaces the whole text
  // as the user's own edit, which the boxes check.
  for (QLineEdit* box : TxtDeli) ui::KeepFileText(box);
  ui::KeepFileText(TxtTitle);
  ui::KeepFileText(TxtComment);
  // Qt runs the filter installed last first, so these keys are handled before a filter put on the
  // box earlier sees them.
  TxtTitle->installEventFilter(new WholeTextKeys(TxtTitle, [this] { return TxtTitle->text(); },
                                                 [this](const QString& t) {
                                                   // Selecting everything and inserting stays in the
                                                   // undo history, which setText would clear. Inserting
                                                   // an empty text still deletes the selection, and
                                                   // that is how the cut key empties the box.
                                                   TxtTitle->selectAll();
                                                   TxtTitle->insert(t);
                                                 }));
  TxtComment->installEventFilter(new WholeTextKeys(TxtComment, [this] { return TxtComment->toPlainText(); },
                                                   [this](const QString& t) {
                                                     TxtComment->selectAll();
                                                     TxtComment->insertPlainText(t);
                                                   }));
  platform::SetFixedTwipsSize(this, kReportPanelWidth, kReportPanelHeight);
  // Connected last: adding the first entry to an empty combo box selects it, and a handler already
  // in place would take that for a choice and store it.
  Wire();
}

// Most handlers follow one pattern: copy the control's state into values_, then call Mark. They
// may also run while Show is loading; what they store then does no harm, because Show ends by
// assigning the complete set. Handlers with further effects test loading_ themselves and stop
// early.
void ReportSettingsPanel::Wire() {
  using platform::OnChange;
  using platform::OnCheck;
  using platform::OnChoose;
  using platform::OnClick;
  using platform::OnSelect;
  OnCheck(this, ChkFile, [this] {
    values_.ChkFile = ChkFile->isChecked();
    Mark();
  });
  OnCheck(this, Chkdate, [this] {
    values_.Chkdate = Chkdate->isChecked();
    Mark();
  });
  for (int i = 0; i < 3; ++i) {
    OnChange(this, TxtDeli[static_cast<std::size_t>(i)], [this, i] {
      values_.TxtDeli[static_cast<std::size_t>(i)] = TxtDeli[static_cast<std::size_t>(i)]->text().toStdString();
      Mark();
    });
  }
  OnChange(this, TxtTitle, [this] {
    values_.TxtTitle = TxtTitle->text().toStdString();
    Mark();
  });
  connect(TxtComment, &QPlainTextEdit::textChanged, this, [this] {
    values_.TxtComment = TxtComment->toPlainText().toStdString();
    Mark();
  });
  // Only the boxes are cleared here; their own change handlers then update values_ and mark the
  // refresh.
  OnClick(this, BtnClr, [this](int i) { i == 0 ? TxtTitle->clear() : TxtComment->clear(); });
  // Follows the text rather than the index, so a typed scale is stored at each keystroke, just
  // like one picked from the list.
  connect(ComboImgScale, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    values_.ComboImgScale = text.toStdString();
    Mark();
  });
  // Leaving the picture-scale box brings its number into 10 .. 100.
  connect(ComboImgScale->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    const std::string limited = ImgScaleOnLeave(ComboImgScale->currentText().toStdString());
    // Writing the limited text back goes through the handler above, which stores it and marks a
    // refresh. A text that is already within limits is left alone, so leaving the box unchanged
    // causes no refresh.
    if (limited != ComboImgScale->currentText().toStdString()) ComboImgScale->setEditText(Q(limited));
  });
  OnSelect(this, OptImgColor, [this](int i) {
    values_.OptImgColor = i;
    // The picture colour and the row colouring pass true, asking for the refresh now; the other
    // settings leave the argument out.
    Mark(true);
  });
  OnSelect(this, OptGyoCol, [this](int i) {
    values_.OptGyoCol = i;
    Mark(true);
  });
  OnChoose(this, ComboFontSize, [this] {
    values_.ComboFontSize = ComboFontSize->currentIndex();
    Mark();
  });
  OnChoose(this, ComboGyoukan, [this] {
    values_.ComboGyoukan = ComboGyoukan->currentIndex();
    Mark();
  });
  for (int i = 0; i < 6; ++i) {
    OnChange(this, TxtSheetSet[static_cast<std::size_t>(i)], [this, i] {
      values_.TxtSheetSet[static_cast<std::size_t>(i)] = TxtSheetSet[static_cast<std::size_t>(i)]->text().toStdString();
      Mark();
    });
  }
  for (int i = 0; i < 4; ++i) {
    connect(VScrollMargin[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this, [this, i](int value) {
      // While loading, the box has its own value to receive and must not take the bar's, nor
      // should the focus jump to it. Otherwise bar 3 moved to 12 writes "12" into TxtSheetSet 5.
      // The link runs one way: typing in the box does not move the bar.
      if (loading_) return;
      values_.VScrollMargin[static_cast<std::size_t>(i)] = value;
      QLineEdit* box = TxtSheetSet[static_cast<std::size_t>(i) + 2];
      box->setText(QString::number(value));  // its change marks the refresh
      box->setFocus();
    });
  }
  OnCheck(this, ChkInsPageHeader, [this] {
    values_.ChkInsPageHeader = ChkInsPageHeader->isChecked();
    Mark();
  });
  OnCheck(this, ChkInsKoumoku, [this] {
    values_.ChkInsKoumoku = ChkInsKoumoku->isChecked();
    Mark();
  });
  OnChoose(this, ComboInsKoumokuID, [this] {
    values_.ComboInsKoumokuID = ComboInsKoumokuID->currentIndex();
    Mark();
  });
  OnCheck(this, ChkInsKaragyo, [this] {
    values_.ChkInsKaragyo = ChkInsKaragyo->isChecked();
    Mark();
  });
  OnCheck(this, ChkPageOut, [this] {
    values_.ChkPageOut = ChkPageOut->isChecked();
    // Loading stops before the click rule. That rule works from the previous enabling and the new
    // tick, and a tick set by Show is not a click by the user.
    if (loading_) return;
    pageNumbers_ = ClickPageOut(pageNumbers_, values_.ChkPageOut);
    ShowPageNumberEnabling();
    Mark();
  });
  OnCheck(this, ChkPageSum, [this] {
    values_.ChkPageSum = ChkPageSum->isChecked();
    if (loading_) return;
    pageNumbers_ = ClickPageSum(pageNumbers_, values_.ChkPageSum);
    ShowPageNumberEnabling();
    Mark();
  });
  OnCheck(this, ChkPageInpSum, [this] {
    values_.ChkPageInpSum = ChkPageInpSum->isChecked();
    // Visibility of the page-total box follows this tick alone. Whether it is enabled comes from
    // pageNumbers_, so the box can be visible and greyed out at once.
    TxtSheetSet[1]->setVisible(values_.ChkPageInpSum);
    Mark();
  });
  OnSelect(this, OptPagePos, [this](int i) {
    values_.OptPagePos = i;
    Mark();
  });
  // The print layout marks nothing: the preview shows pages, not sheets.
  OnSelect(this, OptPrintMode, [this](int i) {
    // Skipped while loading, since Show and ShowPrinter check a button themselves and then set the
    // value on their own.
    if (!loading_) values_.OptPrintMode = i;
  });
  // The PDF security boxes stay out of values_ and mark no refresh: the handler here only changes
  // which of them are enabled.
  OnCheck(this, ChkPassWord, [this] { ApplyPasswordRule(); });
}

// The one way out to the owner. Nothing is reported while the panel is loading its controls or
// when no callback has been set.
void ReportSettingsPanel::Mark(bool refreshNow) {
  if (loading_ || !Changed) return;
  Changed(refreshNow);
}

// Puts a full set of values into the controls without reporting a change. The option settings are
// used directly as array indexes, so they must be in range: OptImgColor 0 to 1, OptGyoCol and
// OptPagePos 0 to 2, OptPrintMode 0 to 3.
void ReportSettingsPanel::Show(const ReportPanelValues& v) {
  loading_ = true;
  for (int i = 0; i < 3; ++i) TxtDeli[static_cast<std::size_t>(i)]->setText(Q(v.TxtDeli[static_cast<std::size_t>(i)]));
  ChkFile->setChecked(v.ChkFile);
  Chkdate->setChecked(v.Chkdate);
  TxtTitle->setText(Q(v.TxtTitle));
  TxtComment->setPlainText(Q(v.TxtComment));
  // Checking one button is enough: radio buttons under the same parent exclude each other, and
  // each option array has a frame of its own.
  OptImgColor[static_cast<std::size_t>(v.OptImgColor)]->setChecked(true);
  OptGyoCol[static_cast<std::size_t>(v.OptGyoCol)]->setChecked(true);
  SetCombo(ComboFontSize, v.ComboFontSize);
  SetCombo(ComboGyoukan, v.ComboGyoukan);
  for (int i = 0; i < 4; ++i) VScrollMargin[static_cast<std::size_t>(i)]->setValue(v.VScrollMargin[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 6; ++i) TxtSheetSet[static_cast<std::size_t>(i)]->setText(Q(v.TxtSheetSet[static_cast<std::size_t>(i)]));
  // Set as text, so a scale that is not in the list can be shown too.
  ComboImgScale->setEditText(Q(v.ComboImgScale));
  OptPrintMode[static_cast<std::size_t>(v.OptPrintMode)]->setChecked(true);
  ChkPageOut->setChecked(v.ChkPageOut);
  ChkPageSum->setChecked(v.ChkPageSum);
  ChkPageInpSum->setChecked(v.ChkPageInpSum);
  // Needed besides the handler: setChecked signals nothing when the tick already has that state,
  // and the box would then keep its earlier visibility.
  TxtSheetSet[1]->setVisible(v.ChkPageInpSum);
  OptPagePos[static_cast<std::size_t>(v.OptPagePos)]->setChecked(true);
  ChkInsKoumoku->setChecked(v.ChkInsKoumoku);
  SetCombo(ComboInsKoumokuID, v.ComboInsKoumokuID);
  ChkInsKaragyo->setChecked(v.ChkInsKaragyo);
  ChkInsPageHeader->setChecked(v.ChkInsPageHeader);
  // Replaces whatever the handlers stored along the way, so values_ ends up equal to the input,
  // including the print layout, whose handler was skipped.
  values_ = v;
  // Loading clicks no page-number box: every one of them is offered.
  pageNumbers_ = PageNumberEnabling{};
  ShowPageNumberEnabling();
  loading_ = false;
}

// Copies pageNumbers_ to the controls and leaves ticks and text as they are. Call it after each
// change of pageNumbers_; nothing else here enables or disables these three.
void ReportSettingsPanel::ShowPageNumberEnabling() {
  ChkPageSum->setEnabled(pageNumbers_.ChkPageSum);
  ChkPageInpSum->setEnabled(pageNumbers_.ChkPageInpSum);
  TxtSheetSet[1]->setEnabled(pageNumbers_.TxtSheetSet1);
}

// Shows the printer's data and fits the print layouts to the paper orientation. PrintLayoutFor
// supplies the orientation text, which of the four layouts are offered and which one is selected;
// that may differ from the mode passed in, so the selected one is stored in values_.
void ReportSettingsPanel::ShowPrinter(const PrinterInfo& info, int paperOrient, int printMode) {
  LblPrtInfo[0]->setText(Q(info.Name));
  LblPrtInfo[1]->setText(Q(info.Paper));
  LblPrtInfo[2]->setText(Q(info.Source));
  const PrintLayoutChoice choice = PrintLayoutFor(paperOrient, printMode);
  LblPrtInfo[3]->setText(Q(choice.Orientation));
  // The earlier state is put back instead of plain false, so a call made during a load does not
  // end that load's silence.
  const bool was = loading_;
  loading_ = true;
  for (std::size_t i = 0; i < 4; ++i) OptPrintMode[i]->setEnabled(choice.Enabled[i]);
  OptPrintMode[static_cast<std::size_t>(choice.Selected)]->setChecked(true);
  values_.OptPrintMode = choice.Selected;
  loading_ = was;
}

// Both panels start at the same place, (60, 6180), so exactly one of them may be shown. The taller
// one, for PDF, ends at 8040, where the shared preview buttons begin.
void ReportSettingsPanel::ShowPdfPanel(bool pdf) {
  FrmPdfOut->setVisible(pdf);
  FrmPrintOut->setVisible(!pdf);
}

// RefreshButtonsFor makes the choice for all four buttons from the one flag; a new rule belongs
// there and not in this method.
void ReportSettingsPanel::ShowRefreshState(bool pending) {
  const RefreshButtons b = RefreshButtonsFor(pending);
  BtnArvRefresh->setEnabled(b.Refresh);
  BtnPrintOut->setEnabled(b.PrintOut);
  BtnPdfOut->setEnabled(b.PdfOut);
  BtnFullPreView->setEnabled(b.FullPreView);
}

// Unticking only disables the boxes. The password text and the permission ticks stay and come back
// with the next tick, so whether a password applies is told by ChkPassWord, not by an empty
// TxtPass.
void ReportSettingsPanel::ApplyPasswordRule() {
  const bool on = ChkPassWord->isChecked();
  TxtPass->setEnabled(on);
  FrmPermissions->setEnabled(on);
  // Disabling the frame greys out its children, but a child disabled by itself stays so when the
  // frame is enabled again; setting each box as well keeps them in step with the tick.
  for (QCheckBox* box : ChkPermissions) box->setEnabled(on);
}

}  // namespace report
