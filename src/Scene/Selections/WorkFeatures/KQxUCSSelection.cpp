/*
 * Lets a whole coordinate system be selected, highlighted, renamed and turned to and from a
 * target. The proxy supplies the system, its component and its glyph, while the path supplies the
 * transform to the top document. Drawing has two independent stages, first the glyph under that
 * transform and then, on request, the selections the system depends on.
 */
#include "src/Scene/Selections/WorkFeatures/KQxUCSSelection.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/OZxUCSUtil.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequest.h"

namespace {

// Constructed at load time, it ties the object type of coordinate systems to GenerateFromTarget in
// all three kinds of document.
const NZxSelectionGenerator generator{OZxDocument::kAssembly | OZxDocument::kDrawing | OZxDocument::kPart,
                                      {WNxUCS::kObjectType},
                                      KQxUCSSelection::GenerateFromTarget};

ZPxSceneDoc* DocumentOf(const SmartPtr<KQxUCSProxy>& proxy) {
  return proxy ? ZPxSceneDoc::Of(proxy->GetComponent()) : nullptr;
}

}  // namespace

// The base is initialised before m_proxy, so DocumentOf still reads the proxy before it is moved
// from.
KQxUCSSelection::KQxUCSSelection(const ZObRef<VYxPartNode>&, SmartPtr<KQxUCSProxy> proxy, const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(DocumentOf(proxy), browserPath), m_proxy(std::move(proxy)) {
  // The root itself is not needed; the call is made because asking for it creates a scene that
  // does not exist yet.
  if (const ZPxSceneDoc* const doc = GetDocument()) static_cast<void>(doc->GetSceneRoot());
}

KQxUCSSelection::KQxUCSSelection(SmartPtr<KQxUCSProxy> proxy, const GJxScenePath& path, const OgmPoint3d& point)
    : VYxPartSelectionBase(DocumentOf(proxy), path, point), m_proxy(std::move(proxy)) {}

KQxUCSSelection::KQxUCSSelection(SmartPtr<KQxUCSProxy> proxy, const ZObRef<VYxPartNode>&, const GJxScenePath& path,
                                 const OgmPoint3d& point)
    : KQxUCSSelection(std::move(proxy), path, point) {}

SmartPtr<HBxSelection> KQxUCSSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto ucs = ZObRef<WNxUCS>::DynamicCast(target.Referent());
  if (!ucs) return nullptr;
  const auto component = ucs->GetFragment() ? ucs->GetFragment()->GetContainer() : nullptr;
  // The target's path leads to the component. The glyph's node is added when the system has one in
  // a scene; otherwise the path stays as it came.
  GJxScenePath path(target.Path());
  if (const auto node = SceneOf<KQxUCSNode>(ucs)) path.Push(node);
  return MakeSmart<KQxUCSSelection>(MakeSmart<KQxUCSProxy>(ZObRef<WNxComponent>::DynamicCast(component), ucs), path,
                                    OgmPoint3d());
}

ZObRef<WNxUCS> KQxUCSSelection::GetUCS() const { return m_proxy ? m_proxy->GetUCS() : nullptr; }

const HBxHierPath* KQxUCSSelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, GetUCS());
}

bool KQxUCSSelection::CanDelete() const {
  const auto* const service = GetStaticInterface<OZxUCSUtil>();
  return service && service->CanEditUCS(GetUCS());
}

NZxPathedObject KQxUCSSelection::OnTarget() const { return MakeObjectTarget(GetUCS(), WNxUCS::kObjectType); }

// Changes nothing itself: the caller gets a request that carries the new name.
HBxResult KQxUCSSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameUCSRequest>(GetUCS(), name);
  return {};
}

bool KQxUCSSelection::IsHealthy() const {
  const auto ucs = GetUCS();
  return ucs && ucs->IsHealthy();
}

ZObVMeta* KQxUCSSelection::GetPatient() const { return GetUCS().Get(); }

// Without a proxy on both sides the answer is false, even for a selection compared with itself.
// The path is compared too, so one system seen through two occurrences gives two different
// selections.
bool KQxUCSSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<KQxUCSSelection>(&other);
  return same && same->GetPath() == GetPath() && GJxSelection::IsEqual(other) && same->m_proxy && m_proxy &&
         same->m_proxy->GetComponent() == m_proxy->GetComponent() && same->GetUCS() == GetUCS();
}

void KQxUCSSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  {
    // The inner block ends this scope before the inputs are drawn. They place themselves, and
    // would otherwise start from the transform of this system.
    const HWxStateScope state(context.GetDrawTarget(), NetXform());
    OnDraw(context, highlight);
  }
  if (m_drawInput && !GetDependenciesSelSet().IsEmpty()) DrawInput(GetDependenciesSelSet(), context, highlight);
}

void KQxUCSSelection::OnDraw(GJxGraphicsContext& context, bool) {
  GJxPrimAttrCtx attributes;
  // Highlight priority lets the glyph show even where its own attributes hide it.
  const GJxVisibilityPrimAttr visible(true, GJxPrimitiveAttr::kHighlightPriority);
  const GJxPrimAttrScope scope(visible, context.GetDrawTarget(), attributes);
  if (m_proxy && m_proxy->GetDisplayListItem()) m_proxy->Draw(context, attributes);
}

void KQxUCSSelection::DrawInput(const ZPxSelectionSet& set, GJxGraphicsContext& context, bool) {
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target);
  target.SetColor(CurrentColorScheme().GetSecondarySelectColor());
  for (const auto& member : set.GetSelections()) {
    // Members that are not scene selections have nothing to draw and are passed over.
    auto* const drawable = SelectionCast<GJxSelection>(member);
    if (!drawable) continue;
    // Set again for each member, so that a range changed by one does not carry over to the next.
    target.SetDepthRange(0.0, 1.0);
    drawable->Draw(context, true);
  }
}

BBox KQxUCSSelection::BoundingBox() const {
  BBox box;
  if (m_proxy && m_proxy->GetDisplayListItem()) {
    box = m_proxy->BoundingBox();
    // Both boxes are in the component's space, so they are joined before the single transform
    // below.
    box.Extend(m_proxy->GetDisplayListItem()->BoundingBox());
  }
  return box.Transformed(NetXform());
}

void KQxUCSSelection::SetTypes() {
  SetMainType(EMainType::kPoint);
  SetRdSubType(static_cast<GeomEnum>(7));
}

ZObRef<WNxObject> KQxUCSSelection::GetSelectionObject() const { return GetUCS(); }

// The plane is copied without the path's transform, unlike the bounding box. A missing system or
// XY plane gives null.
std::unique_ptr<OgmEntity3d> KQxUCSSelection::AllocOgmRep() const {
  const auto ucs = GetUCS();
  const auto plane = ucs ? ucs->GetPlaneXY() : nullptr;
  return plane ? std::make_unique<OgmPlane>(plane->GetPlane()) : nullptr;
}
