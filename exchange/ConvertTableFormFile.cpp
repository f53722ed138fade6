// The old table-form conversion: refused until the reader of the old format exists.
#include "exchange/ConvertTableFormFile.h"

#include "base/Error.h"

bool ConvertTableFormFile(const char* oldPath, const char* /*newPath*/) {
  PostError(ERR_BAD_FORMAT, oldPath);
  return false;
}
