#pragma once

#include <memory>

#include "host/Graphics/HWxRasterDrawTarget.h"
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Scene/GJxSceneVisitor.h"
#include "src/Scene/Visibility/KQxVisibilityCheckerObjectSet.h"

class GJxBodyDLNode;
class GJxBodyDisplayList;
class GJxGraphicsContext;
class GJxGroupNode;

/// Aims one camera at the model for each view of a check.
class VisibilityCheckerCameraGenerator {
 public:
  explicit VisibilityCheckerCameraGenerator(int32_t samples) : m_samples(samples) {}
  virtual ~VisibilityCheckerCameraGenerator() = default;

  virtual void InitCamera() = 0;
  virtual int32_t GetNumSamples() const = 0;
  /// Valid until the next call.
  virtual HWxWorldCamera& GetCamera(int32_t index) = 0;

 protected:
  int32_t m_samples;
  HWxWorldCamera m_camera{2.0, 2.0};
};

/// Cameras on a sphere around the model, looking at its centre: the six axis directions, the eight diagonals, and
/// random directions past those.
class KQxVisibilityCheckerSphereCameraGenerator : public VisibilityCheckerCameraGenerator {
 public:
  /// With `fit`, each view is narrowed to the model's box as that view sees it.
  KQxVisibilityCheckerSphereCameraGenerator(int32_t samples, bool fit)
      : VisibilityCheckerCameraGenerator(samples), m_fit(fit) {}

  /// The sphere's centre and diameter, and the box it holds.
  void SetSphere(const OgmPoint3d& center, double size, const BBox& box);
  void InitCamera() override;
  int32_t GetNumSamples() const override { return m_samples; }
  HWxWorldCamera& GetCamera(int32_t index) override;

  /// From the centre towards the camera of a view; indices from 1.
  static OgmVector3d SampleDirection(int32_t index);

 private:
  void FitViewToBounds();

  OgmPoint3d m_center;
  double m_size = 1.0;
  BBox m_box;
  bool m_fit;
};

/// Draws the scene of a check, each object with its identifier.
class VisibilityCheckerRenderer {
 public:
  virtual ~VisibilityCheckerRenderer() = default;
  /// The last identifier handed out.
  virtual uint32_t Render(GJxGraphicsContext& graphics) = 0;
};

/// Tells an object set of each pixel of a view.
class KQxVisibilityCheckerScanMgr : public HWxIDScanMgr {
 public:
  explicit KQxVisibilityCheckerScanMgr(KQxVisibilityCheckerObjectSet& objects) : m_objects(objects) {}

  void OnScanID(uint32_t id) override { m_objects.IncrVisibleCount(id); }

 private:
  KQxVisibilityCheckerObjectSet& m_objects;
};

/// The scan manager of the passes of a face checker.
class KQxVisibilityCheckerFaceScanMgr : public KQxVisibilityCheckerScanMgr {
 public:
  using KQxVisibilityCheckerScanMgr::KQxVisibilityCheckerScanMgr;
};

/// Works out what of a scene can be seen from outside: it draws the scene from a ring of views into identifier
/// buffers, and counts the pixels that each object wins in the depth test. Without a renderer, a scan manager or a
/// camera generator a check draws nothing.
class KQxVisibilityChecker {
 public:
  /// The sides of a buffer are at most this many pixels, and a check has at most so many views.
  static constexpr uint32_t kMaxResolution = 4096;
  static constexpr int32_t kMaxSamples = 1000;

  virtual ~KQxVisibilityChecker() = default;

  /// Renders every view and scans it.
  void Check();

  /// None of these is owned.
  void SetVCR(VisibilityCheckerRenderer* renderer) { m_renderer = renderer; }
  void SetScanMgr(KQxVisibilityCheckerScanMgr* manager) { m_scanMgr = manager; }
  void SetReport(std::vector<std::u16string>* report) { m_report = report; }
  KQxVisibilityCheckerSphereCameraGenerator* GetCameraGenerator() const { return m_cameraGenerator.get(); }

  uint32_t GetResolution() const { return m_resolution; }
  int32_t GetSampleCount() const { return m_samples; }
  uint32_t GetBufferWidth() const { return m_width; }
  uint32_t GetBufferHeight() const { return m_height; }

  /// The buffer of a view: `resolution` square, or of the view's shape with about as many pixels.
  static std::pair<uint32_t, uint32_t> BufferSize(uint32_t resolution, bool keepAspect,
                                                  const HWxWorldCamera::Extent& view);

 protected:
  KQxVisibilityChecker(uint32_t resolution, bool keepAspect);

  /// Takes the buffer resolution and the number of views from the display preferences.
  virtual void ReadSettings();
  /// The box of the model, in world coordinates.
  virtual void ComputeBounds(BBox& box, GJxGraphicsContext& graphics) = 0;
  virtual void OnBeginCheck() {}
  virtual void OnEndCheck() {}
  virtual void OnBeginSample(int32_t /*index*/, int32_t /*count*/) {}
  virtual void OnSampleRendered(int32_t /*index*/, int32_t /*count*/, const HWxRasterDrawTarget& /*device*/) {}
  virtual void OnSampleScanned(int32_t /*index*/, int32_t /*count*/) {}
  virtual void OnCheckDone() {}

  VisibilityCheckerRenderer* m_renderer = nullptr;
  KQxVisibilityCheckerScanMgr* m_scanMgr = nullptr;
  std::unique_ptr<KQxVisibilityCheckerSphereCameraGenerator> m_cameraGenerator;
  std::vector<std::u16string>* m_report = nullptr;
  bool m_keepAspect;
  uint32_t m_resolution;
  int32_t m_samples = 14;
  uint32_t m_width = 0;
  uint32_t m_height = 0;

 private:
  /// Draws and scans one view; false when no buffer could be made for it.
  bool RunSample(GJxGraphicsContext& graphics, int32_t index, int32_t count, double size);
};

/// Finds the part occurrences under a scene path that can be seen.
class KQxPartsVisibilityChecker : public KQxVisibilityChecker {
 public:
  KQxPartsVisibilityChecker(const GJxScenePath& root, uint32_t resolution, bool keepAspect);

  const GJxScenePath& GetRootPath() const { return m_root; }

 protected:
  void ComputeBounds(BBox& box, GJxGraphicsContext& graphics) override;

  GJxScenePath m_root;
};

/// Iterates over the occurrences found visible, with their visible faces.
class KQxFaceVisibilityResultsIterator {
 public:
  explicit KQxFaceVisibilityResultsIterator(const KQxVisibilityCheckerFaceOccurrenceSet& set) : m_set(set) { Reset(); }

  void Reset();
  bool IsDone() const;
  /// Null when done. In face mode an occurrence is returned even when none of its faces is visible.
  const GJxScenePath* GetNext();
  /// Those of the occurrence last returned.
  void GetVisibleFaces(std::vector<const GJxBodyDLEntity*>& faces) const { faces = m_faces; }

 private:
  uint32_t NextMarkedOccurrence(uint32_t from) const;

  const KQxVisibilityCheckerFaceOccurrenceSet& m_set;
  uint32_t m_faceCursor = 1;
  uint32_t m_occurrenceCursor = 1;
  std::vector<const GJxBodyDLEntity*> m_faces;
};

/// Finds the part occurrences that can be seen and then their faces that can. A part pass comes first; a face pass
/// after it draws only the occurrences found visible.
class KQxFaceVisibilityChecker : public KQxPartsVisibilityChecker {
 public:
  /// The ratios are of the side of a buffer: an object is visible in a view when it has more pixels than the square
  /// of half its ratio times the buffer's; a part also needs more than 10.
  KQxFaceVisibilityChecker(const GJxScenePath& root, double partRatio, double faceRatio, bool acceptUnshrunkBodies,
                           uint32_t resolution, bool keepAspect);
  ~KQxFaceVisibilityChecker() override;

  void ComputeVisiblePartOccurrences();
  void ComputeVisibleFaceOccurrences();
  void ExcludePartOccurrences(std::vector<GJxScenePath> paths) { m_faces->SetExcluded(std::move(paths)); }
  /// Without `includeAll`, surface bodies count only on these occurrences.
  void IncludePartOccurrences(bool includeAll, std::vector<GJxScenePath> paths) {
    m_faces->SetIncluded(includeAll, std::move(paths));
  }
  /// The caller owns it; it must not outlive the checker.
  KQxFaceVisibilityResultsIterator* GetResults() const { return new KQxFaceVisibilityResultsIterator(*m_faces); }

  const KQxVisibilityCheckerFaceOccurrenceSet& GetFaceSet() const { return *m_faces; }
  const std::vector<std::u16string>& GetReport() const { return m_ownReport; }

 protected:
  /// Marks what had more pixels than the threshold in this view, and starts the counts again.
  void OnSampleScanned(int32_t index, int32_t count) override;

 private:
  std::vector<std::u16string> m_ownReport;
  std::unique_ptr<KQxVisibilityCheckerFaceOccurrenceSet> m_faces;
  std::unique_ptr<VisibilityCheckerRenderer> m_faceRenderer;
  double m_partRatio;
  double m_faceRatio;
};

/// Draws each visible body occurrence under a node with its own identifier.
class KQxVisibilityCheckerPartsRenderer : public VisibilityCheckerRenderer {
 public:
  KQxVisibilityCheckerPartsRenderer(GJxSceneNode& root, KQxVisibilityCheckerOccurrenceObjectSet& occurrences)
      : m_root(root), m_occurrences(occurrences) {}

  uint32_t Render(GJxGraphicsContext& graphics) override;

 private:
  GJxSceneNode& m_root;
  KQxVisibilityCheckerOccurrenceObjectSet& m_occurrences;
};

/// Draws the occurrences of a face set, in part mode each with its identifier, in face mode each face with its own.
class KQxVisibilityCheckerFaceOccurrenceRenderer : public VisibilityCheckerRenderer {
 public:
  KQxVisibilityCheckerFaceOccurrenceRenderer(GJxGroupNode& root, KQxVisibilityCheckerFaceOccurrenceSet& faces)
      : m_root(root), m_faces(faces) {}

  uint32_t Render(GJxGraphicsContext& graphics) override;

 private:
  GJxGroupNode& m_root;
  KQxVisibilityCheckerFaceOccurrenceSet& m_faces;
};

/// Draws each face of a body display list with the identifier of that face in the current occurrence.
class KQxFaceOccurrenceVisibilityBodyDLAction {
 public:
  explicit KQxFaceOccurrenceVisibilityBodyDLAction(KQxVisibilityCheckerFaceOccurrenceSet& faces) : m_faces(faces) {}

  void Apply(GJxGraphicsContext& graphics, GJxBodyDisplayList& list);

 private:
  void DoItem(GJxGraphicsContext& graphics, GJxBodyDLEntity& face);

  KQxVisibilityCheckerFaceOccurrenceSet& m_faces;
  uint32_t m_lastFace = 0;
};

/// The walk of the parts renderer.
class KQxVisibilityCheckerPartsRenderVisitor : public GJxRenderVisitor {
 public:
  KQxVisibilityCheckerPartsRenderVisitor(GJxRenderContext& context,
                                         KQxVisibilityCheckerOccurrenceObjectSet& occurrences)
      : GJxRenderVisitor(context), m_occurrences(occurrences) {}

  void Visit(GJxSceneNode& node) override;

 private:
  KQxVisibilityCheckerOccurrenceObjectSet& m_occurrences;
  uint32_t m_lastId = 0;
};

/// The walk of the face occurrence renderer.
class KQxVisibilityCheckerFaceOccurrenceRenderVisitor : public GJxRenderVisitor {
 public:
  KQxVisibilityCheckerFaceOccurrenceRenderVisitor(GJxRenderContext& context,
                                                  KQxVisibilityCheckerFaceOccurrenceSet& faces)
      : GJxRenderVisitor(context), m_faces(faces), m_action(faces) {}

  void Visit(GJxSceneNode& node) override;

 private:
  void VisitBody(GJxBodyDLNode& node);
  void Draw(GJxBodyDLNode& node, uint32_t occurrence);

  KQxVisibilityCheckerFaceOccurrenceSet& m_faces;
  uint32_t m_lastOccurrence = 0;
  KQxFaceOccurrenceVisibilityBodyDLAction m_action;
};
