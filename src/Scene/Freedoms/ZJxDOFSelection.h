#pragma once

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Freedoms/ZJxDOFMessages.h"

class ZJxDOFNode;

/// A picked glyph of the freedoms of an instance. Through it a command finds the instance that the motion is relative
/// to.
class ZJxDOFSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 163, kDOFSelectionName);

 public:
  /// `item` is the glyph that was picked, and may be null.
  ZJxDOFSelection(const ZObRef<ZJxDOFNode>& node, const ZObRef<GJxDisplayListItem>& item, const GJxScenePath& path,
                  const OgmPoint3d& point);

  const ZObRef<ZJxDOFNode>& GetNode() const { return m_node; }
  const ZObRef<GJxDisplayListItem>& GetItem() const { return m_item; }

  /// From below the root of the scene down to the node of the instance that the motion is relative to. False when the
  /// node's motion is relative to none, or the node does not stand right below an assembly node, which leaves `path` as
  /// it was; also false when no instance below that assembly has the order number, which leaves the path to the
  /// assembly.
  bool GetRelativePath(GJxScenePath& path) const;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the picked glyph, in its own coordinates; empty without one.
  BBox BoundingBox() const override;

 private:
  ZObRef<GJxDisplayListItem> m_item;
  ZObRef<ZJxDOFNode> m_node;
};

/// Makes the selections of picks of a node of freedoms. Only a node whose motion is relative to another qualifies.
class ZJxDOFSelector : public GJxDisplayListSelector {
 public:
  explicit ZJxDOFSelector(const ZObRef<ZJxDOFNode>& node) : m_node(node) {}

  bool Qualify(const GJxScenePath& path, const ZPxSelectionFilter& filter) const override;
  SmartPtr<ZPxSelection> MakeSelection(const ZObRef<GJxDisplayListItem>& item, const GJxScenePath& path,
                                       const ZPxSelectionFilter& filter, const OgmPoint3d& point) const override;

 private:
  ZObRef<ZJxDOFNode> m_node;
};
