// The mode program's damping record pasted into the response conditions:
// what the mode program copies is taken whole; anything else is refused
// with what is wrong, before a box changes.

#include <gtest/gtest.h>

#include "vibration/mode_engine/damping.h"
#include "vibration/resp_results/resp_damping_paste.h"

namespace vibration {
namespace {

TEST(RespDampPaste, TakesTheRecordTheModeProgramCopies) {
  const struct {
    mode::DampingTexts texts;
    const char *mass, *stiff;
  } cases[] = {
      {{" 1", " 0.004", " 20", " 0.2"}, "1", "0.004"},
      {{"0.1234", "0.00567", "", ""}, "0.1234", "0.00567"},  // before any critical calculation
      {{" 0", " 0", "", ""}, "0", "0"},
      {{" 1.23456789012345", " 1E-05", " 3", " .5"}, "1.23456789012345", "1E-05"},
  };
  for (const auto& c : cases) {
    const DampPaste p = ReadDampPaste(mode::DampingRecord(c.texts));
    SCOPED_TRACE(c.mass);
    ASSERT_TRUE(p.Accepted) << p.Message;
    EXPECT_EQ(p.MassText, c.mass);
    EXPECT_EQ(p.StiffText, c.stiff);
    EXPECT_EQ(p.Message, kDampPasteDone);
  }
}

TEST(RespDampPaste, RefusesWhatIsNotARecordNamingWhy) {
  const std::string good = mode::DampingRecord({" 1", " 0.004", " 20", " 0.2"});
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const struct {
    std::optional<std::string> text;
    const char* message;  // its start
    const char* names;    // what the message names ("" nothing)
  } cases[] = {
      {std::nullopt, kDampPasteNotText, ""},
      {"", kDampPasteNoData, ""},
      {"質量比例減衰係数\t0.1\r\n", kDampPasteNoData, ""},
      {replaced("質量比例減衰係数", "剛性比例減衰係数"), kDampPasteNotDamping, ""},
      {good.substr(0, good.find("質量比例臨界")), kDampPasteNotDamping, "2 行"},
      {good + "余分\t1\r\n", kDampPasteNotDamping, "5 行"},
      {replaced(" 0.004", " 0.004\t9"), kDampPasteNotDamping, "2行目"},   // a spreadsheet's third column
      {replaced(" 0.004", " abc"), kDampPasteNotDamping, "abc"},
      {replaced(" 1\r", " -1\r"), kDampPasteNotDamping, "-1"},
      {replaced(" 1\r", " 1E+999\r"), kDampPasteNotDamping, "1E+999"},
      {replaced(" 1\r", "\r"), kDampPasteNotDamping, "1行目"},
      {replaced("剛性比例臨界減衰係数", "何か"), kDampPasteNotDamping, "4行目"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("(no text)"));
    const DampPaste p = ReadDampPaste(c.text);
    EXPECT_FALSE(p.Accepted);
    EXPECT_EQ(p.Message.rfind(c.message, 0), 0u) << p.Message;
    EXPECT_NE(p.Message.find(c.names), std::string::npos) << p.Message;
    EXPECT_TRUE(p.MassText.empty() && p.StiffText.empty());
  }
}

}  // namespace
}  // namespace vibration
