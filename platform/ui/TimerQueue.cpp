// Window timers: a list of due times on the program's tick, woken by one Qt timer.
#include "platform/ui/TimerQueue_p.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "platform/Clock.h"
#include "platform/StateReset.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowMessages.h"

namespace platform {
namespace {

// Ticks wrap at 2^32: compare by the signed difference.
std::int32_t Until(std::uint32_t due, std::uint32_t now) {
  return static_cast<std::int32_t>(due - now);
}

// Timers need the application; without one there is no queue to clear.
[[maybe_unused]] const bool kTimerQueueResetRegistered = RegisterStateReset("window timers", [] {
  if (QCoreApplication::instance() != nullptr) TimerQueue::Instance().Clear();
});

}  // namespace

TimerQueue& TimerQueue::Instance() {
  // Lives until the process ends, like the application it needs.
  static TimerQueue* queue = new TimerQueue;
  return *queue;
}

TimerQueue::TimerQueue() : wakeUp_(new QTimer) {
  wakeUp_->setSingleShot(true);
  wakeUp_->setTimerType(Qt::PreciseTimer);
  QObject::connect(wakeUp_, &QTimer::timeout, [this] { RunDue(); });
}

void TimerQueue::Set(TWindow* window, unsigned id, unsigned milliseconds) {
  const std::uint32_t interval = std::max(1u, milliseconds);
  const std::uint32_t due = TickCount() + interval;
  // A restarted timer counts as new, so a walk in progress does not fire it again.
  Kill(window, id);
  entries_.push_back(Entry{window, id, interval, due, nextSerial_++});
  Schedule();
}

bool TimerQueue::Kill(TWindow* window, unsigned id) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.window == window && entry.id == id;
  });
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

void TimerQueue::Clear() {
  entries_.clear();
  wakeUp_->stop();
}

void TimerQueue::KillAll(TWindow* window) {
  std::erase_if(entries_, [window](const Entry& entry) { return entry.window == window; });
}

bool TimerQueue::Has(const TWindow* window, unsigned id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.window == window && entry.id == id; });
}

void TimerQueue::RunDue() {
  const std::uint32_t now = TickCount();
  std::vector<std::uint64_t> due;
  for (const Entry& entry : entries_) {
    if (Until(entry.due, now) <= 0) due.push_back(entry.serial);
  }
  for (const std::uint64_t serial : due) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [serial](const Entry& entry) {
      return entry.serial == serial;
    });
    if (found == entries_.end()) continue;
    found->due = TickCount() + found->interval;
    TWindow* window = found->window;
    const unsigned id = found->id;
    window->SendMessage(WM_TIMER, id);
  }
  Schedule();
}

void TimerQueue::Schedule() {
  if (entries_.empty()) {
    wakeUp_->stop();
    return;
  }
  const std::uint32_t now = TickCount();
  std::int32_t soonest = std::numeric_limits<std::int32_t>::max();
  for (const Entry& entry : entries_) soonest = std::min(soonest, Until(entry.due, now));
  wakeUp_->start(std::max<std::int32_t>(0, soonest));
}

}  // namespace platform
