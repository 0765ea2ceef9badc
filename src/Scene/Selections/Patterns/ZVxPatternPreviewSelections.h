#pragma once

#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"
#include "src/Scene/Selections/Patterns/ZVxPatternSelectionMessages.h"

class GJxBodyDLEntity;
class GJxDisplayListItem;
class ZPxSceneDoc;

// Picks in the preview of a pattern that is being edited, before its members exist. None can be deleted.

/// A whole member, by its index.
class ZVxPatternMemberSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 332, kPatternMemberSelectionName);

 public:
  explicit ZVxPatternMemberSelection(uint32_t member) : m_member(member) {}

  uint32_t GetMember() const { return m_member; }
  bool CanDelete() const override { return false; }
  bool IsEqual(const ZPxSelection& other) const override;
  /// A member has no graphics of its own.
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }

 private:
  uint32_t m_member;
};

/// An item of the preview's display list, which stands for some members.
class ZVxPatternPreviewDLSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 333, kPatternPreviewItemSelectionName);

 public:
  /// The item belongs to the scene, and outlives the pick.
  ZVxPatternPreviewDLSelection(const GJxScenePath& path, GJxDisplayListItem* item) : GJxSelection(path), m_item(item) {}

  /// The index of the i-th member that the item stands for; 0 past the last, and for an item that is no preview.
  uint32_t GetMember(uint32_t i) const;
  bool CanDelete() const override { return false; }
  /// Items that stand for the same first two members are one pick.
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override { return {}; }

 private:
  GJxDisplayListItem* m_item;
};

/// A body of the preview.
class ZVxPreviewBodyNodeSelection : public KQxGeometrySelection {
  ZPX_SELECTION(KQxGeometrySelection, 330, kPreviewBodyNodeSelectionName);

 public:
  /// Without an item, the entity is empty.
  ZVxPreviewBodyNodeSelection(ZPxSceneDoc* document, const GJxBodyDLEntity* item, const GJxScenePath& path,
                              const OgmPoint3d& point);
  ZVxPreviewBodyNodeSelection(ZPxSceneDoc* document, const OQxENTITY& entity, const GJxScenePath& path,
                              const OgmPoint3d& point);

  ZPxSceneDoc* GetPreviewDocument() const { return m_document; }
  /// Null when it was made without one.
  const OQxENTITY& GetEntity() const { return m_entity; }
  /// Null unless the entity is a face.
  OQxFACE Face() const { return OQxFACE(m_entity); }
  /// Only the scene path, while it is valid.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;

 private:
  ZPxSceneDoc* m_document;
  OQxENTITY m_entity;
};

/// A face of a body of the preview. It equals nothing, itself included, so that each pick of it counts anew.
class ZVxPreviewFaceSelection : public ZVxPreviewBodyNodeSelection {
  ZPX_SELECTION(ZVxPreviewBodyNodeSelection, 331, kPreviewFaceSelectionName);

 public:
  /// The second point, the vector and the box are those of the pick, which the preview does not keep.
  ZVxPreviewFaceSelection(const GJxBodyDLEntity* item, const GJxScenePath& path, const OgmPoint3d& point,
                          const OgmPoint3d& secondPoint, const OgmVector3d& vector, const BBox& box);
  ZVxPreviewFaceSelection(const OQxFACE& face, const GJxScenePath& path, const OgmPoint3d& point,
                          const OgmPoint3d& secondPoint, const OgmVector3d& vector, const BBox& box);

  bool CanDelete() const override { return false; }
  bool IsEqual(const ZPxSelection&) const override { return false; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override { return {}; }
};
