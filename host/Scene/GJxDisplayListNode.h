#pragma once

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/GJxGroupNode.h"

class ZPxSelection;
class ZPxSelectionFilter;

/// Turns picks of a display-list node into selections.
class GJxDisplayListSelector {
 public:
  virtual ~GJxDisplayListSelector() = default;

  /// Whether anything of the node at the top of `path` could pass the filter.
  virtual bool Qualify(const GJxScenePath& /*path*/, const ZPxSelectionFilter&) const { return true; }
  /// Null when the pick gives nothing. `point` is in world coordinates.
  virtual SmartPtr<ZPxSelection> MakeSelection(const ZObRef<GJxDisplayListItem>& item, const GJxScenePath& path,
                                               const ZPxSelectionFilter& filter, const OgmPoint3d& point) const = 0;
};

/// A node that draws a display list. The list is neither saved nor undone: a node that must survive those keeps what
/// it shows in its fields and overrides `BuildDisplayList`. Any other may simply fill `GetDisplayList()`.
class GJxDisplayListNode : public GJxGroupNode {
  ZOB_CLASS(GJxDisplayListNode, GJxGroupNode);

 public:
  GJxDisplayListNode() = default;

  ENodeType NodeType() const override { return kDisplayListNode; }

  /// Never null, and up to date.
  ZObRef<GJxDisplayList> GetDisplayList() const;
  /// False while a `BuildDisplayList` is due.
  bool IsDisplayListValid() const { return m_listIsValid; }
  /// Deletes the items and keeps the attributes of the list.
  void ClearDisplayList();

  const GJxDisplayListSelector* GetSelector() const { return m_selector.get(); }
  void SetSelector(std::unique_ptr<GJxDisplayListSelector> selector) { m_selector = std::move(selector); }

  BBox BoundingBox(const GJxSceneContext* = nullptr) const override { return GetDisplayList()->BoundingBox(); }
  void Render(GJxRenderContext& context) override;

 protected:
  ~GJxDisplayListNode() override;

  /// Brings the list, which still has its old items, up to date. It is called when the list is first needed after the
  /// node was made, loaded, changed by undo or told `kGeometryChanged`.
  virtual void BuildDisplayList(GJxDisplayList&) {}
  /// An empty list of the node's class of list.
  virtual ZObRef<GJxDisplayList> MakeDisplayList(ZObSegment& segment) const { return ZObNew<GJxDisplayList>(segment); }
  /// The list as it is, for whoever is about to build it: no `BuildDisplayList` is due afterwards.
  GJxDisplayList& ListToBuild() const;
  void DropGraphics() override { m_listIsValid = false; }

 private:
  mutable ZObRef<GJxDisplayList> m_list;
  mutable bool m_listIsValid = false;
  std::unique_ptr<GJxDisplayListSelector> m_selector;
};
