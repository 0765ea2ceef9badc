#pragma once

#include "host/Graphics/HWxDrawTarget.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"

class GJxGCAttachedObserverRenderingContext;

/// The switches of a graphics context.
namespace GJxRenderStyle {
enum : uint64_t {
  kFaces = 0x1,
  kEdges = 0x2,
  /// A highlight fills faces, and does not only outline them.
  kShadedHighlight = 0x20,
  kSilhouettes = 0x40,
  /// The view is shaded and not a wire frame.
  kShaded = 0x80,
  kBuildingList = 0x800,
  kShadowPass = 0x1000,
  /// A part of something that is highlighted is itself being highlighted.
  kSubObjectHighlight = 0x4000,
  /// Bodies are drawn in the draw target's colour, whatever their own.
  kIgnoreColors = 0x10000,
  kSlicedHighlight = 0x20000,
  kForceImmediate = 0x40000,
  kIdentifiersOnly = 0x1000000,

  kDefault = kFaces | kEdges | kShaded,
};
}

/// Where and how a scene is being drawn: a stack of draw targets, the render styles, and the primitive attributes in
/// force.
class GJxGraphicsContext {
 public:
  enum EFeature : uint32_t { kThreadedFacets = 11, kPolylineEffect = 16 };

  /// The targets that the context draws through; the last pushed is the current one. The context's own target lies
  /// at the bottom and stays there.
  class DrawTargetStack {
   public:
    explicit DrawTargetStack(HWxDrawTarget& bottom) : m_targets{&bottom} {}

    /// The target, usually a surrogate of the current one, must outlive its place on the stack.
    void Push(HWxDrawTarget& target) { m_targets.push_back(&target); }
    /// Does nothing when only the context's own target is left.
    void Pop() {
      if (m_targets.size() > 1) m_targets.pop_back();
    }
    HWxDrawTarget& Top() const { return *m_targets.back(); }
    size_t Size() const { return m_targets.size(); }

   private:
    std::vector<HWxDrawTarget*> m_targets;
  };

  /// Draws through another target until the end of the scope.
  class [[nodiscard]] TargetScope {
   public:
    TargetScope(GJxGraphicsContext& context, HWxDrawTarget& target) : m_stack(context.GetDrawTargetStack()) {
      m_stack.Push(target);
    }
    TargetScope(const TargetScope&) = delete;
    ~TargetScope() { m_stack.Pop(); }

   private:
    DrawTargetStack& m_stack;
  };

  /// Switches render styles until the end of the scope.
  class [[nodiscard]] StyleScope {
   public:
    StyleScope(GJxGraphicsContext& context, uint64_t styles, bool on = true)
        : m_context(context), m_styles(styles), m_previous(context.m_renderStyles & styles) {
      context.SetRenderStyle(styles, on);
    }
    StyleScope(const StyleScope&) = delete;
    ~StyleScope() { m_context.m_renderStyles = (m_context.m_renderStyles & ~m_styles) | m_previous; }

   private:
    GJxGraphicsContext& m_context;
    uint64_t m_styles;
    uint64_t m_previous;
  };

  /// The target must outlive the context.
  explicit GJxGraphicsContext(HWxDrawTarget& target) : m_targets(target) {}
  GJxGraphicsContext(const GJxGraphicsContext&) = delete;

  /// The top of the draw-target stack.
  HWxDrawTarget& GetDrawTarget() const { return m_targets.Top(); }
  DrawTargetStack& GetDrawTargetStack() { return m_targets; }
  HWxWorldCamera& GetCamera() const { return GetDrawTarget().GetDirectCamera(); }
  GJxPrimAttrCtx& GetPrimAttrCtx() { return m_primAttrs; }
  void UseDefaultMarkerStyles() const { GetDrawTarget().SetMarkerStyle(0); }

  bool IsRenderStyleOn(uint64_t style) const { return m_renderStyles & style; }
  void SetRenderStyle(uint64_t styles, bool on) {
    m_renderStyles = on ? m_renderStyles | styles : m_renderStyles & ~styles;
  }
  /// All render styles at once, for a highlight to put back.
  uint64_t GetHighlightRenderStyle() const { return m_renderStyles; }
  void SetHighlightRenderStyle(uint64_t styles) { m_renderStyles = styles; }
  /// Whether highlights choose their own render styles; if not, whoever draws them has chosen.
  bool NeedToResetRenderStyle() const { return m_highlightsChooseStyle; }
  void SetNeedToResetRenderStyle(bool need) { m_highlightsChooseStyle = need; }

  /// The renderer that takes highlights in place of the draw target, or null. It is not owned.
  GJxGCAttachedObserverRenderingContext* GetObserverRendering() const { return m_observerRendering; }
  void AttachObserverRendering(GJxGCAttachedObserverRenderingContext* renderer) { m_observerRendering = renderer; }

  /// Whether slicing attributes are honoured.
  bool DoSlicing() const { return m_slicing; }
  void SetSlicing(bool slicing) { m_slicing = slicing; }
  bool IsFeatureEnabled(EFeature feature) const { return m_features >> feature & 1; }
  void EnableFeature(EFeature feature, bool on) {
    m_features = (m_features & ~(1u << feature)) | uint32_t{on} << feature;
  }

 private:
  DrawTargetStack m_targets;
  GJxPrimAttrCtx m_primAttrs;
  GJxGCAttachedObserverRenderingContext* m_observerRendering = nullptr;
  uint64_t m_renderStyles = GJxRenderStyle::kDefault;
  uint32_t m_features = 0;
  bool m_highlightsChooseStyle = true;
  bool m_slicing = true;
};
