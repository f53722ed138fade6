// A document's paper list inside its file: mode, flags, the first and last papers, then the
// continuation and page papers of the base list.
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"

namespace {

/// Records up to this version keep the flags in two int16; the mode byte comes after it.
constexpr int kShortFlagsVersion = 256;
constexpr int kModelessVersion = 258;

}  // namespace

void QELPaperList::SetPaperPath(const char* directories) {
  char absolute[PathSize] = {};
  AbsoluteDirectoryList(directories != nullptr ? directories : "", absolute);
  paperPath = absolute;
}

bool QELPaperList::EnsurePapers() {
  if (firstPaper == nullptr) firstPaper.reset(new (std::nothrow) QRNPaper);
  if (lastPaper == nullptr) lastPaper.reset(new (std::nothrow) QRNPaper);
  if (firstPaper != nullptr && lastPaper != nullptr) return true;
  PostError(ERR_NO_MEMORY);
  return false;
}

bool QELPaperList::Write(BaseFileIO& stream, bool embed, bool embedFonts) {
  return EnsurePapers() && stream.WriteChar(static_cast<char>(mode)) &&
         stream.WriteBool(hasContinuation) && stream.WriteBool(hasLastPaper) &&
         firstPaper->Write(stream, embed, embedFonts) &&
         lastPaper->Write(stream, embed, embedFonts) &&
         QRNPaperList::Write(stream, embed, embedFonts);
}

bool QELPaperList::Read(BaseFileIO& stream, int version) {
  if (version > QRNPaper::kRecordVersion) {
    PostError(ERR_NEWER_VERSION);
    return false;
  }
  if (version < QRNPaper::kOldestRecordVersion) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  const int flags = version > kShortFlagsVersion ? 2 : 4;
  if (stream.GetRemaining() < (version > kModelessVersion ? 1 : 0) + flags) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  // Any byte but the odd/even mode's reads as the first/continuation mode.
  mode = version > kModelessVersion && stream.ReadUChar() == kOddEven ? kOddEven
                                                                      : kFirstContinuationLast;
  if (version > kShortFlagsVersion) {
    hasContinuation = stream.ReadBool();
    hasLastPaper = stream.ReadBool();
  } else {
    hasContinuation = stream.ReadShort() != 0;
    hasLastPaper = stream.ReadShort() != 0;
  }
  const char* directories = paperPath.c_str();
  return EnsurePapers() && firstPaper->Read(stream, directories, version, true) &&
         lastPaper->Read(stream, directories, version, true) &&
         QRNPaperList::Read(stream, directories, version);
}
