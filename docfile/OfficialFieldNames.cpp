// The names of the exchanged fields.
#include "docfile/OfficialFieldNames.h"

#include <array>
#include <cstring>

#include "docfile/QELFileData.h"

namespace {

// Maps a field name to every name the same field goes by and finds whichever of them a document
// holds. One static table feeds each lookup, and the order of the names in a row decides which is
// tried first.
struct NamedField {
  ExchangeField field;
  FieldNames names;
};

const std::array<NamedField, 5>& NamedFields() {
  static const std::array<NamedField, 5> table = {{
      {ExchangeField::kReceiver, {"受文者", "受文機關"}},
      {ExchangeField::kPrincipal, {"正本", "行文單位正本"}},
      {ExchangeField::kCopies, {"副本", "行文單位副本"}},
      {ExchangeField::kSpeed, {"速別", "發文速別"}},
      {ExchangeField::kAttachmentNote, {"附件", "附件說明"}},
  }};
  return table;
}

}  // namespace

std::vector<ExchangeField> ExchangeFields() {
  std::vector<ExchangeField> fields;
  for (const NamedField& entry : NamedFields()) fields.push_back(entry.field);
  return fields;
}

const FieldNames& ExchangeFieldNames(ExchangeField field) {
  for (const NamedField& entry : NamedFields())
    if (entry.field == field) return entry.names;
  // A value without a row gets this empty list; being static, it keeps the returned reference
  // valid after the call.
  static const FieldNames kNone;
  return kNone;
}

FieldNames ExchangeFieldNamesOf(const char* name) {
  for (const NamedField& entry : NamedFields())
    for (const char* alias : entry.names)
      if (std::strcmp(alias, name) == 0) return entry.names;
  // The list keeps the caller's pointer, not a copy of the text, so `name` must outlive it.
  return {name};
}

LinkTextStream* FindExchangeField(QELFileData& document, const FieldNames& names) {
  for (const char* name : names)
    if (LinkTextStream* field = document.FindField(name)) return field;
  return nullptr;
}

LinkTextStream* FindFieldByAnyName(QELFileData& document, const char* name) {
  // The exact name goes first: a document holding both 受文者 and 受文機關 answers 受文機關 with that field,
  // where the table order alone would give 受文者.
  if (LinkTextStream* own = document.FindField(name)) return own;
  return FindExchangeField(document, ExchangeFieldNamesOf(name));
}
