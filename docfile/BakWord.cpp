// A change record in its stream form: int32 position, 16-bit code, 16-bit kind.
#include "docfile/BakWord.h"

#include "base/BaseFileIO.h"

bool BakWord::Write(BaseFileIO& stream) const {
  return stream.WriteLong(position) && stream.WriteUShort(code) && stream.WriteShort(kind);
}
