// What a press does in each editing mode of the document view: which kind of page element it
// must hit and which drag tracker (or immediate action) it starts. The view runs the hit
// test and makes the tracker; this table only decides, so it is read as data.
#pragma once

#include <string>

namespace mouse_mode {

/// What the press looks for on the current page.
enum class Hit {
  Nothing,             ///< needs no element: the tracker starts anywhere
  Inert,               ///< the mode has no press at all
  Placing,             ///< a pending element follows the mouse; a press does nothing
  Table,               ///< the nearest table
  Crossing,            ///< the nearest crossing of two rulings of one table
  HAndVRulings,        ///< the nearest horizontal and the nearest vertical ruling
  Cell,                ///< the table cell at the point
  Ruling,              ///< the nearest ruling of any orientation
  TwoRulings,          ///< the two rulings around the point (above/below or left/right)
  RulingEnd,           ///< the ruling whose end is nearest
  RulingSegment,       ///< the stretch of a ruling between two crossing rulings
  TableRuling,         ///< the nearest table ruling; figure lines refused
  Diagonal,            ///< the nearest diagonal ruling
  FigurePiece,         ///< the nearest piece of a figure
  FigureHandle,        ///< the nearest handle of a figure piece
  Object,              ///< the nearest table, figure, OLE object, image or graphic file
  ImageOrGraphic,      ///< as Object, but only an image or a graphic file acts
  OleObject,           ///< the nearest OLE object
  TableOrGraphic,      ///< as Object, but only a table or a graphic file acts
  RulingOrFigureLine,  ///< the nearest table ruling or figure line
  CellOrFigure,        ///< the nearest cell or figure
  PageBox,             ///< the box of the page's whole content
  Text,                ///< the text under the point
  Repeat,              ///< what the repeated command hits
};

/// What the press starts.
enum class Start {
  None,
  Immediate,   ///< a change made at the press, no tracker
  RulingPick,  ///< numbers the hit ruling for an alignment
  CellPick,    ///< numbers the hit cell for a copy or merge
  Box,
  FixedTable,
  TableAngleSize,
  PatternBox,
  TableHVLine,
  Line,
  HVLine,
  ZavonCurve,
  BezierCurve,
  Circle,
  Ellipse,
  PieChart,
  CircleCurve,
  EllipseCurve,
  P3CircleCurve,
  Rightangle,
  Rhombus,
  Parallelogram,
  TwoLineDistance,
  MoveRuling,  ///< a horizontal or vertical ruling mover by the ruling hit
  FixedLine,
  LineTriangleFill,
  SnapLine,
  LineConversion,  ///< a line to curve or circle tracker, or the conversion back
  ChangeGraphShape,
  FixedBox,
  TextClick,          ///< caret placement, marking or a block drag
  MoveRulingOrLine,   ///< ruling mover or figure-line mover
  FixedRulingOrLine,  ///< a fixed ruling or a fixed figure line
  MoveObject,         ///< table, figure or box mover
  FixedObject,        ///< fixed table, figure or box
  ScaleBox,
  MoveBox,
  FixedCellOrFigure,
};

/// What the end of an adjustment drag does with the element the press picked.
enum class Finish {
  None,
  MoveLine,       ///< moves the ruling or figure piece by the drag
  ChangeLine,     ///< asks, then changes the ruling or figure piece
  ChangeObject,   ///< asks, then changes the object
  EditOleObject,  ///< hands the OLE object to its server
  MoveObject,     ///< moves the object by the drag
  ScaleObject,    ///< fits the object to the dragged box
  CopyObject,     ///< copies the object, moved by the drag
  PlacePending,   ///< puts the pending image, graphic file or object down
  PlaceContent,   ///< puts the pasted content down
  CutOrCopyBox,   ///< cuts or copies what the box holds
  MovePage,       ///< moves the page's content (or the print offset in the preview)
  SizePage,       ///< asks the page content's new size
  ScalePage,      ///< fits the page's content to the dragged box
  ArrangeCopies,  ///< copies the page's content in rows and columns
  SizeRegion,     ///< asks the new size of the content in the box
  ArrangeRegion,  ///< copies the content in the box in rows and columns
  RegionToPage,   ///< moves the content in the box to another page
  ZoomToBox,      ///< zooms to the dragged box
};

/// What an adjustment mode asks before its change.
enum class Ask {
  None,                 ///< nothing: the change is made as it is
  ConfirmLineDelete,    ///< "是否刪除該線段？"
  LineType,             ///< the line type selector (width, style, colour)
  LineWidth,            ///< the width in centimetres
  LineStyle,            ///< the line pattern
  LineColour,           ///< the colour chooser
  ImageDpi,             ///< the resolution of an image
  ConfirmObjectDelete,  ///< "是否刪除該圖表？"
  ObjectSize,           ///< the new width and height
  ObjectPercent,        ///< a percentage of the present size
  Fill,                 ///< the fill pattern selector
};

struct Row {
  int mode = 0;
  Hit hit = Hit::Inert;
  Start start = Start::None;
  bool refuseBorder = false;   ///< a border ruling of the table is refused
  bool needsReadyBox = false;  ///< the hit's box must not be inverted
  Finish finish = Finish::None;
  Ask ask = Ask::None;
};

/// The row of `mode`; a row of an inert mode for modes the view does not know.
Row Find(int mode);
/// Every mode the table knows, in command order.
int Count();
Row At(int index);

/// Modes whose press takes a caret out of a cell's text first: those that hit a table's
/// rulings (the table tools that rework them, the ruling mover, the cell text copy and
/// merge). The tools that hit nothing (a new table's frame, the drawing tools) or only
/// restyle a table, a corner or a cell's diagonal leave it there.
bool EndsCellEditing(int mode);

/// A page position for the status bar: "x,y" in centimetres with two decimals, "-" before
/// a negative value (units of 0.1 mm: 5, -120 gives "0.05,-1.20").
std::string FormatPosition(int x, int y);
/// A character size in page units as whole 1/100 inch, rounded half up.
int SizeInHundredthInch(int units);
/// The sizes of the text mode's status: the size new text takes and, when it differs, the
/// caret word's in brackets, then "級" (41 and 30 give "16(12)級").
std::string SizeStatusText(int size, int wordSize);

}  // namespace mouse_mode
