#pragma once

#include "host/Geometry/OgmPlane.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

/// Offers a plane that is in no model to be picked during a command. Its list begins as that of a `KQxWorkplaneNode`
/// does, with the face and the border.
class KQxTransientWorkplaneNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxTransientWorkplaneNode, GJxDisplayListNode);

 public:
  class Extra : public GJxExtraChain<Extra> {};

  /// The rectangle is in the plane's coordinates. The face and the edge are what the plane was derived from.
  KQxTransientWorkplaneNode(const OgmPlane& plane, const BBox& rectangle, const OQxFACE& face = {},
                            const OQxEDGE& edge = {})
      : m_plane(plane), m_rectangle(rectangle), m_face(face), m_edge(edge) {}

  const OQxFACE& Face() const { return m_face; }
  const OQxEDGE& Edge() const { return m_edge; }
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return OgmMatrix3d::planeToWorld(m_plane); }

 private:
  void BuildDisplayList(GJxDisplayList& list) override;

  OgmPlane m_plane;
  BBox m_rectangle;
  OQxFACE m_face;
  OQxEDGE m_edge;
};
