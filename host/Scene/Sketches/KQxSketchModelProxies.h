#pragma once

#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

class WNxConstraint;
class WNxCurve3;
class WNxPoint3;
class WNxString;

/// Ties a display item to the member of a sketch that it shows.
template <class Member>
class KQxSketchModelProxy : public GJxDLModelProxy {
 public:
  explicit KQxSketchModelProxy(ZObRef<Member> member) : m_member(member) {}
  const ZObRef<Member>& GetZObRef() const { return m_member; }

 private:
  ZObRef<Member> m_member;
};

/// The base of the proxies of points and curves of planar sketches.
using KQxGeometry2ModelProxy = KQxSketchModelProxy<WNxGeometry2>;

/// Its geometry is a point, or the `WNxRigidSetInstanceGeom2` of a point in a block.
class KQxPoint2ModelProxy : public KQxGeometry2ModelProxy {
 public:
  using KQxGeometry2ModelProxy::KQxGeometry2ModelProxy;
};

class KQxCurve2ModelProxy : public KQxGeometry2ModelProxy {
 public:
  explicit KQxCurve2ModelProxy(ZObRef<WNxCurve2> curve) : KQxGeometry2ModelProxy(curve) {}
  ZObRef<WNxCurve2> GetCurve() const { return ZObRef<WNxCurve2>::DynamicCast(GetZObRef()); }
  bool IsEllipticArc() const { return GetZObRef().IsKindOf<WNxEllipticArc2>(); }
};

/// Ties the items that draw a dimension, and those inside them, to its constraint.
class KQxDimensionModelProxy : public KQxSketchModelProxy<WNxConstraint> {
 public:
  using KQxSketchModelProxy::KQxSketchModelProxy;
};

using KQxStringProxy = KQxSketchModelProxy<WNxString>;
using K3xPoint3ModelProxy = KQxSketchModelProxy<WNxPoint3>;
using K3xCurve3ModelProxy = KQxSketchModelProxy<WNxCurve3>;
