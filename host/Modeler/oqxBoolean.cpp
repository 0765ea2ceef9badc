#include <algorithm>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepSweep_Prism.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>

#include "host/Modeler/Private/OQxShapes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"

namespace {

/// Adds to a label what it lacks of another.
void Merge(OQxLabel& label, const OQxLabel& other) {
  for (const QFxOrigin& origin : other.origins) {
    if (std::ranges::count(label.origins, origin) == 0) label.origins.push_back(origin);
  }
  label.attributes.insert(other.attributes.begin(), other.attributes.end());
}

/// Hands the labels of an operand's faces and edges on to what the operation made of them.
void Inherit(const OQxBODY& operand, const BRepTools_History& history, OQxLabels& labels) {
  for (const OQxEntityType type : {OQxEntityType::kFace, OQxEntityType::kEdge}) {
    for (const uint32_t index : RelatedIndices(operand, type)) {
      const OQxENTITY entity(operand.Data(), type, index);
      TopTools_ListOfShape heirs = history.Modified(ShapeOf(entity));
      if (heirs.IsEmpty()) heirs.Append(ShapeOf(entity));
      for (const TopoDS_Shape& heir : heirs) {
        if (!labels.IsBound(heir)) labels.Bind(heir, {});
        Merge(labels(heir), RecordOf(entity).label);
      }
    }
  }
}

/// The edges of all faces but planes and cylinders.
TopTools_MapOfShape DelicateEdges(const TopoDS_Shape& shape) {
  TopTools_MapOfShape edges;
  for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE)) {
    const GeomAbs_SurfaceType type = BRepAdaptor_Surface(TopoDS::Face(face), false).GetType();
    if (type == GeomAbs_Plane || type == GeomAbs_Cylinder) continue;
    for (const TopoDS_Shape& edge : SubShapes(face, TopAbs_EDGE)) edges.Add(edge);
  }
  return edges;
}

/// Merges the faces and edges that lie side by side on one surface or curve, and adds that to the history. The kernel
/// can fail at this across the seam of a torus, so it gets a second, easier try; a shape left unmerged is still right.
TopoDS_Shape Simplified(const TopoDS_Shape& shape, BRepTools_History& history) {
  for (const TopTools_MapOfShape& kept : {TopTools_MapOfShape(), DelicateEdges(shape)}) {
    ShapeUpgrade_UnifySameDomain unifier(shape, /*UnifyEdges=*/true, /*UnifyFaces=*/true, /*ConcatBSplines=*/true);
    unifier.KeepShapes(kept);
    const bool merged = Asking(true, [&] {
      unifier.Build();
      return !unifier.History()->HasModified() || BRepCheck_Analyzer(unifier.Shape()).IsValid();
    });
    if (!merged) continue;
    history.Merge(unifier.History());
    return unifier.Shape();
  }
  return shape;
}

BOPAlgo_Operation OperationOf(OQxBooleanType type) {
  return type == OQxBooleanType::kUnite      ? BOPAlgo_FUSE
         : type == OQxBooleanType::kSubtract ? BOPAlgo_CUT
                                             : BOPAlgo_COMMON;
}

TopTools_ListOfShape ListOf(const OQxBODY& body) {
  TopTools_ListOfShape list;
  list.Append(ShapeOf(body));
  return list;
}

/// Null when the kernel cannot do it.
OQxBODY Combined(const OQxBODY& blank, const OQxBODY& tool, OQxBooleanType type) {
  BRepAlgoAPI_BooleanOperation operation;
  operation.SetOperation(OperationOf(type));
  operation.SetArguments(ListOf(blank));
  operation.SetTools(ListOf(tool));
  operation.SetNonDestructive(true);
  operation.Build();
  if (operation.HasErrors()) return {};
  BRepTools_History& history = *operation.History();
  const TopoDS_Shape shape = Simplified(operation.Shape(), history);
  OQxLabels labels;
  labels.Bind(shape, RecordOf(blank).label);
  Inherit(blank, history, labels);
  Inherit(tool, history, labels);
  return MakeBody(shape, labels);
}

/// Whether an edge runs between two pieces of one face.
bool ShowsSeam(const OQxBODY& body) {
  return std::ranges::any_of(oqx::get_all_edges(body), [](const OQxEDGE& edge) {
    const auto faces = oqx::get_all_faces(edge);
    return faces.size() == 2 && RecordOf(faces[0]).label.origins == RecordOf(faces[1]).label.origins;
  });
}

/// The axis about which a body of one curved face can turn without changing.
std::optional<OQxAxis> AxisOfSymmetry(const OQxBODY& body) {
  auto curved = oqx::get_all_faces(body);
  std::erase_if(curved, oqx::is_PlanarFace);
  const auto axis = curved.size() == 1 ? oqx::get_face_axis(curved.front()) : std::nullopt;
  const auto ringsAxis = [&](const OQxEDGE& edge) {
    if (!oqx::is_CircularEdge(edge) || !oqx::is_ClosedCurveEdge(edge)) return false;
    const OQxEllipse circle = oqx::get_def_ellipse(edge).value();
    return circle.normal.isParallelTo(axis->direction) &&
           (circle.center - axis->point).crossProduct(axis->direction).length() <= oqx::get_resabs();
  };
  return axis && std::ranges::all_of(oqx::get_all_edges(body), ringsAxis) ? axis : std::nullopt;
}

}  // namespace

namespace oqx {

HBxResult boolean(const OQxBODY& blank, const OQxBODY& tool, OQxBooleanType type, OQxBODY& result) {
  if (!blank || !tool) return HBxError(kNoModelerEntity);
  return Modeling([&]() -> HBxResult {
    OQxBODY body = Combined(blank, tool, type);
    if (!body) return HBxError(kModelingFailed, u"the bodies cannot be combined");
    // Where the kernel could not heal the tool's seam, the same tool with its seam on the far side may do better.
    if (const auto axis = ShowsSeam(body) ? AxisOfSymmetry(tool) : std::nullopt) {
      const OQxBODY turned(copy_entity(tool, OgmMatrix3d::rotation(kPi, axis->direction, axis->point)));
      const OQxBODY other = Asking(turned, [&] { return Combined(blank, turned, type); });
      if (other && !ShowsSeam(other)) body = other;
    }
    result = body;
    return {};
  });
}

HBxResult sweep_intersect(const OQxBODY& wire, const OgmVector3d& direction, std::span<const OQxFACE> faces,
                          OQxBODY& result) {
  if (!wire || faces.empty() || std::ranges::count(faces, OQxFACE()) > 0) return HBxError(kNoModelerEntity);
  return Modeling([&]() -> HBxResult {
    BBox box = get_entity_box(wire);
    std::vector<TopoDS_Shape> targets;
    for (const OQxFACE& face : faces) {
      box.Extend(get_entity_box(face));
      targets.push_back(ShapeOf(face));
    }
    const OgmVector3d reach = direction.normal() * (2 * box.Diagonal().length());
    OQxBODY start = wire;
    HBX_TRY(transform_body(start, OgmMatrix3d::translation(-reach)));
    BRepAlgoAPI_Section section(BRepSweep_Prism(ShapeOf(start), ToKernel(reach * 2)).Shape(), CompoundOf(targets),
                                /*PerformNow=*/false);
    section.SetNonDestructive(true);
    section.Approximation(true);
    section.Build();
    if (section.HasErrors()) return HBxError(kModelingFailed, u"the wire cannot be projected");
    result = MakeBody(section.Shape(), {});
    return {};
  });
}

}  // namespace oqx
