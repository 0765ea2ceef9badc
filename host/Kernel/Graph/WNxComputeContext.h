#pragma once

#include "host/Kernel/Graph/WNxNode.h"

/// What the caller of a compute tells the nodes, and what the compute found.
class WNxComputeContext {
 public:
  WNxComputeContext() = default;
  WNxComputeContext(const WNxComputeContext&) = delete;
  ~WNxComputeContext();

  /// Takes over an attribute that was made without an owner, in a transient segment.
  void AddAttribute(ZObRef<WNxAttribute> attribute) { m_attributes.push_back(attribute); }
  template <class T>
  ZObRef<T> FindAttribute() const {
    for (const auto& attribute : m_attributes) {
      if (attribute.template IsKindOf<T>()) return ZObRef<T>::DynamicCast(attribute);
    }
    return nullptr;
  }

  /// The nodes whose own computation failed, in order. Their dependents are sick too.
  const WNxNodes& FailedNodes() const { return m_failed; }

 private:
  friend class WNxComputeRun;

  ZObRefVect<WNxAttribute> m_attributes;
  WNxNodes m_failed;
};

/// A node that fails to compute turns sick, and the compute answers with a warning. While one of these lives it answers
/// with the error of the first such node instead, which aborts the request.
class [[nodiscard]] HBxHospitalDontAdmitPatients {
 public:
  HBxHospitalDontAdmitPatients();
  HBxHospitalDontAdmitPatients(const HBxHospitalDontAdmitPatients&) = delete;
  ~HBxHospitalDontAdmitPatients();

  static bool IsInForce();
};
