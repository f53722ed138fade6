// The appointment, transfer and removal records of one document, in order; the list owns
// them.
#pragma once

#include "users/MachineryData.h"
#include "users/RecordList.h"

class MachineryDataList : public RecordList<MachineryData> {
 public:
  MachineryDataList();
};
