/*
 * Measures and draws what a pattern repeats by holding one copy of the content and a transform for
 * each occurrence. The content is filled by the `Extra` chain on first need after an `Update`.
 * `GetBox` and `Draw` cover the copies only, while the functions for one occurrence also accept
 * the original, number 1.
 */
#include "host/Scene/Outlines/VYxPatternOutline.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Parts/WNxPattern.h"

ZOB_DEFINE_TRANSIENT(VYxPatternOutline);
ZOB_DEFINE_TRANSIENT(VYxRectangularPatternOutline);
ZOB_DEFINE_TRANSIENT(VYxPolarPatternOutline);
ZOB_DEFINE_TRANSIENT(VYxTriangularPatternOutline);
ZOB_DEFINE_TRANSIENT(VYxMirrorPatternOutline);
ZOB_DEFINE_TRANSIENT(VYxSketchDrivenPatternOutline);

namespace {
constexpr uint32_t kFirstCopy = 2;
}

VYxPatternOutline::VYxPatternOutline(Owner owner, const ZObRef<WNxPattern>& pattern, EFeatureType type)
    : VYxFeatureOutline(owner, pattern, type) {}

ZObRef<WNxPattern> VYxPatternOutline::GetPattern() const { return ZObRef<WNxPattern>::DynamicCast(GetNode()); }

const VYxPatternOutline::Content& VYxPatternOutline::GetContent() const {
  EnsureFresh();
  return m_content;
}

void VYxPatternOutline::Refresh() {
  m_content = {};
  if (GetNode()) Extra::Head().Refresh(*this, m_content);
}

OgmMatrix3d VYxPatternOutline::GetOccurrenceTransform(uint32_t occurrence) const {
  // Occurrence 3 reads `transforms[2]`. The count call refreshes the content, so it must come
  // before the indexing; 0 fails the first test and gives the identity.
  return occurrence >= 1 && occurrence <= GetOccurrenceCount() ? m_content.transforms[occurrence - 1] : OgmMatrix3d();
}

BBox VYxPatternOutline::GetOccurenceBox(uint32_t occurrence) const {
  const Content& content = GetContent();
  BBox box = BBox::Around(content.segmentEnds);
  box.Extend(BBox::Around(content.workPoints));
  if (content.solidBody) box.Extend(content.solidBody->box);
  for (const auto& participant : content.participants) {
    // Participants count only without a solid body, matching what `DrawOccurence` draws.
    if (participant && !content.solidBody) box.Extend(participant->GetBox());
  }
  return box.Transformed(GetOccurrenceTransform(occurrence));
}

void VYxPatternOutline::DrawOccurence(HWxDrawTarget& target, uint32_t occurrence) const {
  const Content& content = GetContent();
  const HWxStateScope scope(target, target.GetModelingMatrix() * GetOccurrenceTransform(occurrence));
  if (!content.segmentEnds.empty()) target.DrawLines(content.segmentEnds);
  for (const OgmPoint3d& point : content.workPoints) target.DrawMarker2D(point, GJxMarkerStyle::kPlus);
  // Returning here keeps the participants from being drawn as well as the body that replaces them;
  // lines and markers are already out.
  if (content.solidBody) return content.solidBody->Draw(target);
  for (const auto& participant : content.participants) {
    if (participant) participant->Draw(target);
  }
}

BBox VYxPatternOutline::GetBox() const {
  BBox box;
  // With three transforms this joins occurrences 2 and 3; with none or one, nothing is added to
  // the box.
  for (uint32_t occurrence = kFirstCopy; occurrence <= GetOccurrenceCount(); ++occurrence)
    box.Extend(GetOccurenceBox(occurrence));
  return box;
}

void VYxPatternOutline::Draw(HWxDrawTarget& target) const {
  for (uint32_t occurrence = kFirstCopy; occurrence <= GetOccurrenceCount(); ++occurrence)
    DrawOccurence(target, occurrence);
}
