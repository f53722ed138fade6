// The names a document may hold an exchanged field under: the exchange formats' own name
// (受文機關, 行文單位正本, ...) and the name official papers give the same field (受文者,
// 正本, ...). Every writer reads, and every reader fills, whichever of them the document has.
#pragma once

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

/// Every field exchanged under more than one name.
std::vector<ExchangeField> ExchangeFields();
/// The field's names: the papers' name first, the exchange formats' own name last (the
/// one a document without papers receives).
const FieldNames& ExchangeFieldNames(ExchangeField field);
/// The names of the field that `name` is one name of; `name` alone when it has no other.
FieldNames ExchangeFieldNamesOf(const char* name);
/// The first of the names that the document holds a field of; null when it holds none.
LinkTextStream* FindExchangeField(QELFileData& document, const FieldNames& names);
/// The document's field of the name, or else its field of another name of the same field
/// (ExchangeFieldNamesOf); null when it holds none of them.
LinkTextStream* FindFieldByAnyName(QELFileData& document, const char* name);
