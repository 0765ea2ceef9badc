/*
 * Keeps the faces, quilts and work planes that a 3D sketch projection is aimed at, and converts
 * them between a selection set and the projection constraint. PrepareSurfaceData replaces the
 * lists from selections, PopulateSurfaceDataFromConstraint adds to them from the projection that
 * was set before, and CreateSelectionsFromSurfaceData turns them into selections again. Entry i of
 * m_faces belongs to entry i of m_faceBodies, so a change to one list must be made to the other.
 * The sets of previous targets are filled only from the constraint.
 */
#include "src/Main/Geometry/Sketch3dProjectData.h"

#include <algorithm>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Kernel/Geometry/WNxFaceSet.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchGroups.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureProxies.h"
#include "src/Main/Scenes/RollUtil.h"
#include "src/Request/Inputs/KQxGetVectorReq.h"
#include "src/Scene/Selections/Parts/VYxBodySelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

Sketch3dProjectData::Sketch3dProjectData(ZObRef<WNxPart> part, ZObRef<WNxSketch3d> sketch)
    : m_containingPart(part), m_sketch3d(sketch) {}

Sketch3dProjectData::Sketch3dProjectData(const Sketch3dProjectData&) = default;
Sketch3dProjectData& Sketch3dProjectData::operator=(const Sketch3dProjectData&) = default;
Sketch3dProjectData::~Sketch3dProjectData() = default;

ZObRef<WNxFragment> Sketch3dProjectData::GetFragment() const {
  return m_containingPart ? m_containingPart->GetFragment() : nullptr;
}

void Sketch3dProjectData::SetVectorReq(SmartPtr<KQxGetVectorReq> request) { m_vectorReq = std::move(request); }

// The lists are emptied before the set is tested, so passing null clears the targets. Selections
// of other kinds are passed over, and the record of previous targets is not touched.
void Sketch3dProjectData::PrepareSurfaceData(const SmartPtr<ZPxSelectionSet>& selections) {
  m_faces.clear();
  m_faceBodies.clear();
  m_quilts.clear();
  m_workplanes.clear();
  if (!selections) return;
  for (const auto& selection : selections->GetSelections()) {
    if (const auto* face = dynamic_cast<const VYxFaceSelection*>(selection.Get())) {
      const auto node = face->GetBodyNode();
      m_faces.push_back(face->Face());
      // A face without a node gets a null body, which keeps both lists equally long.
      m_faceBodies.push_back(node ? node->GetBody() : nullptr);
    } else if (const auto* body = dynamic_cast<const VYxBodySelection*>(selection.Get())) {
      m_quilts.push_back(body->Body());
    } else if (const auto* plane = dynamic_cast<const KQxWorkplaneSelection*>(selection.Get())) {
      m_workplanes.push_back(plane->GetWorkplane());
    }
  }
  // Drops faces whose whole body is also a target, moving the rest forward in both lists. With
  // faces A, B and C, and the body of B among the quilts, A stays at 0, B is skipped, C moves to 1
  // and kept ends at 2. This waits until all selections are read, since a body may come after its
  // faces.
  size_t kept = 0;
  for (size_t i = 0; i < m_faces.size(); ++i) {
    if (std::ranges::find(m_quilts, m_faceBodies[i]) != m_quilts.end()) continue;
    m_faces[kept] = m_faces[i];
    m_faceBodies[kept] = m_faceBodies[i];
    ++kept;
  }
  m_faces.resize(kept);
  m_faceBodies.resize(kept);
}

namespace {

/// The node that shows the body in the component, or the surrogate shown in its place.
ZObRef<VYxBodyNode> ShownBodyNode(const KQxComponentNode& component, const ZObRef<WNxBody>& body) {
  // A null body or one that the component has no node for gives null, which the caller skips.
  const auto node = body ? component.GetBodyNode(body->GetNodeId()) : nullptr;
  return node && node->HasSurrogateNode() ? node->GetSurrogateNode() : node;
}

}  // namespace

// Adds to the set without emptying it first. The path is taken by value, so the nodes pushed below
// never reach the caller's own path.
void Sketch3dProjectData::CreateSelectionsFromSurfaceData(const SmartPtr<ZPxSelectionSet>& selections,
                                                          GJxScenePath path) const {
  if (!selections || !m_containingPart) return;
  GJxSceneTagMap& tags = GJxDataUtil::GetSceneTagMap();
  const auto component = tags.GetScene<KQxComponentNode>(m_containingPart);
  if (!component) return;
  const OgmPoint3d origin;
  // Each target stands on its own node below the path, which is as the caller gave it again afterwards.
  const auto addOn = [&](const ZObRef<GJxSceneNode>& node, auto make) {
    // A target that is not shown is left out, and the remaining ones are still added.
    if (!node) return;
    // The functions passed as make read path by reference, so make has to run between Push and Pop
    // to see the path that ends in the node.
    path.Push(node);
    selections->Add(make());
    path.Pop();
  };
  for (size_t i = 0; i < std::min(m_faces.size(), m_faceBodies.size()); ++i) {
    const auto bodyNode = ShownBodyNode(*component, m_faceBodies[i]);
    addOn(bodyNode, [&] {
      // No real pick lies behind this, so it gets a default point, a fixed ray along negative z
      // and an empty box.
      const auto pick =
          VYxEntityPick::OnBodyNode(bodyNode, m_faces[i], path, origin).WithRay(origin, {0, 0, -1}).WithBox({});
      return MakeSmart<VYxFaceSelection>(pick);
    });
  }
  for (const auto& body : m_quilts) {
    addOn(ShownBodyNode(*component, body), [&] { return MakeSmart<VYxBodySelection>(body, path, origin); });
  }
  for (const auto& plane : m_workplanes) {
    addOn(tags.GetScene<KQxWorkplaneNode>(plane), [&] {
      return MakeSmart<KQxWorkplaneSelection>(MakeSmart<KQxWorkplaneProxy>(m_containingPart, plane), path, origin);
    });
  }
}

void Sketch3dProjectData::SetCurveProjection(ZObRef<WNxCurveToSurfaceProjection> projection) {
  m_curveProjection = projection;
}

void Sketch3dProjectData::SetSketchProjection(ZObRef<WNxSketchToSurfaceProjection> projection) {
  m_sketchProjection = projection;
}

IToSurfaceProjection* Sketch3dProjectData::GetToSurfaceProjection() const {
  // Worked out each time rather than kept, so that it can never outlive the projection it belongs to.
  if (m_curveProjection) return m_curveProjection.Get();
  if (m_sketchProjection) return m_sketchProjection.Get();
  return nullptr;
}

// Adds without clearing, so targets already in the lists stay there. With onlyPrevious just the
// record of previous targets grows and the lists are left alone, which allows a later comparison
// with a new selection.
void Sketch3dProjectData::PopulateSurfaceDataFromConstraint(bool onlyPrevious) {
  const IToSurfaceProjection* const projection = GetToSurfaceProjection();
  const auto surfaces = projection ? projection->GetSurfaceSet() : nullptr;
  const auto collector = surfaces ? surfaces->GetCollector() : nullptr;
  // Without a projection, a surface set or a collector there is nothing to read, and all members
  // stay as they were.
  if (!collector) return;
  for (const auto& state : collector->States()) {
    if (const auto matched = ZObRef<WNxMatchedFace>::DynamicCast(state)) {
      ProcessFace(matched, onlyPrevious);
    } else if (const auto body = ZObRef<WNxBody>::DynamicCast(state)) {
      m_previousBodies.insert(body);
      if (!onlyPrevious) m_quilts.push_back(body);
    } else if (const auto plane = ZObRef<WNxPlane>::DynamicCast(state)) {
      m_previousPlanes.insert(plane);
      if (!onlyPrevious) m_workplanes.push_back(plane);
    }
  }
}

// Finds the face in the current body or, while the part is rolled back, in its rolled shape. A
// face that is found is recorded as previous and, unless onlyPrevious is set, added together with
// its body.
void Sketch3dProjectData::ProcessFace(const ZObRef<WNxMatchedFace>& matched, bool onlyPrevious) {
  OQxFACE face;
  ZObRef<WNxBody> body;
  if (!m_isRolledBack) {
    // In the body as it is now, which the scene shows and the selections hold, and not as the identifier's anchor left
    // it: so a target that is selected again is known to be one of the previous ones.
    const auto id = WNxFragment::GetImmediateKindOfPredecessor<WNxBrepId>(matched);
    const OQxBODY shape = id ? id->GetBodyRef().GetShapeBody() : OQxBODY();
    const auto found = shape ? matched->GetEntities(shape) : std::vector<OQxENTITY>();
    // A match may give several entities, of which the first is taken; none leaves the face null.
    if (!found.empty()) face = OQxFACE(found.front());
    body = id ? id->GetBody() : nullptr;
  } else if (const auto id = WNxFragment::GetImmediateKindOfPredecessor<WNxBoundedFaceId>(matched)) {
    // The scene shows the part as it was before the roll point, so the face is looked for in that shape.
    const uint32_t bodyId = id->GetBodyRef().GetBodyId();
    const BodyDataMap rolled = RollUtil::GetShapeBodyFromRolledPart(m_containingPart);
    if (const auto data = rolled.find(bodyId); data != rolled.end() && data->second.body) {
      WNxMatchingManager manager;
      // Makes the name match run against the rolled shape of this body, so that the face found
      // belongs to what the scene shows.
      manager.SetOverrideBody(bodyId, data->second.body);
      QFxFaceMatch match;
      if (manager.MatchFaceName(id->GetName(), match)) face = match.GetFace(0);
    }
    body = id->GetBody();
  }
  // The test is on the face alone, as a body may be known even if its face is not found. Such a
  // face is noted as missing in both modes and does not reach the lists.
  if (!face) {
    m_missingFaces.insert(matched);
    return;
  }
  m_previousFaces.insert(face);
  if (onlyPrevious) return;
  m_faces.push_back(face);
  m_faceBodies.push_back(body);
}
