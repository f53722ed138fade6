// Numbered symbols from Unicode's enclosed numbers, or composed: a ring, a disc or a box
// with the numerals inside, or the numerals between parentheses or before a full stop.
#include "platform/draw/FontSymbol_p.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>

#include "platform/draw/FontEngine_p.h"

namespace platform {
namespace {

// A run of consecutive numbers first..last at Unicode characters from `start`.
struct Run {
  SymbolFrame frame;
  SymbolNumerals numerals;
  int first;
  int last;
  char32_t start;
};

constexpr Run kRuns[] = {
    {SymbolFrame::Circled, SymbolNumerals::Digits, 1, 20, 0x2460},
    {SymbolFrame::Circled, SymbolNumerals::Digits, 21, 35, 0x3251},
    {SymbolFrame::Circled, SymbolNumerals::Digits, 36, 50, 0x32B1},
    {SymbolFrame::NegativeCircled, SymbolNumerals::Digits, 1, 10, 0x2776},
    {SymbolFrame::NegativeCircled, SymbolNumerals::Digits, 11, 20, 0x24EB},
    {SymbolFrame::Parenthesised, SymbolNumerals::Digits, 1, 20, 0x2474},
    {SymbolFrame::FullStop, SymbolNumerals::Digits, 1, 20, 0x2488},
    {SymbolFrame::Circled, SymbolNumerals::Chinese, 1, 10, 0x3280},
    {SymbolFrame::Parenthesised, SymbolNumerals::Chinese, 1, 10, 0x3220},
};

constexpr char32_t kChineseDigits[] = {0,      0x4E00, 0x4E8C, 0x4E09, 0x56DB,
                                       0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D};
constexpr char32_t kChineseTen = 0x5341;
constexpr char32_t kChineseHundred = 0x767E;
constexpr char32_t kIdeographicComma = 0x3001;

// Symbols are composed in a square of this size and then scaled to the cell: the boolean
// operations of outlines flatten curves into lines of about a unit.
constexpr double kSide = 1000;
// Line width of rings and boxes, and their inset from the cell, in cells.
constexpr double kRingWidth = 0.07 * kSide;
constexpr double kInset = 0.06 * kSide;

QString Ucs4(char32_t ch) { return QString::fromUcs4(&ch, 1); }

// 1-100 in Chinese numerals: ten-one for 11, two-ten for 20, one-hundred for 100.
QString ChineseNumber(int n) {
  if (n >= 100) return Ucs4(kChineseDigits[1]) + Ucs4(kChineseHundred);
  QString text;
  const int tens = n / 10;
  const int units = n % 10;
  if (tens > 1) text += Ucs4(kChineseDigits[tens]);
  if (tens > 0) text += Ucs4(kChineseTen);
  if (units > 0) text += Ucs4(kChineseDigits[units]);
  return text;
}

QString Numerals(const NumberedSymbol& symbol) {
  const int n = std::clamp(symbol.number, 1, 100);
  if (symbol.numerals == SymbolNumerals::Chinese) return ChineseNumber(n);
  return QString::number(n);
}

QFont NumeralFont(const QString& text, const FontEngine& font) {
  QString family = font.FamilyWith(text.toUcs4().value(0));
  if (family.isEmpty()) family = font.Family();
  QFont numeralFont(family);
  numeralFont.setPixelSize(100);
  numeralFont.setHintingPreference(QFont::PreferNoHinting);
  return numeralFont;
}

// The height the numerals of a kind take: that of a digit, or of the tallest Chinese
// numeral, so that a flat numeral such as one stroke keeps its shape.
QRectF NumeralHeight(const QString& text, const QFont& numeralFont) {
  QString reference = QStringLiteral("0");
  if (text.toUcs4().value(0) >= 0x3000) reference = Ucs4(kChineseTen) + Ucs4(kChineseDigits[4]);
  QPainterPath path;
  path.addText(0, 0, numeralFont, reference);
  return path.boundingRect();
}

// The text's outline fitted to `box`: as high as the box, squeezed across when too wide,
// centred. Fitted by its advance and the numerals' height, not by its own ink, so that a
// full stop stays small and a flat numeral flat.
QPainterPath FittedText(const QString& text, const FontEngine& font, const QRectF& box) {
  const QFont numeralFont = NumeralFont(text, font);
  QPainterPath path;
  path.addText(0, 0, numeralFont, text);
  const QRectF height = NumeralHeight(text, numeralFont);
  const QRectF bounds(0, height.top(), QFontMetricsF(numeralFont).horizontalAdvance(text),
                      height.height());
  if (bounds.isEmpty()) return path;
  const double scaleY = box.height() / bounds.height();
  const double scaleX = std::min(scaleY, box.width() / bounds.width());
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scaleX, scaleY);
  fit.translate(-bounds.center().x(), -bounds.center().y());
  return fit.map(path);
}

QPainterPath Ring(const QPainterPath& shape) {
  QPainterPathStroker stroker;
  stroker.setWidth(kRingWidth);
  return stroker.createStroke(shape);
}

QPainterPath Framed(const NumberedSymbol& symbol, const FontEngine& font) {
  const QString numerals = Numerals(symbol);
  const QRectF cell(0, 0, kSide, kSide);
  const QRectF frame = cell.adjusted(kInset, kInset, -kInset, -kInset);
  const QRectF inside = cell.adjusted(0.24 * kSide, 0.3 * kSide, -0.24 * kSide, -0.3 * kSide);
  const QRectF line = cell.adjusted(0.02 * kSide, 0.2 * kSide, -0.02 * kSide, -0.2 * kSide);
  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  switch (symbol.frame) {
    case SymbolFrame::Circled: {
      QPainterPath circle;
      circle.addEllipse(frame);
      outline.addPath(Ring(circle));
      outline.addPath(FittedText(numerals, font, inside));
      break;
    }
    case SymbolFrame::NegativeCircled: {
      QPainterPath disc;
      disc.addEllipse(frame);
      outline = disc.subtracted(FittedText(numerals, font, inside));
      break;
    }
    case SymbolFrame::Squared: {
      QPainterPath box;
      box.addRect(frame);
      outline.addPath(Ring(box));
      outline.addPath(FittedText(numerals, font, inside));
      break;
    }
    case SymbolFrame::Parenthesised:
      outline.addPath(FittedText(QStringLiteral("(") + numerals + QStringLiteral(")"), font, line));
      break;
    case SymbolFrame::FullStop: {
      const QString stop = symbol.numerals == SymbolNumerals::Chinese ? Ucs4(kIdeographicComma)
                                                                      : QStringLiteral(".");
      outline.addPath(FittedText(numerals + stop, font, line));
      break;
    }
  }
  return outline;
}

}  // namespace

char32_t SymbolCharacter(const NumberedSymbol& symbol) {
  for (const Run& run : kRuns) {
    if (run.frame == symbol.frame && run.numerals == symbol.numerals &&
        symbol.number >= run.first && symbol.number <= run.last) {
      return run.start + static_cast<char32_t>(symbol.number - run.first);
    }
  }
  return 0;
}

QPainterPath ComposeSymbol(const NumberedSymbol& symbol, const FontEngine& font, double width,
                           double height) {
  QTransform toCell;
  toCell.scale(width / kSide, height / kSide);
  return toCell.map(Framed(symbol, font));
}

}  // namespace platform
