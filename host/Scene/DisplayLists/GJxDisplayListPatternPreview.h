#pragma once

#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"

/// What the preview of a pattern shows of its members before they exist: each item knows the indices of the members
/// that it stands for, in the order of its pieces.
class GJxPatternPreviewMembers {
 public:
  const std::vector<uint32_t>& GetMembers() const { return m_members; }
  /// The member of the i-th piece; nothing past the last.
  std::optional<uint32_t> GetMember(size_t i) const {
    return i < m_members.size() ? std::optional(m_members[i]) : std::nullopt;
  }

 protected:
  explicit GJxPatternPreviewMembers(std::vector<uint32_t> members) : m_members(std::move(members)) {}

 private:
  std::vector<uint32_t> m_members;
};

/// A point for each member, such as the centre of a hole to come.
class GJxDisplayListPatternPreviewPoint : public GJxDisplayListPointSet, public GJxPatternPreviewMembers {
  ZOB_CLASS(GJxDisplayListPatternPreviewPoint, GJxDisplayListPointSet);

 public:
  GJxDisplayListPatternPreviewPoint(std::vector<OgmPoint3d> points, std::vector<uint32_t> members)
      : GJxDisplayListPointSet(std::move(points)), GJxPatternPreviewMembers(std::move(members)) {}

 private:
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;
};

/// A polyline for each member, such as the outline of a member's profile.
class GJxDisplayListPatternPreviewLine : public GJxDisplayListPolyLineSet, public GJxPatternPreviewMembers {
  ZOB_CLASS(GJxDisplayListPatternPreviewLine, GJxDisplayListPolyLineSet);

 public:
  GJxDisplayListPatternPreviewLine(Polylines polylines, std::vector<uint32_t> members)
      : GJxDisplayListPolyLineSet(std::move(polylines)), GJxPatternPreviewMembers(std::move(members)) {}

 private:
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;
};

/// The shaded shape of members.
class GJxDisplayListPatternPreviewMesh : public GJxDisplayListMesh, public GJxPatternPreviewMembers {
  ZOB_CLASS(GJxDisplayListPatternPreviewMesh, GJxDisplayListMesh);

 public:
  GJxDisplayListPatternPreviewMesh(Data data, std::vector<uint32_t> members)
      : GJxDisplayListMesh(std::move(data)), GJxPatternPreviewMembers(std::move(members)) {}

 private:
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;
};
