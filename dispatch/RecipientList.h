// The recipient list that an outside system hands qeltrans for an exchange package: the
// sections of main and copy recipients, each recipient with its organisation code, its name
// and whether the attachments go to it.
#pragma once

#include <string>
#include <vector>

struct PackageRecipient {
  std::string code;          ///< at most 39 bytes
  std::string name;          ///< at most 79 bytes
  bool copy = false;         ///< listed in the copy (副本) section
  bool attachments = false;  ///< its marker begins with "含附件"
};

class RecipientList {
 public:
  /// Reads the Big5 text file: lines shorter than 3 bytes are skipped, "行文單位正本" and
  /// "行文單位副本" start the main and the copy section (main before either), every other
  /// line is code, name and marker separated by blanks or tabs; a line without a code is
  /// skipped. False, with the reason pending, when the file cannot be opened or read.
  [[nodiscard]] bool Read(const char* path);

  const std::vector<PackageRecipient>& GetAll() const { return recipients; }
  /// Names and codes of the recipients that do (or do not) receive the attachments, in
  /// list order.
  void GetGroup(bool attachments, std::vector<std::string>& names,
                std::vector<std::string>& codes) const;

 private:
  std::vector<PackageRecipient> recipients;
};
