/*
 * Pairs a T-spline body with a display list of the matching type: the node creates the list and
 * hands it the body whenever it is built.
 */
#pragma once

#include "host/Scene/DisplayLists/GJxTSBodyDisplayList.h"
#include "host/Scene/GJxDisplayListNode.h"

/// Shows a T-spline body through a display list of its cage.
class GJxTSBodyDLNode : public GJxDisplayListNode {
  ZOB_CLASS(GJxTSBodyDLNode, GJxDisplayListNode);

 public:
  explicit GJxTSBodyDLNode(PXxBODY body) : m_body(std::move(body)) {}

  /// Up to date.
  GJxTSBodyDisplayList& GetTSBodyDisplayList() const { return static_cast<GJxTSBodyDisplayList&>(*GetDisplayList()); }

 protected:
  ZObRef<GJxDisplayList> MakeDisplayList(ZObSegment& segment) const override {
    return ZObNew<GJxTSBodyDisplayList>(segment);
  }
  // The cast relies on `MakeDisplayList`; an override there must still return this type.
  void BuildDisplayList(GJxDisplayList& list) override { static_cast<GJxTSBodyDisplayList&>(list).SetBody(m_body); }

 private:
  GJxTSBodyDLNode() = default;

  PXxBODY m_body;
};
