#include "platform/core/process_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/system_error_text.h"

namespace platform {
namespace {

ScriptedProcessStart* scripted = nullptr;

std::string Failure(const std::string& program, int error) { return program + "：" + SystemErrorText(error); }

// Writes the errno of a failed step to the pipe and ends the child. Only
// async-signal-safe calls may run between fork and exec.
[[noreturn]] void FailInChild(int pipeFd, int error) {
  [[maybe_unused]] const ssize_t n = ::write(pipeFd, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

// The program runs as a grandchild: the child forks it and exits at once,
// and is reaped here, so the program is adopted by init and never becomes
// our zombie. A close-on-exec pipe reports a failed exec back: it closes
// without data when exec succeeds.
ProcessStartResult StartProcess(const std::string& program, const std::vector<std::string>& args) {
  if (scripted) return scripted->Start(program, args);
  if (program.empty()) return {false, "起動するプログラムの名前がありません"};

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {false, Failure(program, errno)};

  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    return {false, Failure(program, error)};
  }
  if (child == 0) {
    ::close(fds[0]);
    const pid_t grandchild = ::fork();
    if (grandchild < 0) FailInChild(fds[1], errno);
    if (grandchild > 0) ::_exit(0);
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execv(program.c_str(), argv.data());
    FailInChild(fds[1], errno);
  }

  ::close(fds[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  while ((got = ::read(fds[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(fds[0]);
  if (got == static_cast<ssize_t>(sizeof error)) return {false, Failure(program, error)};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {false, program + "：起動できませんでした"};
  return {true, std::string()};
}

ScriptedProcessStart::ScriptedProcessStart() : previous_(scripted) { scripted = this; }

ScriptedProcessStart::~ScriptedProcessStart() { scripted = previous_; }

ProcessStartResult ScriptedProcessStart::Start(const std::string& program, const std::vector<std::string>& args) {
  requests_.push_back({program, args});
  if (!failure_.empty()) return {false, failure_};
  return {true, std::string()};
}

}  // namespace platform
