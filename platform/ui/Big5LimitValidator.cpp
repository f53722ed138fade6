// The limit of an edit field in Big5 bytes.
#include "platform/ui/Big5LimitValidator_p.h"

#include "platform/ui/QtText_p.h"

namespace platform {

Big5LimitValidator::Big5LimitValidator(unsigned bytes, QObject* parent)
    : QValidator(parent), bytes_(bytes) {}

QValidator::State Big5LimitValidator::validate(QString& input, int&) const {
  return FromQString(input).size() <= bytes_ ? Acceptable : Invalid;
}

}  // namespace platform
