// The recipient-unit records and their list: whole copies of full fields, texts cut to their
// fields between characters, a refused append reported, and the finds.
#include "dispatch/CostomObjList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "base/Error.h"
#include "testsupport/NothrowFailure.h"

namespace {

// Returns exactly the number of bytes asked for: 7 gives three characters and an X. The texts
// therefore fill a field to its last usable byte whether its width is odd or even.
std::string Filled(std::size_t bytes) {
  // A character of two bytes, then one byte when the width is odd.
  std::string text;
  while (text.size() + 2 <= bytes) text += "國";
  if (text.size() < bytes) text += "X";
  return text;
}

// Fills each text to its size less one, leaving room for the terminator, and gives the numbers set
// values, so that a copy which shortens or skips a field differs from its source.
CostomObj FullRecord() {
  CostomObj record;
  record.copyKind = CostomObj::kCopy;
  record.filled = 1;
  record.kind = CostomObj::kPerson;
  record.transferMethod = CostomObj::kFax;
  // In this list the arrays become plain pointers and lose their size, so it is passed by hand;
  // SetField below is given the arrays themselves.
  for (auto* field : {record.name, record.secondName, record.thirdName}) {
    CopyIntoField(field, CostomObj::kNameSize, Filled(CostomObj::kNameSize - 1).c_str());
  }
  SetField(record.address, Filled(CostomObj::kAddressSize - 1).c_str());
  SetField(record.agencyCode, Filled(CostomObj::kCodeSize - 1).c_str());
  SetField(record.unitCode, Filled(CostomObj::kCodeSize - 1).c_str());
  SetField(record.postalCode, Filled(CostomObj::kPostalCodeSize - 1).c_str());
  SetField(record.contact, Filled(CostomObj::kContactSize - 1).c_str());
  SetField(record.phone, Filled(CostomObj::kPhoneSize - 1).c_str());
  SetField(record.fax, Filled(CostomObj::kPhoneSize - 1).c_str());
  SetField(record.email, Filled(CostomObj::kEmailSize - 1).c_str());
  SetField(record.web, Filled(CostomObj::kWebSize - 1).c_str());
  return record;
}

TEST(CostomObjListTest, FullWidthRecordsAreCopiedWhole) {
  const CostomObj source = FullRecord();
  CostomObjList list;
  ASSERT_TRUE(list.AddCopy(&source));
  const CostomObj* copy = list.GetAt(0);
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(CostomObj::kCopy, copy->copyKind);
  EXPECT_EQ(1, copy->filled);
  EXPECT_EQ(CostomObj::kPerson, copy->kind);
  EXPECT_EQ(CostomObj::kFax, copy->transferMethod);
  // Both arrays name the fields in the same order, which the index in the failure message relies
  // on.
  const char* sources[] = {source.name,       source.secondName, source.thirdName,  source.address,
                           source.agencyCode, source.unitCode,   source.postalCode, source.contact,
                           source.phone,      source.fax,        source.email,      source.web};
  const char* copies[] = {copy->name,       copy->secondName, copy->thirdName,  copy->address,
                          copy->agencyCode, copy->unitCode,   copy->postalCode, copy->contact,
                          copy->phone,      copy->fax,        copy->email,      copy->web};
  for (std::size_t i = 0; i < std::size(sources); ++i) {
    // Keeps the comparison from passing on empty or short texts. The narrowest field, the postal
    // code, still holds nine bytes.
    EXPECT_GT(std::strlen(sources[i]), 8u);
    EXPECT_STREQ(sources[i], copies[i]) << "field " << i;
  }
}

TEST(CostomObjListTest, TextsAreCutToTheirFieldBetweenCharacters) {
  CostomObj record;
  SetField(record.contact, "中華民國臺北市政府");  // 18 bytes into 16
  // Seven characters take 14 of the 15 usable bytes; the eighth would leave no room for the
  // terminator.
  EXPECT_STREQ("中華民國臺北市", record.contact);
  SetField(record.postalCode, "1中華民國");  // 9 bytes fit
  EXPECT_STREQ("1中華民國", record.postalCode);
  SetField(record.postalCode, "12中華民國");  // the last character would be split
  // The text has ten bytes for nine places. Two digits and three characters make eight, and the
  // ninth byte stays unused.
  EXPECT_STREQ("12中華民", record.postalCode);
  // A null text is taken as an empty one.
  SetField(record.name, nullptr);
  EXPECT_STREQ("", record.name);
}

TEST(CostomObjListTest, ARefusedAppendFailsWithError1) {
  const CostomObj source = FullRecord();
  CostomObjList list;
  ClearError();
  {
    const NothrowFailure failure(1);  // the record is made, its list node is not
    EXPECT_FALSE(list.AddCopy(&source));
  }
  // The record had already been made when its node failed, and the list must not count it.
  EXPECT_EQ(0, list.GetCount());
  EXPECT_STREQ(ErrorMessage(ERR_NO_MEMORY), GetErrorText());
  ClearError();
  {
    // Here the very first allocation fails, so there is not even a record; the caller sees the
    // same result and the same message.
    const NothrowFailure failure(0);
    EXPECT_FALSE(list.AddCopy(&source));
  }
  EXPECT_STREQ(ErrorMessage(ERR_NO_MEMORY), GetErrorText());
  ClearError();
  // A null source is refused too, but without an error, so a false result does not always have a
  // message behind it.
  EXPECT_FALSE(list.AddCopy(nullptr));
  EXPECT_FALSE(HasError());
}

// The text 甲 is the first record's name and the second record's second name, so a find that looks
// at the wrong field returns the wrong record.
TEST(CostomObjListTest, FindsAndIndexes) {
  CostomObj a;
  SetField(a.name, "甲");
  SetField(a.thirdName, "丙");
  CostomObj b;
  SetField(b.name, "乙");
  SetField(b.secondName, "甲");
  CostomObjList list;
  // Adding null is skipped without breaking the chain, which leaves two records.
  list.AddFromRecord(&a).AddFromRecord(&b).AddFromRecord(nullptr);
  ASSERT_EQ(2, list.GetCount());
  CostomObjList copies;
  // Nothing filters duplicates: the same two records added twice make four.
  copies.AddAllFrom(list).AddAllFrom(list);
  EXPECT_EQ(4, copies.GetCount());

  struct Case {
    CostomObj* (CostomObjList::*find)(const char*);
    const char* text;
    int index;  // -1: none
  };
  // Empty and null texts find nothing, although the first record's second name is itself empty.
  // The entries "丙丙" and "甲 " show that the whole text must match, trailing blank included.
  const Case cases[] = {
      {&CostomObjList::FindByName, "甲", 0},       {&CostomObjList::FindByName, "乙", 1},
      {&CostomObjList::FindByName, "", -1},        {&CostomObjList::FindByName, nullptr, -1},
      {&CostomObjList::FindBySecondName, "甲", 1}, {&CostomObjList::FindBySecondName, "", -1},
      {&CostomObjList::FindByThirdName, "丙", 0},  {&CostomObjList::FindByThirdName, "丙丙", -1},
      {&CostomObjList::FindByName, "甲 ", -1},
  };
  for (const Case& c : cases) {
    CostomObj* found = (list.*c.find)(c.text);
    EXPECT_EQ(c.index < 0 ? nullptr : list.GetAt(c.index), found) << (c.text ? c.text : "null");
  }
  // Both the index just past the end and a negative one give null.
  EXPECT_EQ(nullptr, list.GetAt(2));
  EXPECT_EQ(nullptr, list.GetAt(-1));
}

}  // namespace
