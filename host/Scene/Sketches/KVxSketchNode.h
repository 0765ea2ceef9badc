#pragma once

#include <map>

#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/Spatial/GJxSpatialDLNode.h"

/// Tags a node with the sketch that it shows something of, and starts it as visible as the sketch is.
void KVxAttachToSketch(GJxSceneNode& node, const ZObRef<WNxSketch>& sketch);

/// What the nodes of planar and 3-D sketches share: they know which item shows what, and index their items' boxes. Like
/// the items, that knowledge is neither saved nor undone.
class KVxSketchNodeBase : public GJxSpatialDLNode {
  ZOB_CLASS(KVxSketchNodeBase, GJxSpatialDLNode);

 public:
  /// The item of a geometry, a dimension or a text; null when it has none.
  ZObRef<GJxDisplayListItem> LookUp(const ZObRefBase& object) const { return Find(m_items, object); }
  void GeomMapSet(const ZObRefBase& geometry, const ZObRef<GJxDisplayListItem>& item) { m_items[geometry] = item; }
  /// The bar of glyphs of a geometry; null when it has none.
  ZObRef<GJxDisplayList> LookUpGeometry(const ZObRefBase& geometry) const {
    return ZObRef<GJxDisplayList>::DynamicCast(Find(m_bars, geometry));
  }
  void BoxMapSet(const ZObRefBase& geometry, const ZObRef<GJxDisplayList>& bar) { m_bars[geometry] = bar; }
  /// The coincident dot on a geometry; null when it has none.
  ZObRef<GJxDisplayList> LookUpCoincidentDot(const ZObRefBase& geometry) const {
    return ZObRef<GJxDisplayList>::DynamicCast(Find(m_dots, geometry));
  }
  void CoincidentDotMapSet(const ZObRefBase& geometry, const ZObRef<GJxDisplayList>& dot) { m_dots[geometry] = dot; }
  /// Forgets every item, as a build that starts from an empty list must.
  void ClearItemMaps() {
    m_items.clear();
    m_bars.clear();
    m_dots.clear();
  }
  void GeomMapErase(const ZObRefBase& object) { m_items.erase(object); }
  using ItemMap = std::unordered_map<ZObRefBase, ZObRef<GJxDisplayListItem>>;
  /// Each entity with its item, in no particular order.
  const ItemMap& GetGeomMap() const { return m_items; }

 protected:
  KVxSketchNodeBase() = default;

 private:
  static ZObRef<GJxDisplayListItem> Find(const ItemMap& map, const ZObRefBase& object);

  ItemMap m_items;
  ItemMap m_bars;
  ItemMap m_dots;
};

class GJxTextStyleManager;

/// On the node of a sketch: the fonts that its texts are drawn with, those of the sketch's document.
class KQxTextStyleMgrAttribute : public GJxAttribute {
  ZOB_CLASS(KQxTextStyleMgrAttribute, GJxAttribute);

 public:
  explicit KQxTextStyleMgrAttribute(const ZObRef<WNxPlanarSketch>& sketch);

  const ZObRef<GJxTextStyleManager>& GetTextStyleManager() const { return m_manager; }

 private:
  KQxTextStyleMgrAttribute() = default;

  ZObRef<GJxTextStyleManager> m_manager;
};

/// Shows a planar sketch, in the sketch's own coordinates. Its hook fills the list.
class KVxSketchNode : public GJxExtended<KVxSketchNode, KVxSketchNodeBase> {
  ZOB_CLASS(KVxSketchNode, KVxSketchNodeBase);

 public:
  class Extra : public GJxNodeExtra<KVxSketchNode, Extra> {
   public:
    virtual void BuildDisplayList(KVxSketchNode&, GJxDisplayList&) {}
    /// Copies where the sketch lies into the node.
    virtual void SetMatrix(KVxSketchNode&) {}
    /// Refreshes what the node keeps of its sketch: whether it is seen, and where it lies.
    virtual void UpdateSketchCache(KVxSketchNode&) {}
    /// Gives the node what its texts draw their fonts from.
    virtual void SetUpTextStyleManager(KVxSketchNode&, const ZObRef<WNxPlanarSketch>&) {}
    virtual bool IsSketchActive(const KVxSketchNode&) { return false; }
  };

  /// The node's flags. While kNoNewGlyphsFlag is on, builds give new constraints no glyph states and no coincident
  /// dots. kJustActivatedFlag lasts from the sketch's activation to the end of the next full build.
  static constexpr uint32_t kNoNewGlyphsFlag = 0x40;
  static constexpr uint32_t kJustActivatedFlag = 0x80;
  static constexpr uint32_t kBlockDefinitionFlag = 0x100;

  explicit KVxSketchNode(const ZObRef<WNxPlanarSketch>& sketch);

  ZObRef<WNxPlanarSketch> GetSketch() const { return ZObRef<WNxPlanarSketch>::DynamicCast(Logical()); }
  ENodeType NodeType() const override { return kSketchNode; }
  /// Whether the user asked to see every constraint glyph of the sketch. Neither saved nor undone.
  bool GetShowAllConstraints() const { return m_showAllConstraints; }
  void SetShowAllConstraints(bool show) { m_showAllConstraints = show; }
  bool IsFlagOn(uint32_t flag) const { return (m_flags & flag) != 0; }
  void SetFlag(uint32_t flag) { m_flags |= flag; }
  void ClearFlag(uint32_t flag) { m_flags &= ~flag; }
  /// Whether the next build is to show no glyphs for the constraints that it finds new; the build clears it.
  bool SkipOnCreationFlag() const { return m_skipOnCreation; }
  void SetSkipOnCreationFlag(bool skip) { m_skipOnCreation = skip; }
  /// Whether every glyph of the sketch was shown at the last build.
  bool GetLastShowAllConstraints() const { return m_lastShowAllConstraints; }
  void SetLastShowAllConstraints(bool show) { m_lastShowAllConstraints = show; }
  /// The nodes that show the handle a fit point of a spline would get, by (point, spline); the node holds them as its
  /// children.
  using HandleMap = std::map<std::pair<ZObRefBase, ZObRefBase>, ZObRef<GJxDisplayListNode>>;
  ZObRef<GJxDisplayListNode> LookUpHandle(const ZObRefBase& point, const ZObRefBase& spline) const;
  void HandleMapSet(const ZObRefBase& point, const ZObRefBase& spline, const ZObRef<GJxDisplayListNode>& handle) {
    m_handles[{point, spline}] = handle;
  }
  const HandleMap& GetHandleMap() const { return m_handles; }
  void ClearHandleMap() { m_handles.clear(); }
  /// The list of degrees-of-freedom glyphs of a geometry, which lies in the node's degrees-of-freedom node; null when
  /// it has none, or its list has gone with a rebuild of that node.
  ZObRef<GJxDisplayList> LookUpDOF(const ZObRefBase& geometry) const;
  bool IsGeometryInDOFMap(const ZObRefBase& geometry) const { return static_cast<bool>(LookUpDOF(geometry)); }
  void DOFMapSet(const ZObRefBase& geometry, const ZObRef<GJxDisplayList>& list) { m_dofs[geometry] = list; }
  /// Forgets every list of glyphs, as the node's degrees-of-freedom node does when it goes.
  void ClearDOFMap() { m_dofs.clear(); }
  /// Where the sketch lay when the node last looked: the placement that `Matrix` gives.
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }
  void SetCachedMatrix(const OgmMatrix3d& matrix) { m_matrix = matrix; }
  /// Whether the sketch was seen in its scene when the node last looked.
  bool IsSceneVisibleCached() const { return m_sceneVisible; }
  void SetSceneVisibleCached(bool visible) { m_sceneVisible = visible; }
  /// Whether the node hears the events of its scene's object.
  bool IsObserverRegistered() const { return m_observerRegistered; }
  void SetObserverRegistered(bool registered) { m_observerRegistered = registered; }
  /// Builds the list now when a build is due, instead of when it is next drawn.
  void RebuildDisplayListIfNecessary();
  /// Every change, and every undo or redo of one, refreshes what the node keeps of its sketch.
  void Invalidate(bool children, EChange change) override;
  void OnUndoRedo() override;

 private:
  KVxSketchNode() = default;
  void BuildDisplayList(GJxDisplayList& list) override { Extra::Head().BuildDisplayList(*this, list); }
  void OnInitialize() override;

  bool m_showAllConstraints = false;
  uint32_t m_flags = 0;
  bool m_skipOnCreation = false;
  bool m_lastShowAllConstraints = false;
  HandleMap m_handles;
  OgmMatrix3d m_matrix;
  bool m_sceneVisible = true;
  bool m_observerRegistered = false;
  std::unordered_map<ZObRefBase, ZObRef<GJxDisplayList>> m_dofs;
};

/// Shows a 3-D sketch. Its hook fills the list.
class K3xSketch3dNode : public GJxExtended<K3xSketch3dNode, KVxSketchNodeBase> {
  ZOB_CLASS(K3xSketch3dNode, KVxSketchNodeBase);

 public:
  class Extra : public GJxNodeExtra<K3xSketch3dNode, Extra> {
   public:
    virtual void BuildDisplayList(K3xSketch3dNode&, GJxDisplayList&) {}
  };

  explicit K3xSketch3dNode(const ZObRef<WNxSketch3d>& sketch) { KVxAttachToSketch(*this, sketch); }

  /// The id, in the node's list, of the list that holds the dimensions.
  static constexpr int32_t kConstraintsListId = 1;

  ZObRef<WNxSketch3d> GetSketch3d() const { return ZObRef<WNxSketch3d>::DynamicCast(Logical()); }
  ENodeType NodeType() const override { return kSketch3dNode; }
  /// The list that holds the dimensions; null while the node's list is due to be built.
  ZObRef<GJxDisplayList> GetConstraintsDL() const;

 private:
  K3xSketch3dNode() = default;
  void BuildDisplayList(GJxDisplayList& list) override { Extra::Head().BuildDisplayList(*this, list); }
};

/// Places the node of a block's definition in the node of a sketch.
class KVxRigidSetInstanceNode : public GJxExtended<KVxRigidSetInstanceNode, GJxInstanceNode> {
  ZOB_CLASS(KVxRigidSetInstanceNode, GJxInstanceNode);

 public:
  class Extra : public GJxNodeExtra<KVxRigidSetInstanceNode, Extra> {
   public:
    /// The node has its instance, and takes what it needs of it.
    virtual void InitializeNode(KVxRigidSetInstanceNode&) {}
    /// The path to the sketch that is being edited; empty when there is none.
    virtual void GetEditTargetPath(const KVxRigidSetInstanceNode&, GJxScenePath& path) { path.Clear(); }
  };

  KVxRigidSetInstanceNode(const ZObRef<WNxRigidSetInstance2>& instance, const ZObRef<KVxSketchNode>& definition);

  ZObRef<WNxRigidSetInstance2> GetLogical() const { return ZObRef<WNxRigidSetInstance2>::DynamicCast(Logical()); }
  ZObRef<KVxSketchNode> GetParentSketchNode() const;
  ENodeType NodeType() const override { return kRigidSetInstanceNode; }
  GJxScenePath GetEditTargetPath() const {
    GJxScenePath path;
    Extra::Head().GetEditTargetPath(*this, path);
    return path;
  }

  bool IsObserverRegistered() const { return m_observerRegistered; }
  void SetObserverRegistered(bool registered) { m_observerRegistered = registered; }
  /// Set when the instance is deleted: the node goes once the instance has.
  bool IsEraseDestroys() const { return m_eraseDestroys; }
  void SetEraseDestroys(bool destroys) { m_eraseDestroys = destroys; }

 private:
  KVxRigidSetInstanceNode() = default;

  bool m_observerRegistered = false;
  bool m_eraseDestroys = false;
};

/// Gives one occurrence below the node of a placed block the place that its instance overrides for it.
class KVxInstancePositionOverrideAttribute : public GJxSceneTransformAttr {
  ZOB_CLASS(KVxInstancePositionOverrideAttribute, GJxSceneTransformAttr);

 public:
  using GJxSceneTransformAttr::GJxSceneTransformAttr;
};

/// The look of all that one instance of a block shows. Each aspect counts only once it is set.
class KQxOccGraphicsAttribute : public GJxSceneMaterialAttr {
  ZOB_CLASS(KQxOccGraphicsAttribute, GJxSceneMaterialAttr);

 public:
  enum EAspect : uint32_t { kPattern = 2, kWeight = 4, kScale = 8 };

  KQxOccGraphicsAttribute() = default;

  bool IsColorOn() const { return GetMaterial().has_value(); }
  HWxColor GetColor() const { return GetMaterial().value_or(HWxMaterial()).GetColor(); }
  void SetColor(const HWxColor& color) { SetMaterial(HWxMaterial(color)); }

  bool IsLinePatternOn() const { return m_aspects & kPattern; }
  bool IsLineWeightOn() const { return m_aspects & kWeight; }
  bool IsLineScaleOn() const { return m_aspects & kScale; }
  /// The other aspects are those of the default style.
  void SetLineStyle(const HWxLineStyle& style, uint32_t aspects);
  uint32_t GetClientId() const { return m_clientId; }
  void SetClientId(uint32_t id) { m_clientId = id; }

  /// Whether constraints are inferred from the instance while the user draws.
  bool InConstraintInferenceScope() const { return m_inScope; }
  void EnableConstraintInferenceScope(bool inScope) { m_inScope = inScope; }

 private:
  ZObField<uint32_t> m_aspects;
  ZObField<uint32_t> m_clientId;
  ZObField<bool> m_inScope;
  ZOB_FIELDS(m_aspects, m_clientId, m_inScope);
};

/// On the node of a part while one of its sketches is edited. Its first exception is the path to that sketch.
class GJxSketchEditTargetAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(GJxSketchEditTargetAttr, GJxOccSpecAttribute);

 public:
  explicit GJxSketchEditTargetAttr(GJxScenePath sketch) { AddExceptionPath(std::move(sketch)); }
};
