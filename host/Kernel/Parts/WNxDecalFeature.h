#pragma once

#include "host/Kernel/Graph/WNxNode.h"

class WNxBody;
class WNxPicture;
class WNxPlanarSketch;

/// A picture of a sketch that faces of a part show. A face that shows it carries its node id, with the place of the
/// picture on the face, in its decal data (`OQxDecalUtil`).
class WNxDecalFeature : public WNxState {
  ZOB_CLASS(WNxDecalFeature, WNxState);

 public:
  /// `wrapToFace` bends the picture around curved faces instead of projecting it along the sketch's normal;
  /// `applyMask` leaves out the picture's mask colour.
  WNxDecalFeature(ZObRef<WNxFragment> fragment, ZObRef<WNxPicture> picture, bool wrapToFace, bool applyMask);

  ZObRef<WNxPicture> GetPicture() const { return m_picture; }
  /// The sketch of its picture; null when the picture is gone.
  ZObRef<WNxPlanarSketch> GetSketch() const;
  bool IsDecalWrappedToFace() const { return m_wrapToFace; }
  bool IfApplyMask() const { return m_applyMask; }

 private:
  WNxDecalFeature() = default;

  ZObField<ZObRef<WNxPicture>> m_picture;
  ZObField<bool> m_wrapToFace;
  ZObField<bool> m_applyMask;
  ZOB_FIELDS(m_picture, m_wrapToFace, m_applyMask);
};

namespace WNxDecalUtil {

/// The decal of this id in the part of `body`; null when there is none.
ZObRef<WNxDecalFeature> GetDecalFeatureFromId(uint32_t id, const ZObRef<WNxBody>& body);

}  // namespace WNxDecalUtil
