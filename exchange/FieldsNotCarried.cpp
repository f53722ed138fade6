// The notice of the fields an exchange file left out.
#include "exchange/FieldsNotCarried.h"

#include <algorithm>

#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/OfficialFieldNames.h"
#include "docfile/QELFileData.h"
#include "docfile/StampFields.h"
#include "exchange/ExportRefusal.h"
#include "exchange/FieldsWithoutCell.h"

namespace {

bool IsCarried(const CarriedFields& carried, const char* name) {
  return std::find(carried.begin(), carried.end(), name) != carried.end();
}

}  // namespace

void CarryPackageAttachments(CarriedFields& carried) {
  carried.emplace_back(kAttachmentListName);
  for (const char* name : ExchangeFieldNames(ExchangeField::kAttachmentNote))
    carried.emplace_back(name);
}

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
  std::vector<std::string> left = FieldsNotCarried(document, carried);
  // The attachment list is named with the files the clerk attached.
  for (std::string& name : left)
    if (name == kAttachmentListName)
      name += "（" + JoinedNames(AttachmentFileNames(document)) + "）";
  WarnOfFields(std::string(file) + "沒有這些欄位，其文字未寫入：", left);
}

void ReportExport(QELFileData& document, const char* file, const ExportReport& report) {
  ReportFieldsNotCarried(document, file, report.carried);
  WarnOfFields(std::string(file) + "的代碼表中沒有這些值，已改寫為代碼表中的值：", report.recoded);
  WarnOfFields(std::string(file) + "容納不下這些文字，超出的部分未寫入：", report.cut, "；");
  WarnOfFields(std::string(file) + "只寫入這些欄位的第一行：", report.firstLineOnly);
}
