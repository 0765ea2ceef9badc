#pragma once

#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneNode.h"

/// Walks every occurrence below a node: `node.Accept(visitor)`.
class GJxSceneVisitor {
 public:
  explicit GJxSceneVisitor(GJxSceneContext& context) : m_context(context) {}
  virtual ~GJxSceneVisitor() = default;

  GJxSceneContext& Context() const { return m_context; }
  /// The node is the top of the context's path. The walk goes on below it only through `VisitChildren`.
  virtual void Visit(GJxSceneNode& node) = 0;

 protected:
  void VisitChildren(const GJxSceneNode& node);

 private:
  GJxSceneContext& m_context;
};

/// Draws every occurrence that is seen.
class GJxRenderVisitor : public GJxSceneVisitor {
 public:
  explicit GJxRenderVisitor(GJxRenderContext& context) : GJxSceneVisitor(context) {}

  GJxRenderContext& Context() const { return static_cast<GJxRenderContext&>(GJxSceneVisitor::Context()); }
  void Visit(GJxSceneNode& node) override;

 protected:
  /// For each occurrence that is seen, with the draw target made ready for it.
  virtual void Draw(GJxSceneNode& node) { node.Render(Context()); }
};

/// Draws all that is seen of `root` and below it.
void GJxRenderScene(GJxSceneNode& root, GJxGraphicsContext& graphics);
