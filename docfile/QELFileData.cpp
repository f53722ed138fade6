// The document object: construction, emptying and the simple accessors.
#include "docfile/QELFileData.h"

#include <new>

#include "base/Big5View.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/ListString.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringExtras.h"
#include "platform/StateReset.h"
#include "render/FontData.h"
#include "render/ImageData.h"
#include "text/RevisionRecord.h"

namespace {

// Builds, empties and fills the document object; most text setters cut their input to the byte
// limits of the class before storing it. This flag is shared by the whole program and is read when
// a document is constructed, so changing it later leaves the receiver field of existing documents
// as it was. The destructor releases the embedded template itself, because Clear leaves that
// alone.
bool gViewerProgram = false;

// Exists for the registration its initializer performs at program start; nothing reads the value.
[[maybe_unused]] const bool kQELFileDataResetRegistered =
    platform::RegisterStateReset("document viewer program", [] { gViewerProgram = false; });

/// Copies every text of the list into the target, each cut to `maxBytes`.
bool AddTexts(StringList& target, StringList* source, std::size_t maxBytes) {
  // An absent list counts as an empty one and succeeds. When an Add fails, the texts added before
  // it stay in the target.
  if (source == nullptr) return true;
  for (Object* o = source->First(); o != nullptr; o = source->Next(o)) {
    if (!target.Add(Big5Cut(static_cast<ListString*>(o)->GetText(), maxBytes).c_str()))
      return false;
  }
  return true;
}

/// Drops the papers of the list.
void UnloadPapers(QELPaperList& papers) {
  papers.SetDefaultPaper(nullptr);
  papers.SetFirstPaper(nullptr);
  papers.SetLastPaper(nullptr);
  papers.SetHasContinuation(false);
  papers.SetPageCount(0);
}

}  // namespace

void QELFileData::SetViewerProgram(bool on) { gViewerProgram = on; }

bool QELFileData::IsViewerProgram() { return gViewerProgram; }

const char* QELFileData::DefaultReceiverField() { return gViewerProgram ? "受文機關" : "受文者"; }

// The fallback serves only when GetSettingInt answers false; a 0 that was read successfully is
// returned as 0.
int QELFileData::FootnoteSetting(const char* key, int fallback) {
  std::int16_t value = 0;
  return GetSettingInt("SpecialCode", key, value) ? value : fallback;
}

QELFileData::QELFileData()
    : creationDate(PackedDateNow()),
      creationTime(PackedTimeNow()),
      footnoteType(FootnoteSetting("FootnoteType", 0)),
      displayType(FootnoteSetting("DisplayType", 4)),
      receiverField(DefaultReceiverField()) {}

// Defined here, where FontData, ImageData and File are complete types; the header only declares
// them, and the unique_ptr members need the full types to delete their objects.
QELFileData::~QELFileData() {
  ReleaseEmbeddedTemplate();
  Clear();
}

// The field lists are emptied before the papers are dropped, since the fields are bound to those
// papers. The seal image, the field history and the embedded template also survive this call.
void QELFileData::Clear() {
  hasEncData = false;
  hasMachineryData = false;
  encData.DeleteAll();
  machineryData.DeleteAll();
  distribution = false;
  mainDistribution.DeleteAll();
  copyDistribution.DeleteAll();
  mainFields.DeleteAll();
  backgroundFields.DeleteAll();
  templateFields.DeleteAll();
  UnloadPapers(mainPapers);
  UnloadPapers(backgroundPapers);
  documentLayer.DeleteAll();
  templateLayer.DeleteAll();
  readers.DeleteAll();
  keywords.DeleteAll();
  revisions.DeleteAll();
  attachments.DeleteAll();
  ReleaseFontTable();
  WipeSecret(password, sizeof password);
  attributes = 0;
}

void QELFileData::ReleaseFontTable() {
  fontTable.reset();
  embeddedFontLength = 0;
}

void QELFileData::ReleaseEmbeddedTemplate() {
  // The file object goes before the file is removed, because some platforms refuse to delete an
  // open file.
  embeddedTemplate.reset();
  if (!embeddedTemplatePath.empty()) {
    (void)RemoveFile(embeddedTemplatePath.c_str(), true);
    embeddedTemplatePath.clear();
  }
  // The name is given back only after the removal was tried, so that it is not free for reuse
  // while the file is still expected there.
  if (!embeddedTemplateName.empty()) {
    ReleaseUniqueName(embeddedTemplateName.c_str());
    embeddedTemplateName.clear();
  }
  embeddedTemplateLength = 0;
}

void QELFileData::SetAgency(const char* nameText, const char* codeText) {
  // Big5Cut does not split a two-byte character: one lying across the 128-byte limit leaves 127
  // bytes, and the resize below adds the missing blank.
  agencyName = Big5Cut(nameText, kAgencyNameSize);
  agencyName.resize(kAgencyNameSize, ' ');
  agencyCode = Big5Cut(codeText, kAgencyCodeLength);
}

void QELFileData::SetSystemPath(const char* list) {
  char absolute[PathSize] = {};
  AbsoluteDirectoryList(OrEmpty(list), absolute);
  systemPath = absolute;
}

void QELFileData::SetName(const char* text) { name = Big5Cut(text, kTextSize - 1); }

void QELFileData::SetDocumentPath(const char* path) {
  documentPath = Big5Cut(path, kDocumentPathSize - 1);
}

void QELFileData::StampModifier(const char* unit, const char* userName, const char* userCode) {
  modifierUnit = Big5Cut(unit, kTextSize - 1);
  modifierName = Big5Cut(userName, kTextSize - 1);
  owner = Big5Cut(userCode, kOwnerSize);
  // Both creator texts must be empty; a document with just one of them keeps its creator as it is.
  // The copies are taken from the texts already cut above.
  if (creatorUnit.empty() && creatorName.empty()) {
    creatorUnit = modifierUnit;
    creatorName = modifierName;
  }
}

bool QELFileData::SetPassword(const char* clearText) {
  return MakePasswordDigest(clearText, password);
}

void QELFileData::ResetRevisions() {
  revisions.DeleteAll();
  creationDate = PackedDateNow();
  creationTime = PackedTimeNow();
}

// The leading :: is needed because the member of the same name hides the free function.
PackedDate QELFileData::GetLastRevisionDate() { return ::GetLastRevisionDate(revisions); }

PackedTime QELFileData::GetLastRevisionTime() { return ::GetLastRevisionTime(revisions); }

bool QELFileData::IsReader(const char* readerName) const {
  return readers.IndexOf(readerName) >= 0;
}

void QELFileData::SetFootnoteType(int footnote, int display) {
  footnoteType = footnote;
  displayType = display;
}

void QELFileData::SetReceiverField(const char* text) {
  receiverField = Big5Cut(text, kTextSize - 1);
}

void QELFileData::SetExchangeSettings(const ExchangeSettings& settings) {
  exchange = settings;
  exchange.deadline = Big5Cut(settings.deadline.c_str(), kTextSize - 1);
}

// The flag is set and both lists are emptied before copying, so a failure leaves them partly
// filled. The extra texts follow the copy list's own. Without `useMain` the main list is ignored
// and stays empty.
bool QELFileData::SetDistribution(bool useMain, StringList* mainList, StringList* copyList,
                                  StringList* extraList) {
  distribution = useMain;
  mainDistribution.DeleteAll();
  copyDistribution.DeleteAll();
  // The largest size_t value, a limit no text reaches, so these texts are copied uncut.
  constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
  if (!AddTexts(copyDistribution, copyList, kWhole) ||
      !AddTexts(copyDistribution, extraList, kWhole))
    return false;
  return !useMain || AddTexts(mainDistribution, mainList, kDistributionTextLength);
}

bool QELFileData::GetDistribution(bool& useMain, StringList& mainList, StringList& copyList) {
  useMain = distribution;
  mainList.DeleteAll();
  copyList.DeleteAll();
  constexpr std::size_t kWhole = static_cast<std::size_t>(-1);
  if (!AddTexts(copyList, &copyDistribution, kWhole)) return false;
  return !distribution || AddTexts(mainList, &mainDistribution, kWhole);
}

// The old image is deleted before the new one is copied, so `source` must not be the image
// GetSealImage returns. With a null source the flag is kept as given, so HasSealImage can be true
// while there is no image.
bool QELFileData::SetSealImage(bool flag, ImageData* source) {
  hasSealImage = flag;
  sealImage.reset();
  if (source == nullptr) return true;
  // The nothrow form turns lack of memory into a null that the check below handles. The copy
  // becomes the seal image only once complete, so a half-copied one is never kept.
  std::unique_ptr<ImageData> copy(new (std::nothrow) ImageData);
  if (copy == nullptr || !copy->CopyFrom(*source)) {
    hasSealImage = false;
    return false;
  }
  sealImage = std::move(copy);
  return true;
}

void QELFileData::SetSealImagePos(int first, int last) {
  sealFirstPage = first;
  sealLastPage = last;
}

void QELFileData::GetSealImagePos(int& first, int& last) const {
  first = sealFirstPage;
  last = sealLastPage;
}

void QELFileData::SetSingleRecipient(const char* text) {
  singleRecipient = Big5Cut(text, kSingleRecipientSize - 1);
}

// The title is stored even when `on` is false, so HasTemplate, not the name, tells whether there
// is a template.
void QELFileData::SetTemplate(bool on, const char* templateTitle) {
  hasTemplate = on;
  templateName = Big5Cut(templateTitle, kTextSize - 1);
}

// Sets number A only; SetAuxiliaryNumber keeps its value in the separate number B. The size
// constants include a terminator, so 41 and 11 allow 40 and 10 bytes.
void QELFileData::SetAuxiliaryData(int number, const char* text, const char* code) {
  auxiliaryNumberA = number;
  auxiliaryText = Big5Cut(text, kAuxiliaryTextSize - 1);
  auxiliaryCode = Big5Cut(code, kAuxiliaryCodeSize - 1);
}

void QELFileData::GetAuxiliaryData(int& number, std::string& text, std::string& code) const {
  number = auxiliaryNumberA;
  text = auxiliaryText;
  code = auxiliaryCode;
}

FontData* QELFileData::BuildFontTable() { return nullptr; }

void QELFileData::LayoutGraphics(FontData* fonts) { documentLayer.AfterLoad(fonts); }
