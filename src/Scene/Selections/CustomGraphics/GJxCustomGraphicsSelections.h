#pragma once

#include "host/Scene/GJxSelection.h"

class GJxBodyDLEntity;
class GJxBodyDisplayList;
class GJxCustomBodyNode;
class GJxCustomGraphicsGroupDLNode;
class GJxDisplayList;
class KQxClientFeatureNode;

/// A graphics node of an add-in, picked whole. The custom-graphics selections are of the scene only: they have no
/// geometry to measure. When a node they name is gone, they draw nothing, have an empty box and store nothing.
class GJxCustomGraphicsSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 469);

 public:
  /// `path` ends at the graphics node.
  GJxCustomGraphicsSelection(const ZObRef<GJxCustomGraphicsGroupDLNode>& node, const GJxScenePath& path,
                             const OgmPoint3d& point);

  /// Rebuilds any of the custom-graphics selections but that of a whole custom body node. The point is the origin.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// Those of the graphics groups that an add-in put below the node of a client feature, rebuilt as they are stored;
  /// `path` leads to where that node hangs.
  static std::vector<SmartPtr<GJxSelection>> GroupsBelow(const GJxScenePath& path,
                                                         const ZObRef<KQxClientFeatureNode>& node);

  /// Null when it is gone.
  ZObRef<GJxCustomGraphicsGroupDLNode> GetCustomNode() const { return m_node; }

  /// The name that the add-in gave the graphics, else what they are.
  std::u16string GetTypeName() const override;
  /// Equal paths make equal selections: the graphics nodes are not compared.
  bool IsEqual(const ZPxSelection& other) const override;
  NZxPathedObject OnTarget() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

  /// Draws the display list and the edges of the custom bodies, unless the feature or collection that holds the
  /// graphics is hidden from the user. With `markers`, also the points of the list, if its flags ask for that.
  virtual void OnDraw(GJxGraphicsContext& context, bool markers);
  /// Whether all the graphics are drawn in front of the model, where it cannot hide them.
  virtual bool IsBurnThrough() const;
  virtual bool IsShowingMarkers(bool markers, const ZObRef<GJxDisplayList>& list) const;

 protected:
  /// A target of the node's database at this selection's place, or an empty one when `referent` is gone.
  NZxPathedObject MakeGraphicsTarget(const ZObRefBase& referent, SmartPtr<NZxObject> object) const;

 private:
  ZObRef<GJxCustomGraphicsGroupDLNode> m_node;
};

/// A custom body node of an add-in's graphics, picked whole. Its target is not rebuilt.
class GJxCustomBodyNodeSelection : public GJxCustomGraphicsSelection {
  ZPX_SELECTION(GJxCustomGraphicsSelection, 467);

 public:
  GJxCustomBodyNodeSelection(const ZObRef<GJxCustomGraphicsGroupDLNode>& node, const ZObRef<GJxCustomBodyNode>& body,
                             const GJxScenePath& path, const OgmPoint3d& point);

  /// Null when it is gone.
  const ZObRef<GJxCustomBodyNode>& GetBodyNode() const { return m_body; }

  bool IsEqual(const ZPxSelection& other) const override;
  NZxPathedObject OnTarget() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

 protected:
  /// The target of the body node and `entity`, under `type`.
  NZxPathedObject MakeBodyTarget(const ZObRef<GJxBodyDLEntity>& entity, NZx::ObjectTypeEnum type) const;
  /// Draws in the body node's coordinates, when the node is there.
  void DrawInBodyNode(GJxGraphicsContext& context, const std::function<void(GJxBodyDisplayList&)>& draw) const;

 private:
  ZObRef<GJxCustomBodyNode> m_body;
};

/// What the face, edge and vertex selections of a custom body share: one entry of its body display list. Two are equal
/// when they are of one class and name the same entry of the same body node.
class GJxCustomBodyNodeEntitySelection : public GJxCustomBodyNodeSelection {
 public:
  GJxCustomBodyNodeEntitySelection(const ZObRef<GJxCustomGraphicsGroupDLNode>& node,
                                   const ZObRef<GJxCustomBodyNode>& body, const ZObRef<GJxBodyDLEntity>& entity,
                                   const GJxScenePath& path, const OgmPoint3d& point);

  /// Null when it is gone.
  const ZObRef<GJxBodyDLEntity>& GetEntity() const { return m_entity; }

  bool IsEqual(const ZPxSelection& other) const override;
  NZxPathedObject OnTarget() const override { return MakeBodyTarget(m_entity, EntityType()); }
  /// The entity's box.
  BBox BoundingBox() const override;

 protected:
  virtual NZx::ObjectTypeEnum EntityType() const = 0;

 private:
  ZObRef<GJxBodyDLEntity> m_entity;
};

class GJxCustomBodyNodeEdgeSelection : public GJxCustomBodyNodeEntitySelection {
  ZPX_SELECTION(GJxCustomBodyNodeSelection, 465);

 public:
  using GJxCustomBodyNodeEntitySelection::GJxCustomBodyNodeEntitySelection;

  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  NZx::ObjectTypeEnum EntityType() const override;
};

class GJxCustomBodyNodeFaceSelection : public GJxCustomBodyNodeEntitySelection {
  ZPX_SELECTION(GJxCustomBodyNodeSelection, 466);

 public:
  using GJxCustomBodyNodeEntitySelection::GJxCustomBodyNodeEntitySelection;

  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  NZx::ObjectTypeEnum EntityType() const override;
};

/// Also equal only where the two were picked at the same point.
class GJxCustomBodyNodeVertexSelection : public GJxCustomBodyNodeEntitySelection {
  ZPX_SELECTION(GJxCustomBodyNodeSelection, 468);

 public:
  /// `box` is the picker's, in the body node's coordinates; it may be empty.
  GJxCustomBodyNodeVertexSelection(const ZObRef<GJxCustomGraphicsGroupDLNode>& node,
                                   const ZObRef<GJxCustomBodyNode>& body, const ZObRef<GJxBodyDLEntity>& entity,
                                   const GJxScenePath& path, const OgmPoint3d& point, const BBox& box)
      : GJxCustomBodyNodeEntitySelection(node, body, entity, path, point), m_box(box) {}

  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

 private:
  NZx::ObjectTypeEnum EntityType() const override;

  BBox m_box;
};
