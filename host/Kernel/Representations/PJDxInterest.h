#pragma once

#include <string>

#include "host/Kernel/Graph/WNxObject.h"
#include "host/Utility/HBxGUID.h"

class WNxComponent;

/// The interest that a client program, an add-in, takes in a component: it keeps what it shows of the component
/// under a name of its own, and wants to be asked for it wherever the component is shown. It is an attribute of the
/// component, saved, undone and cloned with it. A client takes one interest in a component.
class PJDxInterest : public WNxAttribute {
  ZOB_CLASS(PJDxInterest, WNxAttribute);

 public:
  explicit PJDxInterest(ZObRef<WNxObject> owner = nullptr, const HBxGUID& client = {}, std::u16string name = {})
      : WNxAttribute(owner), m_client(client), m_name(std::move(name)) {}

  const HBxGUID& GetClientId() const { return m_client; }
  const std::u16string& Name() const { return m_name; }

  /// 1 when the client takes an interest in the component, which `interest` then receives; else 0.
  static uint32_t Interested(const WNxComponent& component, const HBxGUID& client,
                             ZObRef<PJDxInterest>* interest = nullptr);
  /// The client's interest in the component, taken under `name` when it has none yet. A client that has one keeps
  /// it, and its name.
  static ZObRef<PJDxInterest> TakeInterest(WNxComponent& component, const HBxGUID& client, std::u16string name);

 private:
  ZObField<HBxGUID> m_client;
  ZObField<std::u16string> m_name;
  ZOB_FIELDS(m_client, m_name);
};
