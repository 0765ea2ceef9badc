/*
 * Implements a picture lying in a planar sketch, and two constraints that position things from
 * sketch geometry. One lays the picture along the first line of its frame, the other moves a text
 * to a point. Both find their operands by the order in which their constructors pass them, and
 * push the result into the picture or text when computed.
 */
#include "host/Kernel/Sketch/WNxPicture.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Text/WNxString.h"

ZOB_DEFINE(WNxPicture, .revision = 1);
ZOB_DEFINE(WNxPictureFrameConstraint);
ZOB_DEFINE(WNxTextPointConstraint);

ZObRef<WNxPlanarSketch> WNxPicture::GetSketch() const {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxPlanarSketch>(this);
}

// Reads five fields in their stored order; the two transparency fields are not in the stream and
// keep their unset defaults.
void WNxPicture::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_source);
  stream.Read(m_item);
  stream.Read(m_width);
  stream.Read(m_height);
  stream.Read(m_alignment);
}

void WNxPicture::SetAspect(double aspect) {
  Place(m_alignment, m_width, m_width * aspect);
  MarkEdited();
}

void WNxPicture::Place(const OgmMatrix3d& alignment, double width, double height) {
  m_alignment = alignment;
  m_width = width;
  m_height = height;
  SetFlag(kDisplayStaleFlag);
}

WNxPictureFrameConstraint::WNxPictureFrameConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxPicture> picture,
                                                     const ZObRefVect<WNxLine2>& frame)
    : WNxConstraint(fragment, {picture}) {
  for (const auto& line : frame) AddInput(line).Ignore();
}

HBxResult WNxPictureFrameConstraint::Compute(WNxComputeContext&) {
  const auto picture = Input<WNxPicture>(0);
  const auto bottom = Input<WNxLine2>(1)->AllocOgmCurve2d();
  // The width is a divisor below. Both sides scale alike: 40 by 30 on a line of length 80 becomes
  // 80 by 60.
  if (!bottom || picture->GetWidth() <= 0) return {};
  const OgmVector2d along = bottom->tangentAt(0);
  picture->Place(To3d(OgmMatrix2d::coordSystem(bottom->startPoint(), along, along.perpVector())), bottom->length(),
                 picture->GetHeight() * bottom->length() / picture->GetWidth());
  return {};
}

WNxTextPointConstraint::WNxTextPointConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> point,
                                               ZObRef<WNxString> text)
    : WNxDirectedConstraint(fragment, {point}, {text}) {}

ZObRef<WNxString> WNxTextPointConstraint::GetString() const { return Output<WNxString>(); }

HBxResult WNxTextPointConstraint::Compute(WNxComputeContext&) {
  if (const auto text = GetString()) text->SetPosition(To3d(GetPoint()->GetPosition()));
  return {};
}
