// The electronic-exchange package written beside a document for a recipient list (by
// qeltrans beside its output, by the document view when an exchange file closes): a roster and an
// XML exchange file for the recipients with attachments and for those without, the summary list
// that the send program reads, and copies of the attachments.
#pragma once

#include <string>
#include <vector>

#include "exchange/FieldsNotCarried.h"

class QELFileData;

/// How a writer names its rosters and the DTD they name: the converter's "-au.di" and
/// "-bu.di" under "Roster.dtd" by default; the view's package on close "-a.sw", "-b.sw".
struct ExchangePackageForm {
  const char* rosterWith = "-au.di";
  const char* rosterWithout = "-bu.di";
  const char* rosterDtd = "Roster.dtd";
};

/// Builds the package for `recipientListFile` beside `outputFile` (its path without the
/// extension is the base of every name). False, with the reason pending, when the list is
/// missing or unreadable, an attachment's file name cannot be declared, or any file of the
/// package could not be written whole; nothing the run wrote is left then. `carried`, when
/// given, receives the fields whose text the package's exchange files hold, and the
/// attachment list, which the summary names and whose files go beside it.
[[nodiscard]] bool BuildExchangePackage(QELFileData& document, const char* outputFile,
                                        const char* recipientListFile,
                                        const ExchangePackageForm& form = {},
                                        CarriedFields* carried = nullptr);
