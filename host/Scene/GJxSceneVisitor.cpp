#include "host/Scene/GJxSceneVisitor.h"

#include "host/Scene/GJxGraphicsContext.h"

void GJxSceneVisitor::VisitChildren(const GJxSceneNode& node) {
  node.ForEachChild([this](GJxSceneNode& child) { child.Accept(*this); });
}

void GJxRenderVisitor::Visit(GJxSceneNode& node) {
  if (Context().IsVisible()) {
    const HWxStateScope scope(Context().Graphics().GetDrawTarget());
    Context().ApplyToDrawTarget();
    Draw(Context().ShownNode());
  }
  // Also below a hidden node, where an attribute of higher priority may show something.
  VisitChildren(node);
}

void GJxRenderScene(GJxSceneNode& root, GJxGraphicsContext& graphics) {
  GJxRenderContext context(graphics);
  GJxRenderVisitor visitor(context);
  root.Accept(visitor);
}
