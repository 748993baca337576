#include "platform/qt/print_queue.h"

#include <cups/cups.h>

#include <fstream>
#include <iterator>

namespace platform {
namespace {

ScriptedPrintQueue* g_scripted = nullptr;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

PrintJobAnswer SubmitPrintJob(const std::string& printer, const std::string& documentPath, const std::string& title,
                              const PrintJobOptions& options) {
  if (ScriptedPrintQueue* scripted = ScriptedPrintQueue::Current()) {
    return scripted->Submit({printer, title, options, FileBytes(documentPath)});
  }
  std::vector<cups_option_t> values;
  values.reserve(options.size());
  for (const auto& [name, value] : options) {
    values.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str())});
  }
  PrintJobAnswer answer;
  answer.JobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.c_str(), documentPath.c_str(), title.c_str(),
                                static_cast<int>(values.size()), values.empty() ? nullptr : values.data());
  if (answer.JobId <= 0) {
    answer.JobId = 0;
    const char* said = cupsLastErrorString();
    answer.Refusal = said != nullptr && *said != 0 ? said : "印刷システムがジョブを受け付けませんでした";
  }
  return answer;
}

ScriptedPrintQueue::ScriptedPrintQueue() : previous_(g_scripted) { g_scripted = this; }

ScriptedPrintQueue::~ScriptedPrintQueue() { g_scripted = previous_; }

ScriptedPrintQueue* ScriptedPrintQueue::Current() { return g_scripted; }

PrintJobAnswer ScriptedPrintQueue::Submit(Job job) {
  jobs_.push_back(std::move(job));
  PrintJobAnswer answer;
  if (refusal_.empty()) {
    answer.JobId = static_cast<int>(jobs_.size());
  } else {
    answer.Refusal = refusal_;
  }
  return answer;
}

}  // namespace platform
