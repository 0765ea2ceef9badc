/*
 * Keeps a body node in step with its kernel body: ids, type and use, modeler shapes, visibility,
 * opacity and outline. OnInitialize subscribes to the body and enters the node in the scene tag
 * map, and OnTerminate undoes both. A change of shape just invalidates the node, and
 * GetModelerBody fetches the shapes afresh. Deletion takes two steps: OnEvent marks the node as
 * pending, and Erased destroys it only if it is so marked.
 */
#include "src/Scene/Components/VYxBodyNodeEx.h"

#include "host/Foundation/OZxDocument.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Preferences/ZPxPartPreferences.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxMultiBody.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/VYxBodyOutline.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

namespace {

VYxBodyNodeEx bodyNodeHook;

void Show(WNxNode& node, bool visible) { visible ? node.SetVisible() : node.SetInvisible(); }

}  // namespace

void InvalidateDesignViewColors(const ZObRefBase& anyObjectOfDocument) {
  const auto views = ZPxDesignViewManager::Of(ZOb::DatabaseOf(anyObjectOfDocument));
  if (views && views->HasActiveDesignView())
    views->GetActiveDesignView()->SetFlag(ZPxDesignView::kColorModifiersValid, false);
}

bool VYxBodyNodeEx::IsOutlineOnly(const VYxBodyNode& node) {
  const auto part = node.GetBody() ? ZObRef<WNxPart>::DynamicCast(node.GetBody()->GetOwner()) : nullptr;
  return part && !node.IsSurrogate() && part->IsTruncated(node.GetBody());
}

// The body must not be null; both callers test for that first. A multi-body gives the ids of all
// the bodies it wraps, any other body a list of one, so that a body with id 12 gives {12}.
void VYxBodyNodeEx::TakeBodyData(VYxBodyNode& node) {
  const ZObRef<WNxBody>& body = node.GetBody();
  const auto multiBody = ZObRef<WNxMultiBody>::DynamicCast(body);
  node.SetNodeIds(multiBody ? multiBody->GetWrapperNodeIds() : std::vector{body->GetNodeId()}, multiBody.IsLoaded());
  node.SetTypeAndUse(body->GetType(), body->GetUse());
}

void VYxBodyNodeEx::CtorInit(VYxBodyNode& node) {
  if (!node.GetBody()) return;
  node.SetNodeId(node.GetBody()->GetNodeId());
  TakeBodyData(node);
}

void VYxBodyNodeEx::OpacityInit(VYxBodyNode& node) {
  node.SetOpaque(ZPxPartPreferences::GetPartPreferences().GetOpaqueSurfacesOption());
}

void VYxBodyNodeEx::OnInitialize(VYxBodyNode& node) {
  // A mark left from an earlier deletion would let Erased destroy a node that is in use again.
  node.SetDeletePending(false);
  ZObNotifier::NotifyOnEventTo(node.Logical(), ZObEventSet::After(WNxBody::kShapeChangedEvent), node);
  GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
}

void VYxBodyNodeEx::OnTerminate(VYxBodyNode& node) {
  GJxDataUtil::GetSceneTagMap().DetachScene(node);
  node.StopObserving();
}

bool VYxBodyNodeEx::OnEvent(VYxBodyNode& node, const ZObEvent& event) {
  if (event.Event() == WNxBody::kShapeChangedEvent) {
    node.Invalidate(false, GJxSceneNode::kGeometryChanged);
    return true;
  }
  if (event.Event() == ZObEvent::kDeleted) node.SetDeletePending(true);
  return event.Event() == ZObEvent::kDeleted;
}

void VYxBodyNodeEx::Erased(VYxBodyNode& node) {
  if (!node.IsDeletePending()) return;
  // Done before the node is destroyed, since the database is found through the body that the node
  // still holds.
  InvalidateDesignViewColors(node.GetBody());
  node.Destroy(true);
}

void VYxBodyNodeEx::GetModelerBody(VYxBodyNode& node) {
  if (node.GetBody()) TakeBodyData(node);
  node.SetModelerBodies(node.GetBody() ? node.GetBody()->GetModelerBodies() : std::vector<OQxBODY>());
}

bool VYxBodyNodeEx::SetVisibility(VYxBodyNode& node, const ZObRef<WNxNode>& feature, bool visible, bool applyToBody) {
  // The base decides first; when it refuses, neither the body nor any feature is changed.
  if (!Extra::SetVisibility(node, feature, visible, applyToBody)) return false;
  const auto bodies = QFxPartResultUtil::GetBodyManager(ZOb::DatabaseOf(node.GetBody()));
  // The body itself follows only on request, in a document whose body manager has bodies, and not
  // while it is drawn as an outline alone.
  if (applyToBody && bodies && !bodies->IsEmptyBodyManager() && !IsOutlineOnly(node)) Show(*node.GetBody(), visible);

  if (const auto given = ZObRef<WNxFeature>::DynamicCast(feature); given && given->IsSurfaceFeature()) {
    // Features of one surface share its output body and cannot be shown apart, so all of them take
    // the new state. Each posts an edit, by which observers such as the component's node learn of
    // it.
    for (const auto& onSameSurface : given->GetOutputBody()->GetFeatures()) {
      Show(*onSameSurface, visible);
      WNxNodeEvent::Post(onSameSurface, WNxNodeEvent::kEdited);
    }
  }
  return true;
}

bool VYxBodyNodeEx::SetOpaque(VYxBodyNode& node, bool opaque) {
  // False means that nothing changed: the body is no construction surface, already has this
  // opacity, or has no attribute stack yet.
  if (!node.IsConstructionSurface() || node.IsOpaque() == opaque || !node.GetAttributeStack()) return false;
  if (const auto attribute = node.FindAttribute<KQxOpacityAttr>()) {
    attribute->SetOpaque(opaque);
  } else {
    node.EnsureAttributeStack().Push(ZObNew<KQxOpacityAttr>(node.Segment(), opaque));
  }
  node.Invalidate(false, GJxSceneNode::kAttributesChanged);
  return true;
}

void VYxBodyNodeEx::PopulateBodyOutline(VYxBodyNode& node, bool drawOutline) {
  node.SetDrawBodyOutline(drawOutline);
  node.EnsureBodyOutline().Update();
}

bool VYxBodyNodeEx::GetEditTargetScenePath(GJxScenePath& path) {
  const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  const auto* const document = active ? GetInterface<OZxDocument>(active->GetZObDb()) : nullptr;
  // Outside an assembly the answer is false and `path` stays as the caller gave it.
  if (!document || document->GetDocumentType() != OZxDocument::kAssembly) return false;
  path = ZJxSceneUtil::GetEditTargetScenePath(active);
  return true;
}
