// One section of the settings cache: its name and its entries in file order.
#pragma once

#include <string>

#include "base/LinkList.h"
#include "base/SystemInfo.h"

class SystemInfoList : public LinkList {
 public:
  /// An owning list: its SystemInfo entries die with it.
  explicit SystemInfoList(std::string name);
  ~SystemInfoList() override;

  /// The first entry whose key is exactly `key` (case-sensitive); null when absent.
  SystemInfo* Find(const std::string& key) const;

  std::string section;  ///< at most 39 bytes
};
