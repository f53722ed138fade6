// SHA-256 on Qt's cryptographic hash.
#include "platform/Sha256.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QCryptographicHash>

#include <algorithm>

namespace platform {

Sha256Digest Sha256(const void* data, std::size_t size) {
  const QByteArray hash = QCryptographicHash::hash(
      QByteArrayView(static_cast<const char*>(data), static_cast<qsizetype>(size)),
      QCryptographicHash::Sha256);
  Sha256Digest digest{};
  std::copy_n(reinterpret_cast<const unsigned char*>(hash.constData()),
              std::min<std::size_t>(digest.size(), static_cast<std::size_t>(hash.size())),
              digest.begin());
  return digest;
}

}  // namespace platform
