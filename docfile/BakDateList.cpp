// The editing runs of the history: appended as documents are opened for editing, written and
// read as one block.
#include "docfile/BakDateList.h"

#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/BakDateData.h"
#include "docfile/BakText.h"

BakDateData* BakDateList::AddSession() {
  auto* run = new (std::nothrow) BakDateData;
  if (run == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  // Taken before Append, so the first run gets index 0.
  run->SetIndex(GetCount());
  if (!Append(run)) {
    // A run the list did not take still belongs to this method.
    delete run;
    return nullptr;
  }
  return run;
}

BakDateData* BakDateList::GetAt(std::int32_t index) { return static_cast<BakDateData*>(At(index)); }

bool BakDateList::Write(BaseFileIO& stream) {
  if (!stream.WriteLong(GetCount())) return false;
  for (Object* run = First(); run != nullptr; run = Next(run)) {
    if (!static_cast<BakDateData*>(run)->Write(stream)) return false;
  }
  return true;
}

bool BakDateList::Read(BaseFileIO& stream) {
  // The old runs go before the count is checked, so a refused count leaves the history empty.
  DeleteAll();
  std::int32_t n = 0;
  // With 1000 bytes left for runs, a count above 5 is refused, as each run needs at least 176.
  if (!baktext::ReadCount(stream, BakDateData::kMinimumSize, n)) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    BakDateData* run = AddSession();
    // A run that fails to read is already in the owning list, so it is not deleted here.
    if (run == nullptr || !run->Read(stream)) return false;
  }
  return true;
}
