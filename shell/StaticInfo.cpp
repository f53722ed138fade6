// The run record's defaults sit beside its fields; here only the bounded store.
#include "shell/StaticInfo.h"

#include "base/Big5View.h"

StaticInfo::StaticInfo() = default;

void StoreBounded(std::string& field, const char* value, int width) {
  const Big5View text(value);
  field.assign(text.Text().substr(0, width > 1 ? text.CutLength(width - 1) : 0));
}
