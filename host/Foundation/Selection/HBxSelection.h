#pragma once

#include <functional>
#include <typeinfo>

#include "host/Foundation/OZxDocument.h"
#include "host/Foundation/Selection/HBxHierPath.h"
#include "host/Foundation/Selection/NZxPathedObject.h"

/// The root of all selections: something picked, which knows where it lies and how to be found again.
class HBxSelection : public CountedObj {
 public:
  /// The selection that `target` was stored from; null when it has no generator or cannot be found any more.
  static SmartPtr<HBxSelection> Generate(const NZxPathedObject& target);

  /// What to store in order to get this selection back; null when it cannot be stored.
  virtual NZxPathedObject OnTarget() const { return {}; }

  /// The selection's path of exactly this class, made on demand; null when it has none.
  virtual const HBxHierPath* GetHierPath(const std::type_info& /*type*/) const { return nullptr; }
  template <class Path>
  const Path* HierPath() const {
    return static_cast<const Path*>(GetHierPath(typeid(Path)));
  }
  /// More than one only for what shows in several places.
  virtual std::vector<const HBxHierPath*> GetAllHierPaths(const std::type_info& type) const;
};

/// While it lives, stored targets of these types, seen from documents of these kinds, are rebuilt by `function`:
///
///     const NZxSelectionGenerator generator{OZxDocument::kPart | OZxDocument::kAssembly, {kGadgetType},
///                                           KQxGadgetSelection::GenerateFromTarget};
class NZxSelectionGenerator {
 public:
  using Function = std::function<SmartPtr<HBxSelection>(const NZxPathedObject&)>;

  NZxSelectionGenerator(uint32_t documentKinds, std::vector<NZx::ObjectTypeEnum> types, Function function);
  NZxSelectionGenerator(const NZxSelectionGenerator&) = delete;
  ~NZxSelectionGenerator();

  /// Null when there is none.
  static const NZxSelectionGenerator* Find(OZxDocument::EType documentKind, NZx::ObjectTypeEnum type);

 private:
  friend HBxSelection;

  uint32_t m_documentKinds;
  Function m_function;
};
