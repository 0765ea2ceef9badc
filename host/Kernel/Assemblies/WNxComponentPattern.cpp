/*
 * Keeps a row of copied instances in line with a count, a spacing and a direction. Compute checks
 * the count, deletes surplus elements from the end, adds missing ones through AddElement, then
 * places the copies from the current positions of their sources. Elements and copies are matched
 * to steps and sources by index alone, so m_elements and m_instances have to keep their order and
 * their gaps.
 */
#include "host/Kernel/Assemblies/WNxComponentPattern.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyMessages.h"
#include "host/Kernel/Parameters/WNxReal.h"

ZOB_DEFINE(WNxComponentPatternElement);
ZOB_DEFINE(WNxComponentPattern);

namespace {
// Inputs from kFirstSource on are the sources; the constructor adds them after count and spacing.
enum Slot : size_t { kCount, kSpacing, kFirstSource };
}

ZObRef<WNxComponentPattern> WNxComponentPatternElement::GetPattern() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxComponentPattern>(this);
}

void WNxComponentPatternElement::OnDelete() {
  std::ranges::for_each(m_instances, ZOb::Delete);
  WNxBrowserCollector::OnDelete();
}

WNxComponentPattern::WNxComponentPattern(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxComponentInstance>& sources,
                                         const OgmVector3d& direction, ZObRef<WNxReal> count, ZObRef<WNxReal> spacing)
    : WNxConstraint(fragment, {count, spacing}), m_direction(direction.normal()) {
  for (const auto& source : sources) AddInput(source).Ignore();
  SetBrowserLabel(WNxBrowserUtil::MakeUniqueLabel(fragment, kComponentPatternLabel.Text()));
  WNxBrowserUtil::MakeBrowserVisible(this);
}

ZObRef<WNxReal> WNxComponentPattern::GetCount() const { return Input<WNxReal>(kCount); }

ZObRef<WNxReal> WNxComponentPattern::GetSpacing() const { return Input<WNxReal>(kSpacing); }

ZObRefVect<WNxComponentInstance> WNxComponentPattern::GetSources() const {
  ZObRefVect<WNxComponentInstance> sources;
  for (size_t slot = kFirstSource; slot < Inputs().size(); ++slot) sources.push_back(Input<WNxComponentInstance>(slot));
  return sources;
}

void WNxComponentPattern::AddElement() {
  const auto element = GetFragment()->New<WNxComponentPatternElement>();
  element->AddDependency(this).Ignore();
  // The sources count as the first, so the element added to an empty list is number 2.
  element->SetBrowserLabel(HBxFormat(kPatternElementLabel.Text(), m_elements.size() + 2));
  WNxBrowserUtil::MakeBrowserVisible(element, this);
  m_elements.push_back(element);
  for (const auto& source : GetSources()) {
    const auto copy = source->GetAssembly()->AddInstance(source->GetComponent(), source->GetPosition(), element);
    copy->AddDependency(element).Ignore();
    element->m_instances.push_back(copy);
  }
}

void WNxComponentPattern::KeepElements(size_t count) {
  while (m_elements.size() > count) {
    ZOb::Delete(m_elements.back());
    m_elements.pop_back();
  }
}

HBxResult WNxComponentPattern::Compute(WNxComputeContext&) {
  const double count = std::round(GetCount()->GetValue());
  // Written as a negated range so that a NaN fails too. The test comes before any element changes,
  // so a bad count leaves them as they were.
  if (!(count >= 1 && count <= kMostElements)) return HBxError(kBadPatternCount, kMostElements);
  const auto wanted = static_cast<size_t>(count) - 1;
  const auto sources = GetSources();
  const auto isUnresolved = [](const auto& source) { return source->IsComponentDefUnresolved(); };
  // Only new copies need a resolved component; existing ones can still be moved or removed without
  // it.
  if (wanted > m_elements.size() && std::ranges::any_of(sources, isUnresolved)) return HBxError(kNothingToPlace);

  KeepElements(wanted);
  while (m_elements.size() < wanted) AddElement();
  const OgmVector3d step = *m_direction * GetSpacing()->GetValue();
  for (size_t i = 0; i < wanted; ++i) {
    // With a spacing of 10, element 0 stands 10 from its source and element 1 stands 20 from it.
    const OgmMatrix3d shift = OgmMatrix3d::translation(step * static_cast<double>(i + 1));
    for (size_t k = 0; m_elements[i] && k < sources.size(); ++k) {
      if (const auto copy = m_elements[i]->m_instances[k]) copy->SetPosition(shift * sources[k]->GetPosition());
    }
  }
  return {};
}

void WNxComponentPattern::OnDelete() {
  KeepElements(0);
  WNxConstraint::OnDelete();
}
