#pragma once

#include "host/Scene/Foreign/YBxNodes.h"
#include "src/Scene/Imported/YBxMessages.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

class WNxComponent;
class WNxPart;
class ZPxSceneDoc;

/// The base of the selections in imported geometry.
class YBxSelectionBase : public KQxGeometrySelection {
  ZPX_SELECTION(KQxGeometrySelection, 141, kImportedSelectionName);

 public:
  /// These two are null without a document.
  ZObRef<WNxComponent> GetComponent() const;
  ZObRef<WNxPart> GetPart() const;

 protected:
  YBxSelectionBase(ZPxSceneDoc* document, const GJxScenePath& path, const OgmPoint3d& point)
      : KQxGeometrySelection(path, point), m_document(document) {}

  ZPxSceneDoc* GetDocument() const { return m_document; }

 private:
  ZPxSceneDoc* m_document;
};

/// A face or an edge of an imported body.
class YBxBodyNodeSelection : public YBxSelectionBase {
  ZPX_SELECTION(YBxSelectionBase, 129, kImportedBodySelectionName);

 public:
  /// What was picked, and where. `box` is in the space of the node, and may be empty.
  struct Pick {
    ZObRef<YBxMultiBodyNode> node;
    OQxDualCurrency entity;
    GJxScenePath path;
    OgmPoint3d point;
    BBox box;
  };

  const ZObRef<YBxMultiBodyNode>& GetBodyNode() const { return m_node; }
  bool HasGrSeg() const { return m_node.IsLoaded(); }
  ZObRef<GJxBodyDLEntity> GetDLEntity() const;
  ZObRef<JQxRef> GetEERef() const;

  bool IsActive() const { return m_entity.IsActive(); }
  /// Activated through the node if it is passive. `Face` and `Edge` are null for an entity of the other kind.
  OQxENTITY GetEntity() const;
  OQxFACE Face() const { return OQxFACE(GetEntity()); }
  OQxEDGE Edge() const { return OQxEDGE(GetEntity()); }
  GJxBodyDLEntityEnums::EGeomType GetGeomType() const;

  const BBox& GetBoundingBox() const { return m_box; }
  void SetBoundingBox(const BBox& box) { m_box = box; }
  BBox BoundingBox() const override { return m_box.Transformed(NetXform()); }

  bool IsEqual(const ZPxSelection& other) const override;
  /// Whether `other` selects something of the same component.
  bool IsComponentOf(const ZPxSelection& other) const override;
  uint32_t HashKey() const override;
  /// Only in the construction environment.
  bool CanDelete() const override;
  void SetTypes() override;

 protected:
  explicit YBxBodyNodeSelection(const Pick& pick);

 private:
  ZObRef<YBxMultiBodyNode> m_node;
  mutable OQxDualCurrency m_entity;
  BBox m_box;
  mutable uint32_t m_hashKey = 0;
};

class YBxFaceSelection : public YBxBodyNodeSelection {
  ZPX_SELECTION(YBxBodyNodeSelection, 137, kImportedFaceSelectionName);

 public:
  /// The ray of the pick is in world coordinates.
  explicit YBxFaceSelection(const Pick& pick, const OgmPoint3d& rayOrigin = {}, const OgmVector3d& rayDirection = {});

  /// Where that ray meets the face, in the space of the node.
  std::optional<OgmPoint3d> PrecisePoint() const;

  EClass Classify() const override { return EClass::kSurface; }
  double MakeValue() const override;
  OQxBODY MakeBody() const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  OgmPoint3d m_rayOrigin;
  OgmVector3d m_rayDirection;
};

class YBxEdgeSelection : public YBxBodyNodeSelection {
  ZPX_SELECTION(YBxBodyNodeSelection, 136, kImportedEdgeSelectionName);

 public:
  explicit YBxEdgeSelection(const Pick& pick);

  void DrawThin(bool thin) { m_thin = thin; }
  /// As the display knows it; nothing for an edge that is not shown or not circular.
  std::optional<bool> IsFullCircleGR() const;

  EClass Classify() const override { return EClass::kCurve; }
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  bool m_thin = false;
};
