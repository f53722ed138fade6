// The text of one cell as HTML: font runs by face and size class, bold and italic runs,
// paragraphs with their alignment, entities and pictures.
#include <cmath>
#include <cstdio>

#include "base/Error.h"
#include "exchange/ExportHTML.h"
#include "exchange/HTML.h"
#include "exchange/HTMLEscape.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "text/BaseWord.h"
#include "text/BracketPairs.h"
#include "text/FrameText.h"

namespace {

int SizeClass(int size) {
  static constexpr int kLimits[] = {28, 38, 46, 56, 66, 77};
  int sizeClass = 1;
  for (const int limit : kLimits) {
    if (size < limit) return sizeClass;
    ++sizeClass;
  }
  return sizeClass;
}

// A picture's side in pixels of the page: the character size (0.1 mm) in 1/100 inch.
int PictureSide(int size) { return static_cast<int>(std::lround(size * 0.3937007874)); }

void AppendCharacter(std::string& out, int code) {
  switch (code) {
    case '<':
      out += "&lt;";
      return;
    case '>':
      out += "&gt;";
      return;
    case '&':
      out += "&amp;";
      return;
    case '"':
      out += "&quot;";
      return;
    case ' ':
      out += "&nbsp;";
      return;
    default:
      break;
  }
  if (code >= 33 && code <= 126) {
    out += static_cast<char>(code);
  } else if (code > 0x8000 && code <= 0xFFFF) {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
}

const char* ParagraphTag(int align) {
  if (align == 3) return "<P align=\"right\">";
  if (align == 4 || align == 5) return "<P align=\"center\">";
  return "<P>";
}

}  // namespace

bool HTML::WritePicture(ImageData* picture, int size) {
  std::string name;
  if (picture == nullptr || !SavePictureAsJpeg(folder, *picture, name)) {
    // Left out, never referred to by a path of this machine: the page is still written,
    // and the export reports the failure with the error pending.
    if (!HasError()) PostError(ERR_CREATE_FILE, "img.jpg");
    ++missingPictures;
    return false;
  }
  char tag[320];
  std::snprintf(tag, sizeof tag, "<IMG SRC=\"%s\" WIDTH=%d HEIGHT=%d>",
                EscapeHTML(name.c_str()).c_str(), PictureSide(size), PictureSide(size));
  out += tag;
  return true;
}

bool HTML::WriteFrameText(FrameText* text, std::int32_t from, std::int32_t to) {
  if (text == nullptr) return true;
  if (from < 0) from = 0;
  if (to > text->GetCount() - 1) to = text->GetCount() - 1;
  bool fontOpen = false;
  bool bold = false;
  bool italic = false;
  int lastSize = -1;
  int lastFont = -1;
  bool lastChinese = false;
  bool first = true;
  for (std::int32_t i = from; i <= to; ++i) {
    BaseWord* word = text->GetWord(i);
    if (word == nullptr) break;
    int code = word->GetCode();
    if (code >= 1 && code <= 4) continue;
    if (GetBracketPartner(static_cast<std::uint16_t>(code), nullptr)) {
      code = BaseTextStream::ConvertPunctuation(true, code);
    }
    // Codes below 256 take their face from the table of all fonts, the others from the
    // Chinese one: the same font number is a different face in each.
    const bool chinese = code >= 256;
    const int size = word->GetCurrentSize();
    if (!fontOpen || size != lastSize || word->GetFont() != lastFont || chinese != lastChinese) {
      if (fontOpen) out += "</FONT>";
      const char* face =
          chinese ? GetChineseFontName(word->GetFont()) : GetFontName(word->GetFont());
      char tag[320];
      std::snprintf(tag, sizeof tag, "<FONT FACE=\"%s\" SIZE=%d>", EscapeHTML(face).c_str(),
                    SizeClass(size));
      out += tag;
      fontOpen = true;
      lastSize = size;
      lastFont = word->GetFont();
      lastChinese = chinese;
    }
    const bool wantItalic = (word->GetStyle() & 0xFF00) != 0;
    if (wantItalic != italic) out += wantItalic ? "<I>" : "</I>";
    italic = wantItalic;
    const bool wantBold = (word->GetDirection() & 0x800) != 0;
    if (wantBold != bold) out += wantBold ? "<B>" : "</B>";
    bold = wantBold;
    if (first || code == 13) {
      // A paragraph takes the alignment of its own first character, not that of the line
      // end before it.
      if (!first) WriteLine("</P>");
      out += ParagraphTag(text->GetLineAlignAt(code == 13 ? i + 1 : i));
      first = false;
    }
    if (code == BaseWord::kImage) {
      static_cast<void>(WritePicture(static_cast<ImageData*>(word->GetObject()), size));
    } else if (code != 13) {
      AppendCharacter(out, code);
    }
  }
  if (bold) out += "</B>";
  if (italic) out += "</I>";
  if (fontOpen) out += "</FONT></P>";
  return true;
}
