/*
 * Turns a pattern into an assembly feature by handing it to the base class as the primitive
 * feature. The base class then takes the pattern's result as the tool, and participants cut with
 * it as with that of another feature. Questions about occurrences and kind are answered from the
 * pattern itself, and a missing pattern gives empty, zero or identity answers.
 */
#include "host/Kernel/Assemblies/WNxAssemblyFeaturePattern.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parts/WNxPattern.h"

ZOB_DEFINE(WNxAssemblyFeaturePattern);

WNxAssemblyFeaturePattern::WNxAssemblyFeaturePattern(ZObRef<WNxFragment> fragment, ZObRef<WNxPattern> pattern)
    : WNxBodyModifyingFeature(fragment, pattern, Unlisted{}) {
  // Listed here and not in the base constructor, where virtual calls would not yet reach this
  // class.
  WNxBrowserUtil::MakeBrowserVisible(this);
}

HBxResult WNxAssemblyFeaturePattern::Compute(WNxComputeContext& context) {
  if (const uint32_t count = GetOccurrenceCount(); count != m_occurrenceCount) {
    // Stored before the event, so one change is told once: going from 4 to 6 sends an event, the
    // next update at 6 none.
    m_occurrenceCount = count;
    ZObNotifier::NotifyOf(ZObEvent(this));
  }
  return WNxBodyModifyingFeature::Compute(context);
}

ZObRef<WNxPattern> WNxAssemblyFeaturePattern::GetPatternDefinition() const {
  const auto primitives = GetPrimitiveFeatures();
  return primitives.empty() ? nullptr : ZObRef<WNxPattern>::DynamicCast(primitives.front());
}

ZObRefVect<WNxAssemblyFeature> WNxAssemblyFeaturePattern::GetAssemblyFeatures() const {
  ZObRefVect<WNxAssemblyFeature> features;
  const auto pattern = GetPatternDefinition();
  if (!pattern) return features;
  for (const auto& source : ZObOfKind<WNxFeature>(pattern->GetExpandedFeatures())) {
    if (const auto owner = AssemblyFeatureUtils::GetOwningAssemblyFeature(source)) features.push_back(owner);
  }
  return features;
}

uint32_t WNxAssemblyFeaturePattern::GetOccurrenceCount() const {
  const auto pattern = GetPatternDefinition();
  return pattern ? pattern->GetOccurrenceCount() : 0;
}

OgmMatrix3d WNxAssemblyFeaturePattern::GetOccurrenceTransform(uint32_t index) const {
  const auto pattern = GetPatternDefinition();
  // The pattern counts from 1, so index 3 here is its occurrence 4.
  return pattern && index != 0 ? pattern->GetOccurrenceTransform(index + 1) : OgmMatrix3d();
}

namespace {

struct PatternKind {
  uint32_t featureType, objectType;
};

PatternKind KindOf(const ZObRef<WNxPattern>& pattern) {
  if (!pattern) return {0, 0};
  if (pattern->IsKindOf<WNxRectangularPattern>()) return {16, 0x5005C00};
  if (pattern->IsKindOf<WNxPolarPattern>()) return {17, 0x5006A00};
  if (pattern->IsKindOf<WNxMirrorPattern>()) return {18, 0x5006C00};
  return {22, 0};
}

}  // namespace

uint32_t WNxAssemblyFeaturePattern::GetFeatureType() const { return KindOf(GetPatternDefinition()).featureType; }

uint32_t WNxAssemblyFeaturePattern::GetObjectType() const { return KindOf(GetPatternDefinition()).objectType; }
