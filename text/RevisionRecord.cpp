// Stamping and reading the revision list.
#include "text/RevisionRecord.h"

#include <new>

#include "base/Error.h"
#include "base/LinkList.h"
#include "base/StringUtil.h"
#include "text/UpdateInfo.h"

namespace {

UpdateInfo* LastRecord(LinkList& list) { return static_cast<UpdateInfo*>(list.Last()); }

// Compares as the record stores them: a text cut when it was stored still matches itself.
bool SameAuthor(const UpdateInfo& record, const char* unit, const char* user) {
  // The zero date and time are placeholders, since only the two names are compared.
  const UpdateInfo probe(unit, user, 0, 0);
  return StrCompare(record.GetUnit(), probe.GetUnit()) == 0 &&
         StrCompare(record.GetUserName(), probe.GetUserName()) == 0;
}

}  // namespace

bool RecordRevision(LinkList& list, const char* unit, const char* user) {
  UpdateInfo* last = LastRecord(list);
  // Only the newest record is compared, so changes by A, A, B leave two records, while A, B, A
  // leave three.
  if (last != nullptr && SameAuthor(*last, unit, user)) {
    last->Touch();
    return true;
  }
  return AppendRevision(list, unit, user, PackedDateNow(), PackedTimeNow());
}

bool AppendRevision(LinkList& list, const char* unit, const char* user, PackedDate date,
                    PackedTime time) {
  UpdateInfo* record = new (std::nothrow) UpdateInfo(unit, user, date, time);
  // The list owns the record only once Append succeeds. After a refusal it is still ours to
  // delete, and deleting the null of a failed allocation does nothing.
  if (record == nullptr || !list.Append(record)) {
    delete record;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return true;
}

PackedDate GetLastRevisionDate(LinkList& list) {
  const UpdateInfo* last = LastRecord(list);
  return last != nullptr ? last->GetDate() : PackedDateNow();
}

PackedTime GetLastRevisionTime(LinkList& list) {
  const UpdateInfo* last = LastRecord(list);
  // The clock is read only for an empty list, so in that case the answer moves on from call to
  // call.
  return last != nullptr ? last->GetTime() : PackedTimeNow();
}
