#pragma once

#include "host/Scene/GJxDisplayListNode.h"

/// Three axes at the node's origin, of a constant size on the screen.
class GJx3DIndicatorNode : public GJxDisplayListNode {
  ZOB_CLASS(GJx3DIndicatorNode, GJxDisplayListNode);

 public:
  explicit GJx3DIndicatorNode(double pixels) : m_pixels(pixels) {}

 protected:
  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  double m_pixels;
};
