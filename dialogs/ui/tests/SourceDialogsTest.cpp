// The distribution-list output dialog and the source list dialogs driven by control id: the
// fields offered, the entries added, deleted and picked, the target field, the text-file
// directory setting, refusals, and a source list replaced whole or not at all.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/FileSelector.h"
#include "dialogs/ui/QELMultiOptionSelector.h"
#include "dialogs/ui/VariableStringSourceSelector.h"
#include "dialogs/ui/XMLMultiOptionSelector.h"
#include "dialogs/ui/XMLTransTableSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "docfile/LinkTextStream.h"
#include "docfile/TextStreamList.h"
#include "input/DictionFile.h"
#include "platform/FileSystem.h"
#include "testsupport/NothrowFailure.h"

namespace dialogstest {
namespace {

using Trans = XMLTransTableSelector;
using Sources = XMLMultiOptionSelector;
using Variables = VariableStringSourceSelector;

// Gives each test a small world of its own: a temporary directory for the settings, five fields of
// which two are offered as sources, a dictionary with two fields, and one text-file source already
// in the list.
class SourceDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RegisterDialogs({235, 236, 274, 275, FileSelector::IDD_FILE_SELECTOR});
    // The variable must be set before the two caches are emptied; otherwise paths and settings
    // found earlier would still be used in place of this test's directory.
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    // Offered: 受文者 and 副本 (words, a source name); not: 空欄 (no words, a target all the
    // same), 匯入欄 (imported), 自由欄 (neither bound nor named from another field).
    for (const char* name : {"受文者", "副本", "匯入欄", "自由欄"})
      ASSERT_TRUE(fields.SetFieldText(name, "文字"));
    // Get creates a field that is not there yet: 空欄 first appears here and so has a source name
    // but no words.
    for (const char* name : {"受文者", "副本", "匯入欄", "空欄"})
      fields.Get(name)->SetSourceName("來源");
    fields.Get("匯入欄")->SetImported(true);
    ASSERT_TRUE(dictionaries.FindOrAddField("機關") && dictionaries.FindOrAddField("人名"));
    // An entry is its type, a full-width colon and the name. The dialogs split it this way when it
    // is picked and put it together again when it is added.
    ASSERT_TRUE(sources.Add("文字檔：/old.txt"));
  }

  // The text-file directory as stored, or an empty string when nothing was written, which the
  // out-of-memory test relies on.
  static std::string Setting() {
    char value[256] = "";
    static_cast<void>(GetSetting("ZVQEL", "PrintOptionTextFilePath", value, sizeof value));
    return value;
  }

  platform::test::TempDir dir;
  TextStreamList fields{nullptr};
  DictionFile dictionaries;
  StringList sources;
};

TEST_F(SourceDialogsTest, OutputFilesStartInTheCurrentDirectoryAndAreTakenOnlyWhenBothAreNamed) {
  const std::string current = platform::CurrentDirectory();
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(Trans::IDC_FORM_DIRECTORY), current);
    EXPECT_EQ(dialog.GetDlgItemText(Trans::IDC_FORM_NAME), "");
    EXPECT_FALSE(dialog.GetDlgItem(Trans::IDC_XML_NAME)->IsWindowEnabled());
    Click(dialog, platform::IDOK);  // no form name
    dialog.SetDlgItemText(Trans::IDC_FORM_DIRECTORY, "/srv");
    dialog.SetDlgItemText(Trans::IDC_FORM_NAME, "名單.di");
    // Both boxes are switched on before the refused OK, so the false values checked below show
    // that nothing was taken from the dialog.
    Click(dialog, Trans::IDC_PRINT);
    Click(dialog, Trans::IDC_XML);
    EXPECT_TRUE(dialog.GetDlgItem(Trans::IDC_XML_NAME)->IsWindowEnabled());
    dialog.SetDlgItemText(Trans::IDC_XML_NAME, "");
    Click(dialog, platform::IDOK);  // no XML name: nothing is taken
    EXPECT_TRUE(dialog.IsModal());
    Click(dialog, platform::IDCANCEL);
  });
  bool print = false, xml = false;
  char form[Trans::kPathSize] = "";
  // An existing path supplies the directory and name that the dialog opens with, and serves below
  // to show whether the buffer was written.
  char xmlPath[Trans::kPathSize] = "/keep/x.di";
  EXPECT_FALSE(RunXMLTransTableSelector(nullptr, &print, form, &xml, xmlPath));
  EXPECT_EQ(boxes, std::vector<std::string>(2, "未指定發文表單(名單)檔名"));
  EXPECT_FALSE(print || xml);
  EXPECT_STREQ(form, "");

  // The XML file chosen through the file dialog; without 504 the XML path is not returned.
  for (const bool withXml : {true, false}) {
    Drive([&](TDialog& dialog) {
      // The same steps are called for the file dialog opened by the browse button, so the resource
      // id decides which of the two is being driven. The early return keeps the outer dialog's
      // steps from running on the inner one.
      if (dialog.GetResourceId() == FileSelector::IDD_FILE_SELECTOR) {
        dialog.SetDlgItemText(FileSelector::IDC_NAME, (dir / "各單位.di").c_str());
        Click(dialog, platform::IDOK);
        return;
      }
      EXPECT_EQ(dialog.GetDlgItemText(Trans::IDC_XML_DIRECTORY), "/keep");
      dialog.SetDlgItemText(Trans::IDC_FORM_NAME, "名單.di");
      if (withXml) {
        Click(dialog, Trans::IDC_XML);
        Click(dialog, Trans::IDC_XML_BROWSE);
        // The chosen full path is split: the name field gets the last part only, and the directory
        // is joined to it again on OK.
        EXPECT_EQ(dialog.GetDlgItemText(Trans::IDC_XML_NAME), "各單位.di");
      }
      Click(dialog, platform::IDOK);
    });
    // The first round has overwritten both values, so they are set back; otherwise the round
    // without the XML box would start from the file chosen before.
    std::snprintf(xmlPath, sizeof xmlPath, "/keep/x.di");
    xml = false;
    ASSERT_TRUE(RunXMLTransTableSelector(nullptr, &print, form, &xml, xmlPath));
    EXPECT_EQ(xml, withXml);
    EXPECT_EQ(std::string(form), current + "/名單.di");
    EXPECT_EQ(std::string(xmlPath), withXml ? dir / "各單位.di" : "/keep/x.di");
  }
}

TEST_F(SourceDialogsTest, SourcesAreAddedPickedDeletedAndTakenInOrder) {
  ASSERT_TRUE(SetSetting("ZVQEL", "PrintOptionTextFilePath", "/srv/texts"));
  Drive([](TDialog& dialog) {
    EXPECT_EQ(Lines(List(dialog, Sources::IDC_OFFERED)),
              (std::vector<std::string>{"受文者", "副本"}));
    EXPECT_EQ(Lines(List(dialog, Sources::IDC_SOURCES)),
              std::vector<std::string>{"文字檔：/old.txt"});
    EXPECT_FALSE(dialog.GetDlgItem(Sources::IDC_BROWSE)->IsWindowEnabled());
    PickInList(dialog, Sources::IDC_OFFERED, 0);
    EXPECT_EQ(dialog.GetDlgItemText(Sources::IDC_NAME), "受文者");
    Click(dialog, Sources::IDC_ADD);
    // Adding clears the name, so a second click cannot enter the same source twice by accident.
    EXPECT_EQ(dialog.GetDlgItemText(Sources::IDC_NAME), "");
    Click(dialog, Sources::IDC_ADD);  // empty: nothing
    Click(dialog, Sources::IDC_DICTIONARY);
    EXPECT_EQ(Lines(List(dialog, Sources::IDC_OFFERED)),
              (std::vector<std::string>{"人名", "機關"}));
    PickInList(dialog, Sources::IDC_OFFERED, 0);
    // A double click on an offered name adds it just as the add button does, with the type
    // currently chosen in front.
    Notify(dialog, Sources::IDC_OFFERED, platform::LBN_DBLCLK);
    dialog.SetDlgItemText(Sources::IDC_NAME, "不在表中");
    // Deleting looks for the chosen type together with the typed name, and an entry that is not
    // found leaves the list as it is.
    Click(dialog, Sources::IDC_DELETE);  // not listed: nothing
    // Picking the text file switches to its type, so that 刪除 deletes that very entry.
    PickInList(dialog, Sources::IDC_SOURCES, 0);
    EXPECT_TRUE(Checked(dialog, Sources::IDC_TEXT_FILE));
    EXPECT_TRUE(dialog.GetDlgItem(Sources::IDC_BROWSE)->IsWindowEnabled());
    EXPECT_EQ(dialog.GetDlgItemText(Sources::IDC_NAME), "/old.txt");
    Click(dialog, Sources::IDC_DELETE);
    EXPECT_EQ(Lines(List(dialog, Sources::IDC_SOURCES)),
              (std::vector<std::string>{"文字欄：受文者", "詞庫欄：人名"}));
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunXMLMultiOptionSelector(nullptr, fields, &dictionaries, sources));
  EXPECT_EQ(Texts(sources), (std::vector<std::string>{"文字欄：受文者", "詞庫欄：人名"}));
  // No text file was browsed for, so OK must leave the stored directory as it was.
  EXPECT_EQ(Setting(), "/srv/texts");
}

TEST_F(SourceDialogsTest, OutOfMemoryLeavesTheCallersSourcesWhole) {
  Drive([](TDialog& dialog) {
    for (const char* name : {"甲", "乙", "丙"}) {
      dialog.SetDlgItemText(Sources::IDC_NAME, name);
      Click(dialog, Sources::IDC_ADD);
    }
    // The guard starts after the three names are in the dialog's own list, so the failure strikes
    // while OK builds the caller's list, and it ends with this block. The caller must then keep
    // the old list, not one holding part of the new names.
    NothrowFailure failing(2);
    Click(dialog, platform::IDOK);
  });
  EXPECT_FALSE(RunXMLMultiOptionSelector(nullptr, fields, &dictionaries, sources));
  EXPECT_EQ(boxes, std::vector<std::string>{"記憶體不夠"});
  EXPECT_EQ(Texts(sources), std::vector<std::string>{"文字檔：/old.txt"});
  EXPECT_EQ(Setting(), "");  // nothing written either
}

// The target opens on the caller's field if it exists, then on 行文單位正本, then on the first field. OK
// writes the shown name into the caller's buffer, also when the caller passed an unknown or empty
// one.
TEST_F(SourceDialogsTest, TheTargetFieldIsTheCallersThePrincipalRecipientsOrTheFirst) {
  struct Case {
    const char* given;
    bool principal;  // a field 行文單位正本 exists
    const char* target;
  };
  const Case cases[] = {
      {"空欄", true, "空欄"},  // a field without words is a target
      {"不在表中", true, "行文單位正本"},
      {"", false, "受文者"},
  };
  for (const Case& c : cases) {
    if (c.principal) fields.Get("行文單位正本")->SetSourceName("來源");
    // The cases before this one have created the field, and all of them share one field list, so
    // it has to be taken out again for the last fallback to be reached.
    if (!c.principal) fields.Delete(fields.Find("行文單位正本"));
    std::string shown;
    Drive([&](TDialog& dialog) {
      shown = dialog.GetDlgItemText(QELMultiOptionSelector::IDC_TARGET);
      Click(dialog, platform::IDOK);
    });
    char target[QELMultiOptionSelector::kTargetSize];
    std::snprintf(target, sizeof target, "%s", c.given);
    ASSERT_TRUE(RunQELMultiOptionSelector(nullptr, target, fields, &dictionaries, sources));
    EXPECT_EQ(shown, c.target) << c.given;
    EXPECT_STREQ(target, c.target);
  }
  Drive([](TDialog& dialog) {
    // Three targets against two offered sources: 空欄 counts here although it has no words, while
    // the imported and the unbound field stay out.
    EXPECT_EQ(Combo(dialog, QELMultiOptionSelector::IDC_TARGET).GetCount(), 3);
    Pick(dialog, QELMultiOptionSelector::IDC_TARGET, 2);
    Click(dialog, platform::IDOK);
  });
  char target[QELMultiOptionSelector::kTargetSize] = "";
  ASSERT_TRUE(RunQELMultiOptionSelector(nullptr, target, fields, &dictionaries, sources));
  EXPECT_STREQ(target, "副本");
}

TEST_F(SourceDialogsTest, StringVariableSourcesWithoutADictionaryFileAndAFileByItsFullPath) {
  const std::string texts = dir / "texts";
  ASSERT_TRUE(MakeDirectory(texts.c_str()));
  std::ofstream(texts + "/值.txt") << "x";
  Drive([&](TDialog& dialog) {
    if (dialog.GetResourceId() == FileSelector::IDD_FILE_SELECTOR) {
      dialog.SetDlgItemText(FileSelector::IDC_NAME, (texts + "/值.txt").c_str());
      Click(dialog, platform::IDOK);
      return;
    }
    Click(dialog, Variables::IDC_DICTIONARY);
    // Without a dictionary file nothing is offered, yet a typed name is still accepted below as a
    // dictionary source.
    EXPECT_EQ(List(dialog, Variables::IDC_OFFERED).GetCount(), 0);
    // Added twice on purpose: the list keeps duplicates, and both entries are returned in the
    // order they were added.
    for (int i = 0; i < 2; ++i) {
      dialog.SetDlgItemText(Variables::IDC_NAME, "機關");
      Click(dialog, Variables::IDC_ADD);
    }
    Click(dialog, Variables::IDC_TEXT_FILE);
    Click(dialog, Variables::IDC_BROWSE);
    Click(dialog, Variables::IDC_ADD);
    Click(dialog, platform::IDOK);
  });
  // The fixture's text-file entry is removed first, so that the result holds only what the dialog
  // added.
  sources.DeleteAll();
  ASSERT_TRUE(RunVariableStringSourceSelector(nullptr, fields, nullptr, sources));
  EXPECT_EQ(Texts(sources), (std::vector<std::string>{"詞庫欄：機關", "詞庫欄：機關",
                                                      "文字檔：" + texts + "/值.txt"}));

  Drive([](TDialog& dialog) {
    Click(dialog, Variables::IDC_DELETE_ALL);
    Click(dialog, platform::IDOK);
  });
  // False does not mean unchanged here. OK was pressed with an empty list, and the caller's
  // sources are emptied even so, unlike the failed run for lack of memory, which leaves them
  // whole.
  EXPECT_FALSE(RunVariableStringSourceSelector(nullptr, fields, &dictionaries, sources));
  EXPECT_EQ(sources.GetCount(), 0);
}

}  // namespace
}  // namespace dialogstest
