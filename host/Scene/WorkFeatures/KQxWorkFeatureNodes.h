#pragma once

#include "host/Graphics/HWxMaterial.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

/// Shows a work plane, axis or point, in coordinates of the feature's own. A node that is only constructed is a
/// picture of the feature; `BuildSceneNode` makes the one that follows it, and that the tag map finds.
///
/// That node is not saved. The size that it was given is, with the feature.
class KQxWorkGeometryNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxWorkGeometryNode, GJxDisplayListNode);

 public:
  enum EOwner : int32_t { kOfUCS = 1, kOfOrigin = 2, kOfUser = 3 };

  /// What `UpdateCache` is to bring up to date.
  enum ECache : uint32_t {
    /// For a plane, also its size, if it has been given one.
    kPlacement = 1,
    kSceneVisibility = 2,
    /// With a placement: fits even a plane that has no size, or does not resize by itself.
    kForceSize = 4,
    /// A placement that also redraws an origin plane which keeps its size.
    kRedraw = 8,
  };

  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  const ZObRef<WNxGeometry3>& GetGeometry() const { return m_geometry; }

  bool IsBaseGeometry() const { return m_isBase; }
  void SetBaseGeometry(bool base) { m_isBase = base; }
  bool IsUCSGeometry() const { return m_isUCS; }
  void SetUCSGeometry(bool ucs) { m_isUCS = ucs; }
  EOwner SecondaryNodeType() const { return m_isUCS ? kOfUCS : m_isBase ? kOfOrigin : kOfUser; }
  /// As of the last `UpdateCache`. While it is false the node draws nothing.
  bool IsSceneVisible() const { return m_sceneVisible; }
  void SetSceneVisible(bool visible) { m_sceneVisible = visible; }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }
  void SetMatrix(const OgmMatrix3d& matrix);
  /// Around what is drawn, in the coordinates of the component.
  BBox BoxInComponent() const { return BoundingBox().Transformed(m_matrix); }

  /// Takes the size that is saved with the feature; false when none is.
  bool RestoreExtent();
  /// Saves the present size with the feature, if this is the node that follows it.
  void KeepExtent();

  virtual void UpdateCache(uint32_t flags) = 0;
  /// A change of transform or of geometry updates the cache.
  void Invalidate(bool children, EChange change) override;
  void Render(GJxRenderContext& context) override;

 protected:
  /// Two corners, or two ends.
  using Extent = std::array<OgmPoint3d, 2>;

  KQxWorkGeometryNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxGeometry3>& geometry)
      : m_component(component), m_geometry(geometry) {}

  const std::optional<Extent>& GetExtent() const { return m_extent; }
  /// Also has the list made anew.
  void SetExtent(const Extent& extent);
  /// From the node's `KQxWorkGeometryAttribute`.
  HWxMaterial GetMaterial() const;
  virtual HWxMaterial GetLineMaterial() const;

 private:
  ZObField<ZObRef<WNxComponent>> m_component;
  ZObField<ZObRef<WNxGeometry3>> m_geometry;
  ZObField<OgmMatrix3d> m_matrix;
  ZObField<std::optional<Extent>> m_extent;
  ZObField<bool> m_sceneVisible{true};
  ZObField<bool> m_isBase;
  ZObField<bool> m_isUCS;
};

/// The hooks that the three kinds of node share.
template <class Node, class Geometry, class Hook>
class KQxWorkGeometryExtra : public GJxNodeExtra<Node, Hook> {
 public:
  virtual ZObRef<Node> BuildSceneNode(const ZObRef<WNxComponent>&, const ZObRef<Geometry>&, bool /*existing*/) {
    return nullptr;
  }
  virtual void InitializeData(Node&) {}
  virtual void SetupAttributes(Node&) {}
  virtual void UpdateCache(Node&, uint32_t /*flags*/) {}
  virtual void SetVisible(Geometry&) {}
  virtual GJxScenePath GetEditTargetScenePath() const { return {}; }
};

/// Passes what the three kinds of node share on to `Node::Extra`.
template <class Node, class Geometry>
class KQxWorkGeometryNodeOf : public GJxExtended<Node, KQxWorkGeometryNode> {
 public:
  /// A new node under that of the component, or with `existing` the one that the feature has. Null without either.
  static ZObRef<Node> BuildSceneNode(const ZObRef<WNxComponent>& component, const ZObRef<Geometry>& geometry,
                                     bool existing = false) {
    return Node::Extra::Head().BuildSceneNode(component, geometry, existing);
  }

  void UpdateCache(uint32_t flags) final { Node::Extra::Head().UpdateCache(static_cast<Node&>(*this), flags); }

 protected:
  using GJxExtended<Node, KQxWorkGeometryNode>::GJxExtended;

  ZObRef<Geometry> Shown() const { return ZObRef<Geometry>::DynamicCast(this->GetGeometry()); }
  /// The last step of a constructor.
  static void Prepare(Node& node) {
    Node::Extra::Head().InitializeData(node);
    Node::Extra::Head().SetupAttributes(node);
    node.UpdateCache(Node::kPlacement | Node::kSceneVisibility);
  }
};

/// A rectangle at z = 0, whose x and y are the plane's u and v.
class KQxWorkplaneNode : public KQxWorkGeometryNodeOf<KQxWorkplaneNode, WNxPlane> {
  ZOB_CLASS(KQxWorkplaneNode, KQxWorkGeometryNode);

 public:
  class Extra : public KQxWorkGeometryExtra<KQxWorkplaneNode, WNxPlane, Extra> {
   public:
    virtual void UpdateDisplay(KQxWorkplaneNode&) {}
    virtual void ResizeDisplay(KQxWorkplaneNode&, const BBox&) {}
    virtual bool FixBorderPointsOfBasePlane(KQxWorkplaneNode&) { return false; }
  };

  /// The places in the display list. Grips and label are drawn only in a highlight.
  enum EItem : size_t { kFace = 0, kFirstBorder = 1, kFirstGrip = 5, kLabel = 9 };
  static constexpr float kOpacity = 0.1f;

  KQxWorkplaneNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxPlane>& plane,
                   const OgmPoint3d& lowerLeft = {}, const OgmPoint3d& upperRight = {});

  ENodeType NodeType() const override { return kWorkplaneNode; }
  ZObRef<WNxPlane> GetPlane() const { return Shown(); }
  bool IsLabelEmpty() const { return !GetGeometry() || GetGeometry()->GetBrowserLabel().empty(); }

  /// They are equal until the plane is given a size.
  OgmPoint3d GetLowerLeft() const { return GetExtent().value_or(Extent())[0]; }
  OgmPoint3d GetUpperRight() const { return GetExtent().value_or(Extent())[1]; }
  void SetLowerLeft(const OgmPoint3d& corner) { UpdateBox(corner, GetUpperRight()); }
  void SetUpperRight(const OgmPoint3d& corner) { UpdateBox(GetLowerLeft(), corner); }
  /// Gives the plane a size that is saved, and redraws it under its present label.
  void UpdateBox(const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight);
  /// The same for a size that follows from the model, and so need not be saved.
  void ShowBox(const BBox& rectangle) { SetExtent({rectangle.min, rectangle.max}); }

  /// Fit a plane that resizes by itself to its component, or to a box in the component's coordinates.
  void UpdateDisplay() { Extra::Head().UpdateDisplay(*this); }
  void ResizeDisplay(const BBox& box) { Extra::Head().ResizeDisplay(*this, box); }
  /// Whether it was an origin plane with corners off the plane, and has been given new ones.
  bool FixBorderPointsOfBasePlane() { return Extra::Head().FixBorderPointsOfBasePlane(*this); }

 private:
  ZObRef<GJxDisplayList> MakeDisplayList(ZObSegment& segment) const override;
  void BuildDisplayList(GJxDisplayList& list) override;
  HWxMaterial GetLineMaterial() const override;
};

/// A stretch of the x axis, which is the line from its root position on.
class KQxWorkaxisNode : public KQxWorkGeometryNodeOf<KQxWorkaxisNode, WNxLine3> {
  ZOB_CLASS(KQxWorkaxisNode, KQxWorkGeometryNode);

 public:
  class Extra : public KQxWorkGeometryExtra<KQxWorkaxisNode, WNxLine3, Extra> {
   public:
    virtual void UpdateDisplay(KQxWorkaxisNode&) {}
    virtual void ResizeDisplay(KQxWorkaxisNode&, const BBox&) {}
    virtual void AutoResize(KQxWorkaxisNode&) {}
  };

  KQxWorkaxisNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxLine3>& line);

  ENodeType NodeType() const override { return kWorkaxisNode; }
  ZObRef<WNxLine3> GetLine() const { return Shown(); }

  /// In the node's coordinates. Until the axis is given a size, it is the line's own segment.
  OgmLineSeg3d GetDisplayBoundary() const;
  /// Gives the axis a size that is saved.
  void SetDisplayBoundary(const OgmPoint3d& start, const OgmPoint3d& end);
  /// The same for a size that follows from the model, and so need not be saved.
  void UpdateDisplayList(const OgmPoint3d& start, const OgmPoint3d& end) { SetExtent({start, end}); }

  /// Fits the axis to its component.
  void AutoResize() { Extra::Head().AutoResize(*this); }
  /// Fit an axis that resizes by itself to its component, or to a box in the component's coordinates.
  void UpdateDisplay() { Extra::Head().UpdateDisplay(*this); }
  void ResizeDisplay(const BBox& box) { Extra::Head().ResizeDisplay(*this, box); }

 private:
  void BuildDisplayList(GJxDisplayList& list) override;
};

/// A marker at the origin.
class KQxWorkpointNode : public KQxWorkGeometryNodeOf<KQxWorkpointNode, WNxPoint3> {
  ZOB_CLASS(KQxWorkpointNode, KQxWorkGeometryNode);

 public:
  class Extra : public KQxWorkGeometryExtra<KQxWorkpointNode, WNxPoint3, Extra> {};

  KQxWorkpointNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxPoint3>& point);

  ENodeType NodeType() const override { return kWorkpointNode; }
  ZObRef<WNxPoint3> GetPoint() const { return Shown(); }

 private:
  void BuildDisplayList(GJxDisplayList& list) override;
};
