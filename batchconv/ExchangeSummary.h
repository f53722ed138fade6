// The summary list (<base>.lst) of an exchange package, which the outside send program
// reads: the document's kind, classification, speed, date, number and subject, its
// attachments, file number, decision level, signature line, exchange attributes and the
// recipients with their attachment marks.
#pragma once

#include <string>

class QELFileData;
class RecipientList;
class XmlExportState;

/// The lines of the list, each ended by CR LF, into `out`. The attachment files are placed
/// in `outputDirectory` as the XML export named `xmlTitle` places them (an identical file
/// there is reused, another file is never overwritten: the copy takes a free name), and the
/// list names the copies; the copies made go into `state`. False, with the reason pending,
/// when the date field cannot be read as a date ("發文日期格式不正確") or an attachment file
/// is missing or cannot be copied.
[[nodiscard]] bool ComposeExchangeSummary(QELFileData& document, const RecipientList& recipients,
                                          const char* outputDirectory, const char* xmlTitle,
                                          XmlExportState& state, std::string& out);
