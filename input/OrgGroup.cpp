// A row of a group or member table.
#include "input/OrgGroup.h"

#include "base/Big5View.h"

OrgGroup::OrgGroup(const char* initialCode, const char* initialName)
    : code(Big5Cut(initialCode, kMaxCode)), name(Big5Cut(initialName, kMaxName)) {}
