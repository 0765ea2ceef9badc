/*
 * Makes and copies kernel shapes and wraps them as bodies whose parts carry labels. The primitives
 * check their sizes, let the kernel build, then name the faces through `FaceNamer`, which hands
 * shape and labels to `MakeBody`. Sweeps do the same, but take the names of their sides from the
 * profile's edges. Mapped copies go through `Extract`, which carries the labels over to the mapped
 * parts. Labels are keyed by kernel shape, so they must be bound to parts of the very shape that
 * becomes the body.
 */
#include "host/Modeler/oqxBuild.h"

#include <algorithm>

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <gp_GTrsf.hxx>

#include "host/Modeler/Private/OQxShapes.h"
#include "host/Modeler/oqxTopology.h"

namespace {

// True when each value is finite and above the modeler's resolution. Zero, negative values and NaN
// fail, so a caller that cares only for magnitude passes `std::abs`.
bool AreLengths(auto... values) { return ((std::isfinite(values) && values > oqx::get_resabs()) && ...); }

// The kernel takes the main direction and x, and derives y from them as a right-handed frame.
// Scale in `placement` has no effect, and a mirrored one comes out unmirrored.
gp_Ax2 AxesOf(const OgmMatrix3d& placement) {
  return {ToKernel(placement.origin()), ToKernel(placement.zAxis()), ToKernel(placement.xAxis())};
}

/// Collects the names of the faces that one feature makes.
class FaceNamer {
 public:
  explicit FaceNamer(QFxFeatureId feature) : m_feature(feature) {}

  void Name(const TopoDS_Shape& faces, uint32_t tag) {
    for (const TopoDS_Shape& face : SubShapes(faces, TopAbs_FACE)) m_labels.Bind(face, {{{m_feature, tag}}});
  }

  // Cannot fail by its result: it returns success so that callers can end with it.
  HBxResult Finish(const TopoDS_Shape& shape, OQxBODY& result) const {
    result = MakeBody(shape, m_labels, m_feature);
    return {};
  }

 private:
  QFxFeatureId m_feature;
  OQxLabels m_labels;
};

HBxResult FinishRound(auto&& maker, QFxFeatureId feature, OQxBODY& result) {
  const TopoDS_Shape shape = maker.Shape();
  // The kernel hands out its primitive as an untyped pointer into `maker`, so `maker` has to live
  // until the last face is named.
  auto& primitive = *static_cast<BRepPrim_OneAxis*>(maker.OneAxis());
  FaceNamer namer(feature);
  namer.Name(primitive.LateralFace(), QFxTag::kSide);
  // A cap exists only where the outline ends off the axis. A sphere and a torus have none, and a
  // cone with a top radius of 0 has a bottom but no top.
  if (primitive.HasBottom()) namer.Name(primitive.BottomFace(), QFxTag::kStart);
  if (primitive.HasTop()) namer.Name(primitive.TopFace(), QFxTag::kEnd);
  return namer.Finish(shape, result);
}

/// `sweep` is the kernel's low-level sweep, which knows what each part of the profile became.
HBxResult FinishSweep(const OQxBODY& profile, auto& sweep, bool hasCaps, QFxFeatureId feature, OQxBODY& result) {
  const TopoDS_Shape shape = sweep.Shape();
  // The kernel can report a finished sweep that cuts through itself, so the shape is checked
  // before it is named.
  if (!BRepCheck_Analyzer(shape).IsValid()) return HBxError(kBadSweep);
  FaceNamer namer(feature);
  for (const OQxEDGE& edge : oqx::get_all_edges(profile)) {
    const auto& origins = RecordOf(edge).label.origins;
    const TopoDS_Shape side = sweep.Shape(ShapeOf(edge));
    // An edge that sweeps out no face, such as one lying on the axis of a revolution, is passed
    // over. Otherwise the side takes the tag of the edge's first origin, or the edge's id if it
    // has none: origin tag 5 gives a side tagged 5, no origin and id 3 gives 3.
    if (!side.IsNull()) namer.Name(side, origins.empty() ? RecordOf(edge).id : origins.front().tag);
  }
  if (hasCaps) {
    namer.Name(sweep.FirstShape(), QFxTag::kStart);
    namer.Name(sweep.LastShape(), QFxTag::kEnd);
  }
  return namer.Finish(shape, result);
}

// A wire fails for want of faces, a solid because it is already swept, and a curved sheet because
// its faces are not planar.
bool IsProfile(const OQxBODY& body) {
  const auto faces = oqx::get_all_faces(body);
  return !faces.empty() && !oqx::is_SolidBody(body) && std::ranges::all_of(faces, oqx::is_PlanarFace);
}

OQxBODY Mapped(const OQxENTITY& entity, BRepBuilderAPI_ModifyShape&& mapping) {
  OQxLabels labels;
  const OQxLabels original = LabelsOf(entity);
  for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
    for (const TopoDS_Shape& part : SubShapes(ShapeOf(entity), type)) {
      if (const OQxLabel* label = original.Seek(part)) labels.Bind(mapping.ModifiedShape(part), *label);
    }
  }
  // The body's own label goes to the whole shape, and only when the whole body was mapped; a face
  // taken out of it does not inherit that label.
  if (oqx::is_BODY(entity)) labels.Bind(mapping.Shape(), RecordOf(entity).label);
  return MakeBody(mapping.Shape(), labels);
}

/// A new body of just this entity.
OQxBODY Extract(const OQxENTITY& entity, const OgmMatrix3d& matrix) {
  // Without a mapping, the new body is built on the same kernel shape, and the labels still fit
  // its parts as they are.
  if (matrix == OgmMatrix3d::kIdentity) return MakeBody(ShapeOf(entity), LabelsOf(entity));
  const auto& m = matrix.entry;
  // A similarity keeps planes, cylinders and circles what they are. A general mapping, such as
  // doubling x alone, turns the geometry into splines, so it is used only when the matrix needs
  // it.
  if (matrix.isUniScaledOrtho({oqx::get_resabs(), oqx::get_resabs()})) {
    gp_Trsf similarity;
    similarity.SetValues(m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3], m[2][0], m[2][1],
                         m[2][2], m[2][3]);
    return Mapped(entity, BRepBuilderAPI_Transform(ShapeOf(entity), similarity, /*Copy=*/true));
  }
  const gp_GTrsf general(gp_Mat(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]),
                         ToKernel(matrix.translation()).XYZ());
  return Mapped(entity, BRepBuilderAPI_GTransform(ShapeOf(entity), general, /*Copy=*/true));
}

/// The loop or coedge of `copy` that stands where `entity` stands in its own face.
OQxENTITY Counterpart(const OQxENTITY& entity, const OQxBODY& copy) {
  // Relies on mapping to keep the order within a face. If the face's loops have indices 4, 6 and
  // 9, loop 6 is at position 1 and gets the second loop of the copy. `at` throws should the copy
  // have too few.
  const auto before = RelatedIndices(oqx::get_face(entity), entity.Type());
  const auto after = RelatedIndices(oqx::get_face(copy), entity.Type());
  return {copy.Data(), entity.Type(), after.at(std::ranges::find(before, entity.Index()) - before.begin())};
}

}  // namespace

namespace oqx {

HBxResult create_block(const OgmMatrix3d& placement, const OgmVector3d& size, QFxFeatureId feature, OQxBODY& result) {
  if (!AreLengths(size.x, size.y, size.z)) return HBxError(kBadSolidSize);
  return Modeling([&] {
    BRepPrimAPI_MakeBox box(AxesOf(placement), size.x, size.y, size.z);
    const TopoDS_Shape shape = box.Shape();
    FaceNamer namer(feature);
    namer.Name(box.BottomFace(), QFxTag::kStart);
    namer.Name(box.TopFace(), QFxTag::kEnd);
    // The kernel looks at its box along x, we along y.
    namer.Name(box.BackFace(), QFxTag::kLeft);
    namer.Name(box.FrontFace(), QFxTag::kRight);
    // The kernel's left is the side of least y, which is our front; its back, at least x, was our
    // left.
    namer.Name(box.LeftFace(), QFxTag::kFront);
    namer.Name(box.RightFace(), QFxTag::kBack);
    return namer.Finish(shape, result);
  });
}

HBxResult create_cylinder(const OgmMatrix3d& placement, double radius, double height, QFxFeatureId feature,
                          OQxBODY& result) {
  if (!AreLengths(radius, height)) return HBxError(kBadSolidSize);
  return Modeling(
      [&] { return FinishRound(BRepPrimAPI_MakeCylinder(AxesOf(placement), radius, height), feature, result); });
}

HBxResult create_cone(const OgmMatrix3d& placement, double baseRadius, double topRadius, double height,
                      QFxFeatureId feature, OQxBODY& result) {
  // Each radius may be 0 but their sum may not, which rules out a cone with no width at all.
  if (baseRadius < 0 || topRadius < 0 || !AreLengths(baseRadius + topRadius, height)) return HBxError(kBadSolidSize);
  // The kernel makes no cone of equal radii. Base 5 and top 5 differ by 0, so a cylinder of radius
  // 5 is made, with the same face tags.
  if (!AreLengths(std::abs(baseRadius - topRadius))) {
    return create_cylinder(placement, baseRadius, height, feature, result);
  }
  return Modeling([&] {
    return FinishRound(BRepPrimAPI_MakeCone(AxesOf(placement), baseRadius, topRadius, height), feature, result);
  });
}

HBxResult create_sphere(const OgmMatrix3d& placement, double radius, QFxFeatureId feature, OQxBODY& result) {
  if (!AreLengths(radius)) return HBxError(kBadSolidSize);
  return Modeling([&] { return FinishRound(BRepPrimAPI_MakeSphere(AxesOf(placement), radius), feature, result); });
}

HBxResult create_torus(const OgmMatrix3d& placement, double majorRadius, double minorRadius, QFxFeatureId feature,
                       OQxBODY& result) {
  // The tube must stay clear of the axis: radii 3 and 1 leave a hole of 2, while 3 and 3 leave 0
  // and are refused.
  if (!AreLengths(minorRadius, majorRadius - minorRadius)) return HBxError(kBadSolidSize);
  return Modeling(
      [&] { return FinishRound(BRepPrimAPI_MakeTorus(AxesOf(placement), majorRadius, minorRadius), feature, result); });
}

OQxBODY create_sphere(const OgmPoint3d& center) {
  return MakeBody(BRepBuilderAPI_MakeVertex(ToKernel(center)).Shape(), {});
}

HBxResult extrude(const OQxBODY& profile, const OgmVector3d& offset, QFxFeatureId feature, OQxBODY& result) {
  if (!IsProfile(profile)) return HBxError(kNoModelerEntity);
  // Only the part of the offset along the normal gives thickness. For a profile in the xy plane,
  // (10, 0, 0) gives 0 and is refused; (3, 0, 4) gives 4 and makes a slanted solid.
  if (!AreLengths(std::abs(offset.dotProduct(plane_normal(get_face(profile)))))) return HBxError(kBadSweep);
  return Modeling([&] {
    BRepSweep_Prism prism(ShapeOf(profile), ToKernel(offset), /*Copy=*/true);
    return FinishSweep(profile, prism, /*hasCaps=*/true, feature, result);
  });
}

HBxResult revolve(const OQxBODY& profile, const OQxAxis& axis, double angle, QFxFeatureId feature, OQxBODY& result) {
  if (!IsProfile(profile)) return HBxError(kNoModelerEntity);
  if (!AreLengths(std::abs(angle), axis.direction.length())) return HBxError(kBadSweep);
  return Modeling([&] {
    // A negative angle becomes a positive one about the reversed axis: -90 degrees about z is 90
    // degrees about -z. The check above keeps the sign from being zero.
    const gp_Ax1 line(ToKernel(axis.point), ToKernel(axis.direction * Sign(angle)));
    // Angles within tolerance of a full turn, or beyond it, become exactly one turn. The solid
    // then closes on itself and has no caps to name.
    const bool isFullTurn = std::abs(angle) > kTwoPi - get_resnor();
    // Only the high-level maker notices an axis that passes through the profile.
    BRepPrimAPI_MakeRevol maker(ShapeOf(profile), line, isFullTurn ? kTwoPi : std::abs(angle), /*Copy=*/true);
    if (!maker.IsDone()) return HBxError(kBadSweep);
    // The maker gives only a const view of its sweep, whose lookups are not const. The maker
    // itself is a local, non-const object.
    return FinishSweep(profile, const_cast<BRepSweep_Revol&>(maker.Revol()), !isFullTurn, feature, result);
  });
}

OQxBODY copy_body(const OQxBODY& body) {
  if (!body) return {};
  const auto copy = std::make_shared<OQxBodyData>();
  copy->records = body.Data()->records;
  copy->shapes = body.Data()->shapes;
  copy->solid = body.Data()->solid;
  return OQxBODY(OQxENTITY(copy, OQxEntityType::kBody, 0));
}

OQxENTITY copy_entity(const OQxENTITY& entity, const OgmMatrix3d& matrix) {
  return Asking(entity && !matrix.isSingular(), [&]() -> OQxENTITY {
    // Loops and coedges cannot stand alone, so their whole face is copied and the matching one
    // found in it. Other entities come first of their type in the new body, hence index 0.
    if (OQxLOOP(entity) || OQxCOEDGE(entity)) return Counterpart(entity, Extract(get_face(entity), matrix));
    return {Extract(entity, matrix).Data(), entity.Type(), 0};
  });
}

HBxResult transform_body(OQxBODY& body, const OgmMatrix3d& matrix) {
  if (!body) return HBxError(kNoModelerEntity);
  // The handle is assigned only once the copy exists, so it keeps its old body on failure.
  const OQxBODY mapped(copy_entity(body, matrix));
  if (!mapped) return HBxError(kModelingFailed, u"the transformation would collapse the body");
  body = mapped;
  return {};
}

OQxBODY rename_body(const OQxBODY& body, QFxFeatureId feature) {
  return Asking(body, [&] {
    OQxLabels labels = LabelsOf(body);
    // Only the names are dropped; the attributes in the labels stay.
    for (OQxLabel& label : labels) label.origins.clear();
    return MakeBody(ShapeOf(body), labels, feature);
  });
}

OQxBODY make_sheet_from_face(const OQxFACE& face) { return get_body(copy_entity(face)); }

OQxBODY loop_to_wire(const OQxLOOP& loop) {
  return Asking(loop, [&] {
    OQxLabels labels;
    uint32_t tag = 0;
    // The edges get tags in loop order and no feature: a loop of four gives 0 to 3.
    for (const OQxEDGE& edge : get_all_edges(loop)) labels.Bind(ShapeOf(edge), {{{{}, tag++}}});
    return MakeBody(ShapeOf(loop), labels);
  });
}

std::vector<OQxBODY> make_bodies_from_edges(std::span<const OQxEDGE> edges) {
  std::vector<OQxBODY> bodies;
  for (const OQxEDGE& edge : edges) {
    // An edge that cannot be copied is left out, so positions in the result need not match those
    // in `edges`.
    if (const OQxBODY body = get_body(copy_entity(edge))) bodies.push_back(body);
  }
  return bodies;
}

}  // namespace oqx
