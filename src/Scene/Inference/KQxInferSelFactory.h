#pragma once

#include <vector>

#include "host/Geometry/OgmPoint3d.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Utility/SmartPtr.h"

class GJxSelection;
class OgmCurve3d;

/// Derives normals, axes, centre points, vectors, vertices and midpoints from a picked face or edge, whatever kind of
/// body it lies on. The engine asks the pick for its factory and does not test the body itself.
///
/// Each maker gives a new selection, or null for a pick of another class or a geometry type that it does not serve.
class KQxInferSelFactory {
 public:
  using SelPtr = SmartPtr<GJxSelection>;

  /// The factory of the body that the pick lies on; null for a pick that is on no body.
  static const KQxInferSelFactory* GetFactoryFor(const GJxSelection* pick);
  /// The factory of modelled bodies, which the engine's own makers of part selections share.
  static const KQxInferSelFactory& PartModel();
  static const KQxInferSelFactory& Mesh();

  virtual ~KQxInferSelFactory() = default;

  virtual SelPtr MakeFaceNormalSelection(GJxSelection* pick, bool flipped, bool showRotation) const = 0;
  /// The face behind a normal.
  virtual SelPtr MakeFaceSelection(GJxSelection* normal) const = 0;
  virtual SelPtr MakeCenterPointSelection(GJxSelection* face) const = 0;
  virtual SelPtr MakeAxisSelection(GJxSelection* face) const = 0;
  virtual SelPtr MakeAxisVectorSelection(GJxSelection* face, bool flipped, bool showRotation) const = 0;
  /// About a given round edge of the face.
  virtual SelPtr MakeEdgeAxisVectorSelection(const SelPtr& face, const OQxEDGE& edge) const = 0;
  /// About the circle that the edges make up, as the slot point search found it.
  virtual SelPtr MakeEdgeAxisVectorSelectionWithOptions(const SelPtr& pick, int32_t slotPointType,
                                                        const OgmPoint3d& point, const OgmVector3d& vector,
                                                        const std::vector<OQxEDGE>& edges, double value) const = 0;
  /// About a round edge, or the round edge of a face nearest to its pick point.
  virtual SelPtr MakeEdgeAxisVectorSelectionDefault(const SelPtr& pick) const = 0;
  virtual SelPtr MakeEdgeCenterPointSelection(GJxSelection* edge) const = 0;
  virtual SelPtr MakeEdgeVectorSelection(GJxSelection* edge, bool flipped, bool showRotation) const = 0;
  /// Brings a pick in a light-weight scene up to date before it is read.
  virtual void UpdateForInferSelection(GJxSelection* pick) const = 0;
  virtual bool IsEdgeSelection(const GJxSelection* pick) const = 0;
  /// The curve of an edge pick, which the pick owns; null for any other.
  virtual const OgmCurve3d* GetEdgeCurve(const GJxSelection* pick) const = 0;
  /// Whether the ends of the edge lie apart.
  virtual bool IsOpenEdge(const GJxSelection* pick) const = 0;
  /// Reverses the rotation arrow of a vector; the vector, or null for a pick that is none.
  virtual GJxSelection* SetVectorReversed(GJxSelection* pick, bool reversed) const = 0;
  /// The end of the edge nearest to the pick point.
  virtual SelPtr MakeVertexSelection(GJxSelection* edge) const = 0;
  virtual SelPtr MakeEdgeMidpointSelection(GJxSelection* edge) const = 0;
  /// A vertex of the edge, as the geometry utility finds it.
  virtual SelPtr MakeVertexSelectionAtPoint(GJxSelection* edge) const = 0;

  /// Of the round edges of a face, the one whose full circle passes nearest to the point; the first on a tie, and
  /// null for a face without one.
  static OQxEDGE NearestCircularEdge(const OQxFACE& face, const OgmPoint3d& point);
};

/// The factory of modelled bodies: part faces and edges, and those of a light-weight scene.
class KQxPmInferSelFactory : public KQxInferSelFactory {
 public:
  SelPtr MakeFaceNormalSelection(GJxSelection* pick, bool flipped, bool showRotation) const override;
  SelPtr MakeFaceSelection(GJxSelection* normal) const override;
  SelPtr MakeCenterPointSelection(GJxSelection* face) const override;
  SelPtr MakeAxisSelection(GJxSelection* face) const override;
  SelPtr MakeAxisVectorSelection(GJxSelection* face, bool flipped, bool showRotation) const override;
  SelPtr MakeEdgeAxisVectorSelection(const SelPtr& face, const OQxEDGE& edge) const override;
  SelPtr MakeEdgeAxisVectorSelectionWithOptions(const SelPtr& pick, int32_t slotPointType, const OgmPoint3d& point,
                                                const OgmVector3d& vector, const std::vector<OQxEDGE>& edges,
                                                double value) const override;
  SelPtr MakeEdgeAxisVectorSelectionDefault(const SelPtr& pick) const override;
  SelPtr MakeEdgeCenterPointSelection(GJxSelection* edge) const override;
  SelPtr MakeEdgeVectorSelection(GJxSelection* edge, bool flipped, bool showRotation) const override;
  void UpdateForInferSelection(GJxSelection* pick) const override;
  bool IsEdgeSelection(const GJxSelection* pick) const override;
  const OgmCurve3d* GetEdgeCurve(const GJxSelection* pick) const override;
  bool IsOpenEdge(const GJxSelection* pick) const override;
  GJxSelection* SetVectorReversed(GJxSelection* pick, bool reversed) const override;
  SelPtr MakeVertexSelection(GJxSelection* edge) const override;
  SelPtr MakeEdgeMidpointSelection(GJxSelection* edge) const override;
  SelPtr MakeVertexSelectionAtPoint(GJxSelection* edge) const override;
};

/// The factory of mesh bodies: faces and edges fitted to the facets of a mesh. A mesh has no centre points of faces,
/// no slot point search and no vertex of its own at a point. What it makes keeps the copy of mesh data or of a curve
/// that the pick was made with, or else its seed facets, and so fits what the pick fitted.
class KQxMeshInferSelFactory : public KQxInferSelFactory {
 public:
  SelPtr MakeFaceNormalSelection(GJxSelection* pick, bool flipped, bool showRotation) const override;
  SelPtr MakeFaceSelection(GJxSelection* normal) const override;
  SelPtr MakeCenterPointSelection(GJxSelection*) const override { return nullptr; }
  SelPtr MakeAxisSelection(GJxSelection* face) const override;
  SelPtr MakeAxisVectorSelection(GJxSelection* face, bool flipped, bool showRotation) const override;
  SelPtr MakeEdgeAxisVectorSelection(const SelPtr& face, const OQxEDGE& edge) const override;
  SelPtr MakeEdgeAxisVectorSelectionWithOptions(const SelPtr&, int32_t, const OgmPoint3d&, const OgmVector3d&,
                                                const std::vector<OQxEDGE>&, double) const override {
    return nullptr;
  }
  SelPtr MakeEdgeAxisVectorSelectionDefault(const SelPtr& pick) const override;
  SelPtr MakeEdgeCenterPointSelection(GJxSelection* edge) const override;
  SelPtr MakeEdgeVectorSelection(GJxSelection* edge, bool flipped, bool showRotation) const override;
  void UpdateForInferSelection(GJxSelection*) const override {}
  bool IsEdgeSelection(const GJxSelection* pick) const override;
  const OgmCurve3d* GetEdgeCurve(const GJxSelection* pick) const override;
  bool IsOpenEdge(const GJxSelection* pick) const override;
  GJxSelection* SetVectorReversed(GJxSelection* pick, bool reversed) const override;
  /// The end of the edge's curve nearer to the pick point; the start when both are as near.
  SelPtr MakeVertexSelection(GJxSelection* edge) const override;
  SelPtr MakeEdgeMidpointSelection(GJxSelection* edge) const override;
  SelPtr MakeVertexSelectionAtPoint(GJxSelection*) const override { return nullptr; }
};
