// The paste buttons of the input tables in the started window, with text
// on the system clipboard as other programs put it there.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <string>

#include "common/textfile/text_file.h"
#include "frame/files/model_files.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// A heading and three nodes, tab separated with CR LF. The numbers have leading blanks, which the
// paste has to accept.
const std::string kNodeText =
    "節点No\tX座標(mm)\tY座標(mm)\tZ座標(mm)\t支持の種類\r\n"
    "1\t 0\t 0\t 0\t全固定\r\n"
    "2\t 0\t 0\t 3000\tピン支持\r\n"
    "3\t 4500\t 0\t 3000\t自由\r\n";

// Puts text on the real clipboard, presses a paste button by its index, then looks at the boxes,
// the model and the undo position.
class ClipPasteCommand : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }

  // Text a program put on the clipboard as plain text without naming its
  // encoding.
  static void PutBytes(const std::string& bytes) {
    // The clipboard takes ownership of the object in setMimeData(), so it is not deleted here.
    auto* data = new QMimeData;
    // The bytes go in as they are. Setting them as a QString would convert them, and the encoding
    // under test would be lost.
    data->setData("text/plain", QByteArray::fromStdString(bytes));
    QGuiApplication::clipboard()->setMimeData(data);
  }

  void Press(int index) {
    // The button is looked up by its indexed name: 0 pastes nodes, 13 load patterns and 15
    // materials.
    auto* button = qobject_cast<QPushButton*>(window_->Control("BtnClipPaste(" + std::to_string(index) + ")"));
    ASSERT_NE(button, nullptr);
    button->click();
  }

  // Two nodes against the three of kNodeText, so that paste has to ask about the count. Node 2 has
  // a mass of 5 and the flag "A", which the pasted columns don't contain.
  void TwoNodes() {
    NodeTable& nodes = doc_->Model.Model.Nodes;
    nodes.Count = 2;
    nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    nodes.Rec[2] = {0, 0, 2000, "自由", 5, "A"};
    // Reset last, so that a later true comes from the paste.
    doc_->Session.DataChanged = false;
  }
};

TEST_F(ClipPasteCommand, APasteIsOneUndoStepWhateverTheEncodingOfTheText) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"code page 932", textfile::ToCp932(kNodeText)},
      {"UTF-8", kNodeText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets the nodes afresh, so the second case doesn't start from what the first one left.
    TwoNodes();
    const NodeTable before = doc_->Model.Model.Nodes;
    const std::int16_t undoPos = doc_->Session.Undo.UndoPos;
    PutBytes(c.bytes);
    platform::ScriptedMessageBoxes boxes;
    // Yes goes to the question about the count. The second box is a notice and needs no answer of
    // its own.
    boxes.QueueAnswer(MsgAnswer::Yes);
    Press(0);

    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "節点数が異なりますが貼り付けを実行してもよろしいですか？");
    EXPECT_EQ(boxes.Shown()[1].title, "貼り付け");
    EXPECT_EQ(boxes.Shown()[1].icon, MsgIcon::Information);
    EXPECT_EQ(doc_->Model.Model.Nodes.Count, 3);
    // Z goes from 2000 to 3000 and the support changes, while mass and flag stay as they were.
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[2], (NodeRecord{0, 0, 3000, "ピン支持", 5, "A"}));
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].X, 4500);
    EXPECT_TRUE(doc_->Session.DataChanged);
    // The paste adds a row and rewrites others, all within one undo step.
    EXPECT_EQ(doc_->Session.Undo.UndoPos, undoPos + 1);
    EXPECT_TRUE(window_->Bar().BtnUndoRedo[0]->isEnabled());

    window_->Undo().ExecUndoRedo("U");
    EXPECT_EQ(doc_->Model.Model.Nodes, before);
  }
}

TEST_F(ClipPasteCommand, NoToTheCountQuestionAndARefusalChangeNothing) {
  struct Case {
    const char* what;
    std::string text;
    MsgAnswer answer;
    std::string shown;
  } cases[] = {
      {"no to the count question", kNodeText, MsgAnswer::No,
       "節点数が異なりますが貼り付けを実行してもよろしいですか？"},
      {"a support kind that is not one", "節点No\tX\tY\tZ\t支持の種類\r\n1\t0\t0\t0\t固定\r\n", MsgAnswer::Ok,
       "クリップボードのデータの2行目5列目の支持の種類「固定」は支持の種類の一覧にありません."},
      {"bytes that are no text", "\xFD\xFE", MsgAnswer::Ok, "クリップボードのデータに不正があります."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TwoNodes();
    const ModelTables before = doc_->Model.Model;
    const std::int16_t undoPos = doc_->Session.Undo.UndoPos;
    PutBytes(c.text);
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(c.answer);
    Press(0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, c.shown);
    EXPECT_EQ(boxes.Shown()[0].title, "クリップボードから貼り付け");
    // The whole model is compared, since a paste that stops partway must not leave some of its
    // rows behind.
    EXPECT_EQ(doc_->Model.Model, before);
    EXPECT_EQ(doc_->Session.Undo.UndoPos, undoPos);
    EXPECT_FALSE(doc_->Session.DataChanged);
  }
}

TEST_F(ClipPasteCommand, PastedNamesShowInTheMaterialAndPatternLists) {
  std::string materials = "材料No\t材料名称\r\n";
  // One row for every material, with a name for number 2 alone. The comma and the quotes in it
  // must come through unchanged, as tabs are what separates the cells.
  for (int i = 1; i <= kMaxMaterials; ++i) {
    materials += " " + std::to_string(i) + "\t" + (i == 2 ? "梁, \"G1\"" : "") + "\r\n";
  }
  PutBytes(textfile::ToCp932(materials));
  platform::ScriptedMessageBoxes boxes;
  Press(15);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[2].Name, "梁, \"G1\"");
  // List entries count from 0 and materials from 1, so entry 1 is material 2, its number padded to
  // three places.
  EXPECT_EQ(window_->Input().Material().ComboZaiScroll->itemText(1).toStdString(), "  2 梁, \"G1\"");

  // Every pattern of the empty model, pattern 3 with a name.
  std::string patterns;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    // Each pattern brings its own heading and row, then four load headings with no rows under
    // them: a pattern without loads.
    patterns +=
        "荷重パターンNo\t荷重パターン名称\tコメント１\tコメント２\tコメント３\tＧＸ\tＧＹ\tＧＺ\t安全率算出区分\t"
        "傾斜要素対象長さ(分布荷重)\r\n";
    patterns += " " + std::to_string(p) + "\t" + (p == 3 ? "地震X" : "") + "\t\t\t\t0\t0\t-1\t短期\t実長\r\n";
    patterns += "集中荷重節点No\tＸ軸方向\tＹ軸方向\tＺ軸方向\r\n";
    patterns += "分布荷重要素No\t始点節点\t終点節点\tＸ軸方向\tＹ軸方向\tＺ軸方向\t材料No\r\n";
    patterns += "モーメント荷重節点No\tＸ軸ねじり\tＹ軸ねじり\tＺ軸ねじり\r\n";
    patterns += "台形分布荷重設定No\t節点No\tＸ軸方向\tＹ軸方向\tＺ軸方向\r\n";
  }
  PutBytes(patterns);
  // Drops what the material paste showed, so the count below is that of the pattern paste.
  boxes.Clear();
  Press(13);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "荷重パターンデータをクリップボードから貼り付けました．");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Name, "地震X");
  // The word 短期 in the text is stored as class 1.
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].SafetyClass, 1);
  EXPECT_EQ(window_->Input().Load().ComboPLoadScroll->itemText(2).toStdString(), "  3 地震X");
  EXPECT_TRUE(window_->Input().Load().OptDistLoadMode[1]->isChecked());
}

}  // namespace
}  // namespace frame
