#include "host/Foundation/Selection/HBxSelection.h"

namespace {

std::multimap<NZx::ObjectTypeEnum, const NZxSelectionGenerator*>& Generators() {
  static std::multimap<NZx::ObjectTypeEnum, const NZxSelectionGenerator*> generators;
  return generators;
}

}  // namespace

SmartPtr<HBxSelection> HBxSelection::Generate(const NZxPathedObject& target) {
  const auto* const document = GetInterface<OZxDocument>(target.TopDatabase());
  const auto* const generator =
      document ? NZxSelectionGenerator::Find(document->GetDocumentType(), target.Type()) : nullptr;
  return generator ? generator->m_function(target) : nullptr;
}

std::vector<const HBxHierPath*> HBxSelection::GetAllHierPaths(const std::type_info& type) const {
  if (const HBxHierPath* const path = GetHierPath(type)) return {path};
  return {};
}

NZxSelectionGenerator::NZxSelectionGenerator(uint32_t documentKinds, std::vector<NZx::ObjectTypeEnum> types,
                                             Function function)
    : m_documentKinds(documentKinds), m_function(std::move(function)) {
  for (const NZx::ObjectTypeEnum type : types) Generators().emplace(type, this);
}

NZxSelectionGenerator::~NZxSelectionGenerator() {
  std::erase_if(Generators(), [this](const auto& entry) { return entry.second == this; });
}

const NZxSelectionGenerator* NZxSelectionGenerator::Find(OZxDocument::EType documentKind, NZx::ObjectTypeEnum type) {
  for (auto [entry, end] = Generators().equal_range(type); entry != end; ++entry) {
    if (entry->second->m_documentKinds & documentKind) return entry->second;
  }
  return nullptr;
}
