// The revision list of a document or form: UpdateInfo records, oldest first, one for each
// successive unit and person that changed it.
#pragma once

#include "base/DateTime.h"

class LinkList;

/// Restamps the last record with now when it carries the same unit and user, else appends a
/// record stamped now. False (error 1) when no record can be added.
bool RecordRevision(LinkList& list, const char* unit, const char* user);
/// Appends a record; false with error 1 ("記憶體不夠") when it cannot be made.
bool AppendRevision(LinkList& list, const char* unit, const char* user, PackedDate date,
                    PackedTime time);
/// The last record's date, today for an empty list.
PackedDate GetLastRevisionDate(LinkList& list);
/// The last record's time, now for an empty list.
PackedTime GetLastRevisionTime(LinkList& list);
