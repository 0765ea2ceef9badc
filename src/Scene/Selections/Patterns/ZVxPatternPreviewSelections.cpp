/*
 * Lets the user select what a preview displays, either a pattern member or an entity of a
 * previewed body. Pattern selections are compared by member numbers, and a display list item draws
 * itself again as its own highlight. Body selections keep an entity with the scene path to it, and
 * a face is drawn through the body node at the top of that path. Drawing happens under the path's
 * net transform.
 */
#include "src/Scene/Selections/Patterns/ZVxPatternPreviewSelections.h"

#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListPatternPreview.h"
#include "host/Scene/GJxBodyDLNode.h"
#include "host/Scene/GJxGraphicsContext.h"

bool ZVxPatternMemberSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const member = SelectionCast<ZVxPatternMemberSelection>(&other);
  return member && member->m_member == m_member;
}

uint32_t ZVxPatternPreviewDLSelection::GetMember(uint32_t i) const {
  const auto* const members = dynamic_cast<const GJxPatternPreviewMembers*>(m_item);
  // An index past the item's members names none, as an item that is no preview does.
  return members ? members->GetMember(i).value_or(0) : 0;
}

bool ZVxPatternPreviewDLSelection::IsEqual(const ZPxSelection& other) const {
  // The items themselves are not compared, so two items that show the same members are equal. One
  // with the single member 3 reads as 3 and 0, and equals another that reads the same, but not one
  // that reads 0 and 3.
  const auto* const preview = SelectionCast<ZVxPatternPreviewDLSelection>(&other);
  return preview && preview->GetMember(0) == GetMember(0) && preview->GetMember(1) == GetMember(1);
}

void ZVxPatternPreviewDLSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_item) return;
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  // The item draws as it does in the preview; only what the target's state asks of a highlight changes it.
  m_item->Draw(context, context.GetPrimAttrCtx());
}

ZVxPreviewBodyNodeSelection::ZVxPreviewBodyNodeSelection(ZPxSceneDoc* document, const GJxBodyDLEntity* item,
                                                         const GJxScenePath& path, const OgmPoint3d& point)
    : ZVxPreviewBodyNodeSelection(document, item ? item->GetEntity() : OQxENTITY(), path, point) {}

ZVxPreviewBodyNodeSelection::ZVxPreviewBodyNodeSelection(ZPxSceneDoc* document, const OQxENTITY& entity,
                                                         const GJxScenePath& path, const OgmPoint3d& point)
    : KQxGeometrySelection(path, point), m_document(document), m_entity(entity) {}

const HBxHierPath* ZVxPreviewBodyNodeSelection::GetHierPath(const std::type_info& type) const {
  // Only the exact type GJxScenePath is answered; asking for a base type gives null, as an invalid
  // path does. The pointer refers to the selection's path, so it must not outlive the selection.
  return type == typeid(GJxScenePath) && GetPath().IsValid() ? &GetPath() : nullptr;
}

// Only the item, the path and the first point reach the base, and the document is null, so code
// that uses these selections cannot count on having one.
ZVxPreviewFaceSelection::ZVxPreviewFaceSelection(const GJxBodyDLEntity* item, const GJxScenePath& path,
                                                 const OgmPoint3d& point, const OgmPoint3d&, const OgmVector3d&,
                                                 const BBox&)
    : ZVxPreviewBodyNodeSelection(nullptr, item, path, point) {}

ZVxPreviewFaceSelection::ZVxPreviewFaceSelection(const OQxFACE& face, const GJxScenePath& path, const OgmPoint3d& point,
                                                 const OgmPoint3d&, const OgmVector3d&, const BBox&)
    : ZVxPreviewBodyNodeSelection(nullptr, OQxENTITY(face), path, point) {}

void ZVxPreviewFaceSelection::Draw(GJxGraphicsContext& context, bool) {
  // The face can be drawn only by the display list of its body, so a path that ends at anything
  // other than a body node draws nothing.
  const auto node = ZObRef<GJxBodyDLNode>::DynamicCast(GetPath().Top());
  if (!node) return;
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  if (const OQxFACE face = Face()) node->GetBodyDisplayList().DrawFace(face, context);
}
