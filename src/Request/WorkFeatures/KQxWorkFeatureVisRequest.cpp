/*
 * Switches whole kinds of work geometry on and off in a design view by adding and removing
 * modifiers, one per kind. Running the request changes the modifiers of the given view, or of the
 * active one, while IsVisible and GetVisibleFlags answer from attributes on the scene root.
 * Because a modifier shows e3DCompAnnotations but hides the other kinds, _Execute splits the mask
 * before it removes and adds. Script and InitFromTranscript carry the mask, the direction and the
 * view through a record.
 */
#include "src/Request/WorkFeatures/KQxWorkFeatureVisRequest.h"

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureMessages.h"

namespace {

using Modifier = KQxDVGlobalWorkGeomVisModifier;

constexpr std::u16string_view kRecord = u"WorkFeatureVisibility";
const ZPxRequestRegistration<KQxWorkFeatureVisRequest> registration{kRecord};

ZObRef<ZPxDesignView> ActiveViewOf(const ZPxSceneDoc& doc) {
  return doc.GetDesignViewMgr() ? doc.GetDesignViewMgr()->GetActiveDesignView() : nullptr;
}

HBxResult RemoveModifiers(const ZObRef<ZPxDesignView>& view, uint32_t kinds) {
  // The iterator takes the filter by address, so the filter has to outlive it.
  const KQxDVWorkGeomVisFilter filter(kinds);
  ZPxDesignViewModifierIterator modifiers(view, &filter);
  while (const auto modifier = modifiers.GetNext()) HBX_TRY(view->RemoveModifier(modifier));
  return {};
}

HBxResult AddModifiers(const ZObRef<ZPxDesignView>& view, uint32_t kinds) {
  for (const Modifier::Kind& kind : Modifier::Kinds()) {
    // A kind that already has a modifier is skipped, so repeating a request adds no second one.
    if (!(kinds & kind.bit) || KQxWorkFeatureVisRequest::GetModifierOfType(view, kind.bit)) continue;
    HBX_TRY(view->AddModifier(ZObNew<Modifier>(view->Segment(), kind.bit)));
  }
  return {};
}

}  // namespace

KQxWorkFeatureVisRequest::KQxWorkFeatureVisRequest(uint32_t kinds, bool visible, const ZObRef<ZPxDesignView>& view)
    : ZPxChangeRequest(kWorkFeatureVisibilityIdentity, Classification::kNonShapeEdit),
      m_kinds(kinds),
      m_visible(visible),
      m_view(view) {}

bool KQxWorkFeatureVisRequest::IsVisible(uint32_t bit, const ZPxSceneDoc* doc) {
  const Modifier::Kind* const kind = Modifier::FindKind(bit);
  if (!kind || !doc || !doc->GetSceneRoot()) return true;
  for (const auto& attribute : doc->GetSceneRoot()->FindAttributes<KQxKindVisAttribute>()) {
    if (attribute->GetMeta() == kind->attributeClass()) return attribute->IsVisible();
  }
  // Without an attribute for the kind, the answer is the opposite of what a modifier would give:
  // true for eSketches, false for e3DCompAnnotations.
  return !GetDefaultVisibility(bit);
}

uint32_t KQxWorkFeatureVisRequest::GetVisibleFlags(uint32_t kinds, const ZPxSceneDoc* doc) {
  for (const Modifier::Kind& kind : Modifier::Kinds()) {
    // With kinds 0x41 and only the sketches hidden, 0x40 is cleared and 0x1 is returned. Bits that
    // match no known kind stay set.
    if ((kinds & kind.bit) && !IsVisible(kind.bit, doc)) kinds &= ~kind.bit;
  }
  return kinds;
}

ZObRef<Modifier> KQxWorkFeatureVisRequest::GetModifierOfType(const ZObRef<ZPxDesignView>& view, uint32_t kinds) {
  const KQxDVWorkGeomVisFilter filter(kinds);
  return ZObRef<Modifier>::DynamicCast(ZPxDesignViewModifierIterator(view, &filter).GetNext());
}

HBxResult KQxWorkFeatureVisRequest::_Execute(ZPxSceneDoc* doc) {
  if (!(doc->GetDocumentType() & (OZxDocument::kPart | OZxDocument::kAssembly))) return {};
  const ZObRef<ZPxDesignView> view = m_view ? m_view : ActiveViewOf(*doc);
  if (!view) return {};
  // TODO(OZxZVxCmdUtil): during an edit in place that it approves, showing only the sketches spares those of the edited
  // component (KQxDesignViewUtil::SetWorkGeomVisExceptionPathWithChildren), and hiding them takes that back.
  const uint32_t byModifier = m_visible ? e3DCompAnnotations : ~e3DCompAnnotations;
  // Showing eAll makes byModifier 0x8000, so modifiers for 0x7FFF are removed and one for 0x8000
  // is added. Hiding eAll swaps the two masks.
  HBX_TRY(RemoveModifiers(view, m_kinds & ~byModifier));
  return AddModifiers(view, m_kinds & byModifier);
}

void KQxWorkFeatureVisRequest::GetOtherChangedDocuments(ZPxSceneDoc* doc, std::vector<ZPxSceneDoc*>& documents) {
  if (ZPxSceneDoc* const holder = ZPxSceneDoc::Of(m_view); holder && holder != doc) documents.push_back(holder);
}

HBxResult KQxWorkFeatureVisRequest::Script(ZPxSceneDoc* doc) {
  // The active view is recorded as null, so a replay applies to whichever view is active then.
  return ZPxRecordWriter(doc, kRecord)
      .Put(u"VisibilityBool", m_visible)
      .Put(u"WorkGeometryType", static_cast<int32_t>(m_kinds))
      .Put(u"DesignView", m_view == ActiveViewOf(*doc) ? ZObRef<ZPxDesignView>() : m_view)
      .Write();
}

HBxResult KQxWorkFeatureVisRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  int32_t kinds = 0;
  // The record may lack a view, and one left from before would then survive the reading.
  m_view = nullptr;
  HBX_TRY(ZPxRecordReader(line)
              .Get(u"VisibilityBool", m_visible)
              .Get(u"WorkGeometryType", kinds)
              .Optional(u"DesignView", m_view)
              .Result());
  m_kinds = static_cast<uint32_t>(kinds);
  return {};
}
