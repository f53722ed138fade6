// An exchange file opened in the document program's window (開啟舊檔 → its kind, on the sample
// paper) reads as qeltrans reads it: every field on the paper's cell, none left blank.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "docfile/QELFileData.h"
#include "docfile/StampFields.h"
#include "docfile/tests/DocumentBuilder.h"
#include "editor/ui/QelEditView.h"
#include "platform/Big5.h"
#include "platform/ui/MessageLoop.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/tests/FileMenuFixture.h"
#include "shell/ui/tests/UserActions.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TaggedTextSections.h"
#include "testsupport/ToolRunner.h"

namespace apptest {
namespace {

const std::string kQeltrans = std::string(ZV_BIN_DIR) + "/qeltrans";

/// The field sections of a tagged text by name (the order of the fields aside).
std::map<std::string, std::string> FieldsByName(const std::string& text) {
  std::map<std::string, std::string> fields;
  for (const TaggedField& field : TaggedFields(text)) fields[field.name] = field.text;
  return fields;
}

class ExchangeFileWindowTest : public FileMenuFixture {
 protected:
  static constexpr int kEdiRow = 6;          ///< 研考會交換檔
  static constexpr int kOfmRow = 7;          ///< TCA公文管理公開交換檔
  static constexpr int kSgmlRow = 8;         ///< ZavonSGML交換檔
  static constexpr int kTaggedSgmlRow = 10;  ///< TolvarSGML交換檔
  static constexpr int kXmlRow = 12;         ///< 行政院研考會XML交換檔

  void SetUp() override {
    FileMenuFixture::SetUp();
    // The DTDs the letter's SGML and XML files name, as a system directory holds them.
    for (const char* dtd : {"ZVSGML3.DTD", "91_2.dtd"}) {
      const std::string from = std::string(ZV_SOURCE_DIR) + "/data/" + dtd;
      ASSERT_TRUE(CopyFileTo(from.c_str(), (system + "/" + dtd).c_str()));
    }
  }

  /// qeltrans on the file, as an outside caller runs it on the letter's paper: the run, and
  /// the tagged text it wrote into `text`.
  platform::test::ToolRun ReadWithQeltrans(const std::string& in, int format, std::string& text) {
    const std::string out = dir / "qeltrans out.txt";
    const std::string request = dir / "qeltrans.par";
    EXPECT_TRUE(WriteWholeFile(
        request, "IN_FILE=" + in + "\r\nIN_FORMAT=" + std::to_string(format) + "\r\nOUT_FILE=" +
                     out + "\r\nOUT_FORMAT=1\r\nUSE_PAPER=" + paperHeader + "\r\n"));
    platform::test::ToolRun run = platform::test::RunToolCapturing({kQeltrans, "/F", request});
    text = ReadWholeFile(out);
    return run;
  }

  /// The fields the window shows, an outside caller's request having opened the file of the
  /// format on the paper the header names; the program's date and time stamps and empty
  /// fields left out. The window is closed again.
  std::map<std::string, std::string> FieldsARequestShows(const std::string& path, int format,
                                                         const std::string& header) {
    const std::string request = dir / "open.par";
    EXPECT_TRUE(WriteWholeFile(
        request, "IN_FILE=" + path + "\r\nIN_FORMAT=" + std::to_string(format) +
                     "\r\nEXECUTE=0\r\nOUT_FILE=" + documents + "/opened.qel\r\nOUT_FORMAT=0" +
                     "\r\nUSE_PAPER=" + header + "\r\n"));
    OpenRequest(request);
    QelEditView* view = ActiveView();
    if (view == nullptr) {
      ADD_FAILURE() << "no window";
      return {};
    }
    const std::string shown = dir / "window.txt";
    EXPECT_TRUE(view->GetDocument().ExportText(shown.c_str(), true, true, true));
    std::map<std::string, std::string> window = FieldsByName(ReadWholeFile(shown));
    std::erase_if(window, [](const auto& field) {
      return IsStampField(field.first.c_str()) || field.second.empty();
    });
    app->GetActiveChild()->CloseLater();
    platform::PumpMessages();
    return window;
  }
};

// Every exchange format the File menu opens reads in the window to the fields qeltrans reads
// from the same file on the same paper. The EDI and OFM files, whose readers place a text by
// the paper, are read after the paper is chosen, and Save writes back a file that qeltrans
// reads alike. The SGML and XML files, read by their element names, are read before the paper
// dialog, which then writes the nature it shows (一般公文) as the clerk confirms it. The SGML
// files, which have no place for attachments, come from the letter without its attachment.
TEST_F(ExchangeFileWindowTest, TheWindowReadsAnExchangeFileAsQeltransReadsIt) {
  struct Case {
    const char* name;
    int row;
    int format;
    const char* file;
    std::vector<const char*> filled;  ///< fields the sample letter's file fills
    bool savedBack = false;           ///< saved, and the saved file read by qeltrans
    bool attachment = true;           ///< the letter keeps its attachment
  };
  const std::vector<const char*> all = {"主旨", "說明", "受文者", "速別", "附件", "正本", "副本"};
  // An EDI file gives 受文者 only to the agency it names; its recipients come back in 正本.
  const Case cases[] = {
      {"EDI", kEdiRow, 2, "來文 一.edi", {"主旨", "說明", "速別", "附件", "正本", "副本"}, true},
      {"OFM", kOfmRow, 3, "來文 二.ofm", all, true},
      {"SGML", kSgmlRow, 4, "來文 三.di", all, false, false},
      {"tagged SGML", kTaggedSgmlRow, 8, "來文 四.di", all, false, false},
      {"XML", kXmlRow, 12, "來文 五.di", all},
  };
  std::string letter = ReadWholeFile(std::string(ZV_SOURCE_DIR) + "/data/samples/letter.txt");
  letter.resize(letter.find("＠附件檔案"));
  const std::string withoutAttachment = dir / "letter without attachment.txt";
  ASSERT_TRUE(WriteWholeFile(withoutAttachment, letter));
  // The window's own switch that writes the digits of 發文字號 as Chinese numerals is off, as
  // a conversion has none.
  ASSERT_TRUE(SetSetting("ZVQEL", "TransQELNONumber", "0"));
  StartApp(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = documents + "/" + c.file;
    Convert(
        c.attachment ? std::string(ZV_SOURCE_DIR) + "/data/samples/letter.txt" : withoutAttachment,
        1, path, c.format);
    std::string read;
    const platform::test::ToolRun run = ReadWithQeltrans(path, c.format, read);
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> expected = FieldsByName(read);
    for (const char* field : c.filled) ASSERT_FALSE(expected[field].empty()) << Big5(field).bytes;

    boxes.clear();
    OpenFromFileMenu(c.row, path);
    QelEditView* view = ActiveView();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    // The window's fields as the same writer writes them; the program's own date and time
    // stamps are no text of the file's.
    const std::string shown = dir / "window.txt";
    ASSERT_TRUE(view->GetDocument().ExportText(shown.c_str(), true, true, true));
    std::map<std::string, std::string> window = FieldsByName(ReadWholeFile(shown));
    std::erase_if(window, [&c](const auto& field) {
      return IsStampField(field.first.c_str()) || (!c.savedBack && field.first == "公文性質");
    });
    EXPECT_EQ(window, expected);
    if (c.savedBack) {
      // Save writes the file again in its own format, and qeltrans reads the same fields.
      PressCtrlLetter(*view, 'S');
      EXPECT_FALSE(view->IsModified());
      std::string saved;
      const platform::test::ToolRun again = ReadWithQeltrans(path, c.format, saved);
      ASSERT_EQ(again.status, 0) << again.err;
      EXPECT_EQ(FieldsByName(saved), expected);
    }
    app->GetActiveChild()->CloseLater();
    platform::PumpMessages();
  }
}

// An outside caller's window request on an EDI file names the paper in USE_PAPER: the window
// reads the file on that paper, asking for none, as qeltrans reads it with the same request.
TEST_F(ExchangeFileWindowTest, ARequestsWindowReadsAnEdiFileOnTheRequestsPaper) {
  ASSERT_TRUE(SetSetting("ZVQEL", "TransQELNONumber", "0"));
  const std::string path = documents + "/來文 七.edi";
  Convert(std::string(ZV_SOURCE_DIR) + "/data/samples/letter.txt", 1, path, 2);
  std::string read;
  const platform::test::ToolRun run = ReadWithQeltrans(path, 2, read);
  ASSERT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::string> expected = FieldsByName(read);
  ASSERT_FALSE(expected.at("主旨").empty());
  std::erase_if(expected, [](const auto& field) { return field.second.empty(); });
  EXPECT_EQ(FieldsARequestShows(path, 2, paperHeader), expected);
}

// A paper may name the cells of the exchanged fields as the exchange formats do (受文機關,
// 行文單位正本, ...): a window request's XML file, read by the element names (受文者, 正本,
// ...), puts each text on the paper's cell of the same field, nothing left on a field that
// no page shows.
TEST_F(ExchangeFileWindowTest, AnXmlFileFillsThePapersCellsOfOfficialNames) {
  const std::pair<std::string, std::string> renamed[] = {{"受文者", "受文機關"},
                                                         {"正本", "行文單位正本"},
                                                         {"副本", "行文單位副本"},
                                                         {"速別", "發文速別"},
                                                         {"附件", "附件說明"}};
  ASSERT_TRUE(SetSetting("ZVQEL", "TransQELNONumber", "0"));
  const std::string path = documents + "/來文 八.di";
  Convert(std::string(ZV_SOURCE_DIR) + "/data/samples/letter.txt", 1, path, 12);
  std::string read;
  const platform::test::ToolRun run = ReadWithQeltrans(path, 12, read);
  ASSERT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::string> expected = FieldsByName(read);
  for (const auto& [own, official] : renamed) {
    ASSERT_FALSE(expected[own].empty()) << Big5(own).bytes;
    expected[official] = expected[own];
    expected.erase(own);
  }
  // The paper's cells: the letter's fields, the exchanged ones under their official names.
  static std::list<std::string> names;
  std::vector<const char*> cells;
  for (const auto& [name, text] : expected) cells.push_back(names.emplace_back(name).c_str());
  SaveFieldForm(system + "/official.qrn", "官方欄名用紙", cells);
  const std::string header = dir / "official paper.txt";
  ASSERT_TRUE(WriteWholeFile(
      header, "用紙目錄：" + system + "\r\n檔名型態：英文\r\n首頁用紙：official.qrn\r\n"));
  boxes.clear();
  std::erase_if(expected, [](const auto& field) { return field.second.empty(); });
  EXPECT_EQ(FieldsARequestShows(path, 12, header), expected);
  EXPECT_EQ(boxes, std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
