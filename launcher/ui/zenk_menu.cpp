/*
 * Runs the launcher's main menu window. The constructor builds the controls and binds the buttons
 * to the command table; Form_Load then has to succeed before the window is used, since it prepares
 * the paths, the CAD list and the update settings that the other methods share. A program button
 * goes through the command registry to PicCmd_Click, which saves the state, starts the program and
 * brings the button back after a pause. A loaded window that is closed in another way saves its
 * state in closeEvent.
 */
#include "launcher/ui/zenk_menu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/core/environment.h"

#include "common/env/cad_list.h"
#include "common/env/cad_program.h"
#include "common/textfile/text_file.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/startup/window_place.h"
#include "launcher/commands/program_start.h"
#include "launcher/commands/state_save.h"
#include "launcher/startup/launcher_work_folder.h"
#include "launcher/startup/work_folder_seeding.h"
#include "launcher/ui/launcher_command_table.h"
#include "launcher/ui/launcher_dialogs.h"
#include "platform/core/file_dialog.h"
#include "platform/core/twips.h"
#include "platform/core/message_box.h"
#include "platform/core/web_address.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace launcher {

namespace {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::ControlRow;
using platform::MsgBox;

constexpr const char* kDesignedCaption = "VORMINDゼンク12";

// What the tutorial button says where the page could not be shown: the
// page is not in the program folder, or the browser did not show it.
std::string TutorialNotShownText(const std::string& page) {
  if (!platform::IsPlainFile(page)) return "操作説明のページがありません．\r\n" + page;
  return "操作説明のページをブラウザで表示できませんでした．\r\n次のファイルをブラウザで開いてください：\r\n" + page;
}
constexpr double kClientWidth = 8640;
constexpr double kClientHeight = 7605;
// The client heights with and without the information pane.
constexpr double kHeightWithInfo = kClientHeight - 400;
// In twips: 7605 - 400 = 7205 with the pane and 7605 - 2320 = 5285 without it, so ticking ChkInfo
// makes the window 1920 taller. The constructor's 7605 lasts until Form_Load lays out the pane.
constexpr double kHeightWithoutInfo = kClientHeight - 2320;
constexpr double kInfoPaneHeight = 1920;

// The PicCmd rows use the indexes 0 to 5, 8 and 9. There are none for 6 and 7, so the code that
// walks the PicCmd array tests for null. The 8 and 9 are also written out in PicCmd_Click and in
// the command table and have to agree.
constexpr ControlRow kMenuControls[] = {
    {"Img3DD2", ControlKind::PictureBox, "", {180, 180, 8250, 900}},
    {"PicCmd", ControlKind::CommandButton, "", {180, 1280, 1920, 1350}, "", 0, 1},
    {"PicCmd", ControlKind::CommandButton, "", {2280, 1280, 1920, 1350}, "", 1, 2},
    {"PicCmd", ControlKind::CommandButton, "", {4400, 1280, 1920, 1350}, "", 2, 0},
    {"PicCmd", ControlKind::CommandButton, "", {6515, 1280, 1920, 1350}, "", 3, 3},
    {"PicCmd", ControlKind::CommandButton, "", {180, 2700, 1920, 690}, "", 4, 4},
    {"PicCmd", ControlKind::CommandButton, "", {2280, 2700, 1920, 690}, "", 5, 5},
    {"PicCmd", ControlKind::CommandButton, "", {180, 3600, 1920, 1470}, "操作説明\n（チュートリアル）", 9, 6},
    {"PicCmd", ControlKind::CommandButton, "", {2280, 4370, 1920, 690}, "バージョン情報", 8, 7},
    {"Label1", ControlKind::Label, "", {4560, 3735, 1215, 255}, "CAD通信設定"},
    {"ComboCAD", ControlKind::ComboBox, "", {5760, 3675, 1815, 300}, "", -1, 8},
    {"BtnCadBrowse", ControlKind::CommandButton, "", {7620, 3675, 840, 300}, "参照...", -1, 9},
    {"ChkEnd", ControlKind::CheckBox, "", {4560, 4080, 3135, 255}, "コマンド起動と同時にメニューを終了", -1, 10},
    {"ChkInfo", ControlKind::CheckBox, "", {4560, 4440, 3855, 255}, "情報ウィンドウの表示", -1, 11},
    {"BtnWebInfo", ControlKind::CommandButton, "", {4560, 4800, 3855, 330}, "最新情報をWebブラウザで開く", -1, 12},
};

// The banner across the top of the window.
QPixmap BannerPicture(QSize size) {
  QPixmap picture(size);
  QPainter p(&picture);
  QLinearGradient field(0, 0, size.width(), 0);
  field.setColorAt(0, QColor(31, 63, 127));
  field.setColorAt(1, QColor(90, 140, 200));
  p.fillRect(picture.rect(), field);
  p.setPen(QColor(255, 255, 255));
  QFont font = platform::DesignDefaultFont();
  font.setPixelSize(size.height() * 2 / 5);
  font.setBold(true);
  p.setFont(font);
  p.drawText(picture.rect().adjusted(size.height() / 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             "ゼンク12 シリーズ　コマンド選択メニュー");
  return picture;
}

}  // namespace

LauncherLinks InstalledLinks() { return LauncherLinks{}; }

ZenkMenu::ZenkMenu(QWidget* parent) : QWidget(parent), kit_(this) {
  setObjectName("ZenkMenu");
  designedCaption_ = kDesignedCaption;
  setWindowTitle(QString::fromStdString(designedCaption_));
  kit_.Build(kMenuControls);
  PicCmd = kit_.Array<QPushButton, 10>("PicCmd");
  Img3DD2 = kit_.Get<QLabel>("Img3DD2");
  ComboCAD = kit_.Get<QComboBox>("ComboCAD");
  BtnCadBrowse = kit_.Get<QPushButton>("BtnCadBrowse");
  ChkEnd = kit_.Get<QCheckBox>("ChkEnd");
  ChkInfo = kit_.Get<QCheckBox>("ChkInfo");
  BtnWebInfo = kit_.Get<QPushButton>("BtnWebInfo");
  WebBrowser1 = kit_.Make<QTextBrowser>(this, "WebBrowser1", {180, 5640, 8265, 1695});

  // PicIndex is used unchecked here, so each program button needs a PicCmd row with its index in
  // the table above.
  for (const ProgramButton& b : ProgramButtons()) {
    PicCmd[static_cast<std::size_t>(b.PicIndex)]->setText(QString::fromUtf8(b.Title) + "\n" +
                                                          QString::fromUtf8(b.Program));
  }
  Img3DD2->setPixmap(BannerPicture(Img3DD2->size()));
  Img3DD2->setVisible(false);
  ChkInfo->setChecked(true);
  BtnWebInfo->setVisible(false);
  BtnCadBrowse->setToolTip("CADプログラムをフルパスで選びます");
  // Keeps the browser from following a link by itself, which would replace the local page in the
  // pane. It still emits anchorClicked, and WebBrowser1_LinkClick decides what is opened.
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->setOpenExternalLinks(false);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { WebBrowser1_LinkClick(url.toString().toStdString()); });

  // Qt reports moves without a pressed button only to widgets that track the mouse; the highlight
  // under the pointer depends on it, on the window as well as on the buttons.
  setMouseTracking(true);
  for (QPushButton* button : PicCmd) {
    if (button == nullptr) continue;
    button->setMouseTracking(true);
    button->installEventFilter(this);
  }
  // The commands are bound to this window, and their registry is its member. It has to be filled
  // before RunButtonsOnClick, which is given a lookup of buttons by name.
  commands_ = LauncherCommands(this);
  commands::RunButtonsOnClick(this, commands_, [this](const std::string& name) {
    return qobject_cast<QAbstractButton*>(kit_.FindControl(name));
  });
  platform::OnChoose(this, ComboCAD, [this] { ComboCAD_Click(); });
  platform::OnCheck(this, ChkInfo, [this] { ChkInfo_Click(); });
  platform::SetFixedTwipsSize(this, kClientWidth, kClientHeight);
}

// Prepares the window in steps that build on each other and returns false as soon as a required
// one fails. loaded_ is set at the very end, so a window that stopped halfway writes no state when
// it is closed.
bool ZenkMenu::Form_Load(const ZenkMenuInputs& inputs) {
  today_ = inputs.Today;
  pauseMs_ = inputs.PauseMs;
  links_ = inputs.Links;

  if (const std::optional<platform::MsgShown> refused = InstallFolderRefusal(inputs.Env.AppDir)) {
    MsgBox(*refused);
    return false;
  }

  // The information pane shows the local page; a web page is only offered,
  // to be opened in the user's browser, and not at all when switched off.
  webSuppressed_ = WebPageSuppressed(inputs.Env.AppDir);
  const std::string page = inputs.Env.AppDir + "/infoindex.html";
  WebBrowser1->setSearchPaths({QString::fromStdString(inputs.Env.AppDir)});
  if (platform::IsPlainFile(page)) {
    try {
      WebBrowser1->setHtml(QString::fromStdString(textfile::ReadTextFile(page)));
    } catch (const std::exception&) {
      // A page that cannot be read leaves the pane empty, and the start goes on.
      WebBrowser1->clear();
    }
  }

  if (inputs.ShowSplash) ShowSplash(this);

  // The steps below need paths_, so they come after this call. Its messages are shown in either
  // case; work.Ok alone decides whether the start goes on.
  LauncherWorkFolder work = SetUpLauncherWorkFolder(inputs.Env, paths_, identity_);
  for (const platform::MsgShown& m : work.Messages) MsgBox(m);
  if (!work.Ok) return false;

  cad_ = PrepareCadList(env::CadListPath(paths_), paths_.AppDir + "/" + env::kCadListFile);
  if (cad_.Message) MsgBox(*cad_.Message);
  FillComboCAD();
  // The list is written back when it needs it and may be written; a failure here ends the start.
  if (cad_.Writable && cad_.NeedsWrite) {
    try {
      env::WriteCadList(env::CadListPath(paths_), cad_.Index, cad_.Programs);
    } catch (const std::exception&) {
      MsgBox(WorkFolderFailedMessage(paths_.WorkDir));
      return false;
    }
  }

  const LauncherState state =
      ReadLauncherState(paths_.WorkDir + "/" + kStateFile, inputs.ScreenWidthTwips, inputs.ScreenHeightTwips);
  ChkEnd->setChecked(state.ChkEnd == 1);
  {
    // Blocked so that the saved tick does not run ChkInfo_Click; LayOutInfoPane below does the
    // layout once.
    const QSignalBlocker quiet(ChkInfo);
    ChkInfo->setChecked(state.ChkInfo == 1);
  }

  setWindowTitle(QString::fromStdString(designedCaption_ + "／３Ｄ動解析"));
  Img3DD2->setVisible(true);
  // Has to come before the place is restored: it fixes the window's size, and frameGeometry() is
  // read for the width and height handed over. The size callback there is empty, so a restored
  // size changes nothing.
  LayOutInfoPane();
  // The window's size is its own (with or without the information pane);
  // the file keeps its place.
  startup::RestoreWindowPlace(*this, {static_cast<float>(state.Left), static_cast<float>(state.Top),
                                      static_cast<float>(platform::PixelsToTwips(frameGeometry().width())),
                                      static_cast<float>(platform::PixelsToTwips(frameGeometry().height()))},
                              [](double, double) {});

  const std::string updateFile = paths_.WorkDir + "/" + kUpdateFile;
  const UpdateFileRead read = ReadUpdateSettings(updateFile, today_);
  update_ = read.Settings;
  // On a first start the settings are written before the dialog opens, so the file exists even if
  // the user cancels. With a file found, the dialog comes up when the reminder is due.
  if (!read.Found) {
    const startup::SettingsSaveResult saved = WriteUpdateSettings(updateFile, update_);
    if (!saved.Ok) {
      MsgBox(WorkFolderFailedMessage(paths_.WorkDir));
      return false;
    }
    ShowUpdateDialog();
  } else if (UpdateReminderDue(update_, today_)) {
    ShowUpdateDialog();
  }

  // A failed folder ends the start. Files that could not be copied are gathered into one warning,
  // a line each, and the window still opens.
  const SeedingResult seeded = SeedWorkFolder(paths_.AppDir, paths_.WorkDir, SuiteSeedingPlan());
  if (seeded.FolderFailed) {
    MsgBox(WorkFolderFailedMessage(seeded.FailedFolder));
    return false;
  }
  if (!seeded.NotCopied.empty()) {
    std::string files;
    for (const std::string& f : seeded.NotCopied) files += f + "\r\n";
    MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "作業フォルダ設定",
                             "作業フォルダに次のファイルをコピーできませんでした。\r\n" + files));
  }
  loaded_ = true;
  return true;
}

void ZenkMenu::ShowUpdateDialog() {
  // The launcher:: is needed because this member function hides the free one of the same name.
  // After Cancel the result equals update_, so nothing changes.
  update_ = launcher::ShowUpdateDialog(update_, paths_.WorkDir + "/" + kUpdateFile, today_, this);
}

void ZenkMenu::FillComboCAD() {
  // Blocked signals keep the filling of the box from being taken for a choice by the user.
  const QSignalBlocker quiet(ComboCAD);
  // Entry 0 means no CAD program, so program i of the list stands at entry i + 1. With three
  // programs the entries run from 0 to 3; an Index of 5 shows entry 0 while cad_.Index keeps the
  // 5.
  std::vector<std::string> names{"使用しない"};
  for (const env::CadProgram& p : cad_.Programs) names.push_back(p.Name);
  platform::SetComboItems(ComboCAD, names);
  const int count = static_cast<int>(cad_.Programs.size());
  // An index beyond the entries (the list keeps it) chooses none.
  ComboCAD->setCurrentIndex(cad_.Index >= 0 && cad_.Index <= count ? cad_.Index : 0);
  comboChoice_ = ComboCAD->currentIndex();
  ComboCAD->setEnabled(cad_.Writable);
  BtnCadBrowse->setEnabled(cad_.Writable);
}

void ZenkMenu::LayOutInfoPane() {
  const bool shown = ChkInfo->isChecked();
  const double height = shown ? kHeightWithInfo : kHeightWithoutInfo;
  platform::SetFixedTwipsSize(this, kClientWidth, height);
  // The pane hangs from the bottom edge, so its top is worked out anew from the height: 7205 -
  // 2370 = 4835 plus the frame height when it is shown.
  kit_.SetTwipsGeometry(WebBrowser1, {180, height + platform::kDialogFrameHeight - 2370, 8265, 1695});
  WebBrowser1->setVisible(shown);
  BtnWebInfo->setVisible(shown && !webSuppressed_ && platform::IsHttpsAddress(links_.InfoPage));
}

LauncherState ZenkMenu::CurrentState() const {
  LauncherState s;
  // Turns pixels into twips at 15 to the pixel: a frame at x = 100 is saved as 1500.
  s.Left = frameGeometry().x() * 15.0;
  s.Top = frameGeometry().y() * 15.0;
  s.ChkEnd = ChkEnd->isChecked() ? 1 : 0;
  s.ChkInfo = ChkInfo->isChecked() ? 1 : 0;
  return s;
}

bool ZenkMenu::SaveState() {
  if (const auto failed = SaveStateAndCadChoice(paths_, CurrentState(), cad_, ComboCAD->currentIndex())) {
    MsgBox(*failed);
    return false;
  }
  return true;
}

void ZenkMenu::PicCmd_Click(int Index) {
  if (Index < 0 || Index > 9) return;
  QPushButton* button = PicCmd[static_cast<std::size_t>(Index)];
  if (button == nullptr) return;
  // The disabled button also switches off its command, so a second click cannot start the program
  // again. The early returns below undo both steps.
  SetHighlight(Index, true);
  button->setEnabled(false);
  // A program started after a failed save would not find the CAD choice
  // (or the work folder it needs): the command stops with the message
  // that names the files and their folder, and the button comes back.
  if (!SaveState()) {
    SetHighlight(Index, false);
    button->setEnabled(true);
    return;
  }
  // A failed start gives the button back at once and skips the pauses, so the menu stays open even
  // with ChkEnd ticked.
  if (const std::optional<ProgramButton> program = ProgramButtonAt(Index)) {
    if (const auto failed = StartProgram(ProgramStartCommand(paths_.AppDir, program->Program))) {
      MsgBox(*failed);
      SetHighlight(Index, false);
      button->setEnabled(true);
      return;
    }
  } else if (Index == 8) {
    BtnVersion_Click();
  } else if (Index == 9) {
    BtnTutori_Click();
  }
  // Two pauses in a row: with pauseMs_ at 500 the button comes back after 500 ms and
  // CloseAfterStart runs after 1000. The timers have this window as their context and do not fire
  // once it is gone; the QPointer covers the button.
  QPointer<QPushButton> guarded(button);
  QTimer::singleShot(pauseMs_, this, [this, guarded, Index] {
    if (guarded) {
      SetHighlight(Index, false);
      guarded->setEnabled(true);
    }
    QTimer::singleShot(pauseMs_, this, [this] { CloseAfterStart(); });
  });
}

void ZenkMenu::SetHighlight(int Index, bool on) {
  QPushButton* button = PicCmd[static_cast<std::size_t>(Index)];
  // Nothing is done when the state is already right, which spares the palette on repeated mouse
  // moves. A button that was never highlighted has no such property, and that reads as false.
  // Index has to be 0 to 9.
  if (button == nullptr || button->property("highlighted").toBool() == on) return;
  button->setProperty("highlighted", on);
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, on ? QColor(255, 236, 170) : this->palette().color(QPalette::Button));
  button->setPalette(palette);
}

bool ZenkMenu::Highlighted(int Index) const {
  const QPushButton* button = PicCmd[static_cast<std::size_t>(Index)];
  return button != nullptr && button->property("highlighted").toBool();
}

void ZenkMenu::PicCmd_MouseDown(int Index) { SetHighlight(Index, true); }

void ZenkMenu::PicCmd_MouseMove(int Index) {
  // Four moves are just counted; the fifth lights the button under the pointer and clears the
  // others. The count is shared, so moves over two neighbouring buttons add up.
  if (++moveCount_ < 5) return;
  for (int i = 0; i < 10; ++i) SetHighlight(i, i == Index);
  moveCount_ = 0;
}

void ZenkMenu::Form_MouseMove() {
  for (int i = 0; i < 10; ++i) SetHighlight(i, false);
}

void ZenkMenu::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  QWidget::mouseMoveEvent(event);
}

bool ZenkMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 10; ++i) {
      if (PicCmd[static_cast<std::size_t>(i)] != watched) continue;
      if (event->type() == QEvent::MouseMove) {
        PicCmd_MouseMove(i);
        // A move over a button is not a move over the window's background,
        // where it would go on to; a drag with a pressed button stays the
        // button's own.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) return true;
      } else {
        PicCmd_MouseDown(i);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ZenkMenu::CloseAfterStart() {
  if (!ChkEnd->isChecked()) return;
  // Tells closeEvent not to save again, since PicCmd_Click saved the state before the start.
  ended_ = true;
  close();
}

void ZenkMenu::ComboCAD_Click() {
  const int chosen = ComboCAD->currentIndex();
  if (chosen >= 1 && chosen <= static_cast<int>(cad_.Programs.size())) {
    const env::CadProgram& program = cad_.Programs[static_cast<std::size_t>(chosen - 1)];
    // A program inside the work folder has to be confirmed. On an answer other than yes the box
    // goes back to the last accepted entry, with signals blocked so that this handler does not run
    // again.
    if (env::CadProgramInWorkFolder(paths_.WorkDir, program.Exe) &&
        MsgBox(CadProgramConfirmation(paths_.WorkDir, program)) != platform::MsgAnswer::Yes) {
      const QSignalBlocker quiet(ComboCAD);
      ComboCAD->setCurrentIndex(comboChoice_);
      return;
    }
  }
  comboChoice_ = chosen;
}

void ZenkMenu::BtnCadBrowse_Click() {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Open;
  request.title = "CADプログラムの選択";
  request.filter = "すべてのファイル (*)|*";
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen) return;
  const env::CadProgram program = CadProgramFromFile(*chosen);
  if (!env::UnwritableCadText({program}).empty()) {
    MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "CAD通信設定",
                             "「\"」を含む名前のプログラムは登録できません．\r\n" + program.Exe));
    return;
  }
  // 0 stands for not found, which is free because entry 0 of the box is no program. A program
  // already listed, compared by its exact path text, is chosen again without a second entry.
  int index = 0;
  for (std::size_t i = 0; i < cad_.Programs.size(); ++i) {
    if (cad_.Programs[i].Exe == program.Exe) index = static_cast<int>(i) + 1;
  }
  if (index == 0) {
    if (static_cast<int>(cad_.Programs.size()) >= env::kMaxCadPrograms) {
      MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "CAD通信設定",
                               "CADプログラムはこれ以上登録できません．"));
      return;
    }
    if (env::CadProgramInWorkFolder(paths_.WorkDir, program.Exe) &&
        MsgBox(CadProgramConfirmation(paths_.WorkDir, program)) != platform::MsgAnswer::Yes) {
      return;
    }
    // The list and the box both grow at the end, which keeps them in step: a fourth program has
    // position 3 in the list and entry 4 in the box. The file is not written here; the next
    // SaveState passes the list on.
    cad_.Programs.push_back(program);
    index = static_cast<int>(cad_.Programs.size());
    const QSignalBlocker quiet(ComboCAD);
    ComboCAD->addItem(QString::fromStdString(program.Name));
  }
  ComboCAD->setCurrentIndex(index);
}

void ZenkMenu::ChkInfo_Click() { LayOutInfoPane(); }

void ZenkMenu::BtnWebInfo_Click() {
  // The same conditions as for showing the button in LayOutInfoPane, tested again before the page
  // is opened.
  if (!webSuppressed_ && platform::IsHttpsAddress(links_.InfoPage)) platform::OpenWithDesktop(links_.InfoPage);
}

void ZenkMenu::WebBrowser1_LinkClick(const std::string& address) {
  if (platform::IsHttpsAddress(address)) platform::OpenWithDesktop(address);
}

void ZenkMenu::BtnTutori_Click() {
  const std::string page = paths_.AppDir + "/tut_html/tut_top.htm";
  // Said over the window whenever the browser's answer comes: the user can
  // still open the page by its path.
  QPointer<ZenkMenu> self(this);
  // The path is copied and the window held by a QPointer, because the browser's answer can come
  // after the window is gone; then nothing is said.
  const auto tell = [self, page] {
    if (self.isNull()) return;
    platform::MsgShown box = platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "操作説明",
                                               TutorialNotShownText(page));
    box.window = self.data();
    MsgBox(box);
  };
  if (!platform::IsPlainFile(page)) {
    tell();
    return;
  }
  platform::ShowPageWithDesktop(page, tell);
}

void ZenkMenu::BtnVersion_Click() {
  // The settings are taken back however the dialog was closed, so later dialogs start from them.
  update_ = ShowVersionDialog(update_, paths_.WorkDir + "/" + kUpdateFile, today_, links_, this);
}

void ZenkMenu::Form_Unload() {
  // Saves the window's place and the two check boxes; the CAD choice is written by SaveState. A
  // failure is reported, and the window closes all the same.
  const startup::SettingsSaveResult saved = WriteLauncherState(paths_.WorkDir + "/" + kStateFile, CurrentState());
  if (!saved.Ok) MsgBox(saved.Message);
}

void ZenkMenu::closeEvent(QCloseEvent* event) {
  if (loaded_ && !ended_) Form_Unload();
  event->accept();
}

void ZenkMenu::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Enter and the space bar start the space-frame program as soon as the
  // window is up.
  if (PicCmd[2] != nullptr) {
    // Outside a dialog a push button is not auto-default by itself, and Enter would not press it;
    // the space bar needs just the focus. Both are set again at each show event.
    PicCmd[2]->setAutoDefault(true);
    PicCmd[2]->setFocus();
  }
}

}  // namespace launcher
