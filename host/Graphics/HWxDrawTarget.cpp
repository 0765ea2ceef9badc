/*
 * Keeps the state that drawing happens in and turns the convenience calls into primitives for the
 * virtual `Draw`. Targets can be chained: the innermost allocates the camera, the viewport, the
 * current state and the stack of saved ones, and those in front point to the same block, so a
 * change made through one is seen through the others. Positions go through the modelling matrix to
 * the world, then through the camera to pixels. The highlighting target sits in such a chain and
 * filters colours on the way.
 */
#include "host/Graphics/HWxDrawTarget.h"

#include <algorithm>
#include <array>

#include "host/Geometry/OgmCurve3d.h"

bool HWxSlicing::Removes(const OgmPoint3d& point) const {
  const auto cuts = [&](const Plane& plane) { return (point - plane.point).dotProduct(plane.normal) > 0; };
  const size_t count = std::count_if(planes.begin(), planes.begin() + planeCount, cuts);
  // Without the test for zero, `needsAllPlanes` with no planes would compare 0 with 0 and remove
  // every point. A point exactly on a plane is not cut.
  return count > 0 && (!needsAllPlanes || count == planeCount);
}

HWxDrawTarget::HWxDrawTarget(HWxDrawTarget* next) : m_next(next), m_shared(next ? next->m_shared : new Shared) {}

HWxDrawTarget::~HWxDrawTarget() {
  if (!m_next) delete m_shared;
}

// The camera and the viewport lie outside the saved state, so `Pop` leaves them as they are.
void HWxDrawTarget::Push() { m_shared->saved.push_back(State()); }

void HWxDrawTarget::Pop() {
  if (m_shared->saved.empty()) {
    // Nothing resets this flag, so `IsBalanced` stays false even if later calls pair up.
    m_shared->poppedTooOften = true;
    return;
  }
  Edit() = m_shared->saved.back();
  m_shared->saved.pop_back();
}

bool HWxDrawTarget::IsBalanced() const { return m_shared->saved.empty() && !m_shared->poppedTooOften; }

void HWxDrawTarget::SetViewport(Viewport viewport) {
  // At least one pixel each way keeps the ratio below and the conversions from pixels from
  // dividing by zero.
  m_shared->viewport = {std::max(viewport.width, 1), std::max(viewport.height, 1)};
  m_shared->camera.SetAspectRatio(static_cast<double>(GetViewport().width) / GetViewport().height);
}

void HWxDrawTarget::MultiplyModelingMatrix(const OgmMatrix3d& localToModel) {
  // The new matrix goes on the right, so it is applied to points first.
  SetModelingMatrix(GetModelingMatrix() * localToModel);
}

void HWxDrawTarget::SetMaterial(const HWxMaterial& material) { Edit().material = material; }

void HWxDrawTarget::ApplyLogicalContext(ELogicalContext) {}

void HWxDrawTarget::SetTexture(int32_t style, int32_t image) {
  Edit().textureStyle = style;
  Edit().textureImage = image;
}

void HWxDrawTarget::SetDepthOffset(float slope, float steps) {
  Edit().depthOffsetSlope = slope;
  Edit().depthOffsetSteps = steps;
}

HWxDevicePoint HWxDrawTarget::WorldToDevice(const OgmPoint3d& point) const {
  const HWxWorldCamera& camera = GetDirectCamera();
  const OgmPoint3d projected = camera.Project(camera.GetViewingMatrix() * point);
  // The camera's -1 to 1 becomes pixels, with y turned over: in 800 by 800, a projected (0, 0.5)
  // lands at (400, 200).
  return {(1 + projected.x) * GetViewport().width / 2, (1 - projected.y) * GetViewport().height / 2, projected.z};
}

OgmPoint3d HWxDrawTarget::DeviceToWorld(const HWxDevicePoint& point) const {
  const HWxWorldCamera& camera = GetDirectCamera();
  const OgmPoint3d projected{2 * point.x / GetViewport().width - 1, 1 - 2 * point.y / GetViewport().height, point.z};
  return camera.GetViewingMatrix().inverse() * camera.Unproject(projected);
}

double HWxDrawTarget::ModelToDevice(double length, double distance) const {
  constexpr double kSmallestWindow = 1e-12;
  const HWxWorldCamera& camera = GetDirectCamera();
  // The height of the view in world units at that distance. If it is 10 in a viewport 800 pixels
  // high, an unscaled length of 2 covers 2 * 800 / 10 = 160 pixels.
  const double window = camera.GetFieldOfView().height * (distance > 0 ? camera.WindowScaleAt(distance) : 1);
  const double scale = GetModelingMatrix().scale();
  return length * scale * GetViewport().height / std::max(window, kSmallestWindow);
}

HWxWorldCamera::Ray HWxDrawTarget::GetRay(double x, double y) const {
  return GetDirectCamera().GetRay(2 * x / GetViewport().width - 1, 1 - 2 * y / GetViewport().height);
}

void HWxDrawTarget::DrawMarker2D(const OgmPoint3d& point, int32_t symbol, float scale) {
  Draw({.kind = HWxPrimitive::kMarkers, .points = {&point, 1}, .markerSymbol = symbol, .size = scale});
}

// The temporary array lives until the call returns, so a target that keeps points for later must
// copy them.
void HWxDrawTarget::DrawLine(const OgmPoint3d& start, const OgmPoint3d& end) { DrawLines(std::array{start, end}); }

void HWxDrawTarget::DrawLineStrip(std::span<const OgmPoint3d> points, std::span<const HWxColor> colors) {
  Draw({.kind = HWxPrimitive::kLineStrip, .points = points, .colors = colors});
}

void HWxDrawTarget::DrawCurve(const OgmCurve3d& curve, double deviation) {
  constexpr double kHalfPixel = 0.5;
  const OgmInterval interval = curve.getInterval();
  // An unbounded curve has no ends to sample between, so nothing is drawn.
  if (!interval.isBounded()) return;
  DrawLineStrip(curve.getSamplePoints(interval.lowerBound(), interval.upperBound(),
                                      deviation > 0 ? deviation : DeviceToModel(kHalfPixel)));
}

void HWxDrawTarget::DrawTriFan(std::span<const OgmPoint3d> points, std::span<const OgmVector3d> normals,
                               std::span<const HWxColor> colors) {
  Draw({.kind = HWxPrimitive::kTriangleFan, .points = points, .normals = normals, .colors = colors});
}

void HWxDrawTarget::DrawTriMesh(std::span<const OgmPoint3d> points, std::span<const uint32_t> indices,
                                std::span<const OgmVector3d> normals, std::span<const HWxTexCoord2> texCoords) {
  Draw({.kind = HWxPrimitive::kTriangles,
        .points = points,
        .indices = indices,
        .normals = normals,
        .texCoords = texCoords});
}

void HWxDrawTarget::DrawText(std::u16string_view text, const OgmPoint3d& left, const OgmPoint3d& right, double height) {
  const std::array baseLine{left, right};
  Draw({.kind = HWxPrimitive::kText, .points = baseLine, .size = static_cast<float>(height), .text = text});
}

HWxHighlightDrawTarget::HWxHighlightDrawTarget(HWxDrawTarget& target, const HWxColor& color)
    : HWxDrawTargetSurrogate(target) {
  // Goes straight to `target`, because this object's own `SetMaterial` drops everything until
  // `kBeginHighlightColor` arrives.
  target.SetColor(color);
}

void HWxHighlightDrawTarget::SetMaterial(const HWxMaterial& material) {
  if (m_acceptsColor) HWxDrawTargetSurrogate::SetMaterial(material);
}

void HWxHighlightDrawTarget::ApplyLogicalContext(ELogicalContext context) {
  // Any context other than the beginning one closes the gate again, not just `kEndHighlightColor`.
  m_acceptsColor = context == kBeginHighlightColor;
  HWxDrawTargetSurrogate::ApplyLogicalContext(context);
}

void HWxHighlightDrawTarget::Draw(const HWxPrimitive& primitive) {
  HWxPrimitive uncolored = primitive;
  // A single colour is a glyph's own choice of highlight; those of single points are the model's.
  if (uncolored.colors.size() > 1) uncolored.colors = {};
  HWxDrawTargetSurrogate::Draw(uncolored);
}
