#pragma once

#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxDisplayListNode.h"

/// A node whose display list is one of bodies.
class GJxBodyDLNode : public GJxDisplayListNode {
  ZOB_CLASS(GJxBodyDLNode, GJxDisplayListNode);

 public:
  GJxBodyDLNode() = default;

  /// Up to date.
  GJxBodyDisplayList& GetBodyDisplayList() const { return static_cast<GJxBodyDisplayList&>(*GetDisplayList()); }

 protected:
  ZObRef<GJxDisplayList> MakeDisplayList(ZObSegment& segment) const override;
};
