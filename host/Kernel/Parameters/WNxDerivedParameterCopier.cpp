#include "host/Kernel/Parameters/WNxDerivedParameterCopier.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxReal.h"

ZOB_DEFINE(WNxDerivedParameterCopier);

namespace {

/// Calls `visit(source, copy)` with both as the class that they are; false when they are not of one class.
template <class... Kinds>
bool VisitAs(const ZObRef<WNxScalar>& source, const ZObRef<WNxScalar>& copy, auto&& visit) {
  const auto visitIf = [&](const auto& from, const auto& to) { return from && to && visit(*from, *to); };
  return (visitIf(ZObRef<Kinds>::DynamicCast(source), ZObRef<Kinds>::DynamicCast(copy)) || ...);
}

bool VisitPair(const ZObRef<WNxScalar>& source, const ZObRef<WNxScalar>& copy, auto&& visit) {
  return VisitAs<WNxReal, WNxSimpleString, WNxBool, WNxInt>(source, copy, visit);
}

ZObRef<WNxScalar> NewCopy(WNxFragment& fragment, const ZObRef<WNxScalar>& source) {
  ZObRef<WNxScalar> copy;
  VisitPair(source, source, [&]<class Kind>(const Kind& original, const Kind&) {
    if constexpr (std::is_same_v<Kind, WNxReal>) {
      copy = fragment.New<WNxReal>(original.GetValue(), original.GetUnitType(), original.GetName());
    } else {
      copy = fragment.New<Kind>(original.GetName(), original.GetValue(), false);
    }
    return true;
  });
  copy->SetFlag(WNxDerivedParameterCopier::kCopyFlags);
  return copy;
}

/// The copy takes the format under which its source is published, unless it has been given one of its own.
void CopyExportFormat(const WNxScalar& source, WNxScalar& copy) {
  using Attribute = WNxFormatExportParamAttribute;
  const auto original = source.FindAttribute<Attribute>();
  auto own = copy.FindAttribute<Attribute>();
  if (!original || (own && own->GetLinkedStatus() != Attribute::LinkedStatus::kLinked)) return;
  if (!own) own = copy.AddAttribute<Attribute>(original->GetFormat());
  own->SetFormat(original->GetFormat());
  own->SetLinkedStatus(Attribute::LinkedStatus::kLinked);
}

}  // namespace

WNxDerivedParameterCopier::WNxDerivedParameterCopier(ZObRef<WNxFragment> fragment, ZObRef<WNxComponent> base,
                                                     std::u16string baseFile, const WNxScalars& sources)
    : WNxDirectedConstraint(fragment, {}, {}), m_base(base), m_baseFile(std::move(baseFile)) {
  SyncParametersMap(sources);
}

bool WNxDerivedParameterCopier::IsDerivedParameter(const ZObRef<WNxScalar>& parameter) {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxDerivedParameterCopier>(parameter).IsLoaded();
}

WNxScalars WNxDerivedParameterCopier::GetParameters() const { return ZObOfKind<WNxScalar>(Outputs()); }

void WNxDerivedParameterCopier::SyncParametersMap(const WNxScalars& sources) {
  for (size_t slot = 0; slot < m_sources.size(); ++slot) {
    if (!Output<WNxScalar>(slot) || std::ranges::count(sources, m_sources[slot]) == 0) Drop(slot);
  }
  for (const auto& source : sources) {
    if (!source || m_sources.Contains(source)) continue;
    SetOutput(m_sources.size(), NewCopy(*GetFragment(), source)).Ignore();  // A new node closes no cycle.
    m_sources.push_back(source);
  }
  MarkEdited();
  Follow();
}

void WNxDerivedParameterCopier::Drop(size_t slot) {
  const auto copy = Output<WNxScalar>(slot);
  m_sources.Set(slot, nullptr);
  if (!copy) return;
  SetOutput(slot, nullptr).Ignore();
  WNxFeatureUtil::DisconnectNodes({copy});
  if (!copy) return;
  copy->UnsetFlag(kCopyFlags);
  copy->SetUserParameter(true);
  copy->SetBrokenParameter(false);
}

void WNxDerivedParameterCopier::Follow() {
  NotifyOnEventTo(m_base, kAfterEvents, *this);
  if (IsStale()) MarkBehind();
}

bool WNxDerivedParameterCopier::OnEvent(const ZObEvent&) {
  if (IsBehind() || !IsStale()) return false;
  MarkBehind();
  return true;
}

bool WNxDerivedParameterCopier::IsStale() const {
  if (!m_base || IsFlagOn(kLinkSuppressedFlag)) return false;
  for (size_t slot = 0; slot < m_sources.size(); ++slot) {
    const auto copy = Output<WNxScalar>(slot);
    const auto differ = [](const auto& from, const auto& to) { return from.GetValue() != to.GetValue(); };
    if (copy && (copy->IsBrokenParameter() == m_sources[slot].IsLoaded() || VisitPair(m_sources[slot], copy, differ))) {
      return true;
    }
  }
  return false;
}

HBxResult WNxDerivedParameterCopier::Compute(WNxComputeContext&) {
  if (!m_base || IsFlagOn(kLinkSuppressedFlag)) return {};
  for (size_t slot = 0; slot < m_sources.size(); ++slot) {
    const auto copy = Output<WNxScalar>(slot);
    if (!copy) continue;
    const bool copied = VisitPair(m_sources[slot], copy, [](const auto& from, auto& to) {
      if (to.GetValue() != from.GetValue()) to.SetValue(from.GetValue());
      CopyExportFormat(from, to);
      return true;
    });
    copy->SetBrokenParameter(!copied);
  }
  return {};
}
