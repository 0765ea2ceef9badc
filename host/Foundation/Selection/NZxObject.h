#pragma once

#include "host/Database/ZObRef.h"
#include "host/Utility/CObject.h"

class NZxIDedObject;
class OQxNZxObject;
class QLxNZxObject;
class WNxNZxObject;
class XVxNZxObject;
class ZObDatabase;
class ZObStream;

namespace NZx {

/// The code of a kind of object, such as a work plane or an edge. Each code is named by the class it stands for.
using ObjectTypeEnum = uint32_t;

inline constexpr ObjectTypeEnum kNoObjectType = 0;
/// Anything that has no code of its own.
inline constexpr ObjectTypeEnum kGenericObjectType = 0x3000100;

}  // namespace NZx

/// Names something that can be selected or carry attributes, whichever layer it belongs to. Pathed objects share it, so
/// it is not changed once one holds it.
///
/// A subclass that is to be saved extends `Exchange`, and its source names `CRuntimeClass::Of<Subclass>()`.
class NZxObject : public CountedCObj {
 public:
  /// The numbers appear in transcripts.
  enum class EMajorType : int32_t {
    kNone = 0,
    kIdentified = 1,
    kKernel = 2,
    kModeler = 3,
    kBrowser = 4,
    kClientGraphics = 5,
    kNumbered = 6,
  };

  virtual EMajorType MajorType() const = 0;
  NZx::ObjectTypeEnum Type() const { return m_type; }

  /// The database object that this names, or lies in; null for an entity of the modeller.
  virtual ZObRefBase Referent() const = 0;
  ZObDatabase* Database() const;

  /// The object as one of its variants, or null.
  virtual const NZxIDedObject* NZxIDedObj() const { return nullptr; }
  virtual const WNxNZxObject* WNxObj() const { return nullptr; }
  virtual const OQxNZxObject* OQxObj() const { return nullptr; }
  virtual const QLxNZxObject* QLxObj() const { return nullptr; }
  virtual const XVxNZxObject* XVxObj() const { return nullptr; }

  bool operator==(const NZxObject& other) const;
  /// Equal for equal objects.
  virtual uint64_t Hash() const { return Referent().Word(); }
  virtual void Exchange(ZObStream& stream);

 protected:
  explicit NZxObject(NZx::ObjectTypeEnum type) : m_type(type) {}

  /// `other` is of the same class, type and referent.
  virtual bool HasSameDetails(const NZxObject& /*other*/) const { return true; }

 private:
  NZx::ObjectTypeEnum m_type;
};

/// Names any database object.
class NZxIDedObject : public NZxObject {
 public:
  explicit NZxIDedObject(const ZObRefBase& object = {}, NZx::ObjectTypeEnum type = NZx::kGenericObjectType)
      : NZxObject(type), m_object(object) {}

  const ZObRefBase& ObjectRef() const { return m_object; }

  EMajorType MajorType() const override { return EMajorType::kIdentified; }
  ZObRefBase Referent() const override { return m_object; }
  const NZxIDedObject* NZxIDedObj() const override { return this; }
  void Exchange(ZObStream& stream) override;

 private:
  ZObRefBase m_object;
};

/// Names a node by its number, in a database where it has not been looked up.
class NZxIntIDObject : public NZxObject {
 public:
  explicit NZxIntIDObject(uint32_t id = 0, const ZObDatabase* database = nullptr,
                          NZx::ObjectTypeEnum type = NZx::kNoObjectType);

  uint32_t Id() const { return m_id; }

  EMajorType MajorType() const override { return EMajorType::kNumbered; }
  ZObRefBase Referent() const override { return m_database; }
  void Exchange(ZObStream& stream) override;

 private:
  bool HasSameDetails(const NZxObject& other) const override;

  uint32_t m_id;
  ZObRefBase m_database;
};
