#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "src/Scene/Selections/Browser/KQxDocSelection.h"

class GJxDisplayList;

/// A component shown from light-weight graphics, picked whole in the scene or in the browser. It is highlighted by a
/// wire box around its cached node, which follows the node when the component moves.
class GJxCachedGraphicsSceneNodeSelection : public KQxDocSelection {
  ZPX_SELECTION(KQxDocSelection, 464);

 public:
  /// The node is the top of the path.
  GJxCachedGraphicsSceneNodeSelection(const GJxScenePath& path, const OgmPoint3d& pickPoint);
  /// The node is found when a scene path is first asked for.
  GJxCachedGraphicsSceneNodeSelection(const QLxAbsPath& browserPath, const PJDxPassiveOccPath& occurrence);
  ~GJxCachedGraphicsSceneNodeSelection() override;

  /// From the top of the scene path; false when the path is not valid.
  bool InitializeSceneNode();
  /// The cached node of the occurrence below the scene root of the browser path's document. True at once when the node
  /// is known.
  bool InitializeSceneNode(const QLxAbsPath& browserPath, const PJDxPassiveOccPath& occurrence);
  /// The scene path of the browser path's parent, ending at the cached node.
  bool BuildScenePathFromBrowserPath(const QLxAbsPath& browserPath, GJxScenePath* path) const;
  /// Makes the wire box anew around the node's box, in the node's own coordinates.
  bool ConstructDisplayBox();
  /// False without a valid scene path or an occurrence.
  bool GetOccurrence(WNxOccurrencePath& occurrence) const;
  PJDxPassiveOccPath GetPassiveOccPath() const { return m_occurrence; }
  ZObRef<GJxSceneNode> GetSceneNode() const { return m_node; }

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  /// Two selections of one node are still told apart.
  bool AllowSorterToDistinguishEqualSelections() const override { return true; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// The node's own box, not placed; empty without a node.
  BBox BoundingBox() const override;
  ZPxSceneDoc* GetDocument() const override;

 private:
  mutable ZObRef<GJxSceneNode> m_node;
  OgmMatrix3d m_nodeMatrix;
  mutable BBox m_displayBox;
  ZObRef<GJxDisplayList> m_boxList;
  PJDxPassiveOccPath m_occurrence;
};
