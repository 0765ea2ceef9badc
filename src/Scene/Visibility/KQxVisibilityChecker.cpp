/*
 * Finds which bodies or faces of a scene can be seen from outside, by drawing it from many
 * directions into an off-screen buffer with identifiers in place of colours. Check bounds the
 * scene with a sphere, then for each camera draws, scans the buffer and lets a hook judge the
 * pixel counts. Counts belong to one view, while marks add up over all views. A part pass marks
 * occurrences, and a face pass run after it draws only those. The face checker's renderer and scan
 * share one occurrence set, whose mode decides whether identifiers mean occurrences or faces.
 */
#include "src/Scene/Visibility/KQxVisibilityChecker.h"

#include <cmath>
#include <random>

#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxBodyDLNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Utility/HBxPref_Reg.h"

namespace {

constexpr double kSphereGrowth = 1.1;
/// In part mode a view needs more pixels than this to show an occurrence.
constexpr uint32_t kLeastPartPixels = 10;
/// What the renderers switch on: faces, shaded, in the target's colour, for identifiers.
constexpr uint64_t kIdentifierStyles =
    GJxRenderStyle::kFaces | GJxRenderStyle::kShaded | GJxRenderStyle::kIgnoreColors | GJxRenderStyle::kIdentifiersOnly;
const HWxColor kBlack{0, 0, 0, 1.0f};

// The six axis directions come first and the eight cube diagonals after them, so that a small
// number of samples still sees the model from its main sides. The diagonals are not of unit
// length; GetCamera normalizes them.
constexpr double kSampleTable[14][3] = {{1, 0, 0},    {0, 1, 0},   {0, 0, 1},   {-1, 0, 0}, {0, -1, 0},
                                        {0, 0, -1},   {-1, -1, 1}, {1, -1, 1},  {-1, 1, 1}, {1, 1, 1},
                                        {-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}};

HBxPref_Reg DisplayPreferencesKey() {
  return HBxPref_Reg().OpenKey(u"System").OpenKey(u"Preferences").OpenKey(u"Display");
}

/// A buffer for a view; null when one of that size cannot be made.
std::unique_ptr<HWxRasterDrawTarget> CreateSurface(uint32_t width, uint32_t height) {
  // One side may be up to twice the maximum, but the area may not exceed that of the largest
  // square. The area is multiplied in 64 bits so that it cannot overflow.
  if (width == 0 || height == 0 || width > KQxVisibilityChecker::kMaxResolution * 2 ||
      height > KQxVisibilityChecker::kMaxResolution * 2 ||
      uint64_t{width} * height >
          uint64_t{KQxVisibilityChecker::kMaxResolution} * KQxVisibilityChecker::kMaxResolution) {
    return nullptr;
  }
  return std::make_unique<HWxRasterDrawTarget>(static_cast<int>(width), static_cast<int>(height), kBlack);
}

}  // namespace

// Cameras.

void KQxVisibilityCheckerSphereCameraGenerator::SetSphere(const OgmPoint3d& center, double size, const BBox& box) {
  m_center = center;
  m_size = size;
  m_box = box;
}

void KQxVisibilityCheckerSphereCameraGenerator::InitCamera() {
  m_camera.SetTarget(m_center);
  // The host's nominal window sets the window too; the window of the views is the sphere's.
  m_camera.SetNominalFieldOfView(1.0, 1.0);
  m_camera.SetFieldOfView(m_size, m_size);
  // The camera stands half of m_size from the center, so a depth of m_size reaches through the
  // whole sphere.
  m_camera.SetDepthLimits(0, -m_size);
}

OgmVector3d KQxVisibilityCheckerSphereCameraGenerator::SampleDirection(int32_t index) {
  if (index >= 1 && index <= 14) {
    const auto& entry = kSampleTable[index - 1];
    return {entry[0], entry[1], entry[2]};
  }
  // Past the table, directions are random and differ from run to run. The engine is static, so
  // successive calls continue one sequence.
  static std::mt19937 engine{std::random_device{}()};
  std::uniform_real_distribution<double> component(-1, 1);
  const double x = component(engine);
  const double y = component(engine);
  return {x, y, component(engine)};
}

HWxWorldCamera& KQxVisibilityCheckerSphereCameraGenerator::GetCamera(int32_t index) {
  const OgmVector3d direction = SampleDirection(index).normal();
  m_camera.SetPosition(m_center + direction * (m_size * 0.5));
  m_camera.SetTarget(m_center);
  // An up vector parallel to the view would leave the camera's roll undefined. Samples 3 and 6
  // look along Z, so they take X as up.
  const bool alongZ = m_camera.GetViewDirection().isParallelTo(OgmVector3d::kZAxis);
  m_camera.SetUpVector(alongZ ? OgmVector3d::kXAxis : OgmVector3d::kZAxis);
  if (m_fit) FitViewToBounds();
  return m_camera;
}

void KQxVisibilityCheckerSphereCameraGenerator::FitViewToBounds() {
  const OgmPoint3d low = m_box.IsEmpty() ? OgmPoint3d() : m_box.min;
  const OgmVector3d extent = m_box.Diagonal();
  const OgmMatrix3d viewing = m_camera.GetViewingMatrix();
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  for (int corner = 0; corner < 8; ++corner) {
    // The low three bits of the corner number choose the low or high end of each axis: corner 5,
    // binary 101, takes the high x and z and the low y.
    const OgmPoint3d seen = viewing * (low + OgmVector3d((corner & 1) ? extent.x : 0, (corner & 2) ? extent.y : 0,
                                                         (corner & 4) ? extent.z : 0));
    left = std::min(left, seen.x);
    right = std::max(right, seen.x);
    bottom = std::min(bottom, seen.y);
    top = std::max(top, seen.y);
  }
  // Setting only the size is enough, because the box is centred on the camera's target.
  m_camera.SetNominalFieldOfView(right - left, top - bottom);
}

// The check.

KQxVisibilityChecker::KQxVisibilityChecker(uint32_t resolution, bool keepAspect)
    : m_keepAspect(keepAspect), m_resolution(std::clamp(resolution, 1u, kMaxResolution)) {
  ReadSettings();
}

void KQxVisibilityChecker::ReadSettings() {
  const HBxPref_Reg display = DisplayPreferencesKey();
  uint32_t resolution = m_resolution;
  uint32_t samples = static_cast<uint32_t>(m_samples);
  display.Read(u"Occlusion Buffer Resolution", resolution);
  display.Read(u"Visibility Samples", samples);
  // Stored values are the user's to type: a buffer or a number of views past these would exhaust the machine.
  m_resolution = std::clamp(resolution, 1u, kMaxResolution);
  // Compared as unsigned before the cast, so a huge stored value becomes kMaxSamples and not a
  // negative count.
  m_samples = static_cast<int32_t>(std::min(samples, static_cast<uint32_t>(kMaxSamples)));
}

std::pair<uint32_t, uint32_t> KQxVisibilityChecker::BufferSize(uint32_t resolution, bool keepAspect,
                                                               const HWxWorldCamera::Extent& view) {
  const double area = view.width * view.height;
  // A view without area, or one that is not a number, has no shape to keep.
  if (!keepAspect || !(area > 0) || !std::isfinite(area)) return {resolution, resolution};
  // Keeps the shape of the view and about resolution squared pixels in all. With resolution 1000
  // and a view 4 by 1, the scale is 500 and the buffer 2000 by 500, a million pixels as for the
  // square.
  const double scale = std::sqrt(double(resolution) * resolution / area);
  const auto side = [](double length) {
    // The cap is one more than CreateSurface accepts, so an overlong side still fits the integer
    // type but is refused there, which leads RunSample to its square fallback.
    return static_cast<uint32_t>(std::min(length, double(2 * kMaxResolution) + 1));
  };
  return {side(scale * view.width), side(scale * view.height)};
}

void KQxVisibilityChecker::Check() {
  if (!m_renderer || !m_scanMgr || !m_cameraGenerator) return;
  HWxNullDrawTarget screen;
  GJxGraphicsContext graphics(screen);

  BBox box;
  ComputeBounds(box, graphics);
  const OgmPoint3d center = box.Center();
  const double diagonal = std::sqrt(box.DiagonalLengthSquared());
  const double size = kSphereGrowth * diagonal;
  // Each corner moves out along the diagonal by half the growth: a diagonal of 100 gives a size of
  // 110, and each end moves by 5.
  const OgmVector3d grow = box.Diagonal().normal() * ((size - diagonal) * 0.5);
  if (!box.IsEmpty()) box = BBox(box.min - grow, box.max + grow);

  const int32_t count = m_cameraGenerator->GetNumSamples();
  m_cameraGenerator->SetSphere(center, size, box);
  m_cameraGenerator->InitCamera();
  OnBeginCheck();
  // Indices start at 1, as the table in SampleDirection expects. The result of RunSample is
  // ignored: a view for which no buffer can be made adds nothing, and the others still run.
  for (int32_t index = 1; index <= count; ++index) RunSample(graphics, index, count, size);
  OnEndCheck();
  OnCheckDone();
}

bool KQxVisibilityChecker::RunSample(GJxGraphicsContext& graphics, int32_t index, int32_t count, double size) {
  HWxWorldCamera& camera = m_cameraGenerator->GetCamera(index);
  std::tie(m_width, m_height) = BufferSize(m_resolution, m_keepAspect, camera.GetNominalFieldOfView());
  auto device = CreateSurface(m_width, m_height);
  if (!device) {
    if (m_width == m_resolution && m_height == m_resolution) return false;
    m_width = m_height = m_resolution;
    device = CreateSurface(m_width, m_height);
    if (!device) return false;
    // A square buffer needs a square view, or the picture would be distorted; the sphere's size
    // covers the model from any direction.
    camera.SetNominalFieldOfView(size, size);
  }

  // Declared after the device, so this scope ends before the buffer that it draws to is freed.
  const GJxGraphicsContext::TargetScope drawing(graphics, *device);
  device->SetDepthPriority(0);
  device->SetDepthFunction(HWxDrawTarget::kDepthLessOrEqual);
  device->SetCamera(camera);
  device->Clear();

  OnBeginSample(index, count);
  m_renderer->Render(graphics);
  OnSampleRendered(index, count, *device);
  device->Scan(*m_scanMgr);
  OnSampleScanned(index, count);
  return true;
}

KQxPartsVisibilityChecker::KQxPartsVisibilityChecker(const GJxScenePath& root, uint32_t resolution, bool keepAspect)
    : KQxVisibilityChecker(resolution, keepAspect), m_root(root) {}

void KQxPartsVisibilityChecker::ComputeBounds(BBox& box, GJxGraphicsContext& graphics) {
  box = BBox();
  const auto group = ZObRef<GJxGroupNode>::DynamicCast(m_root.Root());
  if (!group) return;
  GJxSceneContext context(&graphics);
  box = group->NetBoundingBox(context).Transformed(m_root.NetXform());
}

// The face checker.

KQxFaceVisibilityChecker::KQxFaceVisibilityChecker(const GJxScenePath& root, double partRatio, double faceRatio,
                                                   bool acceptUnshrunkBodies, uint32_t resolution, bool keepAspect)
    : KQxPartsVisibilityChecker(root, resolution, keepAspect),
      m_faces(std::make_unique<KQxVisibilityCheckerFaceOccurrenceSet>(acceptUnshrunkBodies)),
      m_partRatio(partRatio / 2),
      m_faceRatio(faceRatio / 2) {
  m_cameraGenerator = std::make_unique<KQxVisibilityCheckerSphereCameraGenerator>(m_samples, keepAspect);
  m_report = &m_ownReport;
  // Without a group at the root no renderer is set, and Check returns at once. m_renderer only
  // points at the object that m_faceRenderer owns.
  if (const auto group = ZObRef<GJxGroupNode>::DynamicCast(m_root.Root())) {
    m_faceRenderer = std::make_unique<KQxVisibilityCheckerFaceOccurrenceRenderer>(*group, *m_faces);
    m_renderer = m_faceRenderer.get();
  }
}

KQxFaceVisibilityChecker::~KQxFaceVisibilityChecker() = default;

void KQxFaceVisibilityChecker::ComputeVisiblePartOccurrences() {
  if (m_faces->IsPartPassDone()) {
    m_faces->ClearMarks();
    // The flag has to be off during the pass: while it is on, only marked occurrences are drawn,
    // and the marks have just been cleared.
    m_faces->SetPartPassDone(false);
  }
  // A part pass counts occurrences, also after a face pass.
  m_faces->SetFaceMode(false);
  KQxVisibilityCheckerFaceScanMgr scan(*m_faces);
  m_scanMgr = &scan;
  Check();
  // The scan manager is a local of this function, so the pointer must not outlive the call.
  m_scanMgr = nullptr;
  m_faces->SetPartPassDone(true);
}

void KQxFaceVisibilityChecker::ComputeVisibleFaceOccurrences() {
  KQxVisibilityCheckerFaceScanMgr scan(*m_faces);
  m_scanMgr = &scan;
  m_faces->SetFaceMode(true);
  Check();
  m_scanMgr = nullptr;
}

void KQxFaceVisibilityChecker::OnSampleScanned(int32_t, int32_t) {
  const bool faceMode = m_faces->IsFaceMode();
  const double ratio = faceMode ? m_faceRatio : m_partRatio;
  // The ratio, halved in the constructor, is a share of the buffer's side and so is squared for
  // the area. A face ratio of 0.03125 becomes 0.015625, which in a buffer of 1024 by 1024 gives a
  // threshold of 256; a face needs 257 pixels in one view.
  auto threshold = static_cast<uint32_t>(ratio * ratio * m_width * m_height);
  if (!faceMode) threshold = std::max(threshold, kLeastPartPixels);
  const uint32_t last = m_faces->GetMaxModeID();
  for (uint32_t id = 1; id <= last; ++id) {
    if (static_cast<uint32_t>(m_faces->GetVisibleCount(id)) > threshold) {
      faceMode ? m_faces->MarkFace(id) : m_faces->MarkOccurrence(id);
    }
    // Cleared for marked and unmarked identifiers alike, so pixels from different views do not add
    // up to pass the threshold.
    m_faces->ClearCount(id);
  }
}

// Results.

uint32_t KQxFaceVisibilityResultsIterator::NextMarkedOccurrence(uint32_t from) const {
  while (from <= m_set.GetMaxID() && !m_set.IsOccurrenceMarked(from)) ++from;
  // One past GetMaxID when no marked occurrence is left, which IsDone reads as the end.
  return from;
}

void KQxFaceVisibilityResultsIterator::Reset() {
  m_faceCursor = 1;
  m_occurrenceCursor = NextMarkedOccurrence(1);
  m_faces.clear();
}

bool KQxFaceVisibilityResultsIterator::IsDone() const {
  // The face cursor runs from 1 to GetFaceCount() - 1: a count of 4 means faces 1, 2 and 3.
  return m_set.IsFaceMode() ? m_faceCursor + 1 > m_set.GetFaceCount() : m_occurrenceCursor > m_set.GetMaxID();
}

const GJxScenePath* KQxFaceVisibilityResultsIterator::GetNext() {
  if (IsDone()) return nullptr;
  if (m_set.IsFaceMode()) {
    m_faces.clear();
    const uint32_t owner = m_set.GetFaceOwner(m_faceCursor);
    // Collects the marked faces of one occurrence and stops at the first face of another, so it
    // relies on the faces of an occurrence being numbered in a row. An occurrence with no marked
    // face is still returned, with m_faces empty.
    for (; m_faceCursor < m_set.GetFaceCount() && m_set.GetFaceOwner(m_faceCursor) == owner; ++m_faceCursor) {
      if (m_set.IsFaceMarked(m_faceCursor)) m_faces.push_back(m_set.GetFace(m_faceCursor));
    }
    return &m_set.GetOccurrencePath(owner);
  }
  const GJxScenePath* const path = &m_set.GetOccurrencePath(m_occurrenceCursor);
  m_occurrenceCursor = NextMarkedOccurrence(m_occurrenceCursor + 1);
  return path;
}

// Rendering.

uint32_t KQxVisibilityCheckerPartsRenderer::Render(GJxGraphicsContext& graphics) {
  const GJxGraphicsContext::StyleScope styles(graphics, kIdentifierStyles);
  GJxRenderContext context(graphics);
  KQxVisibilityCheckerPartsRenderVisitor visitor(context, m_occurrences);
  m_root.Accept(visitor);
  return m_occurrences.GetMaxID();
}

void KQxVisibilityCheckerPartsRenderVisitor::Visit(GJxSceneNode& node) {
  if (!node.IsKindOf<VYxBodyNode>()) return VisitChildren(node);
  if (!Context().IsVisible()) return;
  const uint32_t id = m_occurrences.AddOccurrence(Context().Path(), m_lastId);
  HWxDrawTarget& target = Context().Graphics().GetDrawTarget();
  const HWxStateScope state(target);
  Context().ApplyToDrawTarget();
  target.SetID(id);
  Context().ShownNode().Render(Context());
  m_lastId = id;
}

uint32_t KQxVisibilityCheckerFaceOccurrenceRenderer::Render(GJxGraphicsContext& graphics) {
  const GJxGraphicsContext::StyleScope styles(graphics, kIdentifierStyles);
  const GJxColorMaterialPrimAttr white(HWxColor{1, 1, 1, 1.0f});
  const GJxPrimAttrScope colored(white, graphics.GetDrawTarget(), graphics.GetPrimAttrCtx());
  GJxRenderContext context(graphics);
  KQxVisibilityCheckerFaceOccurrenceRenderVisitor visitor(context, m_faces);
  m_root.Accept(visitor);
  return m_faces.GetMaxID();
}

void KQxVisibilityCheckerFaceOccurrenceRenderVisitor::Visit(GJxSceneNode& node) {
  if (auto* const bodies = ZObDynamicCast<GJxBodyDLNode>(&node)) return VisitBody(*bodies);
  VisitChildren(node);
}

void KQxVisibilityCheckerFaceOccurrenceRenderVisitor::VisitBody(GJxBodyDLNode& node) {
  const auto* const body = ZObDynamicCast<VYxBodyNode>(&node);
  const GJxScenePath& path = Context().Path();
  if (!Context().IsVisible() || m_faces.IsExcluded(path)) return;
  // The host's surface bodies stand for the bodies of the first kind; it has no shrink-wrap bodies among them. A
  // list of bodies that is no body node has no kind.
  const bool isSurface = body && body->GetType() == WNxBody::Type::kSurface;
  if (isSurface && !m_faces.IsIncluded(path)) return;

  const uint32_t occurrence = m_faces.AddOccurrence(path, m_lastOccurrence);
  // Set before any call of AddFace, which is handed the face alone and not its occurrence.
  m_faces.SetCurrentOccurrence(occurrence);
  if (isSurface && m_faces.AcceptsUnshrunkBodies()) {
    // An accepted surface body is taken as visible without counting pixels. It is not drawn, and
    // so hides nothing behind it.
    m_faces.MarkOccurrence(occurrence);
    if (!m_faces.IsFaceMode()) return;
    for (const auto& face : node.GetBodyDisplayList().Faces().GetItemsOfKind<GJxBodyDLEntity>()) {
      m_faces.MarkFace(m_faces.AddFace(face.Get()));
    }
    return;
  }
  // Occurrences that a finished part pass left unmarked are not drawn, and so no longer hide
  // others either.
  if (!m_faces.IsPartPassDone() || m_faces.IsOccurrenceMarked(occurrence)) Draw(node, occurrence);
  m_lastOccurrence = occurrence;
}

void KQxVisibilityCheckerFaceOccurrenceRenderVisitor::Draw(GJxBodyDLNode& node, uint32_t occurrence) {
  HWxDrawTarget& target = Context().Graphics().GetDrawTarget();
  const HWxStateScope state(target);
  if (!m_faces.IsFaceMode()) {
    Context().ApplyToDrawTarget();
    target.SetID(occurrence);
    node.Render(Context());
    return;
  }
  // Faces are drawn straight from the body's list, so the matrix of the occurrence is set here;
  // DoItem multiplies each face's own transforms onto it.
  target.SetModelingMatrix(Context().CurrentMatrix());
  if (!node.IsKindOf<VYxBodyNode>()) {
    target.SetDepthOffset(0, 0);
    return m_action.Apply(Context().Graphics(), node.GetBodyDisplayList());
  }
  // A body node may be shown by another in this occurrence, as an assembly's changes to a part are.
  auto* const shown = ZObDynamicCast<VYxBodyNode>(&Context().ShownNode());
  const VYxBodyNode& drawn = shown ? *shown : static_cast<VYxBodyNode&>(node);
  target.SetDepthOffset(1.0f, 1.0f);
  m_action.Apply(Context().Graphics(), drawn.GetBodyDL());
}

void KQxFaceOccurrenceVisibilityBodyDLAction::Apply(GJxGraphicsContext& graphics, GJxBodyDisplayList& list) {
  for (const auto& face : list.Faces().GetItemsOfKind<GJxBodyDLEntity>()) DoItem(graphics, *face);
}

void KQxFaceOccurrenceVisibilityBodyDLAction::DoItem(GJxGraphicsContext& graphics, GJxBodyDLEntity& face) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  // Restores the matrix after each face; without it the transforms of one face would carry over to
  // the next.
  const HWxStateScope state(target);
  const auto path = face.GetPath();
  for (auto element = path.rbegin(); element != path.rend(); ++element) {
    if (const auto transform = (*element)->GetTransform()) target.MultiplyModelingMatrix(*transform);
  }
  const uint32_t id = m_faces.AddFace(&face);
  // Set before the face is drawn so that its pixels carry this number, under which OnSampleScanned
  // later looks up the count.
  target.SetID(id);
  face.Draw(graphics, graphics.GetPrimAttrCtx());
  m_lastFace = id;
}
