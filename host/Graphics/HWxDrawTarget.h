#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/Graphics/HWxLineStyle.h"
#include "host/Graphics/HWxMaterial.h"
#include "host/Graphics/HWxPrimitive.h"
#include "host/Graphics/HWxWorldCamera.h"

class HWxLogicalContext;
class OgmCurve3d;

/// The part of the depth buffer that the view's whole depth is squeezed into. Smaller is nearer.
struct HWxDepthRange {
  double front = 0;
  double back = 1;

  friend bool operator==(const HWxDepthRange&, const HWxDepthRange&) = default;
};

/// Where the model is drawn, which leaves room in front of it...
inline constexpr HWxDepthRange kModelDepthRange{0.1, 1};
/// ...for what must never be hidden by it.
inline constexpr HWxDepthRange kOverlayDepthRange{0, 0.1};

/// Planes, in world coordinates, that cut away what lies on the side that their normals point to.
struct HWxSlicing {
  struct Plane {
    OgmPoint3d point;
    OgmVector3d normal;
  };

  std::array<Plane, 2> planes;
  size_t planeCount = 0;
  /// Whether a point is gone only when all the planes cut it away.
  bool needsAllPlanes = false;
  /// What the inside of a solid that has been cut open is filled with.
  std::optional<HWxColor> capColor;

  bool Removes(const OgmPoint3d& point) const;
};

/// Everything about a draw target that `Push` saves.
struct HWxDrawState {
  enum ECullFace { kCullNone = 0, kCullBack = 1, kCullFront = 2 };
  enum EDepthFunction { kDepthAlways = 0, kDepthLess = 1, kDepthEqual = 2, kDepthLessOrEqual = 3 };

  OgmMatrix3d modelingMatrix;
  HWxMaterial material;
  HWxLineStyle lineStyle;
  HWxDepthRange depthRange = kModelDepthRange;
  EDepthFunction depthFunction = kDepthLessOrEqual;
  /// Of things at one depth, that with the higher priority is seen.
  int32_t depthPriority = 0;
  /// Pushes faces back, by so many times their slope and so many steps of priority, to let their edges show.
  float depthOffsetSlope = 0;
  float depthOffsetSteps = 0;
  ECullFace cullFace = kCullNone;
  bool depthTest = true;
  bool depthModify = true;
  bool transparency = true;
  bool lighting = true;
  bool polylineEffect = false;
  /// Scales every alpha.
  float alphaFactor = 1;
  /// The marker style whose symbols are drawn; 0 is the default one.
  uint32_t markerStyle = 0;
  /// The texture style and its image that cover faces; style 0 is none.
  int32_t textureStyle = 0;
  int32_t textureImage = 0;
  HWxSlicing slicing;
  /// What an identifier buffer gets where something is drawn.
  uint32_t id = 0;

  HWxColor Color() const { return material.GetColor(); }
};

/// A position in a viewport: pixels right and down from its upper left corner, and a depth from 0 to 1.
using HWxDevicePoint = OgmPoint3d;

/// Something to draw on: a camera, a viewport, a stack of states, and primitives drawn in the current state.
class HWxDrawTarget {
 public:
  using ECullFace = HWxDrawState::ECullFace;
  using EDepthFunction = HWxDrawState::EDepthFunction;
  using enum HWxDrawState::ECullFace;
  using enum HWxDrawState::EDepthFunction;

  /// Between these two, a change of colour is the highlight's own and not that of what is highlighted.
  enum ELogicalContext { kBeginHighlightColor = 131, kEndHighlightColor = 135 };

  struct Viewport {
    int width = 800;
    int height = 800;
  };

  HWxDrawTarget(const HWxDrawTarget&) = delete;
  virtual ~HWxDrawTarget();

  /// The target that this one stands in front of; null for one that draws by itself.
  HWxDrawTarget* GetTarget() const { return m_next; }

  /// Saves the whole state. See also `HWxStateScope`.
  void Push();
  /// Restores what the matching `Push` saved. One too many restores nothing and is remembered.
  void Pop();
  /// Whether every `Push` has had its `Pop`, and no more.
  bool IsBalanced() const;
  const HWxDrawState& State() const { return m_shared->state; }

  HWxWorldCamera& GetDirectCamera() const { return m_shared->camera; }
  void SetCamera(const HWxWorldCamera& camera) { m_shared->camera = camera; }
  Viewport GetViewport() const { return m_shared->viewport; }
  /// Widens the camera's field of view to the new shape.
  void SetViewport(Viewport viewport);

  const OgmMatrix3d& GetModelingMatrix() const { return State().modelingMatrix; }
  void SetModelingMatrix(const OgmMatrix3d& modelToWorld) { Edit().modelingMatrix = modelToWorld; }
  /// Enters coordinates that `localToModel` places in the current ones.
  void MultiplyModelingMatrix(const OgmMatrix3d& localToModel);

  HWxColor GetColor() const { return State().Color(); }
  void SetColor(const HWxColor& color) { SetMaterial(HWxMaterial(color)); }
  virtual void SetMaterial(const HWxMaterial& material);
  virtual void ApplyLogicalContext(ELogicalContext context);
  /// Says what the primitives that follow stand for, until the next context. A target that has no use for it
  /// ignores it.
  virtual void ApplyLogicalContext(const HWxLogicalContext&) {}

  const HWxLineStyle& GetLineStyle() const { return State().lineStyle; }
  void SetLineStyle(const HWxLineStyle& style) { Edit().lineStyle = style; }
  bool UsePolylineEffect() const { return State().polylineEffect; }
  void UsePolylineEffect(bool use) { Edit().polylineEffect = use; }
  uint32_t GetMarkerStyle() const { return State().markerStyle; }
  void SetMarkerStyle(uint32_t style) { Edit().markerStyle = style; }
  void SetTexture(int32_t style, int32_t image);
  void SetFaceCulling(ECullFace cull) { Edit().cullFace = cull; }
  void EnableLighting(bool enable) { Edit().lighting = enable; }
  void EnableTransparency(bool enable) { Edit().transparency = enable; }
  void SetAlphaFactor(float factor) { Edit().alphaFactor = factor; }
  void SetSlicing(const HWxSlicing& slicing) { Edit().slicing = slicing; }
  void SetID(uint32_t id) { Edit().id = id; }

  bool IsDepthTestEnabled() const { return State().depthTest; }
  void EnableDepthTest(bool enable) { Edit().depthTest = enable; }
  void EnableDepthModify(bool enable) { Edit().depthModify = enable; }
  void SetDepthFunction(EDepthFunction function) { Edit().depthFunction = function; }
  void SetDepthRange(double front, double back) { SetDepthRange({front, back}); }
  void SetDepthRange(HWxDepthRange range) { Edit().depthRange = range; }
  void SetDepthPriority(int32_t priority) { Edit().depthPriority = priority; }
  void SetDepthOffset(float slope, float steps);

  HWxDevicePoint WorldToDevice(const OgmPoint3d& point) const;
  HWxDevicePoint ModelToDevice(const OgmPoint3d& point) const { return WorldToDevice(GetModelingMatrix() * point); }
  OgmPoint3d DeviceToWorld(const HWxDevicePoint& point) const;
  OgmPoint3d DeviceToModel(const HWxDevicePoint& point) const {
    return GetModelingMatrix().inverse() * DeviceToWorld(point);
  }
  /// The pixels that a model length covers at `distance` from the eye; 0 stands for the distance of the target.
  double ModelToDevice(double length, double distance = 0) const;
  double DeviceToModel(double pixels, double distance = 0) const { return pixels / ModelToDevice(1, distance); }
  /// The line of sight through a position of the viewport, in world coordinates.
  HWxWorldCamera::Ray GetRay(double x, double y) const;

  /// False when nothing inside a box, in model coordinates, need be drawn.
  virtual bool MayShow(const BBox&) const { return true; }
  virtual void Draw(const HWxPrimitive& primitive) = 0;

  /// A symbol of the current marker style, whose size on the screen does not depend on the view.
  void DrawMarker2D(const OgmPoint3d& point, int32_t symbol, float scale = 1);
  void DrawLine(const OgmPoint3d& start, const OgmPoint3d& end);
  /// A segment for each two points.
  void DrawLines(std::span<const OgmPoint3d> points) { Draw({HWxPrimitive::kLines, points}); }
  void DrawLineStrip(std::span<const OgmPoint3d> points, std::span<const HWxColor> colors = {});
  /// A bounded curve, as chords that stay within `deviation` of it; 0 asks for half a pixel.
  void DrawCurve(const OgmCurve3d& curve, double deviation = 0);
  void DrawTriFan(std::span<const OgmPoint3d> points, std::span<const OgmVector3d> normals = {},
                  std::span<const HWxColor> colors = {});
  void DrawTriMesh(std::span<const OgmPoint3d> points, std::span<const uint32_t> indices,
                   std::span<const OgmVector3d> normals = {}, std::span<const HWxTexCoord2> texCoords = {});
  /// One line of text, between the two ends of its base line.
  void DrawText(std::u16string_view text, const OgmPoint3d& left, const OgmPoint3d& right, double height);

 protected:
  /// With `next`, this shares the camera, the viewport and the states of that target, which must outlive it.
  explicit HWxDrawTarget(HWxDrawTarget* next = nullptr);

 private:
  struct Shared {
    HWxWorldCamera camera;
    Viewport viewport;
    HWxDrawState state;
    std::vector<HWxDrawState> saved;
    bool poppedTooOften = false;
  };

  HWxDrawState& Edit() { return m_shared->state; }

  HWxDrawTarget* m_next;
  /// Owned by the innermost target.
  Shared* m_shared;
};

/// Saves the state of a draw target until the end of the scope.
class [[nodiscard]] HWxStateScope {
 public:
  explicit HWxStateScope(HWxDrawTarget& target) : m_target(target) { target.Push(); }
  /// Also sets the modelling matrix.
  HWxStateScope(HWxDrawTarget& target, const OgmMatrix3d& modelToWorld) : HWxStateScope(target) {
    target.SetModelingMatrix(modelToWorld);
  }
  HWxStateScope(const HWxStateScope&) = delete;
  ~HWxStateScope() { m_target.Pop(); }

 private:
  HWxDrawTarget& m_target;
};

/// Stands in front of another target and passes everything on. Derived classes change some of it on the way.
class HWxDrawTargetSurrogate : public HWxDrawTarget {
 public:
  explicit HWxDrawTargetSurrogate(HWxDrawTarget& target) : HWxDrawTarget(&target) {}

  void SetMaterial(const HWxMaterial& material) override { GetTarget()->SetMaterial(material); }
  void ApplyLogicalContext(ELogicalContext context) override { GetTarget()->ApplyLogicalContext(context); }
  void ApplyLogicalContext(const HWxLogicalContext& context) override { GetTarget()->ApplyLogicalContext(context); }
  bool MayShow(const BBox& box) const override { return GetTarget()->MayShow(box); }
  void Draw(const HWxPrimitive& primitive) override { GetTarget()->Draw(primitive); }
};

/// Draws everything in one colour, whatever colours it has itself: what selections are highlighted through. The
/// colour changes only between `kBeginHighlightColor` and `kEndHighlightColor`.
class HWxHighlightDrawTarget : public HWxDrawTargetSurrogate {
 public:
  /// Sets `color` on `target`.
  HWxHighlightDrawTarget(HWxDrawTarget& target, const HWxColor& color);

  void SetMaterial(const HWxMaterial& material) override;
  using HWxDrawTargetSurrogate::ApplyLogicalContext;
  void ApplyLogicalContext(ELogicalContext context) override;
  void Draw(const HWxPrimitive& primitive) override;

 private:
  bool m_acceptsColor = false;
};

/// Has a camera, a viewport and states, but shows nothing: for measuring, and for contexts without a window.
class HWxNullDrawTarget : public HWxDrawTarget {
 public:
  HWxNullDrawTarget() = default;

  void Draw(const HWxPrimitive&) override {}
};
