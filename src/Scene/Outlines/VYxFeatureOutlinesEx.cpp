/*
 * Works out what outlines of features, bodies and patterns draw, and which class of outline a node
 * gets. The hook classes fill the containers they are handed: curves and polylines with their box,
 * segment ends and transforms for patterns, and member outlines for composites and assembly
 * features. The collector hook looks for a known outline first, and otherwise calls
 * MakeFeatureOutline and records the result. Single features, bodies and patterns of a part all
 * draw their edges through AddEdges.
 */
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/VYxPatternOutline.h"
#include "host/Scene/Outlines/ZJxAssemblyFeatureOutline.h"
#include "src/Scene/Outlines/VYxOutlineFactory.h"

namespace {

using EdgeSet = HBxSequentialSet<OQxEDGE>;

/// Free-form edges become what `tessellate` makes of them.
void AddEdges(VYxWireframe& wireframe, const EdgeSet& edges, auto&& tessellate) {
  wireframe.curves.reserve(edges.size());
  for (const OQxEDGE& edge : edges) {
    if (oqx::is_IntcurveEdge(edge)) {
      if (oqx::edge_length(edge) < oqx::get_resabs()) continue;
      // The polyline is stored even when the callback returned no points. A caller whose callback
      // can do that has to remove the empty ones afterwards, as the single-feature hook does.
      wireframe.box.Extend(BBox::Around(wireframe.polylines.emplace_back(tessellate(edge))));
    } else if (auto curve = oqx::make_curve3d(edge)) {
      // The box has to take the curve's bounds first, because the next line gives the curve away.
      wireframe.box.Extend(curve->boundBlock());
      wireframe.curves.push_back(std::move(curve));
    }
  }
}

// Gathers the edges of all shapes into one set before adding them. Free-form edges get a fixed
// number of points whatever their length, unlike those of single features, which follow a
// tolerance.
void AddBodies(VYxWireframe& wireframe, const std::vector<OQxBODY>& shapes) {
  constexpr size_t kPointsPerEdge = 24;
  EdgeSet edges;
  for (const OQxBODY& shape : shapes) edges.InsertAll(oqx::get_all_edges(shape));
  AddEdges(wireframe, edges, [](const OQxEDGE& edge) { return oqx::sample_edge(edge, kPointsPerEdge); });
}

class VYxSingleFeatureOutlineEx : public VYxSingleFeatureOutline::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void Refresh(VYxSingleFeatureOutline& outline, VYxWireframe& wireframe) override {
    const ZObRef<WNxFeature> feature = outline.GetFeature();
    std::vector<OQxBODY> shapes;
    for (const auto& body : feature->GetOutputBodies())
      std::ranges::copy(body->GetModelerBodies(), std::back_inserter(shapes));
    outline.SetSurfaceFlag(feature->IsSurfaceFeature());

    EdgeSet edges;
    // A feature made from the WNxBase template takes every edge of its bodies; for others only the
    // edges that GetFeatureEdges assigns to the feature are outlined.
    const bool ownsAllEdges = feature->GetTemplateGUID() == WNxBase::g_guid;
    for (const OQxBODY& shape : shapes) {
      edges.InsertAll(ownsAllEdges ? oqx::get_all_edges(shape) : WNxFeatureUtil::GetFeatureEdges(shape, feature));
    }
    // Worked out at the first free-form edge that is tessellated and then reused for the rest, so
    // a feature without such edges never pays for the box query. A diagonal of 50 gives 50 / 100 =
    // 0.5.
    std::optional<double> tolerance;
    AddEdges(wireframe, edges, [&](const OQxEDGE& edge) {
      if (!tolerance)
        tolerance = oqx::get_entity_box(oqx::get_owner_entity(edge)).Diagonal().length() / kDiagonalsPerTolerance;
      return oqx::tessellate_edge(edge, *tolerance, kMostPoints);
    });
    std::erase_if(wireframe.polylines, [](const auto& polyline) { return polyline.empty(); });

    // What is round all over, such as a sphere, has no edge.
    if (!wireframe.box.IsEmpty()) return;
    // Only the box is filled from the faces. No curves or polylines are made, so such a feature
    // has bounds but no lines.
    for (const OQxBODY& shape : shapes) {
      for (const OQxFACE& face : WNxFeatureUtil::GetFeatureFaces(shape, feature))
        wireframe.box.Extend(oqx::get_entity_box(face));
    }
  }

 private:
  static constexpr double kDiagonalsPerTolerance = 100;
  static constexpr size_t kMostPoints = 500;
};

class VYxBodyOutlineEx : public VYxBodyOutline::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void Refresh(const VYxBodyOutline& outline, VYxWireframe& wireframe) override {
    if (outline.GetBody()) AddBodies(wireframe, outline.GetBody()->GetModelerBodies());
  }
};

/// Serves patterns of every kind, since each knows the transforms of its own occurrences.
class VYxPatternOutlineEx : public VYxPatternOutline::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void Refresh(VYxPatternOutline& outline, VYxPatternOutline::Content& content) override {
    const ZObRef<WNxPattern> pattern = outline.GetPattern();
    if (pattern->IsPatternOfPart()) AddBodies(content.solidBody.emplace(), {pattern->GetSeedShape()});
    // Each node goes to the first kind that matches. Planes and axes both write to segmentEnds,
    // where two neighbouring points make one segment, so every addition must be an even number of
    // points. A node that is none of these and has no outline is skipped.
    for (const auto& node : pattern->GetExpandedFeatures()) {
      if (const auto plane = SceneOf(node, GJxSceneNode::kWorkplaneNode)) {
        AddDiagonals(content.segmentEnds, *plane);
      } else if (const auto axis = ZObRef<WNxLine3>::DynamicCast(node)) {
        AddAxis(content.segmentEnds, axis->GetLine3(), ZObRef<WNxPart>::DynamicCast(pattern->GetOwner()));
      } else if (const auto point = ZObRef<WNxPoint3>::DynamicCast(node)) {
        content.workPoints.push_back(point->GetPoint());
      } else if (const auto participant = outline.FindOutline(node)) {
        content.participants.push_back(participant);
      }
    }
    for (uint32_t occurrence = 1; occurrence <= pattern->GetOccurrenceCount(); ++occurrence) {
      // Occurrences count from 1 and each pushes one matrix. One that is out of bounds pushes a
      // default matrix, so that those after it keep their place.
      content.transforms.push_back(pattern->IsInBounds(occurrence) ? pattern->GetOccurrenceTransform(occurrence)
                                                                   : OgmMatrix3d());
    }
  }

 private:
  // Adds the two diagonals of the plane's box. A box from (0, 0, 0) to (4, 2, 0) gives the pairs
  // (0, 0, 0), (4, 2, 0) and (4, 0, 0), (0, 2, 0), each point then carried through the node's
  // matrix.
  static void AddDiagonals(std::vector<OgmPoint3d>& ends, const GJxSceneNode& plane) {
    const auto [low, high] = plane.BoundingBox();
    // Inverted limits mean an empty box, which has no corners to join.
    if (low.x > high.x) return;
    for (const OgmPoint3d& corner : {low, high, {high.x, low.y, low.z}, {low.x, high.y, high.z}}) {
      ends.push_back(plane.Matrix() * corner);
    }
  }

  /// As far as the part's first solid reaches along it, and a tenth more.
  static void AddAxis(std::vector<OgmPoint3d>& ends, const OgmLineSeg3d& axis, const ZObRef<WNxPart>& part) {
    constexpr double kGrowth = 1.1;
    // The pattern's owner may be something other than a part; the cast then gives null and no axis
    // is added.
    if (!part) return;
    const std::vector<OQxBODY> solids = part->GetSolidModelerBodies();
    const BBox box = solids.empty() ? BBox() : oqx::get_entity_box(solids.front());
    if (box.IsEmpty()) return void(ends.insert(ends.end(), {axis.startPoint(), axis.endPoint()}));
    const OgmVector3d along = axis.direction();
    std::vector<double> reach;
    // Scaling about the centre spreads the growth over both ends: an extent of 0 to 10 becomes
    // -0.5 to 10.5. For an axis along x that starts at 2, the reaches run from -2.5 to 8.5, which
    // puts the ends at -0.5 and 10.5. This holds only while `along` has unit length.
    for (const OgmPoint3d& corner : box.Transformed(OgmMatrix3d::scaling(kGrowth, box.Center())).Corners()) {
      reach.push_back((corner - axis.startPoint()).dotProduct(along));
    }
    const auto [least, most] = std::ranges::minmax(reach);
    ends.insert(ends.end(), {axis.startPoint() + along * least, axis.startPoint() + along * most});
  }
};

class VYxCompositeFeatureOutlineEx : public VYxCompositeFeatureOutline::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void Refresh(VYxCompositeFeatureOutline& outline, VYxFeatureOutlines& members) override {
    const bool composited = !IsImport(outline);
    for (const auto& child : outline.GetCompositeFeature()->GetChildren()) {
      const auto member = child.IsKindOf<WNxFeature>() ? outline.FindOutline(child) : nullptr;
      if (!member) continue;
      members.push_back(member);
      member->SetComposited(composited);
    }
  }

  // Tells whether the candidate is a member, and on the way marks a member that isn't composited
  // yet. For an import collector the answer is still true, but the flag is left alone.
  bool Composites(const VYxCompositeFeatureOutline& outline, VYxFeatureOutline& candidate) override {
    if (std::ranges::count(outline.GetMembers(), ZObRef(&candidate)) == 0) return false;
    if (!candidate.IsComposited() && !IsImport(outline)) candidate.SetComposited(true);
    return true;
  }

 private:
  /// What one imported file brought is outlined feature by feature.
  static bool IsImport(const VYxCompositeFeatureOutline& outline) {
    return outline.GetCompositeFeature().IsKindOf<WNxImportFileObjectCollector>();
  }
};

class VYxFeatureOutlineCollectorEx : public VYxFeatureOutlineCollector::Extra {
 public:
  bool IsKestrale() const override { return true; }

  ZObRef<VYxFeatureOutline> GetOutlineForNode(VYxFeatureOutlineCollector& collector,
                                              const ZObRef<WNxNode>& node) override {
    if (!node) return nullptr;
    if (const auto known = collector.Find(node->GetNodeId())) return known;
    const auto outline = MakeFeatureOutline(ZOb::TransientSegment(ZOb::ETransacted::kYes), collector, node);
    // A node that gets no outline isn't recorded, so the factory is asked again at the next call.
    if (outline) collector.Add(node->GetNodeId(), outline);
    return outline;
  }
};

class ZJxAssemblyFeatureOutlineEx : public ZJxAssemblyFeatureOutline::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void Refresh(ZJxAssemblyFeatureOutline& outline, VYxFeatureOutlines& members) override {
    const auto feature = ZObRef<WNxBodyModifyingFeature>::DynamicCast(outline.GetAssemblyFeature());
    if (!feature) return;
    for (const auto& primitive : feature->GetPrimitiveFeatures()) {
      if (const auto member = outline.FindOutline(primitive))
        members.emplace_back(member)->SetAssemblyFeatureFlag(true);
    }
  }
};

// One object per hook class, alive for the whole run. The classes declare no instance fields here;
// their results go into the arguments.
VYxSingleFeatureOutlineEx singleFeatureHook;
VYxBodyOutlineEx bodyHook;
VYxPatternOutlineEx patternHook;
VYxCompositeFeatureOutlineEx compositeHook;
VYxFeatureOutlineCollectorEx collectorHook;
ZJxAssemblyFeatureOutlineEx assemblyFeatureHook;

}  // namespace

// Tries five pattern kinds first, then collectors, then plain features, and the first match
// decides for a node that fits several. A pattern of any other kind falls through to the later
// tests.
ZObRef<VYxFeatureOutline> MakeFeatureOutline(ZObSegment& segment, VYxFeatureOutline::Owner owner,
                                             const ZObRef<WNxNode>& node) {
  const auto pattern = ZObRef<WNxPattern>::DynamicCast(node);
  if (node.IsKindOf<WNxRectangularPattern>()) return ZObNew<VYxRectangularPatternOutline>(segment, owner, pattern);
  if (node.IsKindOf<WNxPolarPattern>()) return ZObNew<VYxPolarPatternOutline>(segment, owner, pattern);
  if (node.IsKindOf<WNxTriangularPattern>()) return ZObNew<VYxTriangularPatternOutline>(segment, owner, pattern);
  if (node.IsKindOf<WNxMirrorPattern>()) return ZObNew<VYxMirrorPatternOutline>(segment, owner, pattern);
  if (node.IsKindOf<WNxSketchDrivenPattern>()) return ZObNew<VYxSketchDrivenPatternOutline>(segment, owner, pattern);
  if (const auto composite = ZObRef<WNxBrowserCollector>::DynamicCast(node)) {
    const auto type = composite.IsKindOf<WNxDerivedOccDataCollector>() ? VYxFeatureOutline::kDerivedOccurrenceFeature
                                                                       : VYxFeatureOutline::kCompositeFeature;
    return ZObNew<VYxCompositeFeatureOutline>(segment, owner, composite, type);
  }
  const auto feature = ZObRef<WNxFeature>::DynamicCast(node);
  return feature ? ZObNew<VYxSingleFeatureOutline>(segment, owner, feature) : nullptr;
}
