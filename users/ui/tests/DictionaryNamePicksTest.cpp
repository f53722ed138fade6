// The dictionary name of the system information and of the user's own settings, chosen from
// the dictionaries of a directory that holds one whose file name Big5 cannot write: listed by
// that name with '?', it is refused by name at the save, the dialog stays open and the stored
// name stays; a dictionary whose Chinese title has blanks is saved as before.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "users/ui/QELUserModifier.h"
#include "users/ui/SystemInfoModifier.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Texts = std::vector<std::string>;

constexpr char kListed[] = "caf? ?.dic";
constexpr char kTitle[] = "常用 詞庫";

class DictionaryNamePicks : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    dialogtest::RegisterDialog(SystemInfoModifier::IDD_SYSTEM_INFO);
    dialogtest::RegisterDialog(QELUserModifier::IDD_USER_MODIFIER);
    CreateDatabase("admin");
    AddUser("秘書室", "A01", "王小明", 0, "abcde");
    ASSERT_TRUE(MakeDirectory((system + "/qrn").c_str()));  // no offer to create it
    ASSERT_TRUE(MakeDirectory(dictionaries.c_str()));
    const std::string header = std::string("ZAVON\0", 6) + std::string(86, '\0');
    std::ofstream(dictionaries + "/caf\xC3\xA9 \xC3\xA9.dic", std::ios::binary) << header;
    const std::string titled = dictionaries + "/詞庫 甲.dic";
    ASSERT_TRUE(WriteWholeFile(titled, header));
    ASSERT_TRUE(PutDocumentTitle(titled.c_str(), kTitle));
  }

  /// The dictionary name stored for the system (record -1) or a user's record.
  std::string Stored(std::int32_t record) const {
    if (record < 0) {
      UserSystemInfo info;
      EXPECT_TRUE(ReadSystemInfo(system.c_str(), info));
      return info.dictionaryName;
    }
    File stream;
    UserDetails details;
    EXPECT_TRUE(OpenUserDatabase(system.c_str(), stream));
    EXPECT_TRUE(ReadUserDetails(stream, record, details));
    static_cast<void>(stream.Close());
    return details.dictionaryName;
  }

  const std::string dictionaries = dir / "dics";
};

TEST_F(DictionaryNamePicks, ADictionaryBig5CannotNameIsRefusedAtTheSaveAndNothingIsStored) {
  const struct Case {
    const char* what;
    int directory, name, save;  ///< control ids
    std::int32_t record;        ///< as Stored takes it
    std::function<void()> run;
  } cases[] = {
      {"system information", SystemInfoModifier::IDC_DICTIONARY,
       SystemInfoModifier::IDC_DICTIONARY_NAME, platform::IDOK, -1,
       [this] {
         bool created = false;
         EXPECT_TRUE(RunSystemInfoModifier(nullptr, system.c_str(), false, &created, nullptr,
                                           nullptr, false, nullptr));
       }},
      {"user settings", QELUserModifier::IDC_DICTIONARY, QELUserModifier::IDC_DICTIONARY_NAME,
       QELUserModifier::IDC_SAVE, 1,
       [this] {
         UserDetails details;
         RunQELUserModifier(nullptr, system.c_str(), 1, nullptr, nullptr, false, details);
         EXPECT_EQ(details.dictionaryName, kTitle);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    const std::string before = Stored(c.record);
    ASSERT_NE(before, "");
    steps.push_back([&](TDialog& dialog) {
      dialog.SetDlgItemText(c.directory, dictionaries.c_str());
      Choose(dialog, c.name, kListed);
      dialogtest::Click(dialog, c.save);
      EXPECT_TRUE(dialog.IsModal());
      EXPECT_EQ(Stored(c.record), before);
      Choose(dialog, c.name, kTitle);
      dialogtest::Click(dialog, c.save);
    });
    c.run();
    EXPECT_EQ(boxes,
              Texts{std::string("檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n") +
                    kListed});
    EXPECT_EQ(Stored(c.record), kTitle);
  }
}

}  // namespace
}  // namespace logintest
