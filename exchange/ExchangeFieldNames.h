// The names a document may hold an exchanged field under (docfile/OfficialFieldNames.h), as
// the exchange formats name them in their messages, and the refusals of their writers.
#pragma once

#include <cstddef>
#include <string>

#include "docfile/OfficialFieldNames.h"

class QELFileData;

/// The names joined by "、", as a message lists them.
std::string JoinFieldNames(const FieldNames& names);

// What the exchange writers say of a text longer than its place, which they cut to it.
/// A field's text longer than the room its place in the file has, in bytes.
std::string FieldTooLongText(const char* field, std::size_t room);
/// One name of a field that lists names, longer than the room of a name.
std::string NameTooLongText(const char* field, const std::string& name, std::size_t room);
/// A document number ("發文字號") whose word (before "字第") or number is longer than the
/// exchange files hold; empty when both fit.
std::string IssueNumberTooLongText(QELFileData& document);
/// The refusal of a document that names no receiver in any of the fields looked in.
std::string NoReceiverText(const FieldNames& looked);
