// The converter's entry.
#include "batchconv/ConvertMain.h"

#include "base/Error.h"
#include "base/StringUtil.h"
#include "base/UsageRequest.h"
#include "batchconv/ConverterUsage.h"
#include "batchconv/InitConverterEnvironment.h"
#include "batchconv/RunConversion.h"
#include "platform/Environment.h"

int ConvertMain(const std::string& programPath, std::vector<std::string> args) {
  // Asked how it is called, it says so whatever state the machine is in.
  if (AsksForUsage(args)) {
    platform::PrintOut(ConverterUsage());
    return 0;
  }
  if (!InitConverterEnvironment()) return kRequestRefused;
  if (!args.empty() && args[0].starts_with('/')) StrUpper(args[0].data());
  if (args.size() < 2 || !args[0].starts_with("/F")) {
    // A caller who got it wrong learns how it is done: the usage follows the refusal.
    WarningBox("呼叫參數不正確");
    platform::PrintError(ConverterUsage());
    return kRequestRefused;
  }
  std::vector<const char*> items;
  for (std::size_t i = 2; i < args.size(); ++i) items.push_back(args[i].c_str());
  return RunConversion(args[1].c_str(), static_cast<int>(items.size()), items.data(),
                       programPath.c_str());
}
