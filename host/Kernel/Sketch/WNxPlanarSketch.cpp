/*
 * Places a sketch in the model through a transform node and answers questions about its geometry.
 * An aligner recomputes the transform from the plane, so the sketch follows the plane while its 2D
 * coordinates stay as they are. The bounding box and the full geometry list come from a recursive
 * collector that pairs each point or curve with the path of block instances leading to it. The
 * remaining code reports how geometry can still move and maintains the reference geometry
 * projected into the sketch.
 */
#include "host/Kernel/Sketch/WNxPlanarSketch.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketchMessages.h"
#include "host/Kernel/Text/WNxString.h"

ZOB_DEFINE(WNxPlanarSketch);
ZOB_DEFINE(WNxPlaneAligner);

namespace {

constexpr int kPlanarTranslations = 2;

// Walks depth first, lengthening the path by each instance it enters. A definition placed twice is
// visited twice, so its line is found once per placement, under different paths.
void CollectOccGeoms(const WNxPlanarSketch& sketch, const WNxSketchOccPath& path,
                     std::vector<WNxSketchOccGeom>& found) {
  for (const auto& geometry : sketch.GetGeometries<WNxGeometry2>()) {
    if (geometry.IsKindOf<WNxPoint2>() || geometry.IsKindOf<WNxCurve2>()) found.emplace_back(path, geometry);
    const auto instance = ZObRef<WNxRigidSetInstance2>::DynamicCast(geometry);
    if (instance && instance->GetDefinition()) CollectOccGeoms(*instance->GetDefinition(), path + instance, found);
  }
}

}  // namespace

WNxPlanarSketch::WNxPlanarSketch(ZObRef<WNxFragment> fragment, ZObRef<WNxTransform> transform)
    : WNxSketch(fragment), m_transform(transform) {
  AddDependency(transform).Ignore();
}

ZObRef<WNxPlanarSketch> WNxPlanarSketch::CreateOn(ZObRef<WNxPlane> plane) {
  const ZObRef<WNxFragment> fragment = plane->GetFragment();
  // The transform starts out on the plane already, so the sketch has its place before the aligner
  // first computes.
  const auto transform = fragment->New<WNxTransform>(OgmMatrix3d::planeToWorld(plane->GetPlane()));
  fragment->New<WNxPlaneAligner>(plane, transform);
  const auto sketch = fragment->New<WNxPlanarSketch>(transform);
  sketch->SetBrowserLabel(WNxBrowserUtil::MakeUniqueLabel(fragment, kSketchLabel.Text()));
  WNxBrowserUtil::MakeBrowserVisible(sketch);
  return sketch;
}

BBox WNxPlanarSketch::BoundingBox() const {
  BBox box;
  for (const auto& geometry : GetAllSketchOccGeoms()) {
    // Each item is tried both as a point and as a curve; the wrapper of the wrong kind adds
    // nothing to the box.
    if (const WNxIPoint2 point(geometry); point) box.Extend(point.GetPosition3d());
    if (const auto curve = WNxICurve2(geometry).AllocOgmCurve3d()) box.Extend(curve->boundBlock());
  }
  return box;
}

ZObRefVect<WNxRigidSetInstance2> WNxPlanarSketch::GetAllInstances() const {
  return GetGeometries<WNxRigidSetInstance2>();
}

WNxSketchRigidSetDefSet WNxPlanarSketch::GetSketchBlockDefs() const {
  WNxSketchRigidSetDefSet definitions;
  for (const auto& instance : GetAllInstances()) {
    if (instance->GetDefinition()) definitions.Insert(instance->GetDefinition());
  }
  return definitions;
}

std::vector<WNxSketchOccGeom> WNxPlanarSketch::GetAllSketchOccGeoms() const {
  std::vector<WNxSketchOccGeom> found;
  CollectOccGeoms(*this, {}, found);
  return found;
}

HBxResult WNxPlanarSketch::AddText(ZObRef<WNxString> text) {
  HBX_TRY(AddOrnament(text));
  // Reached only when the text was accepted as an ornament.
  text->SetSketch(this);
  return {};
}

ZObRefVect<WNxString> WNxPlanarSketch::GetText() const { return GetOrnaments<WNxString>(); }

HBxResult WNxPlanarSketch::AddPicture(ZObRef<WNxPicture> picture) { return AddOrnament(picture); }

ZObRefVect<WNxPicture> WNxPlanarSketch::GetPictures() const { return GetOrnaments<WNxPicture>(); }

void WNxPlanarSketch::ReplaceConstraintGeom(ZObRef<WNxGeometry2> old, ZObRef<WNxGeometry2> geometry,
                                            ZObRef<WNxConstraint> constraint) {
  // When `old` is no operand of the constraint, nothing is marked as changed.
  if (!constraint->ReplaceInput(old, geometry)) return;
  constraint->SetFlag(kDisplayStaleFlag);
  MarkEdited();
}

// TODO(WNxSketch::SolveMinimum): take away the freedom that constraints remove from geometry that is not fully
// constrained.
std::optional<WNxDOFInfo> WNxPlanarSketch::GetDOFInfo(ZObRef<WNxGeometry2> geometry) const {
  if (!geometry || geometry->GetPlanarSketch().Get() != this) return std::nullopt;
  const auto isFree = [this](ZObRef<WNxGeometry2> part) {
    const SolutionStatus status = GetGeometryStatus(part);
    return status == SolutionStatus::kUnderConstrained || status == SolutionStatus::kUnknown;
  };
  // An empty info says that nothing can move, unlike nullopt, which says that there is no answer.
  if (!isFree(geometry)) return WNxDOFInfo();

  const auto* curve = ZObDynamicCast<WNxCurve2>(geometry.Get());
  switch (geometry->GetGeometryEnum()) {
    using enum WNxGeometry::GeomEnum;
    case kPoint2:
      return WNxDOFInfo{.translations = kPlanarTranslations};
    case kRigidSetInstance2:
      return WNxDOFInfo{.rotation = true, .translations = kPlanarTranslations};
    case kLine2: {
      // The bools add up to 0, 1 or 2 free ends. With one, the line can only turn about its fixed
      // end; with none, no movement is reported; with two, it can both turn and shift.
      const int freeEnds = isFree(curve->GetStartPoint()) + isFree(curve->GetEndPoint());
      if (freeEnds < 2) return WNxDOFInfo{.rotation = freeEnds > 0};
      return WNxDOFInfo{.rotation = true, .translations = kPlanarTranslations};
    }
    case kArc2:
      // The radius counts as free whenever the arc itself does; only the translations depend on
      // the centre.
      return WNxDOFInfo{.translations = isFree(curve->GetCenter()) ? kPlanarTranslations : 0, .radius = true};
    case kEllipticArc2:
      return WNxDOFInfo{true, isFree(curve->GetCenter()) ? kPlanarTranslations : 0, true, true};
    default:
      return std::nullopt;
  }
}

WNxPlaneAligner::WNxPlaneAligner(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> plane, ZObRef<WNxTransform> transform)
    : WNxDirectedConstraint(fragment, {plane}, {transform}) {}

ZObRef<WNxPlane> WNxPlaneAligner::GetPlane() const { return Input<WNxPlane>(0); }

HBxResult WNxPlaneAligner::Compute(WNxComputeContext&) {
  Output<WNxTransform>()->SetTransform(OgmMatrix3d::planeToWorld(GetPlane()->GetPlane()));
  return {};
}

void WNxPlanarSketch::FlipArcReferenceGeometry() {
  for (const auto& arc : GetGeometries<WNxArc2>()) {
    // Arcs without ends are left alone, as are the sketch's own arcs.
    if (!arc->IsReference() || !arc->IsBounded()) continue;
    arc->SetTurn(arc->GetTurn() == OgmTurn::kClockwise ? OgmTurn::kCounterClockwise : OgmTurn::kClockwise);
    // Its projection derives the sense again from the plane's new side.
    arc->MarkBehind();
  }
}

void WNxPlanarSketch::CleanAllReferenceGeometry() {
  WNxGeometries held;
  WNxNodeSet doomed;
  for (const auto& geometry : GetGeometries<WNxGeometry2>()) {
    if (!geometry->IsReference()) continue;
    const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry);
    // If a reference line shares its end point with one of the sketch's own lines, the line is
    // deleted but the point is held. Use by reference curves alone does not save a point.
    const bool used = point && std::ranges::any_of(point->GetCurveUses(),
                                                   [](const auto& curve) { return !curve->IsReference(); });
    if (used) {
      held.push_back(geometry);
    } else {
      doomed.Insert(geometry);
    }
  }
  // Changes start only after the sorting, so the geometry list is not altered while it is walked.
  // The held points are converted ahead of the deletion, because that takes dependents along.
  ConvertRefGeomToSketchGeom(held);
  WNxFeatureUtil::DeleteNodes(doomed, /*withDependents=*/true);
}
