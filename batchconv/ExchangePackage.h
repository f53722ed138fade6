// The electronic-exchange package that qeltrans writes beside its output for a recipient
// list: a roster and an XML exchange file for the recipients with attachments and for those
// without, the summary list that the send program reads, and copies of the attachments.
#pragma once

#include <string>
#include <vector>

class QELFileData;

/// Builds the package for `recipientListFile` beside `outputFile` (its path without the
/// extension is the base of every name). False, with the reason pending, when the list is
/// missing or unreadable or any file of the package could not be written whole.
[[nodiscard]] bool BuildExchangePackage(QELFileData& document, const char* outputFile,
                                        const char* recipientListFile);
