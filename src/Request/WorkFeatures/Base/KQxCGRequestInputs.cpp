/*
 * Keeps the inputs of a request in slots that go with its roles, each with geometry, a scene path
 * and perhaps an embedded request that has yet to make the geometry. The path yields the transform
 * into the edited component, which the typed getters apply. `ConvertToWorkGeometryRequests`
 * empties the slots it wraps, so `FireEmbeddedRequests` has to fill them before geometry is read.
 * Once the feature is built, its inputs can be hidden, reordered, nested under it or deleted.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Preferences/ZPxPartPreferences.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"

namespace {

/// A part that is rolled back is named by its surrogate, whether or not the path went through that.
GJxScenePath CutToComponent(const GJxScenePath& path) {
  GJxScenePath cut = path.UpToLast<KQxComponentNode>();
  const auto part = ZObRef<VYxPartNode>::DynamicCast(cut.Top());
  if (part && part->HasSurrogateNode()) cut.Push(part->GetSurrogateNode());
  return cut;
}

bool Fits(const ZObRef<WNxGeometry3>& geometry, KQxCGInputRole::Kind kind) {
  switch (kind) {
    case KQxCGInputRole::kPoint:
      return geometry.IsKindOf<WNxPoint3>();
    case KQxCGInputRole::kLine:
      return geometry.IsKindOf<WNxLine3>();
    case KQxCGInputRole::kCurve:
      return geometry.IsKindOf<WNxCurve3>();
    case KQxCGInputRole::kPlane:
      return geometry.IsKindOf<WNxPlane>();
    case KQxCGInputRole::kSurface:
      return geometry.IsKindOf<WNxSurface>();
  }
  return false;
}

}  // namespace

GJxScenePath KQxCGRequest::GetActiveEditScenePath() {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveDocument();
  if (!doc) return {};
  GJxScenePath path;
  const WNxOccurrencePath occurrence = QHxDocUtil::GetActiveCompPath();
  // Without an occurrence, or with one that has no scene path, the scene root alone stands for the
  // edited component.
  if (occurrence.empty() || !KQxPathUtil::PathToPath(occurrence, path, KQxPathUtil::Start::kAtAssembly)) {
    path = {doc->GetSceneRoot()};
  }
  return CutToComponent(path);
}

void KQxCGRequest::SetInput(size_t n, KQxCGInput input) {
  if (n >= kMaxInputs) return;
  m_slots[n].geometry = input.geometry;
  m_slots[n].request = std::move(input.request);
  SetScenePath(n, input.path);
}

void KQxCGRequest::SetScenePath(size_t n, const GJxScenePath& path) {
  // An invalid path is replaced by that of the edited component as it is now, so a later change of
  // the active component does not move the input.
  if (n < kMaxInputs) m_slots[n].path = path.IsValid() ? path : GetActiveEditScenePath();
}

GJxScenePath KQxCGRequest::GetScenePath(size_t n) const {
  return n < kMaxInputs && m_slots[n].path.IsValid() ? m_slots[n].path : GetActiveEditScenePath();
}

GJxScenePath KQxCGRequest::GetComponentPath(size_t n) const {
  const GJxScenePath path = CutToComponent(GetScenePath(n));
  return path.IsValid() ? path : GetActiveEditScenePath();
}

OgmMatrix3d KQxCGRequest::GetInputTransform(size_t n) const {
  if (!IsOutside(n)) return {};
  // From the input's component to the scene, then into the edited component: with the input's at x
  // = 40 and the edited one at x = 100, the input's origin lands at x = -60.
  return GetActiveEditScenePath().NetXform().inverse() * GetComponentPath(n).NetXform();
}

OgmMatrix3d KQxCGRequest::GetGeometryTransform(size_t n) const {
  // What an embedded request has made lies in the edited component already, wherever it was picked. In a replay that
  // request has run by itself, and has left geometry that the user could not have picked.
  const Slot& slot = m_slots.at(n);
  // Work geometry or sketch geometry counts as pickable only if it belongs to the component its
  // path leads to. In a replay, anything else is taken for the product of an embedded request and
  // is not moved.
  const bool pickable = (slot.geometry->IsWorkGeometry() || slot.geometry->GetSketch()) &&
                        slot.geometry->GetOwner() == GetLogicalComponentOfPath(GetComponentPath(n));
  return slot.request || (m_replayed && !pickable) ? OgmMatrix3d() : GetInputTransform(n);
}

OgmPoint3d KQxCGRequest::GetInputPoint(size_t n) const {
  // The input is dereferenced unchecked, here and in the getters below, so the slot must already
  // hold geometry of the kind asked for.
  return GetGeometryTransform(n) * Input<WNxPoint3>(n)->GetPoint();
}

OgmLineSeg3d KQxCGRequest::GetInputLine(size_t n) const {
  return OgmTransformed(Input<WNxLine3>(n)->GetBaseLine3(), GetGeometryTransform(n));
}

OgmPlane KQxCGRequest::GetInputPlane(size_t n) const {
  return OgmTransformed(Input<WNxPlane>(n)->GetPlane(), GetGeometryTransform(n));
}

std::unique_ptr<OgmCurve3d> KQxCGRequest::GetInputCurve(size_t n) const {
  return OgmTransformed(*Input<WNxCurve3>(n)->GetCurve(), GetGeometryTransform(n));
}

std::unique_ptr<OgmSurface> KQxCGRequest::GetInputSurface(size_t n) const {
  return OgmTransformed(*Input<WNxSurface>(n)->GetSurface(), GetGeometryTransform(n));
}

ZObRef<WNxGeometry3> KQxCGRequest::GetNthRefGeometry(size_t n) const {
  // An index past the last role is clamped: with one role and two constraints, n = 0 and n = 1
  // both give slot 0.
  return m_roles.empty() ? nullptr : m_slots[std::min(n, m_roles.size() - 1)].geometry;
}

SmartPtr<ZPxSelection> KQxCGRequest::GetNthRefSelection(size_t n, KQxCGSelectAs) const {
  // Here an index past the last role gives null and is not clamped as in `GetNthRefGeometry`.
  if (n >= m_roles.size()) return nullptr;
  const Slot& slot = m_slots[n];
  // The constraint should refer to what was picked, which is the first input of the embedded
  // request and not its product.
  if (slot.request) return slot.request->GetNthRefSelection(0, m_roles[n].selectAs);
  if (m_replayedInAssembly) return slot.storedSelection;
  return KQxCGSelectUtil::MakeWorkGeometrySelection(slot.geometry, GetComponentPath(n), m_roles[n].selectAs);
}

size_t KQxCGRequest::CountOutsideInputs() const {
  size_t count = 0;
  for (size_t n = 0; n < GetMaxNumConstraints(); ++n) count += IsOutside(n);
  return count;
}

bool KQxCGRequest::HasMixedInputs() const {
  const size_t outside = CountOutsideInputs();
  // With two constraints, one input outside is mixed; none or both are not.
  return IsCompositeRequest() && outside != 0 && outside != GetMaxNumConstraints();
}

void KQxCGRequest::ConvertToWorkGeometryRequests() {
  for (size_t n = 0; n < m_roles.size(); ++n) {
    Slot& slot = m_slots[n];
    if (m_roles[n].conversion == KQxCGInputRole::kNever) continue;
    // Lines and planes to be copied are wrapped in a request of their own unless they have one.
    // Other kinds stay as they are.
    if (!slot.request && m_roles[n].conversion == KQxCGInputRole::kCopied) {
      if (const auto line = Input<WNxLine3>(n)) slot.request = MakeEmbeddedLinearCurve3dAxisRequest(*this, line, n);
      if (const auto plane = Input<WNxPlane>(n)) slot.request = MakeEmbeddedOffsetPlaneRequest(*this, plane, n);
      // `FireEmbeddedRequests` runs a request only for an empty slot, so the original geometry has
      // to go.
      if (slot.request) slot.geometry = nullptr;
    }
    if (slot.request && slot.request->IsOutside(0)) {
      // Only a work feature gets adaptive constraints to outside inputs. Its product lies in the
      // edited component, so the slot's path must now lead there.
      slot.request->SetWorkfeatureRequest(true);
      slot.path = GetActiveEditScenePath();
    }
  }
}

HBxResult KQxCGRequest::FireEmbeddedRequests(ZPxSceneDoc* doc) {
  for (size_t n = 0; n < m_roles.size(); ++n) {
    Slot& slot = m_slots[n];
    if (!slot.geometry && slot.request) {
      slot.request->SetRolledToId(m_rolledToId);
      if (!slot.request->Execute(doc).Failed()) slot.geometry = slot.request->GetBuiltGeometry();
    }
    // Picked and newly made geometry are checked alike. The first misfit ends the loop, and the
    // requests after it do not run.
    if (!Fits(slot.geometry, m_roles[n].kind)) return HBxError(kOperationFailed);
  }
  return {};
}

void KQxCGRequest::ConsumeInputWorkFeatures(ZPxSceneDoc* doc) const {
  const auto& preferences = ZPxPartPreferences::GetPartPreferences();
  const auto feature = GetBuiltGeometry();
  constexpr auto kBefore = WNxBrowserUtil::EInsertionLocationType::kBefore;
  WNxNodeSet children;
  for (size_t n = 0; n < m_roles.size(); ++n) {
    const Slot& slot = m_slots[n];
    // Only inputs with the same owner as the new feature can be moved next to it or nested under
    // it.
    if (!slot.geometry || slot.geometry->GetOwner() != feature->GetOwner()) continue;
    const bool isInline = slot.request ? slot.request->IsWorkfeatureRequest() : slot.replayedInline;
    if (isInline) {
      if (preferences.GetAutoHideInlineWkFeatures()) {
        SetSceneNodeVisibilityAttr(KQxCGUtil::GetSceneNode(slot.geometry), slot.geometry, false);
      }
      if (WNxBrowserUtil::CanReorder({slot.geometry}, feature, kBefore)) {
        // A failed move is ignored, and the input can still become a child.
        WNxBrowserUtil::DoReorderSurgery(slot.geometry, slot.geometry, feature, kBefore).Ignore();
      }
    }
    // In a part, inline inputs are nested in any case, the others only if the preference asks for
    // it. In an assembly none are.
    if (GetDesignPart(doc) && (isInline || preferences.GetAutoConsumeFeatures())) children.Insert(slot.geometry);
  }
  KQxCGUtil::MakeBrowserChildren(feature, children);
}

void KQxCGRequest::Cleanup(ZPxSceneDoc* doc) {
  if (!GetDesignAssembly(doc)) return;
  WNxNodeSet hidden;
  for (const Slot& slot : std::span(m_slots).first(m_roles.size())) {
    // In a replay there may be no embedded request left to ask, so each input is a candidate, and
    // the next test spares work geometry and what belongs to other components.
    const bool made = slot.request ? !slot.request->IsWorkfeatureRequest() : m_replayed;
    if (made && slot.geometry && !slot.geometry->IsWorkGeometry() && slot.geometry->GetOwner() == doc->GetComponent()) {
      hidden.Insert(slot.geometry);
    }
  }
  WNxFeatureUtil::DeleteNodes(hidden, false);
}
