#pragma once

#include "src/Scene/Selections/Assemblies/KQxAssemblyFeatureSelection.h"

/// Where an assembly feature picked in the browser lies in the light-weight scene of its assembly: at the cached
/// component of the first occurrence that it cuts. The real path is made from it when it is asked for.
class KQxCachedAssyFeatureSelInterface {
 public:
  KQxCachedAssyFeatureSelInterface(const ZObRef<WNxAssemblyFeature>& feature, const QLxAbsPath& browserPath);
  KQxCachedAssyFeatureSelInterface(const KQxCachedAssyFeatureSelInterface&) = default;
  KQxCachedAssyFeatureSelInterface& operator=(const KQxCachedAssyFeatureSelInterface&) = default;
  virtual ~KQxCachedAssyFeatureSelInterface() = default;

  /// Empty when the assembly shows no light-weight scene there.
  const GJxScenePath& GetCachedPath() const { return m_cachedPath; }
  /// A new path, empty when the conversion fails, as it does through a component whose document is not loaded.
  GJxScenePath GetPath() const;

 private:
  GJxScenePath m_cachedPath;
};

/// A kind of assembly feature picked while its assembly is shown light-weight. It draws, compares and is stored as its
/// kind, and its selected path is the cached one.
template <class Kind, uint32_t Id>
class KQxCachedAssemblyFeatureKindSelection : public Kind, public KQxCachedAssyFeatureSelInterface {
  ZPX_SELECTION(Kind, Id);

 public:
  KQxCachedAssemblyFeatureKindSelection(const ZObRef<WNxAssemblyFeature>& feature, const QLxAbsPath& browserPath)
      : Kind(feature, browserPath), KQxCachedAssyFeatureSelInterface(feature, browserPath) {}

  /// The real path, made once it can be.
  const GJxScenePath& GetPath() const override {
    if (!Kind::GetPath().IsValid()) this->SetPath(KQxCachedAssyFeatureSelInterface::GetPath());
    return Kind::GetPath();
  }
  const GJxScenePath& GetSelectedPath() const override { return GetCachedPath(); }
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    if (type == typeid(QLxAbsPath)) return this->StoredBrowserPath().IsValid() ? &this->StoredBrowserPath() : nullptr;
    if (type != typeid(GJxScenePath)) return nullptr;
    const GJxScenePath& path = GetPath();
    return path.IsValid() ? &path : nullptr;
  }
};

using KQxCachedAssemblyFeatureChamferSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureChamferSelection, 549>;
using KQxCachedAssemblyFeatureCosmeticWeldSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureCosmeticWeldSelection, 550>;
using KQxCachedAssemblyFeatureExtrusionSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureExtrusionSelection, 551>;
using KQxCachedAssemblyFeatureFilletSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureFilletSelection, 552>;
using KQxCachedAssemblyFeatureHoleSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureHoleSelection, 553>;
using KQxCachedAssemblyFeaturePatternSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeaturePatternSelection, 554>;
using KQxCachedAssemblyFeaturePushFaceSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeaturePushFaceSelection, 555>;
using KQxCachedAssemblyFeatureRevolutionSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureRevolutionSelection, 556>;
using KQxCachedAssemblyFeatureSweepSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureSweepSelection, 557>;
using KQxCachedAssemblyFeatureThreadSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureThreadSelection, 662>;
using KQxCachedAssemblyFeatureWeldBeadSelection =
    KQxCachedAssemblyFeatureKindSelection<KQxAssemblyFeatureWeldBeadSelection, 558>;
