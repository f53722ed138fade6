// The messages of the request items that refuse a request.
#include "shell/RequestItemFaults.h"

#include <algorithm>

namespace {

// Added to the length messages because their limits count bytes, not characters.
constexpr char kDoubleByteNote[] = "（中文字每字算兩個）";

// A count of bytes as the messages give it.
std::string Bytes(std::size_t count) { return std::to_string(count) + " 個字元"; }

}  // namespace

// Removing a key that has no fault changes nothing.
void RequestItemFaults::Forget(const std::string& key) {
  std::erase_if(faults, [&key](const auto& fault) { return fault.first == key; });
}

// A value of exactly `room` bytes still passes. On a fault, Add replaces whatever message the key
// had before.
bool RequestItemFaults::CheckLength(const std::string& key, const std::string& value, int room) {
  if (value.size() <= static_cast<std::size_t>(room)) return false;
  Add(key, "參數 " + key + " 的值超過 " + Bytes(static_cast<std::size_t>(room)) + kDoubleByteNote);
  return true;
}

void RequestItemFaults::ItemCut(const std::string& key, RequestItemSource source) {
  // A key that already has a fault keeps its message, unlike in CheckLength.
  if (std::any_of(faults.begin(), faults.end(), [&key](const auto& f) { return f.first == key; }))
    return;
  if (source == RequestItemSource::kArgument) {
    Add(key, "命令列參數 " + key + " 超過 " +
                 Bytes(static_cast<std::size_t>(widths.argumentBytes)) + kDoubleByteNote +
                 "：請改寫在參數檔中");
  } else {
    Add(key, "參數檔中 " + key + " 這一行超過 " +
                 Bytes(static_cast<std::size_t>(widths.lineBytes)) + kDoubleByteNote);
  }
}

void RequestItemFaults::Add(const std::string& key, std::string message) {
  // Each key holds one message at most. The new one goes to the end, so another key's older fault
  // may become the one that First() gives.
  Forget(key);
  faults.emplace_back(key, std::move(message));
}

const std::string& RequestItemFaults::First() const {
  // Static, because the function returns a reference that must stay valid when there is no fault.
  static const std::string kNone;
  return faults.empty() ? kNone : faults.front().second;
}
