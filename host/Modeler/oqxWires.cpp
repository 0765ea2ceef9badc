#include <algorithm>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <gp_Pln.hxx>

#include "host/Modeler/Private/OQxCurves.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"

namespace {

/// The widest gap that a wire closes between one curve and the next.
constexpr double kWireGap = 10 * oqx::get_resabs();

/// A curve on its way into a wire.
struct Link {
  OQxBoundedCurve curve;
  uint32_t tag = 0;
  bool reversed = false;

  gp_Pnt Start() const { return curve.basis->Value(reversed ? curve.last : curve.first); }
  gp_Pnt End() const { return curve.basis->Value(reversed ? curve.first : curve.last); }
  double GapTo(const gp_Pnt& point) const { return std::min(Start().Distance(point), End().Distance(point)); }
};

/// Turns the links so that each starts where the one before ends. False when one cannot.
bool Orient(std::vector<Link>& links) {
  if (links.size() > 1) links[0].reversed = links[1].GapTo(links[0].End()) > kWireGap;
  for (size_t i = 1; i < links.size(); ++i) {
    const gp_Pnt joint = links[i - 1].End();
    links[i].reversed = links[i].Start().Distance(joint) > kWireGap;
    if (links[i].Start().Distance(joint) > kWireGap) return false;
  }
  return true;
}

TopoDS_Vertex JointOf(const gp_Pnt& end, const gp_Pnt& nextStart) {
  TopoDS_Vertex vertex;
  BRep_Builder().MakeVertex(vertex, end, end.Distance(nextStart) + Precision::Confusion());
  return vertex;
}

HBxResult BuildWire(std::vector<Link> links, OQxBODY& result) {
  if (links.empty() || !Orient(links)) return HBxError(kWireNotConnected);
  const gp_Pnt start = links.front().Start(), end = links.back().End();
  const bool closed = start.Distance(end) <= kWireGap;
  std::vector<TopoDS_Vertex> joints{JointOf(start, closed ? end : start)};
  for (size_t i = 1; i < links.size(); ++i) joints.push_back(JointOf(links[i - 1].End(), links[i].Start()));
  joints.push_back(closed ? joints.front() : JointOf(end, end));

  TopoDS_Wire wire;
  BRep_Builder().MakeWire(wire);
  OQxLabels labels;
  for (size_t i = 0; i < links.size(); ++i) {
    const auto& [curve, tag, reversed] = links[i];
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(curve.basis, joints[reversed ? i + 1 : i],
                                                     joints[reversed ? i : i + 1], curve.first, curve.last);
    BRep_Builder().Add(wire, edge.Oriented(reversed ? TopAbs_REVERSED : TopAbs_FORWARD));
    labels.Bind(edge, {{{{}, tag}}});
  }
  wire.Closed(closed);
  result = MakeBody(wire, labels);
  return {};
}

/// A closed wire in the plane of a sheet, with the face that it alone would bound.
struct Outline {
  TopoDS_Face face;
  gp_Pnt sample;

  bool Encloses(const Outline& other) const {
    return &other != this && BRepClass_FaceClassifier(face, other.sample, kWireGap).State() == TopAbs_IN;
  }
};

/// Covering writes into the edges, so it takes a copy of them, whose labels go into `labels`.
std::optional<Outline> OutlineOf(const OQxBODY& wire, const OQxPlane& plane, OQxLabels& labels) {
  const auto own = oqx::is_planar_wire(wire);
  if (!own || own->normal.crossProduct(plane.normal).length() > oqx::get_resabs() ||
      std::abs(plane.normal.dotProduct(own->point - plane.point)) > kWireGap) {
    return std::nullopt;
  }
  BRepBuilderAPI_Copy copy(ShapeOf(wire));
  TopoDS_Wire boundary;
  BRep_Builder().MakeWire(boundary);
  for (const OQxEDGE& edge : oqx::get_all_edges(wire)) {
    const TopoDS_Shape copied = copy.ModifiedShape(ShapeOf(edge)).Oriented(ShapeOf(edge).Orientation());
    BRep_Builder().Add(boundary, copied);
    labels.Bind(copied, RecordOf(edge).label);
  }
  if (!BRep_Tool::IsClosed(boundary)) return std::nullopt;
  return Outline{BRepBuilderAPI_MakeFace(gp_Pln(ToKernel(plane.point), ToKernel(plane.normal)), boundary),
                 ToKernel(oqx::edge_mid_position(oqx::get_edge(wire)))};
}

/// Outlines at an even depth of nesting bound faces; those one deeper are their holes.
std::vector<TopoDS_Shape> FacesOf(const std::vector<Outline>& outlines) {
  std::vector<ptrdiff_t> depths;
  for (const Outline& outline : outlines) {
    depths.push_back(std::ranges::count_if(outlines, [&](const Outline& other) { return other.Encloses(outline); }));
  }
  std::vector<TopoDS_Shape> faces;
  for (size_t outer = 0; outer < outlines.size(); ++outer) {
    if (depths[outer] % 2 != 0) continue;
    BRepBuilderAPI_MakeFace face(outlines[outer].face);
    for (size_t inner = 0; inner < outlines.size(); ++inner) {
      if (depths[inner] != depths[outer] + 1 || !outlines[outer].Encloses(outlines[inner])) continue;
      face.Add(TopoDS::Wire(SubShapes(outlines[inner].face, TopAbs_WIRE).front().Reversed()));
    }
    faces.push_back(face.Face());
  }
  return faces;
}

}  // namespace

namespace oqx {

HBxResult build_wire(std::span<const OQxTaggedCurve> curves, OQxBODY& result) {
  return Modeling([&] {
    std::vector<Link> links;
    for (const auto& [curve, tag] : curves) {
      const OQxBoundedCurve bounded = curve ? BoundedCurveOf(*curve) : OQxBoundedCurve();
      if (bounded.basis.IsNull()) return HBxError(kWireNotConnected);
      links.push_back({bounded, tag});
    }
    return BuildWire(std::move(links), result);
  });
}

HBxResult build_polygon(std::span<const OgmPoint3d> corners, OQxBODY& result) {
  return Modeling([&] {
    std::vector<Link> links;
    for (uint32_t i = 0; i < corners.size(); ++i) {
      const OgmVector3d side = corners[(i + 1) % corners.size()] - corners[i];
      links.push_back({{new Geom_Line(ToKernel(corners[i]), ToKernel(side)), 0, side.length()}, i});
    }
    return BuildWire(std::move(links), result);
  });
}

OQxEDGE make_edge(const OgmCurve3d& curve) {
  return Asking(true, [&] {
    const auto [basis, first, last] = BoundedCurveOf(curve);
    return basis.IsNull() ? OQxEDGE() : get_edge(MakeBody(BRepBuilderAPI_MakeEdge(basis, first, last).Edge(), {}));
  });
}

HBxResult cover_wires(std::span<const OQxBODY> wires, OQxBODY& result) {
  const auto plane = wires.empty() ? std::nullopt : is_planar_wire(wires.front());
  if (!plane) return HBxError(kWireNotCoverable);
  return Modeling([&]() -> HBxResult {
    OQxLabels labels;
    std::vector<Outline> outlines;
    for (const OQxBODY& wire : wires) {
      const auto outline = OutlineOf(wire, *plane, labels);
      if (!outline) return HBxError(kWireNotCoverable);
      outlines.push_back(*outline);
    }
    const auto faces = FacesOf(outlines);
    const TopoDS_Compound sheet = CompoundOf(faces);
    if (faces.empty() || !BRepCheck_Analyzer(sheet).IsValid()) return HBxError(kWireNotCoverable);
    result = MakeBody(sheet, labels);
    return {};
  });
}

OQxBODY make_bounding_face(const OgmMatrix3d& frame, const BBox& box, QFxFeatureId feature) {
  const BBox shadow = box.Transformed(frame.inverse());
  return Asking(shadow.Diagonal().x > get_resabs() && shadow.Diagonal().y > get_resabs(), [&] {
    const gp_Pln plane(gp_Ax3(ToKernel(frame.origin()), ToKernel(frame.zAxis()), ToKernel(frame.xAxis())));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane, shadow.min.x, shadow.max.x, shadow.min.y, shadow.max.y);
    return MakeBody(face, {}, feature);
  });
}

}  // namespace oqx
