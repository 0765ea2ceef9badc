/*
 * Represents a whole body, reached from the browser, from a scene pick or from a stored target.
 * The constructors settle the document and the path, and GenerateFromTarget first turns a target
 * into a body and a path that ends at its node. Drawing and the bounding box both start from
 * BodyNode and share one test for outline or full graphics, so the box fits what is on the screen.
 * The terminator variant differs in its line pattern and in what it equals.
 */
#include "src/Scene/Selections/Parts/VYxBodySelection.h"

#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Outlines/VYxBodyOutline.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/KQxSelectionMessages.h"

namespace {

// The two object types correspond to the two branches of GenerateFromTarget: a body of the
// modeller and a body object of the kernel.
const NZxSelectionGenerator generator{OZxDocument::kPart | OZxDocument::kAssembly,
                                      {NZx::kModelerBodyType, WNxBody::kObjectType},
                                      VYxBodySelection::GenerateFromTarget};

/// The document of the part that a pick lies in: that of its part node, or else of its body node.
ZPxSceneDoc* DocumentOfPick(const GJxScenePath& path) {
  const auto body = ZObRef<VYxBodyNode>::DynamicCast(path.Top());
  auto part = body ? body->GetPartNode() : ZObRef<VYxPartNode>::DynamicCast(path.Top());
  // A surrogate part node is swapped for the scene node of the part itself. If that part has no
  // node, the document of the body node is used below.
  if (part && part->IsSurrogate()) part = SceneOf<VYxPartNode>(part->GetPart());
  if (part) return QHxDocUtil::DocumentOf(part);
  return body ? QHxDocUtil::DocumentOf(body) : nullptr;
}

/// The body whose node, in the component that the path leads to, holds the stored entity of the modeller.
ZObRef<WNxBody> BodyOfEntity(const GJxScenePath& path, const OQxNZxObject& stored) {
  const auto component = path.FindLast<KQxComponentNode>();
  // Without a component the loop runs over an empty list and the result is null. Otherwise the
  // first node that can activate the entity decides.
  for (const auto& node : component ? component->GetBodyNodes() : ZObRefVect<VYxBodyNode>()) {
    if (node->Activate(stored.DualCurrency().Currency())) return node->GetBody();
  }
  return nullptr;
}

// An outline has to exist, and then either be asked for or stand in for a hidden node. A hidden
// node without an outline gives false, and Draw then shows its edges but not its faces.
bool ShowsOutline(const VYxBodyNode& node) {
  return node.GetBodyOutline() && (node.ShouldDrawBodyOutline() || !node.IsVisible());
}

}  // namespace

VYxBodySelection::VYxBodySelection(const ZObRef<WNxBody>& body, const QLxAbsPath& browserPath,
                                   const OgmPoint3d& point)
    : VYxPartSelectionBase(QHxDocUtil::DocumentOf(body), browserPath),
      m_lineStyle(HWxLineStyle::kSolid, CurrentColorScheme().GetThinLineWidth()),
      m_body(body) {
  // The base constructor for browser paths takes no point, so it is set here.
  SetClosestPoint(point);
}

VYxBodySelection::VYxBodySelection(const ZObRef<WNxBody>& body, const GJxScenePath& path, const OgmPoint3d& point,
                                   const KQxHighlightOptionOverrides& overrides)
    : VYxPartSelectionBase(DocumentOfPick(path), path, point),
      m_lineStyle(HWxLineStyle::kSolid, CurrentColorScheme().GetThinLineWidth()),
      m_body(body),
      m_overrides(overrides) {}

SmartPtr<HBxSelection> VYxBodySelection::GenerateFromTarget(const NZxPathedObject& target) {
  GJxScenePath path(target.Path());
  ZObRef<WNxBody> body;
  if (target.MajorType() == NZxObject::EMajorType::kKernel) {
    body = ZObRef<WNxBody>::DynamicCast(target.Referent());
  } else if (const OQxNZxObject* const stored = target.OQxObj()) {
    // The search needs the path as it was stored, before the body's node is added to it below.
    body = BodyOfEntity(path, *stored);
  }
  if (!body) return nullptr;
  // Completes a path that stops short of the body: one ending at the part node gets the body node
  // added, while one already ending at the body node is left alone. Without a scene node the path
  // stays as it came.
  if (const auto node = SceneOf<VYxBodyNode>(body); node && path.Top() != node) path.Push(node);
  return MakeSmart<VYxBodySelection>(body, path, OgmPoint3d());
}

NZxPathedObject VYxBodySelection::OnTarget() const { return MakeObjectTarget(m_body); }

ZObRef<VYxBodyNode> VYxBodySelection::BodyNode() const {
  const auto node = SceneOf<VYxBodyNode>(m_body);
  return node && node->HasSurrogateNode() ? node->GetSurrogateNode() : node;
}

ZObRef<WNxObject> VYxBodySelection::GetSelectionObject() const { return m_body; }

const HBxHierPath* VYxBodySelection::GetHierPath(const std::type_info& type) const {
  return GetEitherPath(type, m_body);
}

bool VYxBodySelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxBodySelection>(&other);
  // The highlight overrides count too, so one body selected with two different sets of overrides
  // makes two unequal selections.
  return same && same->GetDocument() == GetDocument() && same->m_body == m_body &&
         same->m_overrides == m_overrides && GJxSelection::IsEqual(other);
}

HBxResult VYxBodySelection::Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const {
  // The result is the same with or without a name. A caller has to look at the request, which an
  // empty name leaves untouched.
  if (!name.empty()) request = MakeSmart<KQxRenameDesignNodeRequest>(m_body, name);
  return {};
}

void VYxBodySelection::Draw(GJxGraphicsContext& context, bool) {
  const auto node = BodyNode();
  if (!node) return;
  const KQxConfigureHighlightOption option(context, *this, KQxHighlightType::kComponent, m_overrides);
  HWxDrawTarget& target = context.GetDrawTarget();
  // The scope has to be opened before the matrix, line style and polyline effect are changed, so
  // that it covers all three.
  const HWxStateScope state(target);
  target.SetModelingMatrix(NetXform());
  target.SetLineStyle(m_lineStyle);
  target.UsePolylineEffect(false);
  if (ShowsOutline(*node)) {
    node->GetBodyOutline()->Draw(target);
  } else {
    // Edges are drawn even for a hidden node, which would otherwise show nothing here when it has
    // no outline.
    node->DrawEdges(context);
    if (node->IsVisible()) node->DrawFaces(context);
  }
}

BBox VYxBodySelection::BoundingBox() const {
  const auto node = BodyNode();
  if (!node) return {};
  // Uses the same test as Draw. If one of them changes, the other must follow, or the box no
  // longer matches what is drawn.
  const BBox box = ShowsOutline(*node) ? node->GetBodyOutline()->GetBox() : node->GetBodyDL().GetBoundingBox();
  return box.Transformed(NetXform());
}

VYxTerminatorSelection::VYxTerminatorSelection(const ZObRef<WNxBody>& body, const QLxAbsPath& browserPath,
                                               const OgmPoint3d& point)
    : VYxBodySelection(body, browserPath, point) {
  // The base constructor has already chosen a solid thin line. This replaces the pattern, which
  // Draw then passes to the target.
  SetLinePattern(HWxLineStyle::kCenterLine);
}

VYxTerminatorSelection::VYxTerminatorSelection(const ZObRef<WNxBody>& body, const GJxScenePath& path,
                                               const OgmPoint3d& point)
    : VYxBodySelection(body, path, point) {
  SetLinePattern(HWxLineStyle::kCenterLine);
}

bool VYxTerminatorSelection::IsEqual(const ZPxSelection& other) const {
  // The cast comes first because the base comparison does not look at the line pattern and would
  // accept a plain body selection.
  return SelectionCast<VYxTerminatorSelection>(&other) && VYxBodySelection::IsEqual(other);
}
