/*
 * Shows the launcher's three small windows and hands the user's decisions back as plain values.
 * Each Show function makes its dialog as a local object and runs it with ExecModal; the two
 * settings dialogs are read after they close. They work on their own copy of the UpdateSettings
 * and write it through WriteUpdateSettings. The version dialog can open the update dialog over
 * itself and then takes over the new check date. The caller has to keep the returned settings,
 * since the dialogs are gone by then.
 */
#include "launcher/ui/launcher_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/core/web_address.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace launcher {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// VersionText joins these to 12.0.1. The 12 in the captions and on the splash is part of their own
// texts and does not follow a change made here.
constexpr int kVersionMajor = 12;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;

constexpr const char* kBrandLine = "ゼンク12 シリーズ　構造解析プログラム";

// The splash picture: the suite's name over a blue field, drawn at the
// window's size.
QPixmap SplashPicture(QSize size) {
  QPixmap picture(size);
  QPainter p(&picture);
  QLinearGradient field(0, 0, 0, size.height());
  field.setColorAt(0, QColor(31, 63, 127));
  field.setColorAt(1, QColor(10, 24, 60));
  p.fillRect(picture.rect(), field);
  p.setPen(QColor(255, 255, 255));
  QFont font = platform::DesignDefaultFont();
  // Letter sizes and text boxes are whole-number fractions of the height. At 280 pixels the title
  // gets 280 / 7 = 40 pixel letters in a box from 46 to 116, the subtitle 17 pixel letters from
  // 116 to 151, and the list of programs 12 pixel letters from 186 to 256, so the boxes do not
  // overlap.
  font.setPixelSize(size.height() / 7);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, size.height() / 6, size.width(), size.height() / 4), Qt::AlignCenter, "ゼンク12");
  font.setPixelSize(size.height() / 16);
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRect(0, size.height() * 5 / 12, size.width(), size.height() / 8), Qt::AlignCenter,
             "構造解析プログラム シリーズ");
  font.setPixelSize(size.height() / 22);
  p.setFont(font);
  p.drawText(QRect(0, size.height() * 2 / 3, size.width(), size.height() / 4), Qt::AlignCenter,
             "連続梁・平面骨組・立体骨組・断面性能\n固有値・時刻歴応答");
  return picture;
}

// The four Label1 rows share one name and are told apart by their index, 0 to 3. A row with index
// -1 stands alone and is fetched by its bare name, as BtnUpDate is.
constexpr ControlRow kUpdateControls[] = {
    {"Label1", ControlKind::Label, "", {240, 240, 6600, 300}, "ゼンク12 シリーズは、そのソースから作ったプログラムです。", 0},
    {"Label1", ControlKind::Label, "", {240, 600, 6600, 300}, "更新は、ソースのフォルダで git pull の後に作り直します。", 1},
    {"Label1", ControlKind::Label, "", {240, 960, 6600, 300}, "例：git pull の後に scripts/run（作り直して起動）", 2},
    {"Label1", ControlKind::Label, "", {240, 1320, 6600, 300}, "このメニューからは何も起動しません。OK で次の確認日を記録します。", 3},
    {"BtnCancel", ControlKind::CommandButton, "", {3720, 1860, 1440, 420}, "キャンセル", -1, 0},
    {"BtnUpDate", ControlKind::CommandButton, "", {5280, 1860, 1440, 420}, "OK", -1, 1},
};

// The pages' controls are placed from the tab control's corner, below its
// tabs.
constexpr ControlRow kVersionControls[] = {
    {"SSTab1", ControlKind::TabControl, "", {120, 120, 6600, 4080}},
    {"Page0", ControlKind::TabPage, "SSTab1", {}, "バージョンアップ・アップデート設定"},
    {"Page1", ControlKind::TabPage, "SSTab1", {}, "サポート情報"},
    {"LblBrand", ControlKind::Label, "Page0", {240, 600, 6000, 300}, kBrandLine},
    {"LblVersion", ControlKind::Label, "Page0", {240, 1020, 6000, 300}, ""},
    {"ChkAutoUpdate", ControlKind::CheckBox, "Page0", {240, 1620, 3120, 300}, "ｱｯﾌﾟﾃﾞｰﾄの確認を知らせる", -1, 0},
    {"ComboDate", ControlKind::ComboBox, "Page0", {3480, 1590, 900, 330}, "", -1, 1},
    {"LblDays", ControlKind::Label, "Page0", {4500, 1620, 900, 300}, "日ごと"},
    {"BtnUpDate", ControlKind::CommandButton, "Page0", {240, 2220, 2280, 420}, "ｱｯﾌﾟﾃﾞｰﾄの方法", -1, 2},
    {"LblCompany", ControlKind::Label, "Page1", {240, 600, 6000, 300}, "VORMIND　会社案内"},
    {"", ControlKind::Label, "Page1", {240, 960, 720, 300}, "URL: "},
    {"LblURL", ControlKind::Label, "Page1", {960, 960, 5400, 300}, "", 1},
    {"LblProduct", ControlKind::Label, "Page1", {240, 1440, 6000, 300}, "ゼンク12 シリーズ"},
    {"", ControlKind::Label, "Page1", {240, 1800, 6000, 300}, "ソフトウェア　製品紹介／製品サポートページ"},
    {"", ControlKind::Label, "Page1", {240, 2160, 720, 300}, "URL: "},
    {"LblURL", ControlKind::Label, "Page1", {960, 2160, 5400, 300}, "", 0},
    {"FrmMail", ControlKind::Frame, "Page1", {240, 2640, 6120, 1080}, ""},
    {"", ControlKind::Label, "FrmMail", {120, 240, 5760, 300}, "技術的なご質問はこちらのメールアドレスへ"},
    {"", ControlKind::Label, "FrmMail", {120, 660, 1080, 300}, "E-MAIL: "},
    {"LblMailto", ControlKind::Label, "FrmMail", {1200, 660, 4800, 300}, ""},
    {"BtnOK", ControlKind::CommandButton, "", {5280, 4320, 1440, 420}, "OK", -1, 3},
};

// A link label: blue, bold and underlined with a hand over it; an address
// the installation does not give shows as not set.
void ShowLink(QLabel* label, const std::string& text) {
  // An empty address ends here with a disabled label, and the version dialog attaches no click
  // handler to it.
  if (text.empty()) {
    label->setText("（未設定）");
    label->setEnabled(false);
    return;
  }
  label->setText(QString::fromStdString(text));
  QFont font = label->font();
  font.setBold(true);
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  label->setPalette(palette);
}

}  // namespace

// ---- Splash ---------------------------------------------------------------

SplashWindow::SplashWindow(QWidget* parent) : QDialog(parent), kit_(this) {
  setObjectName("ZenkSplash");
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  Pic3DD = kit_.Make<QLabel>(this, "Pic3DD", {0, 0, 6900, 4200});
  // The size has to be fixed before the steps below: the window is centred by its own rect, and
  // the picture is drawn at size().
  platform::SetFixedTwipsSize(this, 6900, 4200);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  Pic3DD->setPixmap(SplashPicture(size()));
  // The label covers the whole window, so a mouse press reaches it first; the filter lets
  // eventFilter close the splash on it.
  Pic3DD->installEventFilter(this);
  Pic3DD->setVisible(true);
  Timer1.setSingleShot(true);
  Timer1.setInterval(3000);
  connect(&Timer1, &QTimer::timeout, this, [this] { accept(); });
  Timer1.start();
}

void SplashWindow::mousePressEvent(QMouseEvent*) { accept(); }

// Shift, Ctrl and the arrow keys carry no text and leave the splash up. The base class is not
// called, so QDialog's own answers to Enter and Escape do not run.
void SplashWindow::keyPressEvent(QKeyEvent* event) {
  if (!event->text().isEmpty()) accept();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Pic3DD && event->type() == QEvent::MouseButtonPress) accept();
  return QDialog::eventFilter(watched, event);
}

void ShowSplash(QWidget* parent) {
  SplashWindow splash(parent);
  platform::ExecModal(splash);
}

std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

std::string VersionLine() { return "ゼンク構造解析 ﾊﾞｰｼﾞｮﾝ " + VersionText(); }

std::string SupportMailLink(const std::string& address) {
  return "mailto:" + address + "?subject=ZENK" + VersionText() + "<件名を入れてください>";
}

// ---- Update dialog --------------------------------------------------------

UpdateDialog::UpdateDialog(const UpdateSettings& settings, std::string updateFile, const Date& today, QWidget* parent)
    : QDialog(parent), settings_(settings), updateFile_(std::move(updateFile)), today_(today), kit_(this) {
  setObjectName("update");
  setWindowTitle("ソフトウェアの更新");
  // The title bar is asked for without a close button, so the dialog is left through its two
  // buttons or by Escape, which QDialog turns into reject().
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  kit_.Build(kUpdateControls);
  BtnUpDate = kit_.Get<QPushButton>("BtnUpDate");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  BtnUpDate->setToolTip("このシステムでのソフトウェアの更新方法です");
  BtnCancel->setDefault(true);
  platform::OnClick(this, BtnUpDate, [this] { BtnUpDate_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 6960, 2460);
}

void UpdateDialog::BtnUpDate_Click() {
  UpdateSettings written = settings_;
  written.LastCheck = today_;
  const startup::SettingsSaveResult saved = WriteUpdateSettings(updateFile_, written);
  // A failed write is reported but does not keep the dialog open: Result is set all the same, so
  // the caller goes on with today as LastCheck.
  if (!saved.Ok) platform::MsgBox(saved.Message);
  Result = written;
  accept();
}

void UpdateDialog::BtnCancel_Click() { reject(); }

UpdateSettings ShowUpdateDialog(const UpdateSettings& settings, const std::string& updateFile, const Date& today,
                                QWidget* parent) {
  UpdateDialog dialog(settings, updateFile, today, parent);
  platform::ExecModal(dialog);
  return dialog.Result.value_or(settings);
}

// ---- Version dialog -------------------------------------------------------

VersionDialog::VersionDialog(const UpdateSettings& settings, std::string updateFile, const Date& today,
                             const LauncherLinks& links, QWidget* parent)
    : QDialog(parent), Settings(settings), updateFile_(std::move(updateFile)), today_(today),
      mail_(links.SupportMail), kit_(this) {
  setObjectName("Version");
  setWindowTitle("ﾊﾞｰｼﾞｮﾝ情報／ｱｯﾌﾟﾃﾞｰﾄ設定");
  // The order matches the index of the LblURL rows: 0 is the product page and 1 the company page,
  // although the company's row comes first on the tab.
  urls_[0] = links.ProductPage;
  urls_[1] = links.CompanyPage;
  kit_.Build(kVersionControls);
  TakeControls();
  LblVersion->setText(QString::fromStdString(VersionLine()));
  // The settings keep the place in this list, not the number of days: IntervalIndex 2 means every
  // 10 days and 5 every 30. The items have to be in the box before the index is set.
  platform::SetComboItems(ComboDate, {"  1", "  5", " 10", " 15", " 20", " 30"});
  ChkAutoUpdate->setChecked(Settings.AutoUpdate == 1);
  ComboDate->setCurrentIndex(Settings.IntervalIndex);
  BtnUpDate->setToolTip("このシステムでのソフトウェアの更新方法を表示します");
  BtnOK->setDefault(true);
  for (int i = 0; i < 2; ++i) ShowLink(LblURL[i], urls_[i]);
  ShowLink(LblMailto, mail_);
  for (int i = 0; i < 2; ++i) {
    if (!urls_[i].empty()) new platform::LabelClick(LblURL[i], [this, i] { LblURL_Click(i); });
  }
  if (!mail_.empty()) new platform::LabelClick(LblMailto, [this] { LblMailto_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnUpDate, [this] { BtnUpDate_Click(); });
  platform::SetFixedTwipsSize(this, 6840, 4860);
}

void VersionDialog::TakeControls() {
  SSTab1 = kit_.Get<QTabWidget>("SSTab1");
  LblVersion = kit_.Get<QLabel>("LblVersion");
  ChkAutoUpdate = kit_.Get<QCheckBox>("ChkAutoUpdate");
  ComboDate = kit_.Get<QComboBox>("ComboDate");
  BtnUpDate = kit_.Get<QPushButton>("BtnUpDate");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  LblURL[0] = kit_.Get<QLabel>("LblURL(0)");
  LblURL[1] = kit_.Get<QLabel>("LblURL(1)");
  LblMailto = kit_.Get<QLabel>("LblMailto");
}

void VersionDialog::BtnOK_Click() {
  Settings.AutoUpdate = ChkAutoUpdate->isChecked() ? 1 : 0;
  // With nothing chosen currentIndex() is -1, which is stored as 0, the one-day interval.
  Settings.IntervalIndex = static_cast<std::int16_t>(std::max(0, ComboDate->currentIndex()));
  // All of Settings is written, including a LastCheck that BtnUpDate_Click took over from the
  // update dialog.
  const startup::SettingsSaveResult saved = WriteUpdateSettings(updateFile_, Settings);
  if (!saved.Ok) platform::MsgBox(saved.Message);
  accept();
}

void VersionDialog::BtnUpDate_Click() {
  // The boxes are read into Settings first, because OK in the update dialog writes the complete
  // settings: a change made here but not yet confirmed goes into the file with the new date.
  Settings.AutoUpdate = ChkAutoUpdate->isChecked() ? 1 : 0;
  Settings.IntervalIndex = static_cast<std::int16_t>(std::max(0, ComboDate->currentIndex()));
  const UpdateSettings after = ShowUpdateDialog(Settings, updateFile_, today_, this);
  // The date is the one field the update dialog changes, and after Cancel it returns the settings
  // it was given.
  Settings.LastCheck = after.LastCheck;
}

void VersionDialog::LblMailto_Click() {
  if (!mail_.empty()) platform::OpenWithDesktop(SupportMailLink(mail_));
}

void VersionDialog::LblURL_Click(int Index) {
  if (Index < 0 || Index > 1) return;
  const std::string& address = urls_[Index];
  // An address that is not https is not handed to the desktop; the click then does nothing.
  if (platform::IsHttpsAddress(address)) platform::OpenWithDesktop(address);
}

UpdateSettings ShowVersionDialog(const UpdateSettings& settings, const std::string& updateFile, const Date& today,
                                 const LauncherLinks& links, QWidget* parent) {
  VersionDialog dialog(settings, updateFile, today, links, parent);
  platform::ExecModal(dialog);
  // Returned however the dialog was closed. Without OK these are the settings as given, unless
  // BtnUpDate_Click had already copied the boxes into them.
  return dialog.Settings;
}

}  // namespace launcher
