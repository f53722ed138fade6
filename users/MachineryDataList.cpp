// The appointment, transfer and removal records of one document.
#include "users/MachineryDataList.h"

MachineryDataList::MachineryDataList() : RecordList("派免") {}
