#pragma once

#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "host/Modeler/OQxMessages.h"
#include "host/Modeler/Private/OQxBodyData.h"
#include "host/Utility/HBxResult.h"

/// The kernel's side of a body: a shape for each record.
struct OQxShapes {
  OQxPerType<std::vector<TopoDS_Shape>> of;
  /// Copies of the faces that hold the latest triangles. The originals stay bare, so that no result depends on what
  /// has been displayed.
  std::vector<TopoDS_Shape> meshedFaces;
  double meshTolerance = 0;
};

/// The labels of the shapes of a body that is being made, its own among them.
using OQxLabels = NCollection_DataMap<TopoDS_Shape, OQxLabel, TopTools_ShapeMapHasher>;

/// The body of a shape. Faces, and loose edges and vertices, that have no origin are numbered under `feature`.
OQxBODY MakeBody(const TopoDS_Shape& shape, const OQxLabels& labels, QFxFeatureId feature = {});
/// The labels of an entity and of all that is part of it.
OQxLabels LabelsOf(const OQxENTITY& entity);
TopoDS_Compound CompoundOf(const std::vector<TopoDS_Shape>& shapes);
/// Each once, in the kernel's order.
std::vector<TopoDS_Shape> SubShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum type);
BBox BoxOf(const TopoDS_Shape& shape);

/// The entity must not be null.
inline const TopoDS_Shape& ShapeOf(const OQxENTITY& entity) {
  return entity.Data()->shapes->of[entity.Type()][entity.Index()];
}
inline const TopoDS_Face& ShapeOf(const OQxFACE& face) { return TopoDS::Face(ShapeOf(OQxENTITY(face))); }
inline const TopoDS_Edge& ShapeOf(const OQxEDGE& edge) { return TopoDS::Edge(ShapeOf(OQxENTITY(edge))); }

inline gp_Pnt ToKernel(const OgmPoint3d& point) { return {point.x, point.y, point.z}; }
inline gp_Vec ToKernel(const OgmVector3d& vector) { return {vector.x, vector.y, vector.z}; }
inline OgmPoint3d ToOgm(const gp_Pnt& point) { return {point.X(), point.Y(), point.Z()}; }
inline OgmVector3d ToOgm(const gp_Vec& vector) { return {vector.X(), vector.Y(), vector.Z()}; }
inline OgmVector3d ToOgm(const gp_Dir& direction) { return ToOgm(gp_Vec(direction)); }

/// Runs an operation, turning an exception of the kernel into an error.
HBxResult Modeling(auto&& operation) {
  try {
    return operation();
  } catch (const Standard_Failure& failure) {
    const std::string_view reason = failure.GetMessageString();
    return HBxError(kModelingFailed, ToUtf16(reason.empty() ? failure.DynamicType()->Name() : reason));
  }
}

/// Runs a query. When it is not `possible`, or the kernel throws, the answer is the empty value of its type.
auto Asking(const auto& possible, auto&& query) -> decltype(query()) {
  try {
    if (possible) return query();
  } catch (const Standard_Failure&) {
  }
  return {};
}
