#pragma once

#include <map>

#include "host/Kernel/Graph/WNxNode.h"
#include "host/Modeler/QFxName.h"
#include "host/Scene/Outlines/VYxBodyOutline.h"

class KQxComponentNode;
class VYxFeatureOutlineCollector;
class WNxBrowserCollector;
class WNxFeature;

/// A feature as wire geometry, in the coordinates of its component, for a highlight. It belongs to the node of that
/// component or to a collector, and is worked out when it is first needed after an `Update`.
class VYxFeatureOutline : public ZObIDed {
  ZOB_CLASS(VYxFeatureOutline, ZObIDed);

 public:
  enum EFeatureType : int32_t {
    kSingleFeature = 0,
    kRectangularPattern = 1,
    kPolarPattern = 2,
    kMirrorPattern = 3,
    kSketchDrivenPattern = 4,
    kTriangularPattern = 5,
    kCompositeFeature = 6,
    kAssemblyFeature = 9,
    kDerivedOccurrenceFeature = 10,
  };
  /// One of the two is null.
  struct Owner {
    Owner(const KQxComponentNode& node);
    Owner(const VYxFeatureOutlineCollector& collector);

    ZObRef<KQxComponentNode> componentNode;
    ZObRef<VYxFeatureOutlineCollector> collector;
  };

  const ZObRef<WNxNode>& GetNode() const { return m_node; }
  const Owner& GetOwner() const { return m_owner; }
  /// The outline that the owner has for another node, or null.
  ZObRef<VYxFeatureOutline> FindOutline(const ZObRef<WNxNode>& node) const;

  EFeatureType GetFeatureType() const { return m_type; }
  void SetFeatureType(EFeatureType type) { m_type = type; }
  /// Whether picking the feature means picking the composite feature that holds it.
  bool IsComposited() const { return m_composited; }
  void SetComposited(bool composited) { m_composited = composited; }
  bool IsSurface() const;
  void SetSurfaceFlag(bool surface) { m_surface = surface; }
  bool IsOfAssemblyFeature() const { return m_ofAssemblyFeature; }
  void SetAssemblyFeatureFlag(bool of) { m_ofAssemblyFeature = of; }

  void Update() { m_isFresh = false; }
  virtual BBox GetBox() const = 0;
  /// In the state that the target has.
  virtual void Draw(HWxDrawTarget& target) const = 0;

 protected:
  VYxFeatureOutline(Owner owner, const ZObRef<WNxNode>& node, EFeatureType type)
      : m_owner(owner), m_node(node), m_type(type) {}

  void EnsureFresh() const;
  virtual void Refresh() = 0;

 private:
  Owner m_owner;
  ZObRef<WNxNode> m_node;
  EFeatureType m_type;
  bool m_composited = false;
  bool m_surface = false;
  bool m_ofAssemblyFeature = false;
  mutable bool m_isFresh = false;
};

using VYxFeatureOutlines = ZObRefVect<VYxFeatureOutline>;

/// The edges that one feature has made.
class VYxSingleFeatureOutline : public VYxFeatureOutline {
  ZOB_CLASS(VYxSingleFeatureOutline, VYxFeatureOutline);

 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void Refresh(VYxSingleFeatureOutline&, VYxWireframe&) {}
  };

  VYxSingleFeatureOutline(Owner owner, const ZObRef<WNxFeature>& feature);

  ZObRef<WNxFeature> GetFeature() const;
  const VYxWireframe& GetWireframe() const;
  BBox GetBox() const override { return GetWireframe().box; }
  void Draw(HWxDrawTarget& target) const override { GetWireframe().Draw(target); }

 private:
  void Refresh() override;

  VYxWireframe m_wireframe;
};

/// An outline that is made of the outlines of other features.
class VYxGroupOutline : public VYxFeatureOutline {
  ZOB_CLASS(VYxGroupOutline, VYxFeatureOutline);

 public:
  const VYxFeatureOutlines& GetMembers() const;
  BBox GetBox() const override;
  void Draw(HWxDrawTarget& target) const override;

 protected:
  using VYxFeatureOutline::VYxFeatureOutline;

  /// From the coordinates of a member to those of this outline.
  virtual OgmMatrix3d TransformOf(const VYxFeatureOutline& /*member*/) const { return {}; }

  VYxFeatureOutlines m_members;
};

class VYxCompositeFeatureOutline : public VYxGroupOutline {
  ZOB_CLASS(VYxCompositeFeatureOutline, VYxGroupOutline);

 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void Refresh(VYxCompositeFeatureOutline&, VYxFeatureOutlines& /*members*/) {}
    virtual bool Composites(const VYxCompositeFeatureOutline&, VYxFeatureOutline&) { return false; }
  };

  VYxCompositeFeatureOutline(Owner owner, const ZObRef<WNxBrowserCollector>& composite, EFeatureType type);

  ZObRef<WNxBrowserCollector> GetCompositeFeature() const;
  /// Whether the outline is a member.
  bool Composites(const ZObRef<VYxFeatureOutline>& outline) const {
    return outline && Extra::Head().Composites(*this, *outline);
  }

 private:
  void Refresh() override;
};

/// Makes outlines, on demand, for features that belong to no component node, such as those inside another feature.
class VYxFeatureOutlineCollector : public ZObIDed {
  ZOB_CLASS(VYxFeatureOutlineCollector, ZObIDed);

 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual ZObRef<VYxFeatureOutline> GetOutlineForNode(VYxFeatureOutlineCollector&, const ZObRef<WNxNode>&) {
      return nullptr;
    }
  };

  /// `featureIds` are those of the enclosing features, outermost first.
  explicit VYxFeatureOutlineCollector(std::vector<QFxFeatureId> featureIds = {})
      : m_featureIds(std::move(featureIds)) {}

  const std::vector<QFxFeatureId>& GetFeatureIds() const { return m_featureIds; }
  /// Null for a node that is no feature.
  ZObRef<VYxFeatureOutline> GetOutlineForNode(const ZObRef<WNxNode>& node) {
    return Extra::Head().GetOutlineForNode(*this, node);
  }
  /// Only one that has been made.
  ZObRef<VYxFeatureOutline> Find(uint32_t nodeId) const;
  /// Comes to own the outline.
  void Add(uint32_t nodeId, const ZObRef<VYxFeatureOutline>& outline) { m_outlines[nodeId] = outline; }

 private:
  void OnDelete() override;

  std::vector<QFxFeatureId> m_featureIds;
  std::map<uint32_t, ZObRef<VYxFeatureOutline>> m_outlines;
};
