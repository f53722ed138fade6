// The transfer-information list (<base>.lst) that the send programs read beside a package:
// the document's kind, classification, speed, date, issue word and number, subject, its
// attachments, file number, decision level, signature line, exchange attributes and the
// recipient lines under "正本：" and "副本：". Three writers share it and differ in their form.
#pragma once

#include <string>
#include <vector>

class QELFileData;
class RecipientList;
class XmlExportState;

enum class TransferInfoForm {
  kPackage,   ///< the converter's package and the one written when an exchange file closes
  kDispatch,  ///< the view's electronic dispatch: a recipient line per unit record
  kBulletin,  ///< a posting on the bulletin board: no recipients
};

struct TransferInfoRequest {
  TransferInfoForm form = TransferInfoForm::kPackage;
  /// The recipient lines under "正本：" and under "副本：", written as they stand.
  std::vector<std::string> principalLines;
  std::vector<std::string> secondaryLines;
  /// Where the attachment files are placed, as the XML export named `xmlTitle` places them.
  std::string outputDirectory;
  std::string xmlTitle;
};

/// The lines of the list, each ended by CR LF, into `out`. The attachment files are placed
/// in the output directory (an identical file there is reused, another file is never
/// overwritten: the copy takes a free name), and the list names the copies; the copies made
/// go into `state`. False, with the reason pending, when the date does not read as a date
/// ("發文日期格式不正確") or an attachment file is missing or cannot be copied.
[[nodiscard]] bool ComposeTransferInfo(QELFileData& document, const TransferInfoRequest& request,
                                       XmlExportState& state, std::string& out);

/// The package form's recipient lines of one section: "交換：" + name + "-附" or "-無".
std::vector<std::string> PackageRecipientLines(const RecipientList& recipients, bool copies);
