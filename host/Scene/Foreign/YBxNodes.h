#pragma once

#include "host/Kernel/Imported/JQxCollector.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

/// Shows the bodies of one collector of imported geometry.
class YBxMultiBodyNode : public GJxExtended<YBxMultiBodyNode, GJxDisplayListNode> {
  ZOB_CLASS(YBxMultiBodyNode, GJxDisplayListNode);

 public:
  class Extra : public GJxNodeExtra<YBxMultiBodyNode, Extra> {
   public:
    /// Enters the faces and edges of a body into the node's list, as they are to look.
    virtual void PopulateBodyDL(YBxMultiBodyNode&, const OQxBODY&) {}
    virtual void ColorSickBody(YBxMultiBodyNode&, const OQxBODY&) {}
    /// Gives the node the look of its whole group.
    virtual void OpacityInit(YBxMultiBodyNode&) {}
  };

  explicit YBxMultiBodyNode(const ZObRef<JQxCollector>& collector);

  ZObRef<JQxCollector> GetCollector() const { return ZObRef<JQxCollector>::DynamicCast(Logical()); }
  GJxBodyDisplayList& GetBodyDisplayList() const { return static_cast<GJxBodyDisplayList&>(*GetDisplayList()); }

  /// Null for a body that the node does not know.
  ZObRef<JQxRef> GetEERef(const OQxBODY& body) const { return m_refs.ValueOf(body); }
  void InsertEERef(const ZObRef<JQxRef>& ref) { m_refs.Set(ref->GetBody(), ref); }
  void RemoveEERef(const OQxBODY& body) { m_refs.Erase(body); }
  void RemoveAllEERefs() { m_refs.clear(); }

  /// What is shown. The list follows when it is next needed.
  void AddBody(const OQxBODY& body);
  void RemoveBody(const OQxBODY& body);
  void RemoveAllBodies();

  /// The face or edge that a passive one stands for; null when no body that is shown has it.
  OQxENTITY Activate(const OQxDualCurrency& entity) const;

 private:
  void BuildDisplayList(GJxDisplayList& list) override;
  ZObRef<GJxDisplayList> MakeDisplayList(ZObSegment& segment) const override {
    return ZObNew<GJxBodyDisplayList>(segment);
  }

  ZObMap<OQxBODY, ZObRef<JQxRef>> m_refs;
  ZObVector<OQxBODY> m_shown;
};

/// Shows all the imported geometry of a component: a multi-body node for its first collector, and one for each group.
class YBxInstanceNode : public GJxExtended<YBxInstanceNode, GJxInstanceNode> {
  ZOB_CLASS(YBxInstanceNode, GJxInstanceNode);

 public:
  class Extra : public GJxNodeExtra<YBxInstanceNode, Extra> {};

  explicit YBxInstanceNode(const ZObRef<JQxCollector>& collector);

  /// The first collector, which is the instance's own.
  ZObRef<JQxCollector> GetCollector() const { return ZObRef<JQxCollector>::DynamicCast(Logical()); }
  /// That and the groups.
  ZObRefVect<JQxCollector> GetCollectors() const;
  ZObRefVect<YBxMultiBodyNode> GetMultiBodyNodes() const;
  void AddMultiBodyNode(const ZObRef<JQxCollector>& collector);

  bool IsCollectorEmpty() const { return m_collectorEmpty; }
  void SetCollectorEmpty(bool empty) { m_collectorEmpty = empty; }

 private:
  ZObRef<GJxGroupNode> Group() const { return ZObRef<GJxGroupNode>::DynamicCast(InstancedNode()); }
  void OnDelete() override;

  ZObField<bool> m_collectorEmpty;
};
