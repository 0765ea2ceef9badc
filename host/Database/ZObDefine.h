#pragma once

#include <concepts>

#include "host/Database/ZObIDed.h"
#include "host/Database/ZObStream.h"

/// Gives a class its meta type, in its source file, where the targets of its references must be complete:
///
///     ZOB_DEFINE(WNxGadget);
///     ZOB_DEFINE(KQxGizmo, .revision = 4, .guid = "2760D8EE-46D0-B6BC-DAB9-8EA7517C7F3B");
///
/// A stored class needs a default constructor, which may be private and must create no other object. A class may also
/// have any of these, each for its own members only; its bases see to theirs.
///
///     void Save(ZObStream&) const;  void Load(ZObStream&);           a fixed layout in place of the field list
///     void LoadMigrate(ZObStream&, uint32_t revision);               reads an older revision
///     void PostRestoreMigrate(ZObRestoreContext&, uint32_t revision);  after an older file is loaded whole
///     void CloneFrom(const Class& source, ZObCloneCommander&);       in place of copying the listed fields
#define ZOB_DEFINE(Class, ...) ZOB_DEFINE_TYPE(Class, true, __VA_ARGS__)

/// The same for a class whose objects are never saved.
#define ZOB_DEFINE_TRANSIENT(Class) ZOB_DEFINE_TYPE(Class, false)

#define ZOB_DEFINE_TYPE(Class, stored, ...)                                                     \
  const ZObMetaType& Class::_GetMeta() {                                                        \
    static const ZObMetaType& type = ZObAccess::Describe<Class, stored>(#Class, {__VA_ARGS__}); \
    return type;                                                                                \
  }                                                                                             \
  [[maybe_unused]] static const ZObMetaType& Class##Registration = Class::_GetMeta()

/// Finds the targets of the owning references among listed fields.
class ZObOwnedCollector {
 public:
  explicit ZObOwnedCollector(std::vector<ZObRefBase>& owned) : m_owned(owned) {}

  void Fields(std::string_view, const auto&... fields) { (Collect(fields), ...); }

 private:
  template <class T>
  static constexpr bool IsOwning() {
    if constexpr (requires { typename T::Target; }) {
      return std::is_base_of_v<ZObOwnedRef<typename T::Target>, T>;
    } else {
      return false;
    }
  }

  template <class Field>
  void Collect(const Field& field) {
    if constexpr (IsOwning<Field>()) {
      m_owned.push_back(field);
    } else if constexpr (requires { requires IsOwning<typename Field::value_type>(); }) {
      m_owned.insert(m_owned.end(), field.begin(), field.end());
    } else if constexpr (requires { requires IsOwning<typename Field::Mapped>(); }) {
      for (const auto& [key, value] : field) m_owned.push_back(value);
    }
  }

  std::vector<ZObRefBase>& m_owned;
};

/// Builds a meta type from what a class itself declares. It is a friend of every database class.
struct ZObAccess {
  template <class T, bool kStored>
  static const ZObMetaType& Describe(std::string_view name, ZObMetaType::Options options) {
    static_assert(std::is_base_of_v<typename T::ZObBase, T>);
    constexpr bool kCreatable = requires(ZObSegment & segment) { new (segment) T(); };
    static_assert(kCreatable || !kStored || std::is_abstract_v<T>, "A stored class needs a default constructor.");

    ZObMetaType::Operations operations;
    if constexpr (kCreatable) operations.create = [](ZObSegment& segment) -> ZObVMeta* { return new (segment) T(); };
    if constexpr (requires { Own<T, void(ZObStream&)>(&T::template VisitFields<ZObStream>); }) {
      operations.exchangeFields = [](ZObVMeta& object, ZObStream& stream) { As<T>(object).VisitFields(stream); };
      operations.collectOwned = [](ZObVMeta& object, std::vector<ZObRefBase>& owned) {
        ZObOwnedCollector collector(owned);
        As<T>(object).VisitFields(collector);
      };
    }
    if constexpr (requires { Own<T, void(ZObStream&) const>(&T::Save); }) {
      operations.save = [](const ZObVMeta& object, ZObStream& stream) { static_cast<const T&>(object).Save(stream); };
      operations.load = [](ZObVMeta& object, ZObStream& stream) { As<T>(object).Load(stream); };
    }
    if constexpr (requires { Own<T, void(ZObStream&, uint32_t)>(&T::LoadMigrate); }) {
      operations.loadMigrate = [](ZObVMeta& object, ZObStream& stream, uint32_t revision) {
        As<T>(object).LoadMigrate(stream, revision);
      };
    }
    if constexpr (requires { Own<T, void(ZObRestoreContext&, uint32_t)>(&T::PostRestoreMigrate); }) {
      operations.postRestoreMigrate = [](ZObVMeta& object, ZObRestoreContext& context, uint32_t revision) {
        As<T>(object).PostRestoreMigrate(context, revision);
      };
    }
    if constexpr (requires { Own<T, void(const T&, ZObCloneCommander&)>(&T::CloneFrom); }) {
      operations.cloneFrom = [](ZObVMeta& object, const ZObVMeta& source, ZObCloneCommander& commander) {
        As<T>(object).CloneFrom(static_cast<const T&>(source), commander);
      };
    }
    return *new ZObMetaType(name, &T::ZObBase::_GetMeta(), kStored, options, operations);
  }

 private:
  template <class T>
  static T& As(ZObVMeta& object) {
    return static_cast<T&>(object);
  }

  // Accepts a member function only if `T` declares it itself, and not if it inherits it.
  template <class T, class Signature, std::same_as<T> Declarer>
  static void Own(Signature Declarer::*);
};
