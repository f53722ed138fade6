// Character format and layout (typesetting) commands of a view over page content. Each
// changes the insertion attributes, which later text takes, and the caret's text: its format
// for new words, and the marked words when a block is marked. Every change is stored in the
// repeat record. The tool bar's boxes come here as commands of their own.
#pragma once

#include <functional>
#include <initializer_list>

#include "editor/InsertionAttributes.h"

class BaseTextStream;
class ContentEditView;
class FrameText;
class LineText;

class ContentFormatCommands {
 public:
  explicit ContentFormatCommands(ContentEditView& owner) : view(owner) {}
  ContentFormatCommands(const ContentFormatCommands&) = delete;
  ContentFormatCommands& operator=(const ContentFormatCommands&) = delete;

  // Character format: the insertion attributes, and the marked words when a block is marked.
  void CmFontAll();          ///< 1541
  void CmFontFaces();        ///< 1542
  void CmFontSize();         ///< 1543
  void CmChineseFontBox();   ///< 2360
  void CmAsciiFontBox();     ///< 2361
  void CmSizeBox();          ///< 2362
  void CmFontScale();        ///< 1544
  void CmSlant();            ///< 1545
  void CmBold();             ///< 1546
  void CmRotation();         ///< 1547
  void CmTextColour();       ///< 1548
  void CmBlockAttributes();  ///< 1550

  // Layout: the layout attributes, and the caret's text as its kind takes them. The choice
  // commands receive their identifier.
  void CmLayoutAll();                ///< 1601
  void CmDirection(int command);     ///< 1611..1616
  void CmPlacement(int command);     ///< 1621..1624
  void CmLineAlign(int command);     ///< 1631..1636
  void CmEnglishBreak(int command);  ///< 1641..1643
  void CmSmallAlign(int command);    ///< 1646..1648
  void CmLineOffset(int command);    ///< 1651..1653
  void CmRotationMode(int command);  ///< 1656..1659
  void CmGradualSize();              ///< 1660
  void CmTurnEnglish();              ///< 1662
  void CmShrinkToFit();              ///< 1663
  void CmOneLine();                  ///< 1664
  void CmAvoidEdgePunct();           ///< 1665
  void CmWidowControl();             ///< 1666
  void CmNotPrinted();               ///< 1667
  void CmDigitAlign();               ///< 1668
  void CmGradualScale();             ///< 1669
  void CmMultiLineOn();              ///< 1671
  void CmMultiLineOff();             ///< 1672
  void CmMultiLineSpacing();         ///< 1673
  void CmMultiLineLimit();           ///< 1674
  void CmSpacing();                  ///< 1680
  void CmIndents();                  ///< 1681
  void CmCellMargins();              ///< 1682

 private:
  /// Whether a format command may run: not in a locked view; text editing is entered.
  bool StartFormatCommand();
  /// The repeat record becomes `command` with its values in value1.. onwards.
  void StoreRepeat(int command, std::initializer_list<int> values);
  /// The character format of the insertion attributes onto the caret's text for new words,
  /// and `onBlock` onto the marked words; nothing without a caret text.
  void ApplyCharacterFormat(const std::function<void(BaseTextStream&)>& onBlock, bool showCaret);
  /// What a layout value does to each kind of caret text; an empty one leaves that kind.
  struct LayoutTargets {
    std::function<void(FrameText&)> field;
    std::function<void(FrameText&)> cell;
    std::function<void(LineText&)> line;
  };
  /// The layout value onto the caret's text by its kind, as one undo step, then the tail;
  /// `pending` first moves the caret to a pending block.
  void ApplyLayout(const LayoutTargets& targets, bool pending);
  /// A choice command's value: its identifier's offset in its family.
  void ApplyLayoutChoice(int command, int first, int InsertionAttributes::*value,
                         const LayoutTargets& targets, bool pending);
  /// A toggle of the insertion attributes, stored as the repeat record's value.
  void ApplyLayoutToggle(int command, bool InsertionAttributes::*flag,
                         const LayoutTargets& targets);
  /// The line alignment onto a frame text: its default, and the block or the caret's line.
  void SetFrameLineAlign(FrameText& text, int value);
  /// The small-character alignment onto a frame text: its default and the marked words.
  void SetFrameSmallAlign(FrameText& text, int value);
  /// The seven values of the layout dialog onto the caret's text by its kind.
  void ApplyLayoutAll();
  /// A font box's face name looked up in its table; a name not in the table changes nothing
  /// and the box shows the current face again.
  void TakeFontBox(int box);
  /// The caret's text as a frame text (a field or a cell), else null.
  FrameText* CaretFrameText() const;

  ContentEditView& view;
};
