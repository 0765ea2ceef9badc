/*
 * Carries a request's inputs into the transcript and back again on replay. ScriptParent and
 * InitFromTranscript handle the scene paths and, for composite requests, the constraint
 * selections; ScriptInputs and InitInputsFromTranscript handle the geometry by role. The two sides
 * of a pair must agree on keys, counts and conditions, since the reader repeats the writer's
 * choices. ScriptConstraintSelections prepares the text that ScriptParent appends, and
 * RecordInputNames the names that ScriptInputs writes, so both have to run first.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelection.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"

namespace {

// Used for records that lack MaxConstraintsCount, so writer and reader must share it.
constexpr size_t kUsualPathCount = 3;
constexpr auto kOneNumber = KQxTranscriptUtil::Advance::kNo;

/// In a part that is edited on its own, every input lies in that part.
bool HasPaths(const ZPxSceneDoc* doc) {
  const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  return doc->GetDocumentType() != OZxDocument::kPart || (active && active->GetInPlaceEditor()->IsConnected());
}

/// Inputs are counted from 1 in keys.
std::u16string KeyOf(std::u16string_view base, size_t n) { return HBxFormat(u"{}{}", base, n + 1); }

std::u16string NameKeyOf(const KQxCGInputRole& role) {
  // A role with the key "Plane" and no name key gets "PlaneStr".
  return role.nameKey.empty() ? HBxFormat(u"{}Str", role.key) : std::u16string(role.nameKey);
}
std::u16string InlineKeyOf(const KQxCGInputRole& role) { return HBxFormat(u"{}Inline", role.key); }

HBxResult GetCount(const std::u16string& line, std::u16string_view key, size_t& count) {
  int32_t read = 0;
  HBX_TRY(ZPxRecordReader(line).Get(key, read).Result());
  // The sign is tested before the cast, as -1 would turn into a huge size_t. The upper bound keeps
  // the callers' loops within the number of inputs a request can hold.
  if (read < 0 || static_cast<size_t>(read) > KQxCGRequest::kMaxInputs) return HBxError(kTranscriptFailed);
  count = read;
  return {};
}

/// Leaves `node` null when the record names none, or a body that is not shown.
HBxResult GetBodyNode(const std::u16string& line, size_t n, ZObRef<VYxBodyNode>& node) {
  ZPxRecordReader reader(line);
  ZObRefBase read;
  // A body recorded under Body wins over a node recorded under BodyNode, and it must be a WNxBody
  // or the replay fails.
  if (reader.Has(KeyOf(u"Body", n))) {
    HBX_TRY(reader.Get(KeyOf(u"Body", n), read).Result());
    node = SceneOf<VYxBodyNode>(read);
    return read.IsKindOf<WNxBody>() ? HBxResult() : HBxError(kTranscriptFailed);
  }
  HBX_TRY(reader.Optional(KeyOf(u"BodyNode", n), read).Result());
  node = ZObRef<VYxBodyNode>::DynamicCast(read);
  // Nothing read is allowed, but an object of another kind means that the record does not fit.
  if (read && !node) return HBxError(kTranscriptFailed);
  if (node && node->HasSurrogateNode()) node = node->GetSurrogateNode();
  return {};
}

}  // namespace

bool KQxCGRequest::IsReplayedFromBefore(uint32_t build) const {
  // A transcript from exactly `build` does not count as before it, and outside a replay the answer
  // is false.
  return m_replayed && QHxUtil::GetTranscriptMgr().GetReplayTranscriptBuildNumber() < build;
}

void KQxCGRequest::RegisterMade(std::initializer_list<ZObRefBase> objects) {
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const uint32_t id = transcript.GetNextRefRequestId();
  uint32_t slot = 0;
  // Numbers start at 1 and follow the order of the list, so three objects get 1, 2 and 3. Another
  // order would give them other references.
  for (const ZObRefBase& object : objects) transcript.RegisterRef(id, ++slot, object);
}

void KQxCGRequest::SetRefGeometryZObRefString(size_t n, std::u16string name) {
  // An index past either limit is dropped without notice.
  if (n < std::min(GetMaxNumConstraints(), kMaxInputs)) m_slots[n].name = std::move(name);
}

void KQxCGRequest::RecordInputNames() {
  for (size_t n = 0; n < m_roles.size(); ++n) {
    SetRefGeometryZObRefString(n, QHxUtil::GetTranscriptMgr().StringFromRef(m_slots[n].geometry));
  }
}

size_t KQxCGRequest::CountScriptedSelections(const ZPxSceneDoc* doc) const {
  // ScriptConstraintSelections loops to this count and ScriptParent writes it as ConstraintCount,
  // so both must see the same state of the document and the inputs.
  return GetDesignAssembly(doc) ? GetMaxNumConstraints() : CountOutsideInputs();
}

HBxResult KQxCGRequest::ScriptConstraintSelections(const ZPxSceneDoc* doc) {
  m_selectionText.clear();
  // Mixed inputs are all about to be brought into the part.
  if (GetDesignPart(doc) && HasMixedInputs()) return {};
  for (size_t n = 0; n < CountScriptedSelections(doc); ++n) {
    const auto selection = GetNthRefSelection(n, KQxCGSelectAs::kGeometry);
    HBX_TRY(KQxTranscriptUtil::ScriptAssemblySelection(m_selectionText, SelectionCast<GJxSelection>(selection), n));
  }
  return {};
}

HBxResult KQxCGRequest::ScriptParent(ZPxSceneDoc* doc, std::u16string& line) const {
  if (!HasPaths(doc)) return {};
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  HBX_TRY(transcript.Put(line, u"ScenePaths", true));
  const size_t count = ScriptsInputCount() ? GetMaxNumConstraints() : kUsualPathCount;
  if (ScriptsInputCount()) HBX_TRY(transcript.Put(line, u"MaxConstraintsCount", count));
  for (size_t n = 0; n < count; ++n) HBX_TRY(ScriptInputPath(n, line));
  if (!IsCompositeRequest()) return {};
  HBX_TRY(transcript.Put(line, u"ConstraintCount", CountScriptedSelections(doc)));
  line += m_selectionText;
  return {};
}

HBxResult KQxCGRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  // Both flags are set before the early return, so they hold for records without paths too.
  m_replayed = true;
  m_replayedInAssembly = GetDesignAssembly(doc).IsLoaded();
  const ZPxRecordReader reader(line);
  if (!HasPaths(doc) || !reader.Has(u"ScenePaths")) return {};

  size_t count = kUsualPathCount;
  // The record decides here, not ScriptsInputCount, so that a transcript is read as it was
  // written.
  if (reader.Has(u"MaxConstraintsCount")) HBX_TRY(GetCount(line, u"MaxConstraintsCount", count));
  for (size_t n = 0; n < count; ++n) HBX_TRY(InitInputPathFromTranscript(doc, n, line));
  if (!IsCompositeRequest()) return {};
  // `count` now holds the number of selections, which may differ from the number of paths. This
  // key is required.
  HBX_TRY(GetCount(line, u"ConstraintCount", count));
  for (size_t n = 0; n < count; ++n) {
    SmartPtr<GJxSelection> selection;
    HBX_TRY(KQxTranscriptUtil::InitAssemblyFTSelection(QHxDocUtil::GetEditingDocument(doc), line, selection, n));
    m_slots[n].storedSelection = selection;
  }
  return {};
}

HBxResult KQxCGRequest::ScriptInputPath(size_t n, std::u16string& line) const {
  auto number = static_cast<int32_t>(n);
  HBX_TRY(KQxTranscriptUtil::PutScenePath(line, number, GetComponentPath(n), kOneNumber));
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const GJxScenePath path = GetScenePath(n);
  // A work plane at the top of the path is written instead of a body, and the reader likewise
  // looks for a body only when it found no plane.
  if (ScriptWorkGeomPathAllowed() && path.Top().IsKindOf<KQxWorkplaneNode>()) {
    return transcript.Put(line, KeyOf(u"WorkGeomNode", n), path.Top());
  }
  const auto bodyNode = path.FindLast<VYxBodyNode>();
  if (!bodyNode) return {};
  return bodyNode->GetBody() ? transcript.Put(line, KeyOf(u"Body", n), bodyNode->GetBody())
                             : HBxError(kTranscriptFailed);
}

HBxResult KQxCGRequest::InitInputPathFromTranscript(ZPxSceneDoc* doc, size_t n, const std::u16string& line) {
  // Paths start in the window's document, also when they lead through no occurrence.
  GJxScenePath path;
  auto number = static_cast<int32_t>(n);
  HBX_TRY(KQxTranscriptUtil::GetScenePath(line, number, QHxDocUtil::GetEditingDocument(doc), path, kOneNumber));
  ZObRefBase planeNode;
  if (ScriptWorkGeomPathAllowed())
    HBX_TRY(ZPxRecordReader(line).Optional(KeyOf(u"WorkGeomNode", n), planeNode).Result());
  if (planeNode.IsKindOf<KQxWorkplaneNode>()) {
    path.Push(ZObRef<GJxSceneNode>::DynamicCast(planeNode));
  } else if (path.IsValid()) {
    ZObRef<VYxBodyNode> bodyNode;
    HBX_TRY(GetBodyNode(line, n, bodyNode));
    if (bodyNode) path.Push(bodyNode);
  }
  SetScenePath(n, path);
  return {};
}

HBxResult KQxCGRequest::ScriptInputs(ZPxSceneDoc* doc, std::u16string& line) const {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  for (size_t n = 0; n < m_roles.size(); ++n) {
    const Slot& slot = m_slots[n];
    // A nested request writes its own record here, while this one is still text in `line`, so that
    // its result exists by the time this record is replayed.
    if (slot.request) HBX_TRY(slot.request->Script(doc));
    HBX_TRY(transcript.Put(line, NameKeyOf(m_roles[n]), slot.name));
    if (slot.request && slot.request->IsWorkfeatureRequest())
      HBX_TRY(transcript.Put(line, InlineKeyOf(m_roles[n]), true));
  }
  return {};
}

HBxResult KQxCGRequest::InitInputsFromTranscript(const std::u16string& line) {
  ZPxRecordReader reader(line);
  for (size_t n = 0; n < m_roles.size(); ++n) {
    const KQxCGInputRole& role = m_roles[n];
    ZObRefBase read;
    // The name form comes first and is turned back into an object; otherwise the role's plain key
    // is required.
    if (reader.Has(NameKeyOf(role))) {
      HBX_TRY(reader.Get(NameKeyOf(role), m_slots[n].name).Result());
      read = QHxUtil::GetTranscriptMgr().RefFromString(m_slots[n].name);
    } else {
      HBX_TRY(reader.Get(role.key, read).Result());
    }
    // An object that is not geometry leaves null here, without an error.
    m_slots[n].geometry = ZObRef<WNxGeometry3>::DynamicCast(read);
    HBX_TRY(reader.Optional(InlineKeyOf(role), m_slots[n].replayedInline).Result());
  }
  return {};
}
