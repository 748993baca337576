#pragma once
// The web page of the main result page as one text, for tests that look
// for what the page writes.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "frame/html/html_export.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/test_paths.h"

namespace frame::test {

inline std::string MainWebPageText(const FrameDoc& doc) {
  const auto read = ReadHtmlTemplates({testsupport::ProgramDir()});
  if (!std::holds_alternative<HtmlTemplates>(read)) {
    ADD_FAILURE() << "the shipped HTML templates do not read";
    return {};
  }
  HtmlExportInputs in;
  in.Window = InputsFor({1, 0, 0, 0});
  in.ResultShown = true;
  in.ImageName = "main.bmp";
  std::string text;
  for (const std::string& line : BuildHtmlPage(doc.Model, doc.Session, doc.View, std::get<HtmlTemplates>(read), in)) text += line + "\n";
  return text;
}

}  // namespace frame::test
