#pragma once

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestPackage.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"

/// One way of defining a work feature, as a command meets it: judges each pick, previews the feature, and makes its
/// request. A builder has no state. It reports no errors: what cannot be built is null.
class KQxCGRequestBuilder : public CObject {
 public:
  enum class SelectionUsability : int32_t { Unusable = 0, UsableIncomplete = 1, UsableComplete = 2 };

  using Pick = SmartPtr<ZPxSelection>;
  using Package = std::unique_ptr<KQxCGRequestPackage>;

  std::u16string GetWorkFeatureName() const { return m_name.Text(); }

  /// Judges one more pick after those that are `held`.
  virtual SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const = 0;
  /// The preview, in the space of the edited component.
  virtual std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const = 0;
  /// The box in which a preview without bounds is drawn.
  virtual BBox BuildRepBBox(const ZPxSelectionSet& picks) const;
  virtual Package BuildRequest(const ZPxSelectionSet& picks) const = 0;
  /// The same for redefining `state`.
  Package BuildEditRequest(const ZObRef<WNxState>& state, const ZObRef<WNxFeature>& feature,
                           const ZPxSelectionSet& picks) const;

  /// Whether the pick is placed otherwise than those that are held, so that their geometry cannot be compared as it is.
  virtual bool UseAlternateValidation(const Pick& pick, const ZPxSelectionSet& held) const;
  /// Whether the pick, followed by those that are held, gives a preview.
  virtual bool AlternateValidate(const Pick& pick, const ZPxSelectionSet& held) const;

  /// From the space of the pick's component to that of the window.
  static OgmMatrix3d GetOccurrenceTransform(const Pick& pick);
  /// From the space of the pick's geometry to that of the edited component; without a pick, from that of the window.
  static OgmMatrix3d GetSelectionToEditedPartTransform(const Pick& pick);
  static OgmPoint3d ToEditedPartsSpace(const OgmPoint3d& point, const Pick& pick = nullptr) {
    return GetSelectionToEditedPartTransform(pick) * point;
  }
  static OgmVector3d ToEditedPartsSpace(const OgmVector3d& vector, const Pick& pick = nullptr) {
    return GetSelectionToEditedPartTransform(pick) * vector;
  }
  /// Where the pick met what it selects, exactly so on a face, in the space of the edited component.
  static OgmPoint3d PickPointInEditedPart(const Pick& pick);
  /// A copy of the pick's geometry in the space of the edited component; null unless that is a `T`.
  template <class T>
  static std::unique_ptr<T> RepInEditedPart(const Pick& pick) {
    auto rep = OgmCast<T>(KQxCGSelectUtil::AllocOgmRep(pick));
    if (rep) rep->transformBy(GetSelectionToEditedPartTransform(pick));
    return rep;
  }

 protected:
  explicit KQxCGRequestBuilder(HBxStringResource name) : m_name(name) {}

  static SelectionUsability CompleteIf(bool complete) {
    return complete ? SelectionUsability::UsableComplete : SelectionUsability::Unusable;
  }
  static SelectionUsability IncompleteIf(bool usable) {
    return usable ? SelectionUsability::UsableIncomplete : SelectionUsability::Unusable;
  }
  /// Null beyond the last.
  static Pick PickAt(const ZPxSelectionSet& picks, size_t index) {
    return index < picks.Count() ? picks.GetSelections()[index] : nullptr;
  }
  /// Null unless there are both.
  static Package MakePackage(SmartPtr<KQxCGRequest> request, std::unique_ptr<OgmEntity3d> preview);

 private:
  HBxStringResource m_name;
};
