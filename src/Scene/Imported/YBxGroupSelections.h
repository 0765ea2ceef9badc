#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Scene/Foreign/YBxNodes.h"
#include "src/Scene/Imported/YBxMessages.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

/// What the selections of the browser's entries for imported geometry share. Each stands for some bodies of an
/// instance.
class YBxBrowserSelection : public KQxObjectSelection {
 public:
  const QLxAbsPath& GetBrowserPath() const { return m_browserPath; }
  const ZObRef<GJxSceneNode>& GetSceneNode() const { return m_sceneNode; }
  /// In the space of the instance.
  const BBox& GetBoundingBox() const { return m_box; }
  void SetBoundingBox(const BBox& box) { m_box = box; }

  const GJxScenePath& GetPath() const override;
  const GJxScenePath& GetSelectedPath() const override { return GetPath(); }
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  BBox BoundingBox() const override { return m_box.Transformed(NetXform()); }
  /// Highlights all that `ShownNodes` show.
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  /// `sceneNode` is the instance node.
  YBxBrowserSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode)
      : KQxObjectSelection({}, {}), m_browserPath(browserPath), m_sceneNode(sceneNode) {}

  ZObRef<YBxInstanceNode> Instance() const { return ZObRef<YBxInstanceNode>::DynamicCast(m_sceneNode); }
  /// The multi-body nodes of the instance whose collectors `Covers` accepts.
  ZObRefVect<YBxMultiBodyNode> ShownNodes() const;
  virtual bool Covers(const ZObRef<JQxCollector>& collector) const = 0;
  void BoxShownNodes();

  /// Whether the instance's document is the one being edited, and is in none of the environments that edit its
  /// geometry.
  bool IsEditable() const;
  /// Whether `other` is a `T` for the same entry.
  template <class T>
  bool IsAtSameEntry(const ZPxSelection& other) const {
    const T* const same = SelectionCast<T>(&other);
    return same && same->GetBrowserPath() == m_browserPath;
  }

 private:
  QLxAbsPath m_browserPath;
  ZObRef<GJxSceneNode> m_sceneNode;
  BBox m_box;
};

/// All the imported geometry of a component.
class YBxCFSelection : public YBxBrowserSelection {
  ZPX_SELECTION(KQxObjectSelection, 132, kImportedFolderSelectionName);

 public:
  YBxCFSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode);

  bool IsEqual(const ZPxSelection& other) const override { return IsAtSameEntry<YBxCFSelection>(other); }
  bool CanDelete() const override;

 private:
  bool Covers(const ZObRef<JQxCollector>&) const override { return true; }
};

/// The groups that are being repaired.
class YBxQRSelection : public YBxBrowserSelection {
  ZPX_SELECTION(KQxObjectSelection, 140, kImportedRepairSelectionName);

 public:
  YBxQRSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode);

  bool IsEqual(const ZPxSelection& other) const override { return IsAtSameEntry<YBxQRSelection>(other); }

 private:
  bool Covers(const ZObRef<JQxCollector>& collector) const override {
    return collector && collector->IsCollectorFlagOn(JQxCollector::kUnderRepair);
  }
};

/// One group.
class YBxBucketSelection : public YBxBrowserSelection {
  ZPX_SELECTION(KQxObjectSelection, 131, kImportedGroupSelectionName);

 public:
  YBxBucketSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode,
                     const ZObRef<JQxCollector>& collector);

  const ZObRef<JQxCollector>& GetCollector() const { return m_collector; }

  bool IsEqual(const ZPxSelection& other) const override;
  /// The instance's own collector can be neither deleted nor renamed.
  bool CanDelete() const override { return CanRename() && IsEditable(); }
  bool CanRename() const override { return Instance() && Instance()->GetCollector() != m_collector; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

 private:
  bool Covers(const ZObRef<JQxCollector>& collector) const override { return collector == m_collector; }

  ZObRef<JQxCollector> m_collector;
};

/// The bodies of one kind in a group.
class YBxSubGroupSelection : public YBxBrowserSelection {
  ZPX_SELECTION(KQxObjectSelection, 143, kImportedSubGroupSelectionName);

 public:
  const ZObRef<JQxCollector>& GetCollector() const { return m_collector; }
  const std::vector<OQxFACE>& GetFaces() const { return m_faces; }
  const std::vector<OQxEDGE>& GetEdges() const { return m_edges; }
  /// Lists the faces and edges anew, and takes their box.
  void CollectEntities();

  bool IsEqual(const ZPxSelection& other) const override { return IsAtSameEntry<YBxSubGroupSelection>(other); }
  bool CanDelete() const override { return IsEditable(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  using BodyQuery = std::vector<OQxBODY> (JQxCollector::*)() const;

  /// Without a query there are no entities.
  YBxSubGroupSelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode,
                       const ZObRef<JQxCollector>& collector, BodyQuery query);

 private:
  bool Covers(const ZObRef<JQxCollector>& collector) const override { return collector == m_collector; }

  ZObRef<JQxCollector> m_collector;
  BodyQuery m_query;
  std::vector<OQxFACE> m_faces;
  std::vector<OQxEDGE> m_edges;
};

/// The kinds of sub-group differ only in their identifier, their name and the bodies they take.
template <uint32_t kId, const HBxMessageId& kName, std::vector<OQxBODY> (JQxCollector::*kQuery)() const>
class YBxEntrySelection : public YBxSubGroupSelection {
  ZPX_SELECTION(YBxSubGroupSelection, kId, kName);

 public:
  YBxEntrySelection(const QLxAbsPath& browserPath, const ZObRef<GJxSceneNode>& sceneNode,
                    const ZObRef<JQxCollector>& collector)
      : YBxSubGroupSelection(browserPath, sceneNode, collector, kQuery) {}
};

using YBxSolidEntrySelection =
    YBxEntrySelection<142, kImportedSolidsSelectionName, &JQxCollector::GetAllSolidGeometries>;
using YBxSurfaceEntrySelection =
    YBxEntrySelection<144, kImportedSurfacesSelectionName, &JQxCollector::GetAllSurfGeometries>;
using YBxWireEntrySelection = YBxEntrySelection<146, kImportedWiresSelectionName, &JQxCollector::GetAllWireGeometries>;
using YBxPointEntrySelection = YBxEntrySelection<139, kImportedPointsSelectionName, nullptr>;
using YBxDiagEntrySelection = YBxEntrySelection<133, kImportedFaultsSelectionName, &JQxCollector::GetAllSickGeometries>;

/// Whether the selection picks imported geometry as the construction environment groups it: a face, a bucket or a
/// sub-group. False for null.
bool IsCollectorSelection(const ZPxSelection* selection);
