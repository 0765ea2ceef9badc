#pragma once

#include "host/Scene/Outlines/VYxFeatureOutline.h"

class WNxPattern;

/// What a pattern repeats, at each of its occurrences. They count from 1, which is the original.
class VYxPatternOutline : public VYxFeatureOutline {
  ZOB_CLASS(VYxPatternOutline, VYxFeatureOutline);

 public:
  struct Content {
    VYxFeatureOutlines participants;
    /// Stand-ins for work geometry: two ends for each axis and for each diagonal of a plane, and the points.
    std::vector<OgmPoint3d> segmentEnds;
    std::vector<OgmPoint3d> workPoints;
    /// The body that a pattern of the part repeats, which is drawn in place of the participants.
    std::optional<VYxWireframe> solidBody;
    /// One for each occurrence; the identity for one that is out of bounds.
    std::vector<OgmMatrix3d> transforms;
  };

  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void Refresh(VYxPatternOutline&, Content&) {}
  };

  ZObRef<WNxPattern> GetPattern() const;
  const Content& GetContent() const;
  uint32_t GetOccurrenceCount() const { return GetContent().transforms.size(); }
  /// The identity for a number that is no occurrence's.
  OgmMatrix3d GetOccurrenceTransform(uint32_t occurrence) const;
  BBox GetOccurenceBox(uint32_t occurrence) const;
  void DrawOccurence(HWxDrawTarget& target, uint32_t occurrence) const;

  /// These two take in the occurrences that the pattern itself has made.
  BBox GetBox() const override;
  void Draw(HWxDrawTarget& target) const override;

 protected:
  VYxPatternOutline(Owner owner, const ZObRef<WNxPattern>& pattern, EFeatureType type);

 private:
  void Refresh() override;

  Content m_content;
};

class VYxRectangularPatternOutline : public VYxPatternOutline {
  ZOB_CLASS(VYxRectangularPatternOutline, VYxPatternOutline);

 public:
  VYxRectangularPatternOutline(Owner owner, const ZObRef<WNxPattern>& pattern)
      : VYxPatternOutline(owner, pattern, kRectangularPattern) {}
};

class VYxPolarPatternOutline : public VYxPatternOutline {
  ZOB_CLASS(VYxPolarPatternOutline, VYxPatternOutline);

 public:
  VYxPolarPatternOutline(Owner owner, const ZObRef<WNxPattern>& pattern)
      : VYxPatternOutline(owner, pattern, kPolarPattern) {}
};

class VYxTriangularPatternOutline : public VYxPatternOutline {
  ZOB_CLASS(VYxTriangularPatternOutline, VYxPatternOutline);

 public:
  VYxTriangularPatternOutline(Owner owner, const ZObRef<WNxPattern>& pattern)
      : VYxPatternOutline(owner, pattern, kTriangularPattern) {}
};

class VYxMirrorPatternOutline : public VYxPatternOutline {
  ZOB_CLASS(VYxMirrorPatternOutline, VYxPatternOutline);

 public:
  VYxMirrorPatternOutline(Owner owner, const ZObRef<WNxPattern>& pattern)
      : VYxPatternOutline(owner, pattern, kMirrorPattern) {}
};

class VYxSketchDrivenPatternOutline : public VYxPatternOutline {
  ZOB_CLASS(VYxSketchDrivenPatternOutline, VYxPatternOutline);

 public:
  VYxSketchDrivenPatternOutline(Owner owner, const ZObRef<WNxPattern>& pattern)
      : VYxPatternOutline(owner, pattern, kSketchDrivenPattern) {}
};
