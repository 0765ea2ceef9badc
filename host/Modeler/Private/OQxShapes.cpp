/*
 * Turns a kernel shape into a body's tables of records and links, and leads from entities back to
 * their shapes and labels. MakeBody hands the shape to a BodyBuilder, which walks down from lumps
 * through faces, loops and coedges to edges and vertices. Labels are copied onto the records on
 * the way, and faces and loose edges and vertices without an origin get a fresh one. Only when all
 * is linked are the tables sorted by name, and ids come last because they depend on that order. A
 * record and its shape share one index throughout.
 */
#include "host/Modeler/Private/OQxShapes.h"

#include <algorithm>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopoDS_Iterator.hxx>

#include "host/Modeler/oqxGeometry.h"

using enum OQxEntityType;
using enum OQxGeometryType;

namespace {

OQxGeometryType Classify(const TopoDS_Edge& edge) {
  switch (BRepAdaptor_Curve(edge).GetType()) {
    case GeomAbs_Line:
      return kLine;
    case GeomAbs_Circle:
      return kCircle;
    case GeomAbs_Ellipse:
      return kEllipse;
    default:
      return kSplineCurve;
  }
}

OQxGeometryType Classify(const TopoDS_Face& face) {
  // `false` leaves out the face's parametric bounds, which the type of the surface does not depend
  // on.
  const BRepAdaptor_Surface surface(face, false);
  switch (surface.GetType()) {
    case GeomAbs_Plane:
      return kPlane;
    case GeomAbs_Cylinder:
      return kCylinder;
    case GeomAbs_Cone:
      return kCone;
    case GeomAbs_Sphere:
      return kSphere;
    case GeomAbs_Torus:
      return kTorus;
    case GeomAbs_SurfaceOfExtrusion: {
      const auto basis = surface.BasisCurve();
      // An ellipse swept along its own axis, either way, is an elliptical cylinder. Swept at a
      // slant it has another cross-section, so it counts as a spline surface.
      const bool upright = basis->GetType() == GeomAbs_Ellipse &&
                           basis->Ellipse().Axis().Direction().IsParallel(surface.Direction(), oqx::get_resnor());
      return upright ? kEllipticalCylinder : kSplineSurface;
    }
    default:
      return kSplineSurface;
  }
}

/// The edges of a face's wire in the face's sense, without the seams and poles that only the kernel needs.
std::vector<TopoDS_Edge> VisibleEdges(const TopoDS_Shape& wire, const TopoDS_Face& face) {
  // The iterator passes the wire's orientation on to each edge. The side of a full cylinder,
  // bounded by circle, seam, circle, seam, comes out as just its two circles.
  std::vector<TopoDS_Edge> edges;
  for (TopoDS_Iterator it(wire); it.More(); it.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(it.Value());
    if (!BRep_Tool::Degenerated(edge) && !BRepTools::IsReallyClosed(edge, face)) edges.push_back(edge);
  }
  return edges;
}

/// Takes out of `edges` the chain that starts with the first, as far as it goes or until it closes.
std::vector<TopoDS_Edge> TakeChain(std::vector<TopoDS_Edge>& edges) {
  // Follows the edges by their oriented ends, whatever order they are listed in. A circle closes
  // on itself and makes a chain of one. At least the first edge is taken from a list that is not
  // empty, so the loop in AddFace ends.
  std::vector<TopoDS_Edge> chain;
  for (auto next = edges.begin(); next != edges.end();) {
    chain.push_back(*next);
    // This invalidates `next`, which is set anew below or given up at the break.
    edges.erase(next);
    const TopoDS_Vertex end = TopExp::LastVertex(chain.back(), true);
    const auto startsAtEnd = [&](const TopoDS_Edge& edge) { return TopExp::FirstVertex(edge, true).IsSame(end); };
    if (startsAtEnd(chain.front())) break;
    next = std::ranges::find_if(edges, startsAtEnd);
  }
  return chain;
}

/// Tells apart entities of one name, by where they lie.
std::array<double, 6> PlaceOf(const TopoDS_Shape& shape) {
  constexpr double kGrain = 100 * oqx::get_resabs();
  const BBox box = BoxOf(shape);
  std::array place{box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
  // Counting in whole grains keeps numerical noise far below a grain from deciding the order in
  // most cases.
  for (double& coordinate : place) coordinate = std::round(coordinate / kGrain);
  return place;
}

/// Reads a shape into the tables of a body.
class BodyBuilder {
 public:
  BodyBuilder(const OQxLabels& labels, QFxFeatureId feature) : m_labels(labels), m_feature(feature) {
    m_body->shapes = std::make_shared<OQxShapes>();
  }

  OQxBODY Build(const TopoDS_Shape& shape) {
    Add(kBody, shape);
    for (const TopoDS_Shape& solid : SubShapes(shape, TopAbs_SOLID)) AddLump(solid);
    // Read at this point, while the only lumps are those of solids. The loose shells and faces
    // below add lumps too.
    m_body->solid = !Records(kLump).empty();
    for (TopExp_Explorer it(shape, TopAbs_SHELL, TopAbs_SOLID); it.More(); it.Next()) AddLump(it.Current());
    for (TopExp_Explorer it(shape, TopAbs_FACE, TopAbs_SHELL); it.More(); it.Next()) AddLump(it.Current());
    for (TopExp_Explorer it(shape, TopAbs_EDGE, TopAbs_FACE); it.More(); it.Next()) {
      // Edges of faces are not christened: without an origin of their own, they take their names
      // from their faces.
      Christen(kEdge, AddEdge(TopoDS::Edge(it.Current())));
    }
    for (TopExp_Explorer it(shape, TopAbs_VERTEX, TopAbs_EDGE); it.More(); it.Next()) {
      Christen(kVertex, AddOnce(kVertex, it.Current()).first);
    }
    // Must come before the ids, since entities whose ids clash are told apart by their index.
    SortByName();
    const OQxBODY body(OQxENTITY(m_body, kBody, 0));
    AssignEntityIds(body);
    return body;
  }

 private:
  std::vector<OQxRecord>& Records(OQxEntityType type) { return m_body->records[type]; }
  std::vector<TopoDS_Shape>& Shapes(OQxEntityType type) { return m_body->shapes->of[type]; }

  // Appends to both tables at once, which keeps a record and its shape at the same index.
  uint32_t Add(OQxEntityType type, const TopoDS_Shape& shape) {
    OQxRecord& record = Records(type).emplace_back();
    record.reversed = shape.Orientation() == TopAbs_REVERSED;
    // Labels are looked up regardless of orientation. A coedge's shape is its edge, and a loose
    // face is also its own lump, so without this test they would take over labels that are not
    // theirs.
    const bool isLabelled = type != kLump && type != kLoop && type != kCoedge;
    if (const OQxLabel* label = isLabelled ? m_labels.Seek(shape) : nullptr) record.label = *label;
    Shapes(type).push_back(shape);
    return Records(type).size() - 1;
  }

  /// The index, and whether the shape is new.
  std::pair<uint32_t, bool> AddOnce(OQxEntityType type, const TopoDS_Shape& shape) {
    // The map ignores orientation too, so an edge where two faces meet gets one record, though
    // each face adds a coedge for it.
    if (const uint32_t* index = m_indices.Seek(shape)) return {*index, false};
    return {*m_indices.Bound(shape, Add(type, shape)), true};
  }

  // Links are kept in both directions, and Sort has to renumber both.
  void Link(OQxEntityType upperType, uint32_t upper, OQxEntityType lowerType, uint32_t lower) {
    Records(upperType)[upper].below.push_back(lower);
    Records(lowerType)[lower].above.push_back(upper);
  }

  // An origin that came with the label stays, which is how names outlast an operation. The others
  // draw on one counter for all types, so no two new origins of a body are equal.
  void Christen(OQxEntityType type, uint32_t index) {
    auto& origins = Records(type)[index].label.origins;
    if (origins.empty()) origins.push_back({m_feature, m_nextTag++});
  }

  void AddLump(const TopoDS_Shape& shape) {
    const uint32_t lump = Add(kLump, shape);
    for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE))
      Link(kLump, lump, kFace, AddFace(TopoDS::Face(face)));
  }

  uint32_t AddFace(const TopoDS_Face& shape) {
    const auto [face, isNew] = AddOnce(kFace, shape);
    // A face shared by two solids is linked to both lumps, but its loops are added just once.
    if (!isNew) return face;
    Christen(kFace, face);
    Records(kFace)[face].geometry = Classify(shape);
    const auto wires = SubShapes(shape, TopAbs_WIRE);
    const TopoDS_Shape outer = wires.size() == 1 ? wires.front() : BRepTools::OuterWire(shape);
    for (const TopoDS_Shape& wire : wires) {
      for (auto edges = VisibleEdges(wire, shape); !edges.empty();) {
        const uint32_t loop = AddLoop(TakeChain(edges));
        // A wire can fall apart into several loops once its seam is gone. Both circles of a
        // cylinder's side come from the outer wire, so both are external.
        Records(kLoop)[loop].external = wire.IsSame(outer);
        Link(kFace, face, kLoop, loop);
      }
    }
    return face;
  }

  uint32_t AddLoop(const std::vector<TopoDS_Edge>& chain) {
    // The loop gets a wire of its own, because the kernel's wire may also hold seams, poles and
    // other chains.
    TopoDS_Wire wire;
    BRep_Builder().MakeWire(wire);
    for (const TopoDS_Edge& edge : chain) BRep_Builder().Add(wire, edge);
    const uint32_t loop = Add(kLoop, wire);
    for (const TopoDS_Edge& edge : chain) {
      const uint32_t coedge = Add(kCoedge, edge);
      Link(kLoop, loop, kCoedge, coedge);
      // The edge is stored forward, and the direction in which the loop runs through it stays with
      // the coedge.
      Link(kCoedge, coedge, kEdge, AddEdge(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD))));
    }
    return loop;
  }

  uint32_t AddEdge(const TopoDS_Edge& shape) {
    const auto [edge, isNew] = AddOnce(kEdge, shape);
    if (!isNew) return edge;
    Records(kEdge)[edge].geometry = Classify(shape);
    // A closed edge has the same vertex at both ends and is linked to it twice. An end without a
    // vertex, as on an unbounded edge, is left out.
    for (const TopoDS_Vertex& end : {TopExp::FirstVertex(shape, true), TopExp::LastVertex(shape, true)}) {
      if (!end.IsNull()) Link(kEdge, edge, kVertex, AddOnce(kVertex, end).first);
    }
    return edge;
  }

  /// The kernel's order depends on how a shape came about; ours depends only on what it is.
  void SortByName() {
    Sort(kFace, kLump, kLoop);
    Sort(kEdge, kCoedge, kVertex);
    Sort(kVertex, kEdge, kNone);
    // Loops are ordered by their edges, so this needs the final edge indices. Rotation keeps the
    // sequence around the loop: edges 7, 2, 5 become 2, 5, 7.
    const auto edgeOf = [&](uint32_t coedge) { return Records(kCoedge)[coedge].below.front(); };
    for (OQxRecord& loop : Records(kLoop)) {
      std::ranges::rotate(loop.below, std::ranges::min_element(loop.below, {}, edgeOf));
    }
    for (OQxRecord& face : Records(kFace)) {
      // External loops come first, as false sorts before true, then those with the lowest edge,
      // which the rotation has put in front.
      std::ranges::sort(face.below, {}, [&](uint32_t index) {
        const OQxRecord& loop = Records(kLoop)[index];
        return std::pair(!loop.external, edgeOf(loop.below.front()));
      });
    }
    for (OQxRecord& lump : Records(kLump)) std::ranges::sort(lump.below);
  }

  // Moves records and shapes into the new order and corrects the links from the types above and
  // below. For the order 2, 0, 1 `newIndex` is 1, 2, 0. Afterwards m_indices still holds the old
  // numbers, so no shape may be added any more.
  void Sort(OQxEntityType type, OQxEntityType upperType, OQxEntityType lowerType) {
    const std::vector<uint32_t> order = OrderByName(type);
    std::vector<uint32_t> newIndex(order.size());
    std::vector<OQxRecord> records;
    std::vector<TopoDS_Shape> shapes;
    for (const uint32_t old : order) {
      newIndex[old] = records.size();
      records.push_back(std::move(Records(type)[old]));
      shapes.push_back(Shapes(type)[old]);
    }
    Records(type) = std::move(records);
    Shapes(type) = std::move(shapes);
    const auto renumber = [&](std::vector<uint32_t>& links) {
      for (uint32_t& index : links) index = newIndex[index];
    };
    for (OQxRecord& upper : Records(upperType)) renumber(upper.below);
    if (lowerType == kNone) return;
    for (OQxRecord& lower : Records(lowerType)) renumber(lower.above);
  }

  std::vector<uint32_t> OrderByName(OQxEntityType type) {
    std::map<std::vector<QFxOrigin>, std::vector<uint32_t>> byName;
    for (uint32_t index = 0; index < Records(type).size(); ++index) {
      byName[NameOrigins(OQxENTITY(m_body, type, index))].push_back(index);
    }
    std::vector<uint32_t> order;
    for (const auto& [name, pieces] : byName) {
      std::multimap<std::array<double, 6>, uint32_t> byPlace;
      for (const uint32_t index : pieces) {
        // Boxes are costly, so places are worked out only where several pieces share a name.
        // Pieces with equal places keep their previous order.
        byPlace.emplace(pieces.size() > 1 ? PlaceOf(Shapes(type)[index]) : std::array<double, 6>{}, index);
      }
      for (const auto& [place, index] : byPlace) order.push_back(index);
    }
    return order;
  }

  const std::shared_ptr<OQxBodyData> m_body = std::make_shared<OQxBodyData>();
  const OQxLabels& m_labels;
  const QFxFeatureId m_feature;
  NCollection_DataMap<TopoDS_Shape, uint32_t, TopTools_ShapeMapHasher> m_indices;
  uint32_t m_nextTag = 0;
};

}  // namespace

// The shape must not be null, as its type is asked for.
OQxBODY MakeBody(const TopoDS_Shape& shape, const OQxLabels& labels, QFxFeatureId feature) {
  // A shape of its own for the body, so that its label is never that of its only face or edge.
  const TopoDS_Shape whole = shape.ShapeType() == TopAbs_COMPOUND ? shape : CompoundOf({shape});
  return BodyBuilder(labels, feature).Build(whole);
}

OQxLabels LabelsOf(const OQxENTITY& entity) {
  OQxLabels labels;
  for (const OQxEntityType type : {kFace, kEdge, kVertex}) {
    for (const uint32_t index : RelatedIndices(entity, type)) {
      const OQxENTITY part(entity.Data(), type, index);
      labels.Bind(ShapeOf(part), RecordOf(part).label);
    }
  }
  // The body's label speaks for the whole, so it is left out when the entity is only a part.
  if (entity.Type() == kBody) labels.Bind(ShapeOf(entity), RecordOf(entity).label);
  return labels;
}

TopoDS_Compound CompoundOf(const std::vector<TopoDS_Shape>& shapes) {
  TopoDS_Compound compound;
  BRep_Builder().MakeCompound(compound);
  for (const TopoDS_Shape& shape : shapes) BRep_Builder().Add(compound, shape);
  return compound;
}

// A shape that is itself of this type is included, which AddLump relies on for loose faces. One
// used in both orientations is listed as first met.
std::vector<TopoDS_Shape> SubShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, type, map);
  return {map.cbegin(), map.cend()};
}

BBox BoxOf(const TopoDS_Shape& shape) {
  Bnd_Box box;
  // Measures the exact geometry, so neither a mesh nor tolerances enlarge the box.
  BRepBndLib::AddOptimal(shape, box, /*useTriangulation=*/false, /*useShapeTolerance=*/false);
  box.SetGap(0);
  // A void box has no corners to ask for, so it is tested first.
  return box.IsVoid() ? BBox() : BBox(ToOgm(box.CornerMin()), ToOgm(box.CornerMax()));
}
