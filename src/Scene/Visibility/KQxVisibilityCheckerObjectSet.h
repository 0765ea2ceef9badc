#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/Scene/GJxScenePath.h"

class GJxBodyDLEntity;

/// Decides from a pixel count whether what was counted is seen.
class VisibilityTest {
 public:
  virtual ~VisibilityTest() = default;
  virtual bool IsVisible(int32_t count) const = 0;
  virtual int32_t MinimumViews() const = 0;
  virtual int32_t Reserved() const = 0;
};

/// Seen when more than so many pixels show it.
class KQxVisibilityTestThreshhold : public VisibilityTest {
 public:
  explicit KQxVisibilityTestThreshhold(int32_t threshold) : m_threshold(threshold) {}

  bool IsVisible(int32_t count) const override { return count > m_threshold; }
  int32_t MinimumViews() const override { return 1; }
  int32_t Reserved() const override { return 0; }

 private:
  int32_t m_threshold;
};

/// Hands out the identifiers that objects are drawn with, and counts the pixels that each wins. Identifier 0 is the
/// background and names no object.
class KQxVisibilityCheckerObjectSet {
 public:
  virtual ~KQxVisibilityCheckerObjectSet() = default;

  /// Counts one pixel. An identifier that was never handed out is not counted and sets the error flag.
  virtual void IncrVisibleCount(uint32_t id) = 0;
  /// 0 for an identifier that was never handed out.
  virtual int32_t GetVisibleCount(uint32_t id) const = 0;
  virtual bool IsVisible(uint32_t id, const VisibilityTest& test) const { return test.IsVisible(GetVisibleCount(id)); }
  /// The last identifier handed out; 0 when none was.
  virtual uint32_t GetMaxID() const = 0;
  virtual void Coalesce(const VisibilityTest&) {}
  virtual void AddToDump(std::vector<std::u16string>& /*report*/, uint32_t /*flags*/) const {}
  virtual void Reset() { m_error = 0; }

  /// 1 once a pixel of an unknown identifier was met.
  uint32_t GetError() const { return m_error; }

 protected:
  KQxVisibilityCheckerObjectSet() = default;
  KQxVisibilityCheckerObjectSet(const KQxVisibilityCheckerObjectSet&) = default;
  KQxVisibilityCheckerObjectSet& operator=(const KQxVisibilityCheckerObjectSet&) = default;

  uint32_t m_error = 0;
};

/// The occurrences of a scene, by scene path.
class KQxVisibilityCheckerOccurrenceObjectSet : public KQxVisibilityCheckerObjectSet {
 public:
  /// What `AddToDump` asks for.
  enum EDumpFlag : uint32_t { kDumpSummary = 1, kDumpPaths = 2, kDumpNodes = 4 };

  KQxVisibilityCheckerOccurrenceObjectSet();
  KQxVisibilityCheckerOccurrenceObjectSet(const KQxVisibilityCheckerOccurrenceObjectSet&) = default;
  KQxVisibilityCheckerOccurrenceObjectSet& operator=(const KQxVisibilityCheckerOccurrenceObjectSet&) = default;

  void IncrVisibleCount(uint32_t id) override;
  int32_t GetVisibleCount(uint32_t id) const override;
  uint32_t GetMaxID() const override { return static_cast<uint32_t>(m_paths.size() - 1); }
  void AddToDump(std::vector<std::u16string>& report, uint32_t flags) const override;
  void Reset() override;

  /// The identifier of a path, new or known. The search starts at `hint`, where a walk that meets the occurrences in
  /// the order of the last one finds each at once.
  virtual uint32_t AddOccurrence(const GJxScenePath& path, uint32_t hint);
  /// The empty path for an identifier that was never handed out.
  const GJxScenePath& GetOccurrencePath(uint32_t id) const;

 protected:
  /// The identifier of `path` at or after `hint`; 0 when it is not known.
  uint32_t FindOccurrence(const GJxScenePath& path, uint32_t hint) const;

  std::vector<GJxScenePath> m_paths;
  std::vector<uint32_t> m_counts;
};

/// The occurrences of a scene and the faces of their bodies. A face is told by its display-list entity and the
/// occurrence it was drawn in.
class KQxVisibilityCheckerFaceOccurrenceSet : public KQxVisibilityCheckerOccurrenceObjectSet {
 public:
  /// With `acceptUnshrunkBodies`, surface bodies count as seen without being drawn.
  explicit KQxVisibilityCheckerFaceOccurrenceSet(bool acceptUnshrunkBodies);

  /// Counts faces in face mode, occurrences otherwise.
  void IncrVisibleCount(uint32_t id) override;
  int32_t GetVisibleCount(uint32_t id) const override;
  void AddToDump(std::vector<std::u16string>& report, uint32_t flags) const override;
  void Reset() override;
  uint32_t AddOccurrence(const GJxScenePath& path, uint32_t hint) override;

  /// The identifier of a face of the current occurrence, new or known.
  uint32_t AddFace(const GJxBodyDLEntity* face);
  uint32_t GetFaceCount() const { return static_cast<uint32_t>(m_faces.size()); }
  const GJxBodyDLEntity* GetFace(uint32_t id) const { return id < m_faces.size() ? m_faces[id] : nullptr; }
  uint32_t GetFaceOwner(uint32_t id) const { return id < m_faceOwners.size() ? m_faceOwners[id] : 0; }
  uint32_t GetOccurrenceCount() const { return static_cast<uint32_t>(m_paths.size()); }
  /// The last identifier of the present mode: of a face in face mode, else of an occurrence.
  uint32_t GetMaxModeID() const { return m_faceMode ? GetFaceCount() - 1 : GetMaxID(); }

  uint32_t GetCurrentOccurrence() const { return m_currentOccurrence; }
  void SetCurrentOccurrence(uint32_t id) { m_currentOccurrence = id; }
  bool IsFaceMode() const { return m_faceMode; }
  void SetFaceMode(bool on) { m_faceMode = on; }
  bool IsPartPassDone() const { return m_partPassDone; }
  void SetPartPassDone(bool done) { m_partPassDone = done; }
  bool AcceptsUnshrunkBodies() const { return m_acceptUnshrunkBodies; }

  bool IsOccurrenceMarked(uint32_t id) const { return id < m_visibleOccurrences.size() && m_visibleOccurrences[id]; }
  void MarkOccurrence(uint32_t id);
  bool IsFaceMarked(uint32_t id) const { return id < m_visibleFaces.size() && m_visibleFaces[id]; }
  void MarkFace(uint32_t id);
  /// Clears the marks of occurrences and faces, which keep their identifiers.
  void ClearMarks();
  /// Sets the count of an identifier of the present mode to 0.
  void ClearCount(uint32_t id);

  void SetExcluded(std::vector<GJxScenePath> paths) { m_excluded = std::move(paths); }
  void SetIncluded(bool includeAll, std::vector<GJxScenePath> paths) {
    m_includeAll = includeAll;
    m_included = std::move(paths);
  }
  bool IsExcluded(const GJxScenePath& path) const { return std::ranges::count(m_excluded, path) > 0; }
  bool IsIncluded(const GJxScenePath& path) const { return m_includeAll || std::ranges::count(m_included, path) > 0; }

 private:
  void PutBackPlaceholders();

  std::vector<const GJxBodyDLEntity*> m_faces;
  std::multimap<const GJxBodyDLEntity*, uint32_t> m_faceIds;
  std::vector<uint32_t> m_faceOwners;
  std::vector<uint32_t> m_faceCounts;
  uint32_t m_currentOccurrence = 0;
  bool m_faceMode = false;
  bool m_partPassDone = false;
  std::vector<bool> m_visibleOccurrences;
  std::vector<bool> m_visibleFaces;
  std::vector<GJxScenePath> m_excluded;
  std::vector<GJxScenePath> m_included;
  bool m_acceptUnshrunkBodies;
  bool m_includeAll = true;
};
