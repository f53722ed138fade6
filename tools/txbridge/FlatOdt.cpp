// Writing a flat OpenDocument text file.
#include "tools/txbridge/FlatOdt.h"

#include "platform/Big5.h"

namespace {

constexpr const char* kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\">\n";

// Big5 text as UTF-8 with the XML specials escaped.
std::string XmlText(const std::string& big5) {
  std::string escaped;
  for (char c : platform::Big5ToUtf8(big5)) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return escaped;
}

std::string Points(int points) { return std::to_string(points) + "pt"; }

std::string ParagraphStyle(std::size_t index, const TextParagraph& paragraph) {
  return "<style:style style:name=\"P" + std::to_string(index) +
         "\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-left=\"" +
         Points(paragraph.leftIndent) + "\" fo:text-indent=\"" + Points(paragraph.firstLineIndent) +
         "\"/></style:style>\n";
}

std::string TextStyle(const std::string& name, const TextRun& run) {
  const std::string face = XmlText(run.face);
  const std::string size = Points(run.size);
  return "<style:style style:name=\"" + name +
         "\" style:family=\"text\"><style:text-properties fo:font-family=\"" + face +
         "\" style:font-family-asian=\"" + face + "\" fo:font-size=\"" + size +
         "\" style:font-size-asian=\"" + size + "\"/></style:style>\n";
}

}  // namespace

std::string FlatOdtDocument(const TextDocument& document) {
  std::string styles;
  std::string body;
  std::size_t runCount = 0;
  for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
    const TextParagraph& paragraph = document.paragraphs[p];
    styles += ParagraphStyle(p, paragraph);
    body += "<text:p text:style-name=\"P" + std::to_string(p) + "\">";
    for (const TextRun& run : paragraph.runs) {
      // Appended rather than "T" + ...: g++ 12 at -O3 reports a false overlap on the sum.
      std::string name(1, 'T');
      name += std::to_string(runCount++);
      styles += TextStyle(name, run);
      body += "<text:span text:style-name=\"" + name + "\">" + XmlText(run.text) + "</text:span>";
    }
    body += "</text:p>\n";
  }
  return kHead + std::string("<office:automatic-styles>\n") + styles +
         "</office:automatic-styles>\n<office:body><office:text>\n" + body +
         "</office:text></office:body></office:document>\n";
}
