#pragma once

// The shape of a mesh body never changes, so these keep what was picked on it, and turn sick when the body goes.

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Parts/WNxMeshBody.h"

class WNxMeshVertexId : public WNxPointConstraint {
  ZOB_CLASS(WNxMeshVertexId, WNxPointConstraint);

 public:
  WNxMeshVertexId(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, const OgmPoint3d& position,
                  ZObRef<WNxMeshBody> body)
      : WNxPointConstraint(fragment, {body}, point), m_position(position) {}

  ZObRef<WNxMeshBody> GetMeshBody() const { return Input<WNxMeshBody>(0); }
  const OgmPoint3d& GetPosition() const { return m_position; }

 private:
  WNxMeshVertexId() = default;
  std::optional<OgmPoint3d> Solve() const override { return *m_position; }

  ZObField<OgmPoint3d> m_position;
  ZOB_FIELDS(m_position);
};

/// At the middle parameter of a curve that was fitted to an edge of the mesh.
class WNxMeshEdgeMidpointId : public WNxPointConstraint {
  ZOB_CLASS(WNxMeshEdgeMidpointId, WNxPointConstraint);

 public:
  WNxMeshEdgeMidpointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, OgmShared<OgmCurve3d> edge,
                        ZObRef<WNxMeshBody> body)
      : WNxPointConstraint(fragment, {body}, point), m_edge(std::move(edge)) {}

  /// Nothing without a curve, or for one without ends.
  static std::optional<OgmPoint3d> MiddleOf(const OgmShared<OgmCurve3d>& edge);

  ZObRef<WNxMeshBody> GetMeshBody() const { return Input<WNxMeshBody>(0); }
  const OgmShared<OgmCurve3d>& GetEdgeCurve() const { return m_edge; }

 private:
  WNxMeshEdgeMidpointId() = default;
  std::optional<OgmPoint3d> Solve() const override { return MiddleOf(m_edge); }

  ZObField<OgmShared<OgmCurve3d>> m_edge;
  ZOB_FIELDS(m_edge);
};
