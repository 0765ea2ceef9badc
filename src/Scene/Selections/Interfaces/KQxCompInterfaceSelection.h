#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Kernel/Geometry/WNxGeometry.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Selections/Interfaces/KQxInterfaceSelectionMessages.h"

class KQxCompInterfaceNode;
class OZxQueryCompInterface;
class WNxCompInterfaceConstraint;
class ZPxSceneDoc;

/// The glyph of an interface that a component offers, picked in the scene. It draws the glyph highlighted, with the
/// selection of the geometry that the interface stands on, and says what the user may do with the interface.
class KQxCompInterfaceSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 565, kCompInterfaceSelectionName);

 public:
  /// The path leads to the component of the interface; the glyph is pushed onto it.
  KQxCompInterfaceSelection(const WNxInterfaceId& id, const GJxScenePath& path, const OgmPoint3d& point);
  /// The path ends at the glyph node.
  KQxCompInterfaceSelection(const ZObRef<KQxCompInterfaceNode>& node, const GJxScenePath& path,
                            const OgmPoint3d& point);
  /// Picked in the browser: `path` ends at the entry of the interface, below that of its component.
  KQxCompInterfaceSelection(const WNxInterfaceId& id, const QLxAbsPath& path);
  KQxCompInterfaceSelection(const ZObRef<KQxCompInterfaceNode>& node, const QLxAbsPath& path);
  /// The glyph of the constraint's interface, seen where the active document shows it: below the occurrence that the
  /// active document edits in place, else in the scene of `document`'s component. No path without either.
  KQxCompInterfaceSelection(const ZObRef<WNxCompInterfaceConstraint>& constraint, ZPxSceneDoc* document);

  /// From a target of the types of the simple kinds; null for any other.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<KQxCompInterfaceNode>& GetInterfaceNode() const { return m_node; }
  /// The identifier of the glyph's interface, and the query that knows it; false without either.
  bool GetInterfaceId(WNxInterfaceId& id, const OZxQueryCompInterface** query = nullptr) const;
  /// Of the geometry that the interface stands on.
  bool GetGeomEnum(WNxGeometry::GeomEnum* kind) const;
  /// Whether the interface is a member of a composite one.
  bool IsCompositejoinletMember() const;
  /// Whether the interface's document is the one that the user edits now.
  bool IsInActiveEditDoc() const;
  bool CanToggleSuppression() const;
  bool CanEdit() const;
  /// The selection of the geometry that the interface stands on, seen through the glyph's occurrence; null without.
  SmartPtr<GJxSelection> MakeGeometrySelection(ZPxSceneDoc* document) const;
  void RefreshGeomSel();
  const SmartPtr<GJxSelection>& GetGeometrySelection() const { return m_geometry; }

  /// The browser path, or the scene path, made from the other when it was not given, and kept.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  bool CanDelete() const override;
  bool CanRename() const override { return CanDelete(); }
  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Around the glyph, in the space of the top document; empty without a node.
  BBox BoundingBox() const override;

 protected:
  /// Draws the glyph with the picture of the block, by the kind of the node.
  void DrawGlyph(GJxGraphicsContext& context, int32_t index) const;

 private:
  /// The path to the interface's entry: that of the component whose scene holds the glyph, then the entries down to
  /// the interface's. Empty when either is missing.
  QLxAbsPath BrowserPathFromScenePath() const;
  GJxScenePath ScenePathFromBrowserPath() const;

  ZObRef<KQxCompInterfaceNode> m_node;
  mutable QLxAbsPath m_browserPath;
  SmartPtr<GJxSelection> m_geometry;
};

/// The glyph of a composite interface. Selected, it also draws its members, which it makes once.
class KQxCompositeCompInterfaceSelection : public KQxCompInterfaceSelection {
  ZPX_SELECTION(KQxCompInterfaceSelection, 566, kCompositeCompInterfaceSelectionName);

 public:
  using KQxCompInterfaceSelection::KQxCompInterfaceSelection;

  const std::vector<SmartPtr<KQxCompInterfaceSelection>>& GetMembers() const { return m_members; }

  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  std::vector<SmartPtr<KQxCompInterfaceSelection>> m_members;
};
