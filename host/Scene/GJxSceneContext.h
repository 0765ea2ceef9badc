#pragma once

#include "host/Scene/GJxScenePath.h"

class GJxGraphicsContext;
class HWxMaterial;

/// Where a walk through the scene stands: a path, and the matrices along it.
class GJxSceneContext {
 public:
  /// Stands on one more node until the end of the scope.
  class [[nodiscard]] Scope {
   public:
    Scope(GJxSceneContext& context, GJxSceneNode& node);
    Scope(const Scope&) = delete;
    ~Scope() { m_context.Pop(); }

   private:
    GJxSceneContext& m_context;
  };

  explicit GJxSceneContext(GJxGraphicsContext* graphics = nullptr, const GJxScenePath& path = {});

  /// Null when the walk belongs to no view.
  GJxGraphicsContext* GraphicsContext() const { return m_graphics; }
  const GJxScenePath& Path() const { return m_path; }
  void Push(const ZObRef<GJxSceneNode>& node);
  void Pop();

  /// From the coordinates of the top of the path to those of the world.
  const OgmMatrix3d& CurrentMatrix() const { return m_matrices.back(); }
  /// The top of the path, or the node that an attribute puts in its place.
  GJxSceneNode& ShownNode() const;
  /// What the attributes along the path say of its top.
  bool IsVisible() const;
  bool IsSelectable() const;
  std::optional<HWxMaterial> GetMaterial() const;

 private:
  GJxGraphicsContext* m_graphics;
  GJxScenePath m_path;
  std::vector<OgmMatrix3d> m_matrices{1};
};

/// The context of a walk that draws.
class GJxRenderContext : public GJxSceneContext {
 public:
  explicit GJxRenderContext(GJxGraphicsContext& graphics, const GJxScenePath& path = {})
      : GJxSceneContext(&graphics, path) {}

  GJxGraphicsContext& Graphics() const { return *GraphicsContext(); }
  /// Gives the draw target the matrix, the material, the line style and the slicing of the top of the path.
  void ApplyToDrawTarget() const;
};
