// 轉檔 from the file manager: targets, names, the questions per document, and the settings
// the choice is kept in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Settings.h"
#include "docfile/DocCatalogue.h"
#include "docfile/ExchangeHooks.h"
#include "docfile/tests/WarningCapture.h"
#include "exchange/InstallExchangeHooks.h"
#include "shell/ConvertDocuments.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/Big5Print.h"
#include "testsupport/ToolRunner.h"

namespace {

using Texts = std::vector<std::string>;

// Each test starts with 文a, 文b and 文c in a.qel, b.qel and c.qel, letters with the same four
// fields, and an empty "out" directory for the results. ConvertDocuments runs with the real
// exchange hooks, while the questions a clerk would answer go to callbacks.
class ConvertDocumentsTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    // Taken out before InstallExchangeHooks puts its own hook in, so that TearDown can put back
    // the one that was there before the test.
    previous = SetExportEdiHook(nullptr);
    InstallExchangeHooks();
    ASSERT_TRUE(platform::MakeDirectory(dir / "out"));
    for (const char* name : {"a", "b", "c"}) {
      MakeOne({.file = std::string(name) + ".qel",
               .title = std::string("文") + name,
               .fields = {{"公文文別", "函"},
                          {"發文字號", "府授字第123號"},
                          {"主旨", "請查照。"},
                          {"正本", "臺北市政府"}}});
    }
  }
  void TearDown() override { SetExportEdiHook(previous); }

  // Only the target and the directory are replaced; the other settings are those read from the
  // manager, so by default the kind is asked and the file name is not.
  TransChoice Choice(int index) {
    TransChoice choice = TransChoice::Read(manager);
    choice.index = index;
    choice.directory = dir / "out";
    return choice;
  }

  QELManagerCore manager{Docs().c_str(), "", ZV_BIN_DIR, "A001", "qel"};
  Texts asked;
  using Value = ConvertQuestions::CatalogueValue;
  // The prompt is recorded before the answer is given, so a cancelled document still appears in
  // asked.
  ConvertQuestions ask{[this](const std::string& prompt, Value&, Value&) {
                         asked.push_back(prompt);
                         return prompt != "文卷：文b";  // the kind dialog of 文b is cancelled
                       },
                       nullptr, nullptr};
  ExportEdiHook previous = nullptr;
};

TEST_F(ConvertDocumentsTest, EachDocumentIntoItsOwnFileAskingItsKind) {
  const TransChoice defaults = TransChoice::Read(manager);
  EXPECT_EQ(defaults.index, 1);
  EXPECT_EQ(defaults.directory, manager.GetDirectories());
  EXPECT_TRUE(defaults.askKind);
  EXPECT_FALSE(defaults.ownName);
  const std::string before = platform::test::ReadWholeFile(Doc("a.qel"));
  WarningCapture warnings;
  ConvertDocuments(manager, {"文a", "文b", "文c"}, Choice(1), ask);
  EXPECT_EQ(std::vector<Big5>(asked.begin(), asked.end()),
            std::vector<Big5>({"文卷：文a", "文卷：文b", "文卷：文c"}));
  // Cancelling 文b drops that document alone: there is no b.edi, and 文c after it is still
  // converted.
  EXPECT_EQ(Names("out"), (Texts{"a.edi", "c.edi"}));
  EXPECT_TRUE(warnings.texts.empty());
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("a.qel")),
            before);  // the kind went to the loaded copy only
}

TEST_F(ConvertDocumentsTest, TargetsUnsupportedXmlAndTypedNames) {
  WarningCapture warnings;
  // One choice serves all three runs below, so askKind stays false throughout and "out" keeps the
  // files of the earlier runs.
  TransChoice choice = Choice(6);  // another vendor's SGML: refused, and the next goes on
  choice.askKind = false;
  ConvertDocuments(manager, {"文a", "文c"}, choice, ask);
  EXPECT_EQ(std::vector<Big5>(warnings.texts.begin(), warnings.texts.end()),
            std::vector<Big5>(2, "尚未支援凌群SGML交換檔"));
  EXPECT_TRUE(Names("out").empty());

  choice.index = 8;
  ConvertDocuments(manager, {"文a", "文c"}, choice, ask);
  // The pattern narrows the check to the documents themselves, as an XML export also writes a .lst
  // recipient list beside its file.
  EXPECT_EQ(Names("out", "*.di"), (Texts{"a.di", "c.di"}));
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "out/a.di").substr(0, 5),
            "<?xml");  // type 12, the XML file

  Texts typed{"回函", "回函.txt"};
  choice.index = 1;
  choice.ownName = true;
  // No kind callback is needed while askKind is false.
  ConvertDocuments(manager, {"文a", "文c"}, choice,
                   {nullptr,
                    [&](const std::string&, std::string& name) {
                      // The name comes in as the suggestion, the source's base name with the
                      // target's extension, and goes out as the typed one.
                      EXPECT_TRUE(name == "a.edi" || name == "c.edi") << name;
                      name = typed.front();
                      typed.erase(typed.begin());
                      return true;
                    },
                    nullptr});
  // A typed name without an extension gets the target's, 回函 becoming 回函.edi, while 回函.txt keeps
  // its own.
  const Texts named = Names("out", "回函*");
  EXPECT_EQ(std::vector<Big5>(named.begin(), named.end()),
            std::vector<Big5>({"回函.edi", "回函.txt"}));

  choice.Store();
  const TransChoice stored = TransChoice::Read(manager);
  EXPECT_EQ(stored.index, 1);
  EXPECT_EQ(stored.directory, dir / "out");
  // Both flags are now the opposite of their defaults, so these values can only come from what
  // Store kept.
  EXPECT_TRUE(stored.ownName);
  EXPECT_FALSE(stored.askKind);
}

}  // namespace
