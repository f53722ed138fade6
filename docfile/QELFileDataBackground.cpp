// Background-edit mode, and the text operations that the editor applies to the whole
// document at once.
#include "docfile/QELFileData.h"

template <typename Conversion>
bool QELFileData::ConvertFields(Conversion convert) {
  if (backgroundEdit) return convert(backgroundFields);
  PullEmbeddedFields();
  const bool changed = convert(mainFields);
  // A host that cannot take the converted text back keeps its own converted copy.
  static_cast<void>(PushEmbeddedFields());
  return changed;
}

bool QELFileData::ConvertTextAll(int kind) {
  const bool fields = ConvertFields([kind](TextStreamList& list) { return list.ConvertAll(kind); });
  return !backgroundEdit ? documentLayer.ConvertTexts(kind) || fields : fields;
}

bool QELFileData::ConvertPunctuationAll() {
  const bool fields =
      ConvertFields([](TextStreamList& list) { return list.ConvertPunctuationAll(); });
  return !backgroundEdit ? documentLayer.ConvertTextPunctuation() || fields : fields;
}

bool QELFileData::ConvertSpecialCodesAll(int from, int to) {
  const bool fields = ConvertFields(
      [from, to](TextStreamList& list) { return list.ConvertSpecialCodesAll(from, to); });
  return !backgroundEdit ? documentLayer.ConvertTextSpecialCodes(from, to) || fields : fields;
}

void QELFileData::ClearSelections() {
  mainFields.ClearSelections();
  backgroundFields.ClearSelections();
  documentLayer.ClearTextSelections();
}
