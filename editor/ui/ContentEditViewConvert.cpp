// The conversion commands' registration and the whole-content conversion a view may widen;
// their bodies are ContentConversions'.
#include <cstdint>
#include <memory>
#include <utility>

#include "content/DocData.h"
#include "editor/CommandIds.h"
#include "editor/ui/ContentConversions.h"
#include "editor/ui/ContentEditView.h"

// Builds the conversions helper on first use and keeps it in the view, so later commands meet the
// same object. The registered commands, the bracket command and the punctuation range go through
// this accessor, while the whole-content conversion works on the page's data directly.
ContentConversions& ContentEditView::Conversions() {
  if (conversions == nullptr) conversions = std::make_unique<ContentConversions>(*this);
  return *conversions;
}

// Registering builds no helper: each response calls Conversions() only when its command runs. The
// member pointer is copied into the lambda, because the table is gone once this method returns.
void ContentEditView::FindConvertCommands() {
  const std::pair<unsigned, void (ContentConversions::*)()> commands[] = {
      {cmd::kConvertNumbers, &ContentConversions::CmConvertNumbers},
      {cmd::kCorrectBrackets, &ContentConversions::CmCorrectBrackets},
      {cmd::kConvertFootnoteCodes, &ContentConversions::CmConvertFootnoteCodes},
      {cmd::kSymbolPalette, &ContentConversions::CmSymbolPalette},
      {cmd::kInsertDate, &ContentConversions::CmInsertDate},
      {cmd::kInsertTime, &ContentConversions::CmInsertTime},
      {cmd::kSpecialCode, &ContentConversions::CmSpecialCode},
      {cmd::kNumberInput, &ContentConversions::CmNumberInput},
  };
  for (const auto& [id, handler] : commands)
    Responses.AddCommand(id, [this, h = handler] { (Conversions().*h)(); });
}

void ContentEditView::CmCorrectBrackets() { Conversions().CmCorrectBrackets(); }

void ContentEditView::ConvertPunctuationRange(std::int32_t from, std::int32_t to) {
  Conversions().ConvertPunctuationRange(from, to);
}

bool ContentEditView::ConvertWholeContent(unsigned command, int first, int second) {
  DocData* page = GetPageContent();
  if (page == nullptr) return false;
  if (command == cmd::kConvertNumbers) return page->ConvertTexts(first);
  if (command == cmd::kCorrectBrackets) return page->ConvertTextPunctuation();
  // Any command other than the two tested above lands here, so a further conversion needs its own
  // test first. Only this one uses both numbers.
  return page->ConvertTextSpecialCodes(first, second);
}
