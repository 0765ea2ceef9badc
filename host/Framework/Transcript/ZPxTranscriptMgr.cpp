/*
 * Maps request names to classes, builds and reads record lines, and gives objects names that still
 * work on replay. A line is started by `BeginDocRequest`, gets its request name and then its
 * arguments, and goes through `WriteLine` to the collected records or, by `Append`, to every open
 * recording. `m_made` holds two maps that must agree: `objects` leads from a request and slot to
 * an object, `places` from an object back to its first such name. `StringFromRef` and
 * `RefFromString` are each other's counterparts.
 */
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"

#include <stdexcept>

#include "host/Database/ZObCloneCommander.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxApp.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Framework/ZPxMessages.h"

namespace {

constexpr std::u16string_view kInDocument = u" in ";
constexpr char16_t kMadeMark = u'@';
constexpr char16_t kStoredMark = u'#';
constexpr char16_t kTransientMark = u'~';

/// The numbers of a text such as "1.12"; none when it is anything else.
std::vector<uint32_t> DottedNumbers(std::u16string_view text) {
  std::vector<uint32_t> numbers;
  for (const auto& piece : HBxString::Split(text, u".")) {
    const auto number = ZPxTranscriptValue<uint32_t>::Read(piece);
    // One bad piece voids the whole text: "1.x" gives no numbers, not just the 1.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

/// `numbers` is representation, segment and object; or only the last two, in the primary representation.
ZObRefBase FindByIdentity(const ZPxSceneDoc& doc, bool stored, std::vector<uint32_t> numbers) {
  // "4.17" gives 4 and 17 and becomes 0, 4, 17, because the primary representation is number 0.
  // `StringFromRef` leaves that 0 out.
  if (numbers.size() == 2) numbers.insert(numbers.begin(), 0);
  if (numbers.size() != 3 || numbers[0] >= doc.Databases().size()) return {};
  const ZObDatabase& database = *doc.Databases()[numbers[0]];
  const auto& segments = stored ? database.StoredSegments() : database.TransientSegments();
  return numbers[1] < segments.size() ? segments[numbers[1]]->Find(numbers[2]) : nullptr;
}

}  // namespace

void ZPxTranscriptMgr::RegisterRequest(const CRuntimeClass& requestClass, std::u16string_view name) {
  // `emplace` does not replace an existing entry, so a name stays with the class that registered
  // it first and the second attempt throws.
  if (!m_requestClasses.emplace(name, &requestClass).second) {
    throw std::logic_error("two requests have the transcript name " + ToUtf8(name));
  }
}

std::vector<std::u16string> ZPxTranscriptMgr::RequestNames() const {
  std::vector<std::u16string> names;
  for (const auto& [name, requestClass] : m_requestClasses) names.push_back(name);
  return names;
}

SmartPtr<ZPxChangeRequest> ZPxTranscriptMgr::CreateRequest(std::u16string_view name) const {
  const auto found = m_requestClasses.find(name);
  // The cast is unchecked, so every registered class must derive from `ZPxChangeRequest`. An
  // unknown name gives null.
  return found == m_requestClasses.end() ? nullptr : static_cast<ZPxChangeRequest*>(found->second->CreateObject());
}

HBxResult ZPxTranscriptMgr::BeginDocRequest(Line& line, const ZPxSceneDoc* doc) const {
  // Assigns rather than appends, so it has to come first: anything already in the line is lost.
  line = doc ? ZPxRecordSyntax::Word(GetDocumentId(*doc)) + u": " : u"";
  return {};
}

HBxResult ZPxTranscriptMgr::PutDocRequestName(Line& line, std::u16string_view name) const {
  line += ZPxRecordSyntax::Word(name);
  return {};
}

HBxResult ZPxTranscriptMgr::EndDocRequest(const Line& line) const {
  return ZPxRecordSyntax::Parse(line) ? HBxResult() : HBxError(kRecordMalformed);
}

HBxResult ZPxTranscriptMgr::WriteLine(const Line& line) {
  // While writes are off this succeeds without even checking the line.
  if (!GetAllowTranscriptWrites()) return {};
  HBX_TRY(EndDocRequest(line));
  if (m_collected) {
    m_collected->push_back(line);
  } else {
    Append(line);
  }
  return {};
}

void ZPxTranscriptMgr::WriteRecords(const std::vector<Line>& records, bool oneStep) {
  // A single record needs no braces, as it is one step anyway.
  const bool grouped = oneStep && records.size() > 1;
  if (grouped) Append(u"{");
  for (const Line& record : records) Append(grouped ? u"  " + record : record);
  if (grouped) Append(u"}");
}

void ZPxTranscriptMgr::Append(const Line& line) {
  const std::string text = ToUtf8(line) + '\n';
  // Converted to UTF-8 once for all recordings. The list holds plain pointers, which each
  // `ZPxRecording` adds and removes itself.
  for (ZPxRecording* const recording : m_recordings) recording->m_text += text;
}

HBxResult ZPxTranscriptMgr::PutArg(Line& line, Key key, const ZPxTerm& term) const {
  if (!term) return HBxError(kArgumentUnwritable, key);
  // Only the key is quoted here; the term must already be in record syntax. The leading blank
  // separates it from whatever precedes it.
  line += u' ' + ZPxRecordSyntax::Word(key) + u'=' + *term;
  return {};
}

bool ZPxTranscriptMgr::ArgumentExists(const Line& line, Key key) const {
  return ZPxRecordSyntax::FindArgument(line, key).has_value();
}

HBxResult ZPxTranscriptMgr::GetArg(const Line& line, Key key, std::u16string& term) const {
  const auto found = ZPxRecordSyntax::FindArgument(line, key);
  if (!found) return HBxError(kArgumentMissing, key);
  // Still in record syntax, with any quotes and escapes; decoding is left to the value's type.
  term = *found;
  return {};
}

HBxResult ZPxTranscriptMgr::Unreadable(Key key, std::u16string_view term) {
  return HBxError(kArgumentUnreadable, key, term);
}

void ZPxTranscriptMgr::RegisterRef(uint32_t requestId, uint32_t slot, const ZObRefBase& object) {
  if (!object || !QHxApp::TranscriptingOn()) return;
  ZObRefBase& holder = m_made.objects[{requestId, slot}];
  // If the slot held another object, that object loses this name, but only if this was its first
  // one. When 5.1 passes from A to B, A keeps a place of 3.2 but loses one of 5.1. This must
  // happen before `holder` is overwritten.
  if (const auto old = m_made.places.find(holder);
      old != m_made.places.end() && old->second == std::pair(requestId, slot)) {
    m_made.places.erase(old);
  }
  holder = object;
  // An object that is registered again, as by a redefinition, keeps its first name: that request's own record uses it.
  m_made.places.emplace(object, std::pair(requestId, slot));
}

void ZPxTranscriptMgr::ForgetRefsAfter(uint32_t requestId) {
  m_made.lastRequestId = requestId;
  // The map is ordered by request and then slot, so everything from here on is later: for request
  // 7, entry 7.3 stays while 8.1 and 9.2 go.
  const auto first = m_made.objects.lower_bound({requestId + 1, 0});
  for (auto entry = first; entry != m_made.objects.end(); ++entry) {
    const auto place = m_made.places.find(entry->second);
    // An object first made by an earlier request keeps that name, although its later entry is
    // removed.
    if (place != m_made.places.end() && place->second == entry->first) m_made.places.erase(place);
  }
  m_made.objects.erase(first, m_made.objects.end());
}

std::u16string ZPxTranscriptMgr::StringFromRef(const ZObRefBase& object) const {
  // A name from a request is preferred to one from the database, as it leads to whatever object
  // the replayed request makes.
  if (const auto made = m_made.places.find(object); made != m_made.places.end()) {
    return kMadeMark + HBxFormat(u"{}.{}", made->second.first, made->second.second);
  }
  if (!object) return std::u16string(kNullRef);
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(object);
  if (!doc) return {};

  const ZObSegment& segment = ZOb::SegmentOf(object);
  std::u16string text(1, segment.IsStored() ? kStoredMark : kTransientMark);
  // Starts at 1 because the primary representation is left unsaid. Object 17 of stored segment 4
  // is "#4.17" there and "#2.4.17" in representation 2.
  for (size_t i = 1; i < doc->Databases().size(); ++i) {
    if (doc->Databases()[i].get() == segment.Database()) text += HBxFormat(u"{}.", i);
  }
  text += HBxFormat(u"{}.{}", segment.Index(), object.GetTarget()->ObjectId());
  return doc == m_currentDocument ? text : HBxFormat(u"{}{}{}", text, kInDocument, GetDocumentId(*doc));
}

ZObRefBase ZPxTranscriptMgr::RefFromString(std::u16string_view text) const {
  if (text.empty()) return {};
  // The first match is the separator even if the document's own name contains the same word,
  // because nothing before it can: "#4.17 in Lid in Box" refers to the document "Lid in Box".
  const size_t in = text.find(kInDocument);
  // Drops the mark before the numbers. When the separator is at the very front the piece is empty,
  // and `substr(1)` would throw.
  const std::vector<uint32_t> numbers = DottedNumbers(text.substr(0, in).substr(in == 0 ? 0 : 1));
  if (text.front() == kMadeMark) {
    const auto made = numbers.size() == 2 ? m_made.objects.find({numbers[0], numbers[1]}) : m_made.objects.end();
    return made == m_made.objects.end() ? ZObRefBase() : made->second;
  }
  const ZPxSceneDoc* const doc =
      in == text.npos ? GetActiveDocument()
                      : QHxUtil::GetDocManager().FindDocumentByName(text.substr(in + kInDocument.size()));
  if (!doc || (text.front() != kStoredMark && text.front() != kTransientMark)) return {};
  return FindByIdentity(*doc, text.front() == kStoredMark, numbers);
}

void ZPxTranscriptMgr::RegisterGUID(const HBxGUID& recorded, const HBxGUID& replayed) {
  // Pairs are kept only during a replay; `UpdateGUID` leaves an identifier without a pair
  // unchanged.
  if (m_replaying) m_replayedGuids[recorded] = replayed;
}

void ZPxTranscriptMgr::UpdateGUID(HBxGUID& guid) const {
  if (const auto found = m_replayedGuids.find(guid); found != m_replayedGuids.end()) guid = found->second;
}

std::u16string ZPxTranscriptMgr::GetDocumentId(const ZPxSceneDoc& doc) const { return doc.GetName(); }

HBxResult ZPxTranscriptMgr::GetDocumentByName(std::u16string_view name, ZPxSceneDoc*& doc) const {
  ZPxSceneDoc* const found = QHxUtil::GetDocManager().FindDocumentByName(name);
  if (!found) return HBxError(kDocumentNotOpen, name);
  doc = found;
  return {};
}

ZPxSceneDoc* ZPxTranscriptMgr::GetActiveDocument() const {
  // The current document takes precedence, which matches `StringFromRef`: it omits the document's
  // name only for that one.
  return m_currentDocument ? m_currentDocument : QHxUtil::GetDocManager().GetActiveDocument();
}

ZPxRecording::ZPxRecording() {
  ZPxTranscriptMgr& manager = QHxUtil::GetTranscriptMgr();
  // Names are cleared only while transcripting is off; otherwise records already written may still
  // refer to them.
  if (!QHxApp::TranscriptingOn()) manager.m_made = {};
  manager.m_recordings.push_back(this);
}

ZPxRecording::~ZPxRecording() {
  ZPxTranscriptMgr& manager = QHxUtil::GetTranscriptMgr();
  std::erase(manager.m_recordings, this);
  if (!QHxApp::TranscriptingOn()) manager.m_made = {};
}

std::string ZPxRecording::FileText() const {
  return "Transcript Build=" + std::to_string(ZPxTranscriptMgr::kBuildNumber) + '\n' + m_text;
}

ZPxSuspendTranscriptWrites::ZPxSuspendTranscriptWrites() : m_suspended(QHxUtil::GetTranscriptMgr().m_suspended, true) {}

void ZPxTranscriptMgr::CloneRegistration(const ZObCloneCommander& commander) {
  const uint32_t request = GetNextRefRequestId();
  // All clones share one request number and take slots 1, 2, 3 in the commander's order, so a
  // replay must clone in the same order. A null clone still uses up its slot, which keeps the
  // later numbers from shifting.
  for (uint32_t slot = 0; const auto& [source, clone] : commander.Clones()) RegisterRef(request, ++slot, clone);
}
