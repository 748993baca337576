// The tutorial page the launcher's 操作説明（チュートリアル） button opens, as
// the build stages it into the program folder: the page with every picture
// it shows, in Japanese, naming only captions the programs really show; and
// the button's click opening that page in the user's browser.

#include <gtest/gtest.h>

#include <QImage>
#include <QAbstractButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

fs::path PageFolder() { return fs::path(testsupport::ProgramDir()) / "tut_html"; }
fs::path Page() { return PageFolder() / "tut_top.htm"; }

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1]);
  }
  return found;
}

TEST(TutorialPage, TheProgramFolderHoldsThePageWithEveryPictureItShows) {
  ASSERT_TRUE(fs::is_regular_file(Page())) << Page();
  // Code page 932 as every text file the suite ships, and said so, so that
  // the browser reads it right.
  const std::string page = textfile::ReadTextFile(Page().string());
  EXPECT_NE(page.find("charset=Shift_JIS"), std::string::npos);
  EXPECT_NE(page.find("<title>ゼンク12 シリーズ 操作説明（チュートリアル）</title>"), std::string::npos);

  const std::vector<std::string> pictures = Matches(page, std::regex(R"re(<img src="([^"]+)")re"));
  ASSERT_FALSE(pictures.empty());
  std::set<std::string> shown;
  for (const std::string& picture : pictures) {
    SCOPED_TRACE(picture);
    const fs::path file = PageFolder() / picture;
    ASSERT_TRUE(fs::is_regular_file(file));
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_FALSE(image.isNull()) << "a picture the browser can show";
    EXPECT_LE(image.width(), 800) << "small enough for the page";
    shown.insert(picture);
  }
  // Every picture staged is one the page shows.
  for (const auto& entry : fs::directory_iterator(PageFolder())) {
    if (entry.path().extension() == ".png") {
      EXPECT_EQ(shown.count(entry.path().filename().string()), 1u) << entry.path();
    }
  }
  // The page's links lead to its own sections, which are there.
  for (const std::string& link : Matches(page, std::regex(R"re(<a href="([^"]+)")re"))) {
    ASSERT_EQ(link.front(), '#') << link;
    EXPECT_NE(page.find("id=\"" + link.substr(1) + "\""), std::string::npos) << link;
  }
}

// The texts of the program sources' string literals, their mnemonics' "&"
// taken out, as the windows show them.
std::set<std::string> ShownTexts() {
  std::set<std::string> texts;
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (const char* folder : {"frame", "beam", "section", "vibration", "launcher", "common"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(testsupport::SourceDir()) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::string s : Matches(text, literal)) {
        std::erase(s, '&');
        texts.insert(std::move(s));
      }
    }
  }
  return texts;
}

// Every caption the page tells the user to look for or press is a text of
// the programs: a button, page, list entry or column the windows show.
TEST(TutorialPage, EveryCaptionItNamesIsOneTheProgramsShow) {
  const std::string page = textfile::ReadTextFile(Page().string());
  const std::vector<std::string> captions = Matches(page, std::regex(R"re(<span class="ui">([^<]+)</span>)re"));
  ASSERT_GT(captions.size(), 20u) << "the steps name what to press";
  const std::set<std::string> texts = ShownTexts();
  for (const std::string& caption : captions) {
    bool found = false;
    for (const std::string& text : texts) {
      if (text.find(caption) != std::string::npos) {
        found = true;
        break;
      }
    }
    EXPECT_TRUE(found) << "「" << caption << "」 is no text of the programs";
  }
}

// The button opens the shipped page with the desktop's program for it, the
// user's browser.
TEST(TutorialPage, TheButtonOpensTheShippedPage) {
  testsupport::TempFolder tmp("zenk_tutorial");
  ZenkMenuInputs inputs;
  inputs.Env.AppDir = testsupport::ProgramDir();
  inputs.Env.ProcessId = 4242;
  inputs.Env.FallbackBase = tmp.Path().string() + "/";
  inputs.ScreenWidthTwips = 15360;
  inputs.ScreenHeightTwips = 11520;
  inputs.Today = Date{std::chrono::year{2024}, std::chrono::month{11}, std::chrono::day{20}};
  inputs.ShowSplash = false;
  inputs.PauseMs = 0;
  // A work folder whose update reminder is not due: no dialog at start.
  const fs::path work = tmp.Path() / "VORMIND_Series" / "Zenk12";
  fs::create_directories(work);
  textfile::WriteTextFile((work / "UPDATE.INI").string(), " 0\r\n 0\r\n2024/11/01\r\n");
  ZenkMenu window;
  {
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(window.Form_Load(inputs));
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* button = window.findChild<QAbstractButton*>(QString::fromStdString(platform::IndexedName("PicCmd", 9)));
  ASSERT_NE(button, nullptr);
  EXPECT_NE(button->text().toStdString().find("操作説明"), std::string::npos);
  platform::ScriptedDesktop desktop;
  platform::ScriptedMessageBoxes boxes;
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{Page().string()});
  EXPECT_TRUE(boxes.Shown().empty());

  // Where the browser does not show it, the window says so and names the
  // page, which the user can then open.
  desktop.SetResult(false);
  ASSERT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 10000)) << "the button comes back after its pause";
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "操作説明");
  EXPECT_NE(boxes.Shown()[0].text.find("表示できませんでした"), std::string::npos) << boxes.Shown()[0].text;
  EXPECT_NE(boxes.Shown()[0].text.find(Page().string()), std::string::npos) << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[0].window, static_cast<const void*>(static_cast<QWidget*>(&window)));
}

// The frame chapter's example is the sample whose pictures the page shows:
// every node the example lists stands where the sample's node stands.
TEST(TutorialPage, TheFramesExampleIsTheSampleItsPicturesShow) {
  const std::string page = textfile::ReadTextFile(Page().string());
  const std::regex example(R"re(節点(\d+) \((-?\d+), (-?\d+), (-?\d+)\))re");
  std::vector<std::string> listed;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), example); it != std::sregex_iterator(); ++it) {
    listed.push_back((*it)[1].str() + "," + (*it)[2].str() + "," + (*it)[3].str() + "," + (*it)[4].str());
  }
  ASSERT_EQ(listed.size(), 4u);
  // The sample's node rows: number and X, Y, Z as its file holds them.
  const std::string sample = textfile::ReadTextFile(testsupport::ProgramDir() + "/Sample/sample.ZS12");
  const std::size_t from = sample.find("\"NODE_DATA\"");
  const std::size_t to = sample.find("\"NODE_DATA_END\"");
  ASSERT_NE(from, std::string::npos);
  const std::string block = sample.substr(from, to - from);
  std::vector<std::string> nodes;
  const std::regex row(R"re((?:^|\n)(\d+,-?[\d.]+,-?[\d.]+,-?[\d.]+),)re");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), row); it != std::sregex_iterator(); ++it) {
    nodes.push_back((*it)[1].str());
  }
  EXPECT_EQ(listed, nodes);
}

}  // namespace
}  // namespace launcher
