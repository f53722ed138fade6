// The two sides of a benchmark row timed in turns, part by part (the pages of a document, or
// the whole work as one part): part i of the peer and part i of ours, each timed, which one
// goes first alternating from turn to turn, so that neither side always meets the caches
// and the clock the other left behind. Both
// sides' times come from the same run, so a load that comes and goes meets both alike; when
// each side ran repetitions of its own, each met a load of its own, and a row's verdict
// moved with the machine's load.
//
// Both benchmarks of a row run the turns and report their own side's time (manual time); the
// ours one also reports the peer's time of its own run as the counter "peer in turns", which
// scripts/bench-report takes as the row's peer.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/Clock.h"

namespace bench {

enum class Side { kOurs, kPeer };

/// Runs the state's iterations, each taking the `parts` parts in turns, for steps that time
/// themselves (so that what they set up stays out of the time): `ours(i)` and `peer(i)` give
/// the seconds of part i, negative when the work failed. As soon as either side fails the
/// benchmark is skipped with `failure`.
template <typename Ours, typename Peer>
void TimeTimedStepsInTurns(benchmark::State& state, Side side, std::size_t parts, Ours ours,
                           Peer peer, const char* failure) {
  double peerTotal = 0;
  bool peerFirst = true;
  for (auto _ : state) {
    double oursTime = 0;
    double peerTime = 0;
    for (std::size_t i = 0; i < parts; ++i, peerFirst = !peerFirst) {
      bool done = true;
      const auto take = [&done, i](auto& step, double& total) {
        if (!done) return;
        const double seconds = step(i);
        done = seconds >= 0;
        total += seconds;
      };
      if (peerFirst) {
        take(peer, peerTime);
        take(ours, oursTime);
      } else {
        take(ours, oursTime);
        take(peer, peerTime);
      }
      if (!done) {
        state.SkipWithError(failure);
        return;
      }
    }
    state.SetIterationTime(side == Side::kOurs ? oursTime : peerTime);
    peerTotal += peerTime;
  }
  if (side == Side::kOurs)
    state.counters["peer in turns"] =
        benchmark::Counter(peerTotal, benchmark::Counter::kAvgIterations);
}

/// The seconds `work()` took, or -1 when it returned false: a step of TimeTimedStepsInTurns
/// made of work timed whole, or of several such parts added.
template <typename Work>
double SecondsOf(Work&& work) {
  const double start = platform::SteadySeconds();
  const bool done = work();
  const double seconds = platform::SteadySeconds() - start;
  return done ? seconds : -1.0;
}

/// As TimeTimedStepsInTurns, each side's work timed whole: `ours(i)` and `peer(i)` return
/// false when the work failed.
template <typename Ours, typename Peer>
void TimeInTurns(benchmark::State& state, Side side, std::size_t parts, Ours ours, Peer peer,
                 const char* failure) {
  const auto timed = [](auto& work) {
    return [&work](std::size_t i) { return SecondsOf([&work, i] { return work(i); }); };
  };
  TimeTimedStepsInTurns(state, side, parts, timed(ours), timed(peer), failure);
}

}  // namespace bench
