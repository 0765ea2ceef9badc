#pragma once

// What the user has chosen to see of the constraints of a sketch.

#include "host/Geometry/OgmPoint2d.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Graph/WNxObject.h"

/// A choice to show something, which can be switched off without being forgotten.
class KQxShowStateAttr : public WNxAttribute {
  ZOB_CLASS(KQxShowStateAttr, WNxAttribute);

 public:
  bool IsVisible() const { return !m_hidden; }
  void SetVisibility(bool visible) { m_hidden = !visible; }

  /// Whether the object has a `State` that is visible.
  template <class State>
  static bool IsOn(const WNxObject& object) {
    const auto state = object.FindAttribute<State>();
    return state && state->IsVisible();
  }

 protected:
  explicit KQxShowStateAttr(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}

 private:
  ZObField<bool> m_hidden;
  ZOB_FIELDS(m_hidden);
};

/// The bar of glyphs of a 2-D geometry, or the glyph of a constraint that is shown where its curves meet.
class KQxGeoConstraintStateAttr : public KQxShowStateAttr {
  ZOB_CLASS(KQxGeoConstraintStateAttr, KQxShowStateAttr);

 public:
  explicit KQxGeoConstraintStateAttr(ZObRef<WNxObject> owner = nullptr) : KQxShowStateAttr(owner) {}

  /// How far the user has moved it from where it would stand.
  const OgmVector2d& GetVector() const { return m_offset; }
  void SetVector(const OgmVector2d& offset) { m_offset = offset; }
  /// The user asked for it, as against its appearing with a new constraint.
  bool IsManualShow() const { return m_manual; }
  void SetManualShow(bool manual) { m_manual = manual; }

 private:
  ZObField<OgmVector2d> m_offset;
  ZObField<bool> m_manual;
  ZOB_FIELDS(m_offset, m_manual);
};

/// The same in a 3-D sketch.
class KQxGeoConstraint3StateAttr : public KQxShowStateAttr {
  ZOB_CLASS(KQxGeoConstraint3StateAttr, KQxShowStateAttr);

 public:
  explicit KQxGeoConstraint3StateAttr(ZObRef<WNxObject> owner = nullptr) : KQxShowStateAttr(owner) {}

  /// How far the user has moved it from where it would stand.
  const OgmPoint3d& GetPt() const { return m_offset; }
  void SetPt(const OgmPoint3d& offset) { m_offset = offset; }

 private:
  ZObField<OgmPoint3d> m_offset;
  ZOB_FIELDS(m_offset);
};

/// The dot on a point where geometry meets.
class KQxShowCoincidentDotAttr : public KQxShowStateAttr {
  ZOB_CLASS(KQxShowCoincidentDotAttr, KQxShowStateAttr);

 public:
  explicit KQxShowCoincidentDotAttr(ZObRef<WNxObject> owner = nullptr) : KQxShowStateAttr(owner) {}

  /// Whether the glyphs of the coincidences are shown beside it.
  bool IsShowTips() const { return m_tips; }
  void SetShowTips(bool tips) { m_tips = tips; }
  /// Whether the dot turns to face the viewer, as it must when the sketch is seen edge on.
  bool IsBillboard() const { return m_billboard; }
  void SetBillboard(bool billboard) { m_billboard = billboard; }

 private:
  ZObField<bool> m_tips;
  ZObField<bool> m_billboard;
  ZOB_FIELDS(m_tips, m_billboard);
};

/// The glyph that marks geometry as a reference.
class KQxShowConstraintBoxAttr : public KQxShowStateAttr {
  ZOB_CLASS(KQxShowConstraintBoxAttr, KQxShowStateAttr);

 public:
  explicit KQxShowConstraintBoxAttr(ZObRef<WNxObject> owner = nullptr) : KQxShowStateAttr(owner) {}
};

/// The glyphs that show how the geometry is still free to move, while its sketch is edited.
class KVxShowDOFAttr : public KQxShowStateAttr {
  ZOB_CLASS(KVxShowDOFAttr, KQxShowStateAttr);

 public:
  explicit KVxShowDOFAttr(ZObRef<WNxObject> owner = nullptr) : KQxShowStateAttr(owner) {}
};
