// The faults of a request's items that refuse the whole request: a value longer than its
// field, an item cut to the longest argument or line the program reads, or any other fault a
// program finds in an item. A value cut to fit would name another file, so such an item is
// never carried out; the programs that read requests say these faults alike.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/RequestItems.h"

class RequestItemFaults {
 public:
  /// The widths the program reads its items with, for the messages of cut items.
  explicit RequestItemFaults(RequestWidths widths) : widths(widths) {}

  /// Drops the key's fault: a later item of the key replaces the earlier one, fault and all.
  void Forget(const std::string& key);
  /// Notes the fault of a value longer than `room` bytes (its field's room) and gives true;
  /// false without a fault when it fits.
  bool CheckLength(const std::string& key, const std::string& value, int room);
  /// Notes an item cut to the argument or line width, as a RequestCutHandler; a fault the key
  /// has already (a value too long for its field) says more and stays.
  void ItemCut(const std::string& key, RequestItemSource source);
  /// Notes a fault of the key with its message, in place of the key's earlier one.
  void Add(const std::string& key, std::string message);

  bool Empty() const { return faults.empty(); }
  /// The message of the first fault in the order read; empty when there is none.
  const std::string& First() const;

 private:
  RequestWidths widths;
  /// Key and message, in the order read.
  std::vector<std::pair<std::string, std::string>> faults;
};
