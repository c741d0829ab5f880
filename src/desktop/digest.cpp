/*
 * Hashes the given bytes with MD5 through Qt and returns 32 lowercase hexadecimal digits.
 */
#include "desktop/digest.h"

#include <QCryptographicHash>

namespace kelvoran {

std::string md5Hex(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QCryptographicHash::hash(view, QCryptographicHash::Md5).toHex().toStdString();
}

}  // namespace kelvoran
