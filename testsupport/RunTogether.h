// Several forked children that start a step at the same moment, or take it one after the other
// in a set order, for tests of programs that race over a shared file. Tests outside platform/
// use it without POSIX headers of their own.
#pragma once

#include <errno.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace platform::test {

/// Runs `body(index, waitForStart)` in `count` forked children (index 0 .. count - 1). Each
/// prepares what it needs, then calls waitForStart(), which returns once every child is
/// waiting there (or has left), so that what follows runs in all of them at once. Returns
/// the children's exit statuses (the bodies' results) in order, -1 for one that could not
/// start or died by a signal. Children leave with _exit, so nothing of the test framework
/// runs twice; the bodies must not use the framework's assertions.
inline std::vector<int> RunTogether(
    int count,
    const std::function<int(int index, const std::function<void()>& waitForStart)>& body) {
  std::vector<int> statuses(static_cast<std::size_t>(count), -1);
  int ready[2];  // each child writes one byte here when it waits
  int gate[2];   // closed by the parent to start them all
  if (::pipe(ready) != 0) return statuses;
  if (::pipe(gate) != 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    return statuses;
  }
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      ::close(gate[1]);
      const std::function<void()> waitForStart = [&] {
        const char byte = 'r';
        while (::write(ready[1], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(ready[1]);  // a child that leaves early must not keep the parent waiting
        char none;
        while (::read(gate[0], &none, 1) < 0 && errno == EINTR) {
        }
      };
      _exit(body(i, waitForStart));
    }
    children.push_back(child);
  }
  ::close(ready[1]);
  ::close(gate[0]);
  // Ends when every child has written its byte or left without doing so.
  char byte;
  for (ssize_t got; (got = ::read(ready[0], &byte, 1)) != 0;) {
    if (got < 0 && errno != EINTR) break;
  }
  ::close(ready[0]);
  ::close(gate[1]);  // every waiting read ends at once
  for (int i = 0; i < count; ++i) {
    int status = 0;
    const pid_t child = children[static_cast<std::size_t>(i)];
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
      statuses[static_cast<std::size_t>(i)] = WEXITSTATUS(status);
    }
  }
  return statuses;
}

/// Runs `body(index, waitForTurn)` in forked children, one for each entry of `turns` (a
/// permutation of 0 .. n - 1). Each prepares what it needs, then calls waitForTurn(), which
/// returns once every child is waiting there (or has left) and every child before it in
/// `turns` has ended: what follows runs in one child after the other, in that order. Returns
/// the exit statuses in index order, as RunTogether does; the same rules hold for the bodies.
inline std::vector<int> RunInTurns(
    const std::vector<int>& turns,
    const std::function<int(int index, const std::function<void()>& waitForTurn)>& body) {
  const std::size_t count = turns.size();
  std::vector<int> statuses(count, -1);
  int ready[2];  // each child writes one byte here when it waits
  if (::pipe(ready) != 0) return statuses;
  std::vector<int> gates(count * 2, -1);  // each child's own: closed by the parent at its turn
  std::vector<pid_t> children(count, -1);
  for (std::size_t i = 0; i < count; ++i) {
    if (::pipe(&gates[2 * i]) != 0) break;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      for (std::size_t k = 0; k <= i; ++k) ::close(gates[2 * k + 1]);
      const std::function<void()> waitForTurn = [&] {
        const char byte = 'r';
        while (::write(ready[1], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(ready[1]);
        char none;
        while (::read(gates[2 * i], &none, 1) < 0 && errno == EINTR) {
        }
      };
      _exit(body(static_cast<int>(i), waitForTurn));
    }
    ::close(gates[2 * i]);
    children[i] = child;
  }
  ::close(ready[1]);
  char byte;
  for (ssize_t got; (got = ::read(ready[0], &byte, 1)) != 0;) {
    if (got < 0 && errno != EINTR) break;
  }
  ::close(ready[0]);
  for (const int turn : turns) {
    const std::size_t i = static_cast<std::size_t>(turn);
    if (gates[2 * i + 1] >= 0) ::close(gates[2 * i + 1]);
    int status = 0;
    if (children[i] > 0 && ::waitpid(children[i], &status, 0) == children[i] && WIFEXITED(status)) {
      statuses[i] = WEXITSTATUS(status);
    }
  }
  return statuses;
}

}  // namespace platform::test
