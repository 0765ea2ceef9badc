#pragma once

#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Parameters/WNxScalar.h"

class WNxComponent;

/// Keeps copies of parameters of another component, its base, up to date. It falls behind when the base changes them,
/// and keeps the last values while the base is not open.
class WNxDerivedParameterCopier : public WNxDirectedConstraint, private ZObObjectObserver {
  ZOB_CLASS(WNxDerivedParameterCopier, WNxDirectedConstraint);

 public:
  /// The object flags of a copy.
  static constexpr uint32_t kCopiedFlag = 0x10000;
  static constexpr uint32_t kCopyFlags = kCopiedFlag | WNxScalar::kReferenceFlag | kDerivedFlag;
  /// The object flag of a copier that does not follow its base for now.
  static constexpr uint32_t kLinkSuppressedFlag = 0x100000;

  WNxDerivedParameterCopier(ZObRef<WNxFragment> fragment, ZObRef<WNxComponent> base, std::u16string baseFile,
                            const WNxScalars& sources);

  static bool IsDerivedParameter(const ZObRef<WNxScalar>& parameter);

  const ZObRef<WNxComponent>& GetBase() const { return m_base; }
  const std::u16string& GetBaseFileName() const { return m_baseFile; }
  /// The copies.
  WNxScalars GetParameters() const;
  /// Copies these parameters of the base and no others. A copy that is dropped while in use becomes a user parameter.
  void SyncParametersMap(const WNxScalars& sources);
  /// Starts to listen to the base, once that is open.
  void Follow();

  HBxResult Compute(WNxComputeContext& context) override;
  bool IsKeptWhenUnused() const override { return true; }

 private:
  WNxDerivedParameterCopier() = default;

  bool OnEvent(const ZObEvent& event) override;
  bool IsStale() const;
  void Drop(size_t slot);

  ZObField<ZObRef<WNxComponent>> m_base;
  ZObField<std::u16string> m_baseFile;
  /// By the slot of the copy.
  ZObVector<ZObRef<WNxScalar>> m_sources;
  ZOB_FIELDS(m_base, m_baseFile, m_sources);
};
