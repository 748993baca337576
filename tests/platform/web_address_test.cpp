/*
 * Checks which texts pass as web pages, HTTPS pages or mail links, with tables of accepted and
 * refused texts. The scheme counts in either case, but something must follow it, and a leading
 * space is not trimmed away.
 */
#include "platform/core/web_address.h"

#include <gtest/gtest.h>

#include <utility>

namespace platform {
namespace {

TEST(IsWebAddressTest, OnlyHttpAndHttpsAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"http://example.com", true},
      {"https://example.com/news?id=1", true},
      {"HTTP://EXAMPLE.COM", true},
      {"HtTpS://x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"ftp://example.com", false},
      {"mailto:a@example.com", false},
      {"http://", false},
      {"http:/example.com", false},
      {" http://example.com", false},
      {"/home/u/report.pdf", false},
  };
  // The text is streamed into the failure message, which names the row that broke; the remaining
  // rows still run.
  for (const auto& [text, expected] : cases) EXPECT_EQ(IsWebAddress(text), expected) << text;
}

// Only an HTTPS page may be fetched, and only a mailto link opens the mail
// program; nothing else passes either check.
TEST(IsWebAddressTest, HttpsPagesAndMailLinks) {
  // Each row holds the expected result of both checks, so a mail link is also shown to fail the
  // HTTPS check and the other way round. Plain http fails both, although IsWebAddress accepts it.
  struct Case {
    const char* text;
    bool https;
    bool mail;
  };
  const Case cases[] = {
      {"https://example.com/news", true, false},
      {"HTTPS://EXAMPLE.COM", true, false},
      {"http://example.com", false, false},
      {"https://", false, false},
      {"mailto:a@example.com?subject=ZENK", false, true},
      {"MAILTO:a@example.com", false, true},
      {"mailto:", false, false},
      {"javascript:alert(1)", false, false},
      {" https://example.com", false, false},
      {"file:///etc/passwd", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHttpsAddress(c.text), c.https) << c.text;
    EXPECT_EQ(IsMailLink(c.text), c.mail) << c.text;
  }
}

}  // namespace
}  // namespace platform
