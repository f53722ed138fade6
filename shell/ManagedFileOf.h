// The part of a managed file that documents and forms answer alike: the header's texts,
// attributes, password and keywords, forwarded to the object that holds the file.
#pragma once

#include "base/StringList.h"
#include "shell/ManagedFile.h"

template <class Data>
class ManagedFileOf : public ManagedFile {
 public:
  Data& Get() { return data; }

  void Clear() override { data.Clear(); }
  const char* GetName() const override { return data.GetName(); }
  int GetAttributes() const override { return data.GetAttributes(); }
  void SetAttributes(int word) override { data.SetAttributes(word); }
  const char* GetOwner() const override { return data.GetOwner(); }
  bool HasPassword() const override { return data.HasPassword(); }
  const unsigned char* GetPasswordField() const override { return data.GetPasswordField(); }
  bool SetPassword(const char* clearText) override { return data.SetPassword(clearText); }
  StringList& GetKeywords() override { return data.GetKeywords(); }
  PackedDate GetCreationDate() const override { return data.GetCreationDate(); }
  PackedDate GetLastRevisionDate() override { return data.GetLastRevisionDate(); }

 protected:
  Data data;
};
