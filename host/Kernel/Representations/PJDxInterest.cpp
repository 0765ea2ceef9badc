/*
 * Keeps a client's interest as an attribute of the component. TakeInterest looks for one through
 * Interested and adds an attribute only on a miss, which keeps it to one per client.
 */
#include "host/Kernel/Representations/PJDxInterest.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"

ZOB_DEFINE(PJDxInterest);

uint32_t PJDxInterest::Interested(const WNxComponent& component, const HBxGUID& client,
                                  ZObRef<PJDxInterest>* interest) {
  for (WNxAttributeIterator<PJDxInterest> each{ZObRef<WNxObject>(&component)}; each.Next();) {
    if (each.Current()->GetClientId() != client) continue;
    if (interest) *interest = each.Current();
    return 1;
  }
  // On a miss `interest` is left as the caller passed it.
  return 0;
}

ZObRef<PJDxInterest> PJDxInterest::TakeInterest(WNxComponent& component, const HBxGUID& client,
                                                std::u16string name) {
  ZObRef<PJDxInterest> interest;
  if (Interested(component, client, &interest)) return interest;
  return component.AddAttribute<PJDxInterest>(client, std::move(name));
}
