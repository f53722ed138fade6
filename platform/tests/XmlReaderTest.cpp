// Tests of the XML pull reader: events of small documents, Big5 texts, and the refusals
// (depth, size, network, entities).
#include "platform/XmlReader.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/tests/FileTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using test::WriteText;

// One line per event: S start, M empty element, T text, E end, U unparsed entity.
std::string Render(const XmlEvent& event) {
  std::string line;
  switch (event.kind) {
    case XmlEventKind::kStartTag:
    case XmlEventKind::kEmptyElement:
      line = (event.kind == XmlEventKind::kStartTag ? "S:" : "M:") + event.name;
      for (const auto& attribute : event.attributes) {
        line += " " + attribute.name + "=" + attribute.value;
      }
      return line;
    case XmlEventKind::kText:
      return "T:" + event.text;
    case XmlEventKind::kEndTag:
      return "E:" + event.name;
    case XmlEventKind::kUnparsedEntity:
      return "U:" + event.name + "|" + event.text + "|" + event.notation;
  }
  return "?";
}

// The events of a document, then "END" or "ERROR".
std::vector<std::string> Events(XmlReader& reader) {
  std::vector<std::string> lines;
  XmlEvent event;
  for (;;) {
    const XmlReader::Result result = reader.Next(event);
    if (result == XmlReader::Result::kEvent) {
      lines.push_back(Render(event));
    } else {
      lines.push_back(result == XmlReader::Result::kEnd ? "END" : "ERROR");
      return lines;
    }
  }
}

std::vector<std::string> EventsOf(const std::string& big5, const std::string& directory = "") {
  XmlReader reader;
  if (!reader.OpenBytes(big5, directory)) return {"NOT OPENED"};
  return Events(reader);
}

using Lines = std::vector<std::string>;

TEST(XmlReaderTest, SmallDocumentsGiveTheirEvents) {
  struct Case {
    const char* what;
    std::string document;
    Lines events;
  };
  const std::string decl = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n";
  const Case cases[] = {
      {"attributes in order, empty element, text around it",
       "<a z=\"1\" b=\"2\" m='3'>hi <b/> there</a>",
       {"S:a z=1 b=2 m=3", "T:hi ", "M:b", "T: there", "E:a", "END"}},
      {"white space kept as written",
       decl + "<a>\r\n  <b>x y</b>\n</a>\r\n",
       {"S:a", "T:\n  ", "S:b", "T:x y", "E:b", "T:\n", "E:a", "END"}},
      {"an empty pair of tags is no empty element", "<a></a>", {"S:a", "E:a", "END"}},
      {"unparsed entities of the internal subset, in order, before the root",
       decl + "<!DOCTYPE a SYSTEM \"a.dtd\" [\r\n<!NOTATION DI SYSTEM \"\">\r\n"
              "<!ENTITY f2 SYSTEM \"two.doc\" NDATA DI>\r\n<!ENTITY t \"text\">\r\n"
              "<!ENTITY f1 SYSTEM \"C:\\x\\one.doc\" NDATA DI>\r\n]>\r\n<a e=\"f2 f1\"/>",
       {"U:f2|two.doc|DI", "U:f1|C:\\x\\one.doc|DI", "M:a e=f2 f1", "END"}},
      {"entity references stay references, character references are characters",
       "<!DOCTYPE a [<!ENTITY t \"text\">]><a v=\"&t;&#65;\">&t;&lt;&#x42;</a>",
       {"S:a v=&t;A", "T:&t;", "T:<B", "E:a", "END"}},
      {"CDATA is text; comments and processing instructions are left out",
       "<!-- c --><a><?pi x?><![CDATA[<x>&]]><!-- d --></a>",
       {"S:a", "T:<x>&", "E:a", "END"}},
      {"Big5 names, values and texts",
       decl + "<\xA4\xE5 \xA6W=\"\xAD\xC8\">\xA4\xA4\xA4\xE5</\xA4\xE5>",
       {"S:\xA4\xE5 \xA6W=\xAD\xC8", "T:\xA4\xA4\xA4\xE5", "E:\xA4\xE5", "END"}},
      {"not well-formed", "<a><b></a>", {"ERROR"}},
      {"no root", decl, {"ERROR"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EventsOf(c.document), c.events) << c.what;
  }
}

TEST(XmlReaderTest, UserDefinedBig5CharactersComeBackUnchanged) {
  // One character of each user-defined area, which glibc's BIG5 lacks, and the two ends of
  // the first one; the declaration names BIG5, which the reader overrides.
  const std::string text = "\xFA\x40\xFE\xFE\x8E\x40\xA0\xFE\x81\x40\x8D\xFE\xC6\xA1\xC8\xFE";
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"BIG5\"?><a k=\"" + text + "\">" + text + "</a>";
  EXPECT_EQ(EventsOf(document), (Lines{"S:a k=" + text, "T:" + text, "E:a", "END"}));
}

TEST(XmlReaderTest, NestingDeeperThanTheLimitIsRefused) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<e>";
    for (int i = 0; i < depth; ++i) text += "</e>";
    return text;
  };
  XmlReader reader;
  ASSERT_TRUE(reader.OpenBytes(nested(kXmlMaxDepth), ""));
  EXPECT_EQ(Events(reader).back(), "END");
  ASSERT_TRUE(reader.OpenBytes(nested(kXmlMaxDepth + 1), ""));
  const Lines events = Events(reader);
  EXPECT_EQ(events.back(), "ERROR");
  EXPECT_EQ(events.size(), static_cast<std::size_t>(kXmlMaxDepth) + 1);
  EXPECT_EQ(reader.Error(), XmlReadError::kTooDeep);
}

TEST(XmlReaderTest, FilesOverTheSizeLimitAreRefused) {
  test::TempDir dir;
  const std::string document = "<a>" + std::string(1000, 'x') + "</a>";
  WriteText(dir / "a.xml", document);
  XmlReader reader;
  EXPECT_FALSE(reader.Open(dir / "a.xml", "", document.size() - 1));
  EXPECT_EQ(reader.Error(), XmlReadError::kTooLarge);
  EXPECT_FALSE(reader.OpenBytes(document, "", document.size() - 1));
  EXPECT_EQ(reader.Error(), XmlReadError::kTooLarge);
  ASSERT_TRUE(reader.Open(dir / "a.xml", "", document.size()));
  EXPECT_EQ(Events(reader).back(), "END");
  EXPECT_FALSE(reader.Open(dir / "missing.xml", ""));
  EXPECT_EQ(reader.Error(), XmlReadError::kCannotRead);
}

// An entity that loops, or one that expands a few bytes a billion times, is refused in
// either mode: recovery would read on with the entity left out.
TEST(XmlReaderTest, LoopingEntitiesAreRefusedEvenInRecovery) {
  std::string laughs = "<!DOCTYPE a [<!ENTITY l0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><a>&l9;</a>";
  const std::string loop = "<!DOCTYPE a [<!ENTITY x \"&y;\"><!ENTITY y \"&x;\">]><a>&x;</a>";
  for (const std::string& document : {loop, laughs}) {
    for (const bool recovery : {false, true}) {
      XmlReader reader;
      reader.SetRecovery(recovery);
      if (reader.OpenBytes(document, "")) {
        EXPECT_EQ(Events(reader).back(), "ERROR");
      }
      EXPECT_EQ(reader.Error(), XmlReadError::kEntityLoop) << recovery;
    }
  }
}

// What a recovering parse reads past is listed; a file it reads whole lists nothing.
TEST(XmlReaderTest, RecoveryListsWhatItReadPast) {
  test::TempDir dir;
  WriteText(dir / "a.xml", "<a>\n<b>x&#0;y</b>\n</a>");
  WriteText(dir / "b.xml", "<a>R&D</a>");
  XmlReader reader;
  reader.SetRecovery(true);
  ASSERT_TRUE(reader.Open(dir / "a.xml", ""));
  EXPECT_EQ(Events(reader).back(), "END");
  ASSERT_EQ(reader.Faults().size(), 1u);
  EXPECT_EQ(reader.Faults()[0].rfind("a.xml:2: ", 0), 0u) << reader.Faults()[0];
  ASSERT_TRUE(reader.Open(dir / "b.xml", ""));
  EXPECT_EQ(Events(reader), (Lines{"S:a", "T:R&D", "E:a", "END"}));
  EXPECT_TRUE(reader.Faults().empty());
}

TEST(XmlReaderTest, MalformedInputTellsWhereInTheMessage) {
  XmlReader reader;
  ASSERT_TRUE(reader.OpenBytes("<a>\n\n<b></a>", ""));
  EXPECT_EQ(Events(reader).back(), "ERROR");
  EXPECT_EQ(reader.Error(), XmlReadError::kMalformed);
  EXPECT_NE(reader.Message().find(":3:"), std::string::npos) << reader.Message();
}

// A listening socket on the loopback interface: whether anybody connected to it.
class Listener {
 public:
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd_, 4) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~Listener() { close(fd_); }
  std::string Url(const std::string& name) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + name;
  }
  bool Contacted() const {
    pollfd waiting = {fd_, POLLIN, 0};
    return poll(&waiting, 1, 0) > 0;
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(XmlReaderTest, NothingOutsideTheDocumentIsFetched) {
  Listener listener;
  ASSERT_NE(listener.port(), 0);
  test::TempDir dir;
  WriteText(dir / "secret.txt", "SECRET");
  WriteText(dir / "p.ent", "<!ENTITY leaked \"PARAM\">");
  const std::string document =
      "<!DOCTYPE a SYSTEM \"" + listener.Url("a.dtd") +
      "\" [\n"
      "<!ENTITY % net SYSTEM \"" +
      listener.Url("p.ent") + "\"> %net;\n" + "<!ENTITY % local SYSTEM \"p.ent\"> %local;\n" +
      "<!ENTITY web SYSTEM \"" + listener.Url("w.txt") + "\">\n" +
      "<!ENTITY file SYSTEM \"secret.txt\">\n" + "<!ENTITY up SYSTEM \"../secret.txt\">\n" +
      "]>\n<a xmlns:xi=\"http://www.w3.org/2001/XInclude\">&web;&file;&up;"
      "<xi:include href=\"secret.txt\" parse=\"text\"/></a>";
  const Lines events = EventsOf(document, dir.path());
  EXPECT_EQ(events, (Lines{"S:a xmlns:xi=http://www.w3.org/2001/XInclude", "T:&web;", "T:&file;",
                           "T:&up;", "M:xi:include href=secret.txt parse=text", "E:a", "END"}));
  EXPECT_FALSE(listener.Contacted());
}

}  // namespace
}  // namespace platform
