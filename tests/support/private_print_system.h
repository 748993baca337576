#pragma once
// A print system of the test's own: a CUPS scheduler started in a folder
// of its own, listening only on a socket there, whose queues print into
// nothing (raw queues on file:/dev/null). While one lives, it is this
// process's print system: libcups asks it, and so do Qt's printers, which
// are its queues. Its queues have no default unless one is made so.
// Queues can be made to refuse jobs (not accepting) or to hold them
// (paused), as a real printer's queue does; the jobs handed to a queue are
// listed with their titles.
//
// Needs cupsd and lpadmin (Debian packages cups-daemon and cups-client,
// installed by scripts/install-deps): without them, or when the scheduler
// does not come up, the test fails.

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tool_run.h"

namespace testsupport {

class PrivatePrintSystem {
 public:
  struct Job {
    int Id = 0;
    std::string Queue, Title;
  };

  PrivatePrintSystem() {
    if (!Installed(kSbin + "cupsd", "cups-daemon") || !Installed(kSbin + "lpadmin", "cups-client")) {
      ADD_FAILURE() << "no CUPS scheduler to start";
      return;
    }
    // A socket's path is short (108 bytes at most): the folder lies in the
    // temporary folder only while that leaves room.
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (base.string().size() > 60) base = "/tmp";
    std::string pattern = (base / "zenk_cups.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "cannot make " << pattern;
      return;
    }
    root_ = pattern;
    socket_ = (root_ / "cups.sock").string();
    for (const char* folder : {"spool", "cache", "state", "log", "ppd"}) std::filesystem::create_directories(root_ / folder);
    std::ofstream(root_ / "cupsd.conf") << "Listen " << socket_ << "\nBrowsing No\nLogLevel warn\n"
                                        << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                                        << "  </Limit>\n</Policy>\n";
    const std::string r = root_.string();
    std::ofstream(root_ / "cups-files.conf") << "ServerRoot " << r << "\nRequestRoot " << r << "/spool\nCacheDir " << r
                                             << "/cache\nStateDir " << r << "/state\nTempDir " << r
                                             << "/spool\nAccessLog " << r << "/log/access_log\nErrorLog " << r
                                             << "/log/error_log\nPageLog " << r << "/log/page_log\nPrintcap " << r
                                             << "/printcap\nFileDevice Yes\n";
    const std::string conf = r + "/cupsd.conf", files = r + "/cups-files.conf", cupsd = kSbin + "cupsd";
    pid_ = ::fork();
    if (pid_ == 0) {
      // The scheduler ends with the test, also with one that crashes.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::execl(cupsd.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid_ < 0) {
      ADD_FAILURE() << "cannot start cupsd";
      return;
    }
    // This process asks the new scheduler from now on, Qt's printers too.
    hadServer_ = ::getenv("CUPS_SERVER") != nullptr;
    if (hadServer_) oldServer_ = ::getenv("CUPS_SERVER");
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
    cupsSetServer(socket_.c_str());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
      if (Cups("lpstat -r").out.find("scheduler is running") != std::string::npos) {
        ok_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ok_) ADD_FAILURE() << "the CUPS scheduler did not come up:\n" << Log();
  }

  ~PrivatePrintSystem() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (hadServer_) {
      ::setenv("CUPS_SERVER", oldServer_.c_str(), 1);
    } else {
      ::unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  PrivatePrintSystem(const PrivatePrintSystem&) = delete;
  PrivatePrintSystem& operator=(const PrivatePrintSystem&) = delete;

  bool Ok() const { return ok_; }

  // A queue that takes jobs and prints them into nothing.
  ::testing::AssertionResult AddQueue(const std::string& name) { return Admin("lpadmin -p '" + name + "' -v file:/dev/null -E"); }
  // The queue refuses every job from now on, as a queue that does not accept jobs.
  ::testing::AssertionResult Refuse(const std::string& name) { return Admin("cupsreject '" + name + "'"); }
  // The queue takes jobs and holds them, as a paused printer.
  ::testing::AssertionResult Pause(const std::string& name) { return Admin("cupsdisable '" + name + "'"); }
  ::testing::AssertionResult MakeDefault(const std::string& name) { return Admin("lpadmin -d '" + name + "'"); }

  // Every job handed to a queue, done or not, in the order of their numbers.
  std::vector<Job> Jobs(const std::string& queue) const {
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> out;
    for (int i = 0; i < n; ++i) out.push_back({jobs[i].id, jobs[i].dest, jobs[i].title});
    cupsFreeJobs(n, jobs);
    return out;
  }

  std::string Log() const {
    std::ifstream in(root_ / "log" / "error_log");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  // The administration tools lie in the system's folder, which an
  // ordinary user's search path may leave out.
  ToolRun Cups(const std::string& command) const {
    return RunTool("PATH=" + kSbin + ":$PATH CUPS_SERVER='" + socket_ + "' " + command);
  }
  inline static const std::string kSbin = "/usr/sbin/";
  ::testing::AssertionResult Admin(const std::string& command) const {
    const ToolRun run = Cups(command);
    if (run.status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << command << ": " << run.out;
  }

  std::filesystem::path root_;
  std::string socket_;
  pid_t pid_ = -1;
  bool ok_ = false;
  bool hadServer_ = false;
  std::string oldServer_;
};

}  // namespace testsupport
