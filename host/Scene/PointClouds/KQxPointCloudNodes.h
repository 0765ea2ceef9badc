#pragma once

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

class WNxPointCloudHolder;

/// Shows the points of a scan attached to a component, placed by the scan's transform. One class of node stands for
/// each engine that reads scans.
class KQxPointCloudBaseNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxPointCloudBaseNode, GJxDisplayListNode);

 public:
  /// What a selection of the cloud has picked; the node shows it.
  enum EPointCloudFilterType : uint32_t { kNoFilter = 0, kPoint = 1, kPlane = 2, kWhole = 4 };

  ENodeType NodeType() const override { return kPointCloudNode; }
  ZObRef<WNxPointCloudHolder> GetHolder() const;

  EPointCloudFilterType GetSelectionStatus() const { return m_status; }
  /// `redraw`: the node's look is made anew.
  void SetSelectionStatus(EPointCloudFilterType status, bool redraw);
  /// The point that a pick selected last, in the coordinates of the scan.
  const OgmPoint3d& SelectedPt() const { return m_selected; }
  void SelectWhole() { SetSelectionStatus(kWhole, true); }
  void SelectPlane() { SetSelectionStatus(kPlane, true); }
  void SelectPoint(const OgmPoint3d& point);

  /// What the engine takes off the points of the scan as it keeps them; zero unless it shifts them.
  virtual OgmVector3d GetPointCloudDataOffset() const { return {}; }
  void SetPlacement(const OgmMatrix3d& placement);
  const OgmMatrix3d& GetPlacement() const { return m_placement; }
  void SetPoints(std::vector<OgmPoint3d> points);
  void SetSourceFileName(std::u16string name) { m_sourceFile = std::move(name); }
  const std::u16string& GetSourceFileName() const { return m_sourceFile; }
  bool IsSourceMissing() const { return m_sourceMissing; }
  void SetSourceMissing(bool missing) { m_sourceMissing = missing; }
  void SetDensity(bool force, double density) {
    m_forceDensity = force;
    m_density = density;
  }
  bool GetForceDensity() const { return m_forceDensity; }
  double GetDensity() const { return m_density; }
  void SetNodeId(uint32_t id) { m_nodeId = id; }
  uint32_t GetNodeId() const override { return m_nodeId; }

  bool IsObserving() const { return m_observing; }
  void SetObserving(bool observing) { m_observing = observing; }
  /// Whether the holder has changed since the node was made.
  bool IsChanged() const { return m_changed; }
  void SetChanged(bool changed) { m_changed = changed; }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_placement; }

 protected:
  KQxPointCloudBaseNode() = default;

  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  std::vector<OgmPoint3d> m_points;
  OgmMatrix3d m_placement;
  std::u16string m_sourceFile;
  bool m_sourceMissing = false;
  bool m_forceDensity = false;
  double m_density = 0;
  uint32_t m_nodeId = 0;
  EPointCloudFilterType m_status = kNoFilter;
  OgmPoint3d m_selected;
  bool m_observing = false;
  bool m_changed = false;
};

/// The hooks that the two kinds of node share, for the library to fill.
template <class Node>
class KQxPointCloudExtra : public GJxNodeExtra<Node, typename Node::Extra> {
 public:
  virtual void CtorInit(Node&, const ZObRef<WNxPointCloudHolder>&) {}
  virtual void RefreshData(Node&, const ZObRef<WNxPointCloudHolder>&) {}
};

/// A cloud read by the engine that shifts its points by an offset, for precision far from the origin.
class KQxPointCloudNode : public GJxExtended<KQxPointCloudNode, KQxPointCloudBaseNode> {
  ZOB_CLASS(KQxPointCloudNode, KQxPointCloudBaseNode);

 public:
  class Extra : public KQxPointCloudExtra<KQxPointCloudNode> {};

  /// `offset` is what the engine takes off each point.
  KQxPointCloudNode(const ZObRef<WNxPointCloudHolder>& holder, const OgmVector3d& offset);

  OgmVector3d GetPointCloudDataOffset() const override { return m_offset; }
  void RefreshData() { Extra::Head().RefreshData(*this, GetHolder()); }

 private:
  KQxPointCloudNode() = default;

  OgmVector3d m_offset;
};

/// A cloud read by the engine that holds its data while it is loaded.
class KQxPointCloudK2Node : public GJxExtended<KQxPointCloudK2Node, KQxPointCloudBaseNode> {
  ZOB_CLASS(KQxPointCloudK2Node, KQxPointCloudBaseNode);

 public:
  class Extra : public KQxPointCloudExtra<KQxPointCloudK2Node> {
   public:
    virtual bool IsIndividualScan(KQxPointCloudK2Node&, const ZObRef<WNxPointCloudHolder>&) { return false; }
  };

  explicit KQxPointCloudK2Node(const ZObRef<WNxPointCloudHolder>& holder);

  void RefreshData() { Extra::Head().RefreshData(*this, GetHolder()); }
  bool IsIndividualScan() { return Extra::Head().IsIndividualScan(*this, GetHolder()); }
  /// Whether the engine holds the scan's data now.
  bool IsEngineLoaded() const { return m_engineLoaded; }
  /// Lets go of the engine's data now, or once the present transaction has ended.
  void FreePointCloudK2Engine() { m_engineLoaded = false; }
  void FreePointCloudK2EngineInBulletin();

 protected:
  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  KQxPointCloudK2Node() = default;

  bool m_engineLoaded = false;
};

namespace KQxPointCloudUtil {

/// The node that shows the holder's scan, of either engine; null when there is none.
ZObRef<KQxPointCloudBaseNode> GetPointCloudBaseNode(const ZObRef<WNxPointCloudHolder>& holder);

}  // namespace KQxPointCloudUtil
