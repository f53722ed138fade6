// The format and layout commands' registration; their bodies are ContentFormatCommands'.
#include <memory>
#include <utility>

#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentFormatCommands.h"

ContentFormatCommands& ContentEditView::FormatCommands() {
  if (formatCommands == nullptr) formatCommands = std::make_unique<ContentFormatCommands>(*this);
  return *formatCommands;
}

// --- the response table --------------------------------------------------------------------------

void ContentEditView::FindFormatCommands() {
  const std::pair<unsigned, void (ContentFormatCommands::*)()> plain[] = {
      {cmd::kFontAll, &ContentFormatCommands::CmFontAll},
      {cmd::kFontFaces, &ContentFormatCommands::CmFontFaces},
      {cmd::kFontSize, &ContentFormatCommands::CmFontSize},
      {cmd::kFontScale, &ContentFormatCommands::CmFontScale},
      {cmd::kFontSlant, &ContentFormatCommands::CmSlant},
      {cmd::kFontBold, &ContentFormatCommands::CmBold},
      {cmd::kFontRotation, &ContentFormatCommands::CmRotation},
      {cmd::kFontColour, &ContentFormatCommands::CmTextColour},
      {cmd::kBlockAttributes, &ContentFormatCommands::CmBlockAttributes},
      {cmd::kChineseFontBox, &ContentFormatCommands::CmChineseFontBox},
      {cmd::kAsciiFontBox, &ContentFormatCommands::CmAsciiFontBox},
      {cmd::kSizeBox, &ContentFormatCommands::CmSizeBox},
      {cmd::kLayoutAll, &ContentFormatCommands::CmLayoutAll},
      {cmd::kGradedSizes, &ContentFormatCommands::CmGradualSize},
      {cmd::kTurnVerticalAscii, &ContentFormatCommands::CmTurnEnglish},
      {cmd::kShrinkToFit, &ContentFormatCommands::CmShrinkToFit},
      {cmd::kOneLinePerFrame, &ContentFormatCommands::CmOneLine},
      {cmd::kAvoidEdgePunctuation, &ContentFormatCommands::CmAvoidEdgePunct},
      {cmd::kWidowControl, &ContentFormatCommands::CmWidowControl},
      {cmd::kTextNotPrinted, &ContentFormatCommands::CmNotPrinted},
      {cmd::kAlignDigits, &ContentFormatCommands::CmDigitAlign},
      {cmd::kGradedScales, &ContentFormatCommands::CmGradualScale},
      {cmd::kMultiLineOn, &ContentFormatCommands::CmMultiLineOn},
      {cmd::kMultiLineOff, &ContentFormatCommands::CmMultiLineOff},
      {cmd::kMultiLineSpacing, &ContentFormatCommands::CmMultiLineSpacing},
      {cmd::kMultiLineScaleLimit, &ContentFormatCommands::CmMultiLineLimit},
      {cmd::kSpacing, &ContentFormatCommands::CmSpacing},
      {cmd::kIndents, &ContentFormatCommands::CmIndents},
      {cmd::kCellTextMargins, &ContentFormatCommands::CmCellMargins},
  };
  for (const auto& [id, handler] : plain)
    Responses.AddCommand(id, [this, h = handler] { (FormatCommands().*h)(); });
  struct Family {
    unsigned first, last;
    void (ContentFormatCommands::*handler)(int);
  };
  const Family families[] = {
      {cmd::kFirstDirection, cmd::kLastDirection, &ContentFormatCommands::CmDirection},
      {cmd::kFirstPlacement, cmd::kLastPlacement, &ContentFormatCommands::CmPlacement},
      {cmd::kFirstLineAlignment, cmd::kLastLineAlignment, &ContentFormatCommands::CmLineAlign},
      {cmd::kFirstEnglishBreak, cmd::kLastEnglishBreak, &ContentFormatCommands::CmEnglishBreak},
      {cmd::kFirstSmallAlignment, cmd::kLastSmallAlignment, &ContentFormatCommands::CmSmallAlign},
      {cmd::kFirstLineOffset, cmd::kLastLineOffset, &ContentFormatCommands::CmLineOffset},
      {cmd::kFirstLineTextRotation, cmd::kLastLineTextRotation,
       &ContentFormatCommands::CmRotationMode},
  };
  for (const Family& f : families)
    for (unsigned id = f.first; id <= f.last; ++id)
      Responses.AddCommand(
          id, [this, id, h = f.handler] { (FormatCommands().*h)(static_cast<int>(id)); });
}
