// Random field texts full of markup characters and brackets, written by the element writers
// into a file that xmllint validates, expat finds well-formed and the platform's reader
// gives back: each leaf holds its field's text with the brackets vertical and the line ends
// gone.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/LinkList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/ExportXML.h"
#include "exchange/WriteXmlElement.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/XmlReader.h"
#include "testsupport/Big5Print.h"
#include "text/BaseTextStream.h"
#include "text/Big5Code.h"

namespace {

// The three children cover three ways of writing a field: 甲 as a leaf, 組 as a group whose leaves 乙
// and 丙 share one key, and 速別 as an empty element with the text in an attribute.
constexpr const char* kDtd =
    "<?xml version=\"1.0\" encoding=\"BIG5\"?>\n"
    "<!ELEMENT 函 (甲,組,速別)>\n"
    "<!ELEMENT 甲 (#PCDATA)>\n"
    "<!ELEMENT 組 (乙,丙*)>\n"
    "<!ELEMENT 乙 (#PCDATA)>\n"
    "<!ELEMENT 丙 (#PCDATA)>\n"
    "<!ELEMENT 速別 EMPTY>\n"
    "<!ATTLIST 速別 代碼 CDATA #IMPLIED>\n";

// The pieces the texts are made of: markup characters, brackets of both forms, characters
// whose second byte looks like ASCII, blanks and line ends.
const std::vector<std::string>& Pieces() {
  // The piece that already looks like an escaped ampersand must come back as typed, so its
  // ampersand has to be escaped again.
  static const std::vector<std::string> pieces = {
      "&",  "<",  ">",  "\"", "'",  "]]>",  "&amp;",  "<!--", "a",  "Z",  "9",  " ",
      "\n", "（", "）", "「", "」", "『",   "』",     "《",   "》", "〈", "〉", "【",
      "】", "〔", "〕", "｛", "｝", "﹙",   "﹚",     "﹛",   "﹜", "﹝", "﹞", "︵",
      "︶", "許", "功", "蓋", "　", "公文", "說明：", "，",   "。", "、"};
  return pieces;
}

// The text as the leaf holds it: brackets vertical, line ends dropped.
std::string Expected(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte takes its second byte with it, so a second byte that looks like ASCII is not
    // examined by itself. The code is split again after the conversion: （ is 0xA15D and becomes
    // 0xA15F, which is ︵.
    if (c >= 0x81 && i + 1 < text.size()) {
      const int code = c << 8 | static_cast<unsigned char>(text[i + 1]);
      const int vertical = BaseTextStream::ConvertPunctuation(false, code);
      out += static_cast<char>(vertical >> 8);
      out += static_cast<char>(vertical & 0xFF);
      i += 2;
    } else {
      if (c != '\n') out += static_cast<char>(c);
      ++i;
    }
  }
  return out;
}

TEST(XmlPropertyTest, RandomTextsAlwaysGiveValidFilesThatReadBack) {
  ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
  platform::test::TempDir dir;
  ASSERT_TRUE(WriteWholeFile(dir / "p.dtd", kDtd));
  ASSERT_TRUE(WriteWholeFile(dir / "dtddi.nam", "函甲 甲欄\n函組 乙欄\n函速別 速別欄\n"));
  ASSERT_TRUE(LoadXmlFieldMap(dir.path().c_str(), "dtddi.nam"));
  const std::unique_ptr<LinkList> dtd =
      LoadDtd(XmlKindByFile, DtdModeByName, dir.path().c_str(), "p.dtd");
  ASSERT_NE(dtd, nullptr);
  // The generator's sequence is fixed by the C++ standard and the draws use plain remainders, so a
  // round gives the same texts on every run and a failure can be repeated.
  std::mt19937 random(20261214);
  const std::vector<std::string>& pieces = Pieces();
  auto randomText = [&]() {
    std::string text;
    for (int n = static_cast<int>(random() % 30); n > 0; --n)
      text += pieces[random() % pieces.size()];
    return text;
  };
  for (int round = 0; round < 12; ++round) {
    QELFileData doc;
    const std::string first = randomText();
    const std::string second = randomText();
    const std::string code = randomText();
    SetFields(doc, {{"甲欄", first}, {"乙欄", second}, {"速別欄", code}});
    // The elements are written in the order the model of 函 demands, or validation would fail. If a
    // writer returns false, Captured puts an unclosed tag before the bytes, so the file built from
    // them is broken and does not read back.
    const std::string body = Captured([&](BaseFileIO& file) {
      return WriteXmlElement(doc, file, dtd.get(), "函", "甲", "函甲") &&
             WriteXmlElement(doc, file, dtd.get(), "函", "組", "函組") &&
             WriteXmlElement(doc, file, dtd.get(), "函", "速別", "函速別");
    });
    const std::string path = dir / "r.di";
    ASSERT_TRUE(WriteWholeFile(path,
                               "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n"
                               "<!DOCTYPE 函 SYSTEM \"p.dtd\">\r\n<函>" +
                                   body + "</函>\r\n"));
    const std::string context =
        "round " + std::to_string(round) + ": " + platform::Big5ToUtf8(body);
    // This check and the next pass without looking when their tool is not installed. The
    // comparison through the platform's reader further down runs either way.
    EXPECT_TRUE(XmlChecks::Valid(path, dir.path())) << context;
    EXPECT_TRUE(XmlChecks::WellFormed(path)) << context;

    platform::XmlReader reader;
    ASSERT_TRUE(reader.Open(path, ""));
    std::string element;
    std::string texts[3];
    // This value survives unless an empty-element tag for 速別 is met, and such a tag without
    // attributes gives an empty string. The two outcomes stay apart, and an empty field is
    // expected to give the first.
    std::string attribute = "<none>";
    platform::XmlEvent event;
    platform::XmlReader::Result result;
    while ((result = reader.Next(event)) == platform::XmlReader::Result::kEvent) {
      // Text is credited to the last start tag seen, and end tags change nothing. The parts are
      // appended, so a text that comes in several events is joined.
      if (event.kind == platform::XmlEventKind::kStartTag) element = event.name;
      if (event.kind == platform::XmlEventKind::kEmptyElement && event.name == "速別") {
        attribute = event.attributes.empty() ? "" : event.attributes[0].value;
      }
      if (event.kind != platform::XmlEventKind::kText) continue;
      if (element == "甲") texts[0] += event.text;
      if (element == "乙") texts[1] += event.text;
      if (element == "丙") texts[2] += event.text;
    }
    // The loop also stops on any other result than an event, so this makes sure that the whole
    // file was read before the texts are compared.
    EXPECT_EQ(result, platform::XmlReader::Result::kEnd) << context << reader.Message();
    EXPECT_EQ(Big5(texts[0]), Big5(Expected(first))) << context;
    EXPECT_EQ(Big5(texts[1]), Big5(Expected(second))) << context;
    EXPECT_EQ(Big5(texts[2]), Big5(Expected(second))) << context;  // the same key below 組
    EXPECT_EQ(Big5(attribute), Big5(code.empty() ? "<none>" : Expected(code))) << context;
  }
}

}  // namespace
