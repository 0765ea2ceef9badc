#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestWrapperReq.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

// What a work-feature command does with a builder.

using TestPicks = ZPxSelectionSet::Selections;
using Verdicts = std::vector<KQxCGRequestBuilder::SelectionUsability>;
inline constexpr auto kUnusable = KQxCGRequestBuilder::SelectionUsability::Unusable;
inline constexpr auto kIncomplete = KQxCGRequestBuilder::SelectionUsability::UsableIncomplete;
inline constexpr auto kComplete = KQxCGRequestBuilder::SelectionUsability::UsableComplete;

/// The selection of a work feature, as `viewer` shows it through `occurrence`.
SmartPtr<ZPxSelection> SelectFeature(ZPxSceneDoc* viewer, const ZObRef<WNxGeometry3>& feature,
                                     const WNxOccurrencePath& occurrence = {});

/// The verdict on each pick in turn. One that is refused is not held.
Verdicts Judge(const KQxCGRequestBuilder& builder, const TestPicks& picks);

/// Builds the request, to redefine `edited` if that is given, and takes it through `ExpectRoundTrip` in its wrapper.
/// Gives the geometry; null, failing the test, when there is none.
ZObRef<WNxGeometry3> BuildAndRun(const TestModel& model, const KQxCGRequestBuilder& builder, const TestPicks& picks,
                                 const ZObRef<WNxState>& edited = {});
template <class Geometry>
ZObRef<Geometry> Build(const TestModel& model, const KQxCGRequestBuilder& builder, const TestPicks& picks,
                       const ZObRef<WNxState>& edited = {}) {
  return ZObRef<Geometry>::DynamicCast(BuildAndRun(model, builder, picks, edited));
}
