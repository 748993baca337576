#include "platform/qt/japanese_ui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/qt_backends.h"

namespace platform {
namespace {

// Every test starts the Japanese set-up as a program does; what it changes
// in the application is put back afterwards, so that the other tests of
// this program see the application as they always did.
class JapaneseUiTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallJapaneseUi(); }
  void TearDown() override {
    SetMsgBoxBackend(nullptr);
    SetFileDialogBackend(nullptr);
    for (QTranslator* t : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    QApplication::setFont(font_);
    QLocale::setDefault(locale_);
  }

  // Runs show (which opens a modal window) and hands the window to look at
  // and close once it is up.
  static void WithModal(const std::function<void()>& show, const std::function<void(QWidget&)>& work) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      seen = true;
      work(*modal);
    });
    show();
    EXPECT_TRUE(seen) << "no modal window came up";
  }

 private:
  QFont font_ = QApplication::font();
  QLocale locale_;
};

std::vector<std::string> ButtonTexts(const QDialogButtonBox& box) {
  std::vector<std::string> texts;
  for (QAbstractButton* b : box.buttons()) texts.push_back(b->text().toStdString());
  return texts;
}

// Buttons in the order of the platform's button layout, which is not ours
// to test.
std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST_F(JapaneseUiTest, QtsOwnTextsAreJapanese) {
  const struct {
    QDialogButtonBox::StandardButton button;
    const char* text;
  } cases[] = {{QDialogButtonBox::Cancel, "キャンセル"},
               {QDialogButtonBox::Save, "保存"},
               {QDialogButtonBox::Open, "開く"},
               {QDialogButtonBox::Yes, "はい(&Y)"},
               {QDialogButtonBox::No, "いいえ(&N)"}};
  for (const auto& c : cases) {
    QDialogButtonBox box(c.button);
    EXPECT_EQ(ButtonTexts(box), std::vector<std::string>{c.text}) << c.text;
  }
  // The question of a save dialog for a file that is there.
  const QString replace =
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg("a.ZS12");
  EXPECT_TRUE(replace.contains(QString::fromUtf8("既に存在します"))) << replace.toStdString();
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
}

TEST_F(JapaneseUiTest, SetUpTwiceLoadsTheTranslationsOnce) {
  InstallJapaneseUi();
  EXPECT_EQ(qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

// The design's face names reach the metric-compatible IPA faces, in the
// forms (by name, through the substitutions) and on the canvas alike.
TEST_F(JapaneseUiTest, DesignFaceNamesResolveToTheIpaFaces) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {{"ＭＳ ゴシック", "IPAGothic"},   {"MS Gothic", "IPAGothic"},     {"ＭＳ Ｐゴシック", "IPAPGothic"},
               {"MS PGothic", "IPAPGothic"},   {"MS UI Gothic", "IPAPGothic"}, {"ＭＳ 明朝", "IPAMincho"},
               {"MS Mincho", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},   {"MS PMincho", "IPAPMincho"},
               {"", "IPAPGothic"}};
  // scripts/install-deps installs the four faces (fonts-ipafont-gothic,
  // fonts-ipafont-mincho).
  const QStringList installed = QFontDatabase::families();
  for (const auto& c : cases) {
    ASSERT_TRUE(installed.contains(c.family)) << c.family << " is not installed";
    if (*c.name) {
      EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(c.name))).family(), c.family) << c.name;
    }
    CanvasFont canvasFont;
    canvasFont.name = c.name;
    EXPECT_EQ(QFontInfo(QImageCanvas::QtFont(canvasFont)).family(), c.family) << c.name;
  }
}

TEST_F(JapaneseUiTest, DefaultFontIsTheDesignFaceAtNinePoints) {
  const QFontInfo info(QApplication::font());
  EXPECT_EQ(info.pixelSize(), 12);  // 9 points at 96 dots per inch
  ASSERT_TRUE(QFontDatabase::families().contains("IPAPGothic")) << "IPAPGothic is not installed (fonts-ipafont-gothic)";
  EXPECT_EQ(info.family(), "IPAPGothic");
}

// Number columns in the fixed-pitch face line up by padding with blanks:
// digits and blanks are one column, a full-width character two, whatever
// face stands in.
TEST_F(JapaneseUiTest, FixedPitchFacesKeepTheirColumns) {
  for (const char* name : {"ＭＳ ゴシック", "ＭＳ 明朝"}) {
    QFont font;
    font.setFamilies(DesignFontFamilies(name));
    font.setPixelSize(12);
    const QFontMetricsF m(font);
    const double column = m.horizontalAdvance('0');
    EXPECT_GT(column, 0) << name;
    EXPECT_DOUBLE_EQ(m.horizontalAdvance(' '), column) << name;
    EXPECT_DOUBLE_EQ(m.horizontalAdvance('-'), column) << name;
    EXPECT_DOUBLE_EQ(m.horizontalAdvance(QString::fromUtf8("節")), 2 * column) << name;
  }
}

// The platform's message boxes on Qt: the buttons of each kind with the
// design's captions, and the button pressed as the answer.
TEST_F(JapaneseUiTest, MessageBoxButtonsReadAsDesigned) {
  InstallQtBackends();
  const struct {
    MsgButtons buttons;
    std::vector<std::string> captions;
    QMessageBox::StandardButton press;
    MsgAnswer answer;
  } cases[] = {
      {MsgButtons::Ok, {"OK"}, QMessageBox::Ok, MsgAnswer::Ok},
      {MsgButtons::OkCancel, {"OK", "キャンセル"}, QMessageBox::Cancel, MsgAnswer::Cancel},
      {MsgButtons::YesNo, {"はい(&Y)", "いいえ(&N)"}, QMessageBox::No, MsgAnswer::No},
      {MsgButtons::YesNoCancel, {"はい(&Y)", "いいえ(&N)", "キャンセル"}, QMessageBox::Yes, MsgAnswer::Yes},
  };
  for (const auto& c : cases) {
    MsgAnswer answer{};
    WithModal([&] { answer = MsgBox("保存しますか？", c.buttons, MsgIcon::Question, "確認"); },
              [&](QWidget& w) {
                auto* box = qobject_cast<QMessageBox*>(&w);
                ASSERT_NE(box, nullptr);
                std::vector<std::string> captions;
                for (QAbstractButton* b : box->buttons()) captions.push_back(b->text().toStdString());
                EXPECT_EQ(Sorted(captions), Sorted(c.captions));
                box->button(c.press)->click();
              });
    EXPECT_EQ(answer, c.answer) << c.captions.back();
  }
}

// The platform's file dialogs on Qt are Qt's own dialog, in Japanese, with
// the file types as the design names them.
TEST_F(JapaneseUiTest, FileDialogsAreJapanese) {
  InstallQtBackends();
  const struct {
    FileDialogKind kind;
    std::vector<std::string> buttons;
    const char* filter;
    QStringList types;
  } cases[] = {
      {FileDialogKind::Open,
       {"開く(&O)", "キャンセル"},
       "立体(*.ZS12)|*.ZS12|平面 (*.ZP12;*.ZP11)|*.ZP12;*.ZP11",
       {"立体(*.ZS12)", "平面 (*.ZP12 *.ZP11)"}},
      {FileDialogKind::Save,
       {"保存(&S)", "キャンセル"},
       "テキスト|*.txt|立体(*.ZS12)|*.ZS11",
       {"テキスト (*.txt)", "立体(*.ZS12) (*.ZS11)"}},
  };
  for (const auto& c : cases) {
    FileDialogRequest request;
    request.kind = c.kind;
    request.title = "データ";
    request.filter = c.filter;
    std::optional<std::string> chosen = "not asked";
    WithModal([&] { chosen = ShowFileDialog(request); },
              [&](QWidget& w) {
                auto* dialog = qobject_cast<QFileDialog*>(&w);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->windowTitle().toStdString(), "データ");
                const auto* box = dialog->findChild<QDialogButtonBox*>();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(Sorted(ButtonTexts(*box)), Sorted(c.buttons));
                EXPECT_EQ(dialog->nameFilters(), c.types);
                dialog->reject();
              });
    EXPECT_EQ(chosen, std::nullopt);
  }
}

// The file list gives dates and sizes in Japanese, as the dialog's other
// texts are, and its size, type and date columns are wide enough for what
// they show.
TEST_F(JapaneseUiTest, FileDialogsListDatesInJapaneseAndShowTheirColumnsWhole) {
  InstallQtBackends();
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("Sample"));
  const QString path = folder.filePath("frame1.ZS12");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(53000, 'x'));
    const QDateTime modified(QDate(2024, 12, 18), QTime(17, 41));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.title = "開く";
  request.initialDir = folder.path().toStdString();
  request.filter = "立体(*.ZS12)|*.ZS12";
  WithModal([&] { ShowFileDialog(request); },
            [&](QWidget& w) {
              auto* dialog = qobject_cast<QFileDialog*>(&w);
              ASSERT_NE(dialog, nullptr);
              auto* details = dialog->findChild<QTreeView*>("treeView");
              ASSERT_NE(details, nullptr);
              dialog->setViewMode(QFileDialog::Detail);
              // The folder is read in the background.
              QAbstractItemModel* list = details->model();
              const QModelIndex root = details->rootIndex();
              for (int i = 0; i < 200 && list->rowCount(root) == 0; ++i) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(10);
              }
              for (int i = 0; i < 200 && list->rowCount(root) < 2; ++i) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(10);
              }
              ASSERT_EQ(list->rowCount(root), 2);
              QCoreApplication::processEvents();
              // The folder row first, its type in Japanese like the rest.
              ASSERT_EQ(list->index(0, 0, root).data().toString(), "Sample");
              EXPECT_EQ(list->index(0, 2, root).data().toString().toStdString(), "ファイル フォルダー");
              const int file = 1;
              const std::string date = list->index(file, 3, root).data().toString().toStdString();
              EXPECT_EQ(date, japanese.toString(QDateTime(QDate(2024, 12, 18), QTime(17, 41)), QLocale::ShortFormat)
                                  .toStdString());
              EXPECT_EQ(date.find("Dec"), std::string::npos);
              EXPECT_EQ(list->index(file, 1, root).data().toString(), japanese.formattedDataSize(53000));
              // Each column at least as wide as its cells and heading ask.
              const QHeaderView* header = details->header();
              for (int column = 1; column <= 3; ++column) {
                const auto* view = static_cast<const QAbstractItemView*>(details);
                const int needed = std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
                EXPECT_GE(header->sectionSize(column), needed)
                    << column << " " << list->index(file, column, root).data().toString().toStdString();
              }
              EXPECT_GE(header->sectionSize(0), details->fontMetrics().horizontalAdvance("frame1.ZS12"));
              dialog->reject();
            });
}

}  // namespace
}  // namespace platform
