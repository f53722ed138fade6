// What the file managers need of the file they read, change and write: a document or a
// form behind one face, so that listing, the password check and the file operations serve
// both kinds. The file is empty between operations.
#pragma once

#include "base/DateTime.h"

class StringList;

class ManagedFile {
 public:
  /// Bit 0 of the attributes: only the owner may list the file.
  static constexpr int kPrivate = 1;
  /// The bytes of the owner code compared.
  static constexpr int kOwnerSize = 10;
  /// The most bytes a typed password may have.
  static constexpr int kPasswordTyped = 20;

  virtual ~ManagedFile() = default;

  [[nodiscard]] virtual bool ReadHeader(const char* path) = 0;
  /// As much as a search on the file's fields needs.
  [[nodiscard]] virtual bool ReadForSearch(const char* path) = 0;
  /// Everything, as the file is rewritten.
  [[nodiscard]] virtual bool ReadWhole(const char* path) = 0;
  /// Replaces the file only after a sound write.
  [[nodiscard]] virtual bool Save(const char* path) = 0;
  virtual void Clear() = 0;

  virtual const char* GetName() const = 0;
  virtual int GetAttributes() const = 0;
  virtual void SetAttributes(int word) = 0;
  virtual const char* GetOwner() const = 0;
  virtual bool HasPassword() const = 0;
  /// The stored digest the typed password is compared through.
  virtual const unsigned char* GetPasswordField() const = 0;
  /// Keeps only the digest; null or empty removes the password.
  [[nodiscard]] virtual bool SetPassword(const char* clearText) = 0;
  virtual StringList& GetKeywords() = 0;
  virtual PackedDate GetCreationDate() const = 0;
  /// Today when there is no revision record.
  virtual PackedDate GetLastRevisionDate() = 0;
};
