// The notice of the fields an exchange file left out.
#include "exchange/FieldsNotCarried.h"

#include <algorithm>

#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/StampFields.h"
#include "exchange/FieldsWithoutCell.h"

namespace {

bool IsCarried(const CarriedFields& carried, const char* name) {
  return std::find(carried.begin(), carried.end(), name) != carried.end();
}

}  // namespace

std::vector<std::string> FieldsNotCarried(QELFileData& document, const CarriedFields& carried) {
  std::vector<std::string> left;
  // The program's date and time stamps are of its own making, no text of the clerk's.
  for (const LinkTextStream* field : FieldsHoldingText(document))
    if (!IsCarried(carried, field->GetName()) && !IsStampField(field->GetName()))
      left.emplace_back(field->GetName());
  if (document.GetAttachments().GetCount() > 0 && !IsCarried(carried, kAttachmentListName))
    left.emplace_back(kAttachmentListName);
  return left;
}

void ReportFieldsNotCarried(QELFileData& document, const char* file, const CarriedFields& carried) {
  WarnOfFields(std::string(file) + "沒有這些欄位，其文字未寫入：",
               FieldsNotCarried(document, carried));
}
