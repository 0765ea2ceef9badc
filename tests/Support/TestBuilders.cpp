/*
 * Takes picks through a request builder as a command would: they are judged one at a time against
 * those held so far, or built as a set into a request that is run on the model.
 */
#include "tests/Support/TestBuilders.h"

#include "src/Main/Scenes/KQxPathUtil.h"

SmartPtr<ZPxSelection> SelectFeature(ZPxSceneDoc* viewer, const ZObRef<WNxGeometry3>& feature,
                                     const WNxOccurrencePath& occurrence) {
  GJxScenePath path;
  if (occurrence.empty()) {
    KQxPathUtil::AppendRoot(*viewer, path);
  } else {
    EXPECT_TRUE(KQxPathUtil::PathToPath(occurrence, path, KQxPathUtil::Start::kAtAssembly));
  }
  return KQxCGSelectUtil::MakeWorkGeometrySelection(feature, path);
}

Verdicts Judge(const KQxCGRequestBuilder& builder, const TestPicks& picks) {
  Verdicts verdicts;
  ZPxSelectionSet held;
  for (const auto& pick : picks) {
    verdicts.push_back(builder.CanUseSelection(pick, held));
    // Verdicts stay index for index with the picks. If the second of three is refused, the third
    // is judged against the first alone.
    if (verdicts.back() != kUnusable) held.Add(pick);
  }
  return verdicts;
}

ZObRef<WNxGeometry3> BuildAndRun(const TestModel& model, const KQxCGRequestBuilder& builder, const TestPicks& picks,
                                 const ZObRef<WNxState>& edited) {
  const ZPxSelectionSet set(picks);
  const auto package = edited ? builder.BuildEditRequest(edited, nullptr, set) : builder.BuildRequest(set);
  EXPECT_TRUE(package) << "The builder made no request.";
  // The expectation above does not return, so this keeps the null package from being used below.
  if (!package) return nullptr;
  ExpectRoundTrip(model, KQxCGRequestWrapperReq(package->GetRequest(), model.Component()));
  return package->GetRequest()->GetBuiltGeometry();
}
