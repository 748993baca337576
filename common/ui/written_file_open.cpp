#include "common/ui/written_file_open.h"

#include <QPointer>
#include <QWidget>

#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"

namespace ui {

std::string OpenWrittenFileQuestion(const std::string& path) {
  return path + " に出力が完了しました．ファイルを開きますか？";
}

std::string WrittenFileNotOpenedText(const std::string& path) {
  return "ファイルは出力しましたが、デスクトップでこのファイルを開けませんでした．\r\n"
         "次のファイルを開いてください：\r\n" +
         path;
}

void OpenWrittenFile(const std::string& path, const std::string& title, QWidget* window) {
  const QPointer<QWidget> over(window);
  platform::ShowPageWithDesktop(path, [path, title, over] {
    platform::MsgShown box =
        platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, title, WrittenFileNotOpenedText(path));
    // Over the window still there; a window gone since is not stood over.
    if (!over.isNull()) box.window = over.data();
    platform::MsgBox(box);
  });
}

void OfferToOpenWrittenFile(const std::string& path, const std::string& title, QWidget* window) {
  platform::MsgShown question = platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::YesNo, title,
                                                  OpenWrittenFileQuestion(path));
  question.window = window;
  if (platform::MsgBox(question) == platform::MsgAnswer::Yes) OpenWrittenFile(path, title, window);
}

}  // namespace ui
