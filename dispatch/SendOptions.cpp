/*
 * Without generators the portable-body bit goes; the exchange-file bit is then set: 9 becomes 3.
 */
#include "dispatch/SendOptions.h"

std::int32_t SendDataKindsAtOpen(std::int32_t stored, bool generatorsExist) {
  std::int32_t kinds = stored;
  if (!generatorsExist) kinds &= ~kSendPortableBody;
  return kinds | kSendExchangeFile;
}
