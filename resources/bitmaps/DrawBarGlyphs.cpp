// The build's drawer of the tool bar buttons' pictures: for each command of the bar table
// a 24 x 24 picture of two characters of the button's name (its first Chinese character and
// its last, or another of its own where the pair is taken) in the Ming face, black on a
// transparent ground, drawn without smoothing so the pictures come out the same on every
// machine. Writes them as XPM files into a folder and as an include of byte arrays for the
// resources library.
//
//   drawbarglyphs <include file> <picture folder>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/Font.h"
#include "platform/draw/RasterDevice.h"
#include "shell/BarButtonNames.h"
#include "shell/ControlBarTable.h"

namespace {

constexpr int kSide = 24;
constexpr int kEm = 12;

struct Glyph {
  int command;
  std::string text;  ///< two Big5 characters
};

// The double-byte characters of a name.
std::vector<std::string> WideCharacters(const std::string& name) {
  std::vector<std::string> wide;
  for (std::size_t i = 0; i < name.size();) {
    if ((static_cast<unsigned char>(name[i]) & 0x80) != 0 && i + 1 < name.size()) {
      wide.push_back(name.substr(i, 2));
      i += 2;
    } else {
      ++i;
    }
  }
  return wide;
}

// The first double-byte character of the name and its last one, or, when an earlier button
// has that pair, the nearest one before the last that makes a pair of its own.
std::string TwoCharacters(const std::string& name, const std::set<std::string>& used) {
  const std::vector<std::string> wide = WideCharacters(name);
  if (wide.size() < 2) return wide.empty() ? "" : wide[0];
  for (std::size_t k = wide.size() - 1; k >= 1; --k) {
    if (used.count(wide[0] + wide[k]) == 0) return wide[0] + wide[k];
  }
  return wide.front() + wide.back();
}

// A button without a name goes by its bar's caption.
std::vector<Glyph> Glyphs() {
  std::vector<Glyph> glyphs;
  std::set<std::string> used;
  for (int bar = 0; bar < kControlBars; ++bar) {
    for (int i = 0; GetBarButtonCommand(bar, i) != 0; ++i) {
      const std::string name = GetBarButtonName(bar, i);
      const std::string text = TwoCharacters(name.empty() ? GetBarCaption(bar) : name, used);
      used.insert(text);
      glyphs.push_back({GetBarButtonCommand(bar, i), text});
    }
  }
  return glyphs;
}

// Two rows of pixels per character cell: '#' ink, ' ' ground.
std::vector<std::string> Draw(const std::string& text) {
  platform::FontSpec spec;
  spec.height = -kEm;
  spec.charSet = platform::kChineseBig5CharSet;
  spec.face = "細明體";
  const platform::Font font(spec);
  platform::RasterDevice device(kSide, kSide);
  device.SelectFont(&font);
  device.SetTextColor(0x000000);
  const int top = (kSide - font.CellHeight()) / 2;
  device.TextOut({(kSide - 2 * kEm) / 2, top}, text);
  device.SelectFont(nullptr);
  std::vector<std::string> rows(kSide, std::string(kSide, ' '));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if ((device.GetPixelRgb(x, y) & 0xFF) < 0x80) rows[y][x] = '#';
    }
  }
  return rows;
}

std::string Xpm(int command, const std::vector<std::string>& rows) {
  std::ostringstream xpm;
  xpm << "/* XPM */\n/* Drawn by the build from the button's name. */\n"
      << "static const char *glyph_" << command << "[] = {\n"
      << "\"" << kSide << " " << kSide << " 2 1\",\n\"  c None\",\n\"# c #000000\",\n";
  for (std::size_t y = 0; y < rows.size(); ++y)
    xpm << "\"" << rows[y] << "\"" << (y + 1 < rows.size() ? ",\n" : "\n");
  xpm << "};\n";
  return xpm.str();
}

void AppendBytes(std::ostringstream& out, const std::string& bytes) {
  for (const unsigned char byte : bytes) out << static_cast<int>(byte) << ',';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: drawbarglyphs <include file> <picture folder>\n");
    return 2;
  }
  std::ostringstream include;
  std::ostringstream table;
  include << "// Made by resources/bitmaps/DrawBarGlyphs; do not edit.\n";
  int n = 0;
  for (const Glyph& glyph : Glyphs()) {
    const std::string xpm = Xpm(glyph.command, Draw(glyph.text));
    const std::string name = std::to_string(glyph.command) + ".xpm";
    std::ofstream(std::string(argv[2]) + "/" + name, std::ios::binary) << xpm;
    include << "constexpr unsigned char kBitmapText" << n << "[] = {";
    AppendBytes(include, xpm);
    include << "};\n";
    table << "    {\"" << name << "\", kBitmapText" << n << ", sizeof kBitmapText" << n << "},\n";
    ++n;
  }
  include << "constexpr EmbeddedText kBitmapTexts[] = {\n" << table.str() << "};\n";
  std::ofstream out(argv[1], std::ios::binary);
  out << include.str();
  return out ? 0 : 1;
}
