// The names a document may hold an exchanged field under: the exchange formats' own name
// (受文機關, 行文單位正本, ...) and the name official papers give the same field (受文者,
// 正本, ...). Writers read, and readers fill, whichever of them the document has.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class LinkTextStream;
class QELFileData;

/// The fields exchanged under more than one name.
enum class ExchangeField {
  kReceiver,        ///< 受文者, 受文機關
  kPrincipal,       ///< 正本, 行文單位正本: the recipients of the 正本
  kCopies,          ///< 副本, 行文單位副本: the recipients of 副本 copies
  kSpeed,           ///< 速別, 發文速別
  kAttachmentNote,  ///< 附件, 附件說明: what the attachments are
};

using FieldNames = std::vector<const char*>;

/// The field's names: the papers' name first, the exchange formats' own name last (the
/// one a document without papers receives).
const FieldNames& ExchangeFieldNames(ExchangeField field);
/// The names of the field that `name` is one name of; `name` alone when it has no other.
FieldNames ExchangeFieldNamesOf(const char* name);
/// The first of the names that the document holds a field of; null when it holds none.
LinkTextStream* FindExchangeField(QELFileData& document, const FieldNames& names);
/// The names joined by "、", as a message lists them.
std::string JoinFieldNames(const FieldNames& names);

// The refusals of the exchange writers, which never cut a text to fit.
/// A field's text longer than the room its place in the file has, in bytes.
std::string FieldTooLongText(const char* field, std::size_t room);
/// One name of a field that lists names, longer than the room of a name.
std::string NameTooLongText(const char* field, const std::string& name, std::size_t room);
/// The refusal of a document number ("發文字號") whose word (before "字第") or number is
/// longer than the exchange files hold; empty when both fit.
std::string IssueNumberTooLongText(QELFileData& document);
/// A document that names no receiver in any of the fields looked in.
std::string NoReceiverText(const FieldNames& looked);
