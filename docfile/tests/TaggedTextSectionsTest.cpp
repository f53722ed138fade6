// The tagged-text sections a document is written back in: which fields go (bound or not, empty
// or not, embedded, taken over from a template) and in which order.
#include <gtest/gtest.h>

#include <string>

#include "base/Memory.h"
#include "docfile/TextStreamList.h"
#include "docfile/tests/FieldTestSupport.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

class TaggedTextSectionsTest : public FieldFixture {
 protected:
  void Bind(const char* name) {
    LinkTextStream& field = *list.Get(name);
    field.BindFrame(form.AddCell(paper, name, 0, 0, 450, 130), false, 0);
  }

  std::string Written(bool includeEmpty) {
    Memory stream;
    EXPECT_TRUE(stream.Open("c"));
    EXPECT_TRUE(list.WriteTaggedFields(stream, includeEmpty, false));
    return MemoryBytes(stream);
  }

  FormBuilder form;
  QRNPaper paper;
  TextStreamList list{nullptr};
};

TEST_F(TaggedTextSectionsTest, EveryFieldWithTextGoesInListOrder) {
  ASSERT_TRUE(list.SetFieldText("承辦人", "李小華"));  // no cell, before the bound ones
  ASSERT_TRUE(list.SetFieldText("主旨", "請查照。"));
  ASSERT_TRUE(list.SetFieldText("嵌入", "甲"));
  ASSERT_TRUE(list.SetFieldText("範本", "乙"));
  ASSERT_TRUE(list.SetFieldText("聯絡電話", "02-1234"));  // no cell
  ASSERT_NE(list.Get("附註"), nullptr);                   // bound, empty
  ASSERT_NE(list.Get("空的"), nullptr);                   // no cell, empty
  Bind("主旨");
  Bind("範本");
  Bind("附註");
  list.Find("嵌入")->SetSourceName("主旨");
  list.Find("範本")->SetImported(true);

  const std::string fields = "＠承辦人\r\n李小華\r\n＠主旨\r\n請查照。\r\n＠嵌入\r\n甲\r\n";
  EXPECT_EQ(Written(false), fields + "＠聯絡電話\r\n02-1234\r\n");
  // An empty field goes as its name line only where a paper has a cell for it.
  EXPECT_EQ(Written(true), fields + "＠聯絡電話\r\n02-1234\r\n＠附註\r\n");
}

}  // namespace
