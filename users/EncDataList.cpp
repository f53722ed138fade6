// The commendation and discipline records of one document.
#include "users/EncDataList.h"

EncDataList::EncDataList() : RecordList("獎懲") {}
