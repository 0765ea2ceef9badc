#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxSelectionContextBase.h"

class GJxBodyDLEntity;
class VYxBodyNode;
class ZPxSceneDoc;

/// What a pick met, and the ray that met it. It tests false when that is nothing.
struct TestPick : GJxPickHit {
  HWxWorldCamera::Ray ray;

  explicit operator bool() const { return !path.IsEmpty(); }
  /// These three are null unless a body was met.
  ZObRef<VYxBodyNode> BodyNode() const;
  ZObRef<GJxBodyDLEntity> DisplayEntity() const;
  OQxENTITY Entity() const;
  /// The point in the coordinates of the node that was met.
  OgmPoint3d LocalPoint() const { return path.NetXform().inverse() * point; }
};

/// What the user gets by pointing at `point`, in world coordinates, while looking along `direction`.
TestPick Pick(ZPxSceneDoc* doc, const OgmPoint3d& point, const OgmVector3d& direction);
/// Points at the middle of a face or an edge of a part, in one of its occurrences if `doc` is an assembly, from
/// wherever that meets it. Fails the test if it is not in the scene.
TestPick Pick(ZPxSceneDoc* doc, const OQxENTITY& entity, const WNxOccurrencePath& occurrence = {});
