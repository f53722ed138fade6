// The commendation and discipline records of one document, in order; the list owns them.
#pragma once

#include "users/EncData.h"
#include "users/RecordList.h"

class EncDataList : public RecordList<EncData> {
 public:
  EncDataList();
};
