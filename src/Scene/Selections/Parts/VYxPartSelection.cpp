/*
 * Represents a whole part as a selection that is reached through a scene path or a browser path,
 * depending on the constructor. GetRealPart prefers the browser path and falls back to the top of
 * the scene path, whereas drawing needs a part node in the scene path. The target, the bounds and
 * a rename work from GetComponent() instead. A stored target comes back as a selection through
 * GenerateFromTarget, which the generator object ties to part documents.
 */
#include "src/Scene/Selections/Parts/VYxPartSelection.h"

#include "host/Browser/QLxEntry.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

const NZxSelectionGenerator generator{OZxDocument::kPart, {WNxPart::kObjectType}, VYxPartSelection::GenerateFromTarget};

}  // namespace

VYxPartSelection::VYxPartSelection(const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path)
    : VYxPartSelectionBase(partNode ? ZPxSceneDoc::Of(partNode->GetPart()) : nullptr, path) {}

VYxPartSelection::VYxPartSelection(const ZObRef<WNxPart>& part, const QLxAbsPath& browserPath)
    : VYxPartSelectionBase(ZPxSceneDoc::Of(part), browserPath) {}

SmartPtr<HBxSelection> VYxPartSelection::GenerateFromTarget(const NZxPathedObject& target) {
  // The referent has to resolve to a part node and the path has to lead somewhere; if either fails
  // the result is null, so callers must test it.
  const auto partNode = SceneOf<VYxPartNode>(target.Referent());
  const GJxScenePath path(target.Path());
  return partNode && !path.IsEmpty() ? new VYxPartSelection(partNode, path) : nullptr;
}

NZxPathedObject VYxPartSelection::OnTarget() const { return MakeObjectTarget(GetComponent(), WNxPart::kObjectType); }

// A valid browser path decides alone. Its entry stands for a component instance, whose component
// is then cast, or for the part itself. An instance of something other than a part therefore gives
// null, without a second try through the scene path.
ZObRef<WNxPart> VYxPartSelection::GetRealPart() const {
  if (BrowserPath().IsValid()) {
    const auto subject = BrowserPath().Entry()->Subject();
    const auto instance = ZObRef<WNxComponentInstance>::DynamicCast(subject);
    return instance ? ZObRef<WNxPart>::DynamicCast(instance->GetComponent()) : ZObRef<WNxPart>::DynamicCast(subject);
  }
  const auto partNode = ZObRef<VYxPartNode>::DynamicCast(GetPath().Top());
  return partNode ? partNode->GetPart() : nullptr;
}

ZObRef<WNxObject> VYxPartSelection::GetSelectionObject() const { return GetComponent(); }

const HBxHierPath* VYxPartSelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, GetComponent());
}

bool VYxPartSelection::IsEqual(const ZPxSelection& other) const {
  return IsInPart(other) && GJxSelection::IsEqual(other);
}

HBxResult VYxPartSelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  request = MakeSmart<KQxRenameRootRequest>(GetComponent(), name);
  return {};
}

void VYxPartSelection::Draw(GJxGraphicsContext& context, bool) {
  using namespace KQxHighlightUtil;
  const auto* const path = HierPath<GJxScenePath>();
  // Takes the last part node on the path, so the path may go on below the part, for example to a
  // body.
  const auto partNode = path ? path->FindLast<VYxPartNode>() : nullptr;
  if (!partNode) return;

  const KQxHighlightScope scope(context, *this, KQxHighlightType::kCommon);
  context.GetDrawTarget().SetLineStyle(ThickLineStyle());
  const EBodyStyle style = GetBodyStyle(context);
  if (style == EBodyStyle::kFaces) partNode->DrawFaces(context);
  if (style == EBodyStyle::kEdges) partNode->DrawEdges(context);
}

BBox VYxPartSelection::BoundingBox() const {
  BBox box;
  // The box is gathered in the part's own space and moved by the path's transform only at the end.
  // Without a scene path it stays in part space, and without a part node nothing extends it.
  if (const auto partNode = SceneOf<VYxPartNode>(GetComponent())) {
    for (const auto& bodyNode : partNode->GetBodyNodes()) {
      if (bodyNode->IsVisible()) box.Extend(bodyNode->GetBodyDisplayList().GetBoundingBox());
    }
  }
  const auto* const path = HierPath<GJxScenePath>();
  return path ? box.Transformed(path->NetXform()) : box;
}
