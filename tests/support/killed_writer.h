#pragma once
// A writer of several files killed part way, as a user's program may be: a
// child process runs the writing and kills itself (SIGKILL, which nothing
// can catch or clean up after) right after the given step of the file set
// it writes (textfile::FileSetStep). What it left is then on disk for the
// test to read, as the next program to start would find it.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

#include "common/textfile/file_set.h"

namespace testsupport {

enum class WriterEnd { Killed, Finished, Failed };

// Runs write in a child process, handing it the step callback to pass on;
// the child kills itself after step number killAfter (1 for the first
// step). Finished: the writing ended before that step; Failed: it threw or
// the child ended otherwise.
inline WriterEnd RunWriterKilledAfterStep(const std::function<void(const textfile::FileSetStep&)>& write, int killAfter) {
  const pid_t child = ::fork();
  if (child < 0) return WriterEnd::Failed;
  if (child == 0) {
    int steps = 0;
    try {
      write([&steps, killAfter] {
        if (++steps == killAfter) ::kill(::getpid(), SIGKILL);
      });
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return WriterEnd::Failed;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return WriterEnd::Killed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? WriterEnd::Finished : WriterEnd::Failed;
}

// The number of steps of a writing, counted in this process (the writing
// is done).
inline int CountWriterSteps(const std::function<void(const textfile::FileSetStep&)>& write) {
  int steps = 0;
  write([&steps] { ++steps; });
  return steps;
}

}  // namespace testsupport
