// What the repeat record's command asks of the view: which element its undo snapshot copies,
// how a single repeat finds its target, and, for the text-format commands, which setting of a
// cell's text the record's values stand for. Read as tables, without a window.
#pragma once

#include "editor/RepeatRecord.h"

namespace repeat_command {

/// What a repeat of the command changes, and so what its undo snapshot copies.
enum class Target {
  None,       ///< no record: nothing is repeated
  Table,      ///< one table (its rulings, corners or a cell's diagonal)
  AllTables,  ///< every table of the page (the distance between two rulings)
  Line,       ///< a table ruling or a figure line
  Object,     ///< a table, figure, image, graphic file or OLE object
  Image,      ///< an image or a graphic file
  Cell,       ///< the text of a table cell
  CellName,   ///< the field name of a form's cell
};

Target TargetOf(int command);

/// The mode whose press finds what a single repeat of the command acts on.
int HitModeOf(int command);

/// The setting a text-format command makes on a cell's text.
enum class Setting {
  None,
  AllCharacter,   ///< Chinese font, ASCII font, size, scale, style, direction word
  BothFonts,      ///< Chinese font a, ASCII font b
  ChineseFont,    ///< a
  AsciiFont,      ///< a
  Size,           ///< a
  Scale,          ///< a
  Slant,          ///< the style's high byte a
  DirectionBits,  ///< the bits of mask a become those of b
  Colours,        ///< colour a, second colour b
  Layout,         ///< every layout value of the record
  Direction,      ///< writing direction a
  Placement,      ///< whole-text placement a
  LineAlign,      ///< a
  Hyphenation,    ///< a
  SmallAlign,     ///< a
  TextOffset,     ///< a
  TurnEnglish,    ///< on when a is not 0 (and so for the options below)
  ShrinkToFit,
  OneLine,
  AvoidEdgePunct,
  WidowControl,
  NotPrinted,
  DigitAlign,
  MultiLineSpacing,  ///< a
  MultiLineLimit,    ///< a
  Spacings,          ///< character a, line b, paragraph c
  Indents,           ///< first line a, line start b, line end c
  Margins,           ///< left a, right b, top c, bottom d
};

/// The setting and its values (a to d) of a record.
struct FormatStep {
  Setting setting = Setting::None;
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
};

FormatStep FormatOf(const RepeatRecord& record);

}  // namespace repeat_command
