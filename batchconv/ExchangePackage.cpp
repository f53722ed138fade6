#include "batchconv/ExchangePackage.h"

bool BuildExchangePackage(QELFileData&, const char*, const char*) { return false; }

bool WriteRosterXml(const char*, const std::vector<std::string>&, const std::vector<std::string>&) {
  return false;
}
