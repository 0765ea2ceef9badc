#pragma once

#include "host/Foundation/Selection/NZxObject.h"

class WNxObject;

/// Names an object of the model.
class WNxNZxObject : public NZxObject {
 public:
  /// Under the object's own type code.
  explicit WNxNZxObject(const ZObRef<WNxObject>& object = {});
  WNxNZxObject(const ZObRef<WNxObject>& object, NZx::ObjectTypeEnum type) : NZxObject(type), m_object(object) {}

  const ZObRef<WNxObject>& ObjectRef() const { return m_object; }
  /// Tells apart the things that one object stands for, such as the occurrences of a pattern.
  uint32_t GetClientID() const { return m_clientId; }
  void SetClientID(uint32_t id) { m_clientId = id; }

  EMajorType MajorType() const override { return EMajorType::kKernel; }
  ZObRefBase Referent() const override { return m_object; }
  const WNxNZxObject* WNxObj() const override { return this; }
  void Exchange(ZObStream& stream) override;

 protected:
  bool HasSameDetails(const NZxObject& other) const override { return m_clientId == other.WNxObj()->m_clientId; }

 private:
  ZObRef<WNxObject> m_object;
  uint32_t m_clientId = 0;
};
