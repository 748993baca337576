#pragma once
// Real limits under which the system starts no further thread, as a user
// meets them with a large stack limit and a limit of the address space: a
// new thread's stack is made large and the address space limited to the
// process's size now and room beyond, so that the work's own blocks fit
// while no stack (or only the stacks of `threads` threads) does. And a
// piece of work run in a child process, whose end tells a stop (an abort,
// a terminate) and a hang (ended by an alarm) apart from an answer.

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "tests/support/address_space_limit.h"

namespace testsupport {

// Whether a thread can be started now.
inline bool ThreadStarts() {
  try {
    std::thread t([] {});
    t.join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

class NoRoomForThreads {
 public:
  static constexpr std::uint64_t kStack = std::uint64_t{1} << 30;
  static constexpr std::uint64_t kRoom = std::uint64_t{256} << 20;

  // Room for the work's blocks and for the stacks of `threads` threads.
  explicit NoRoomForThreads(int threads = 0) {
    pthread_getattr_default_np(&saved_);
    pthread_attr_t large;
    pthread_attr_init(&large);
    pthread_attr_setstacksize(&large, kStack);
    pthread_setattr_default_np(&large);
    pthread_attr_destroy(&large);
    limit_.emplace(kRoom + static_cast<std::uint64_t>(threads) * kStack);
  }
  ~NoRoomForThreads() {
    limit_.reset();
    pthread_setattr_default_np(&saved_);
    pthread_attr_destroy(&saved_);
  }
  NoRoomForThreads(const NoRoomForThreads&) = delete;
  NoRoomForThreads& operator=(const NoRoomForThreads&) = delete;

 private:
  pthread_attr_t saved_{};
  std::optional<AddressSpaceLimit> limit_;
};

struct ChildEnd {
  bool Exited = false;
  int Code = -1;   // the work's answer when it exited
  int Signal = 0;  // the signal that ended it otherwise (SIGALRM: it hung)

  bool Ok() const { return Exited && Code == 0; }
  std::string Text() const {
    if (Exited) return "exited with " + std::to_string(Code);
    return Signal == SIGALRM ? std::string("hung (ended by the alarm)") : "ended by signal " + std::to_string(Signal);
  }
};

// work gives 0 when all it checked held.
inline ChildEnd RunInChild(const std::function<int()>& work, unsigned seconds = 120) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(seconds);
    int code = 0;
    try {
      code = work();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "child: %s\n", e.what());
      code = 91;
    }
    std::fflush(nullptr);
    ::_exit(code);
  }
  ChildEnd end;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return end;
  end.Exited = WIFEXITED(status);
  end.Code = end.Exited ? WEXITSTATUS(status) : -1;
  end.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

}  // namespace testsupport
