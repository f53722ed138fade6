// The recipient-unit record.
#include "dispatch/CostomObj.h"

#include "base/StringUtil.h"

// `size` includes the terminating zero: a field of 21 bytes holds at most 20 bytes of text.
void CopyIntoField(char* field, int size, const char* text) { StrCopyBounded(text, field, size); }

// The fields are listed by hand, so a new one must be added here too, or the copies in
// CostomObjList will lack it.
void CostomObj::CopyFrom(const CostomObj& other) {
  copyKind = other.copyKind;
  filled = other.filled;
  kind = other.kind;
  SetField(name, other.name);
  SetField(secondName, other.secondName);
  SetField(thirdName, other.thirdName);
  SetField(address, other.address);
  SetField(agencyCode, other.agencyCode);
  SetField(unitCode, other.unitCode);
  SetField(postalCode, other.postalCode);
  SetField(contact, other.contact);
  transferMethod = other.transferMethod;
  SetField(phone, other.phone);
  SetField(fax, other.fax);
  SetField(email, other.email);
  SetField(web, other.web);
}
