// A field's entry of an editing run in its stream form: 80-byte name, then the records.
#include "docfile/BakFramedata.h"

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/BakText.h"

BakFramedata::BakFramedata(const char* name) : name(baktext::Cut(name)) {}

bool BakFramedata::Write(BaseFileIO& stream) {
  return baktext::Write(stream, name) && words.Write(stream);
}

bool BakFramedata::Read(BaseFileIO& stream) {
  if (!baktext::Read(stream, name)) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  return words.Read(stream);
}
