#include "vibration/mode_files/run_files.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>

#include "common/solver/worker_pool.h"
#include "common/textfile/text_file.h"
#include "vibration/mode_files/matrix_file.h"

namespace vibration::mode {
namespace {

// Lines of a report from which its code page 932 text is made on several
// threads, a stretch of lines each.
constexpr std::size_t kLinesForThreads = 50000;

// The bytes WriteLines writes (each line in code page 932 and CR LF), of a
// long report made a stretch at a time on several threads: a line's
// conversion depends on its text alone.
std::string Cp932Lines(const std::vector<std::string>& lines) {
  const int threads = static_cast<int>(std::min<std::size_t>(lines.size() / kLinesForThreads + 1,
                                                             static_cast<std::size_t>(solver::WorkerPool::HardwareThreads())));
  const std::size_t stretches = static_cast<std::size_t>(threads) * 4;
  std::vector<std::string> bytes(threads > 1 ? stretches : 1);
  std::vector<std::exception_ptr> failures(bytes.size());
  const std::function<void(std::int64_t)> convert = [&](std::int64_t k) {
    const std::size_t from = lines.size() * static_cast<std::size_t>(k) / bytes.size();
    const std::size_t to = lines.size() * static_cast<std::size_t>(k + 1) / bytes.size();
    std::string& out = bytes[static_cast<std::size_t>(k)];
    try {
      std::size_t size = 0;
      for (std::size_t i = from; i < to; ++i) size += lines[i].size() + 2;
      out.reserve(size);
      for (std::size_t i = from; i < to; ++i) {
        textfile::AppendCp932(lines[i], out);
        out += "\r\n";
      }
    } catch (...) {
      failures[static_cast<std::size_t>(k)] = std::current_exception();
    }
  };
  if (bytes.size() > 1) {
    solver::WorkerPool(threads).Run(static_cast<std::int64_t>(bytes.size()), convert);
  } else {
    convert(0);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  std::size_t size = 0;
  for (const std::string& b : bytes) size += b.size();
  std::string all;
  all.reserve(size);
  for (const std::string& b : bytes) all += b;
  return all;
}

// Not flushed to disk: the next start removes what a crash left of them.
void WriteWorkFile(const std::string& path, const std::vector<std::string>& lines) {
  if (path.empty()) return;
  if (lines.size() < kLinesForThreads) {
    textfile::WriteLines(path, lines, textfile::Durability::WorkFile);
  } else {
    textfile::WriteFileAtomic(path, Cp932Lines(lines), textfile::Durability::WorkFile);
  }
}

}  // namespace

void WriteRunFiles(const ModeModel& model, const EngineRun& run, const std::vector<std::string>& report,
                   const RunFilePaths& paths) {
  WriteWorkFile(paths.MatrixFile, MatrixFileLines(model, run));
  WriteWorkFile(paths.ReportFile, report);
}

RunReport WriteAndReadRunReport(const ModeModel& model, const EngineRun& run, const RunFilePaths& paths,
                                const ReadModeOptions& options) {
  ReportHead head;
  head.MatrixFilePath = paths.MatrixFile;
  RunReport r;
  r.Lines = EigenReportLines(run, head);
  WriteRunFiles(model, run, r.Lines, paths);
  r.Modes = ReadEigenReportLines(r.Lines, paths.ReportFile.empty() ? "report" : paths.ReportFile, options);
  return r;
}

}  // namespace vibration::mode
