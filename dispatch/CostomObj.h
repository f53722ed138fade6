// The record of one recipient unit: its names, address, codes, contact data and the way
// documents reach it. The text widths are limits: a text is cut on a character boundary to
// one byte less than its field.
#pragma once

#include <cstdint>

#include "base/Object.h"

class CostomObj : public Object {
 public:
  // Copy kinds.
  static constexpr std::int32_t kOriginal = 0;  ///< 正本
  static constexpr std::int32_t kCopy = 1;      ///< 副本
  // Kinds.
  static constexpr std::int32_t kPerson = 1;  ///< 個人
  static constexpr std::int32_t kAgency = 2;  ///< 機關
  static constexpr std::int32_t kUnit = 3;    ///< 單位
  // Transfer methods.
  static constexpr std::int32_t kEmail = 1;     ///< 電子郵件
  static constexpr std::int32_t kFax = 2;       ///< 傳真
  static constexpr std::int32_t kPaper = 3;     ///< 紙本傳遞
  static constexpr std::int32_t kExchange = 4;  ///< 電子交換

  // Field sizes, each with its terminating zero.
  static constexpr int kNameSize = 128;
  static constexpr int kAddressSize = 80;
  static constexpr int kCodeSize = 21;
  static constexpr int kPostalCodeSize = 10;
  static constexpr int kContactSize = 16;
  static constexpr int kPhoneSize = 20;
  static constexpr int kEmailSize = 80;
  static constexpr int kWebSize = 80;

  /// Every field cleared.
  CostomObj() = default;

  /// Copies every field of the other record.
  void CopyFrom(const CostomObj& other);

  std::int32_t copyKind = kOriginal;
  std::uint8_t filled = 0;  ///< 1 once filled from the address book
  std::int32_t kind = 0;
  char name[kNameSize] = {};        ///< full name (全銜)
  char secondName[kNameSize] = {};  ///< the name it was looked up by
  char thirdName[kNameSize] = {};
  char address[kAddressSize] = {};
  char agencyCode[kCodeSize] = {};
  char unitCode[kCodeSize] = {};
  char postalCode[kPostalCodeSize] = {};
  char contact[kContactSize] = {};
  std::int32_t transferMethod = 0;
  char phone[kPhoneSize] = {};
  char fax[kPhoneSize] = {};
  char email[kEmailSize] = {};
  char web[kWebSize] = {};
};

/// Copies a text (null reads as empty) into a field of `size` bytes, cut on a character
/// boundary.
void CopyIntoField(char* field, int size, const char* text);

/// CopyIntoField with the field's own size.
template <int N>
void SetField(char (&field)[N], const char* text) {
  CopyIntoField(field, N, text);
}
