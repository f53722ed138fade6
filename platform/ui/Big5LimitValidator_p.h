// Internal to platform/ui (includes Qt): refuses typing or pasting that would make an edit
// field's text longer than a number of Big5 bytes.
#pragma once

#include <QValidator>
#include <cstddef>

namespace platform {

class Big5LimitValidator final : public QValidator {
 public:
  Big5LimitValidator(unsigned bytes, QObject* parent);

  State validate(QString& input, int& position) const override;

 private:
  std::size_t bytes_;
};

}  // namespace platform
