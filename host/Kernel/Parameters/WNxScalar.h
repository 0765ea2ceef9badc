#pragma once

#include "host/Kernel/Graph/WNxNode.h"

/// A state that may have a name, which is then unique within its root fragment. Named ones are the parameters.
///
/// A variable sends `ZObEvent::kChanged` to its own observers whenever its name or value changes.
class WNxVariable : public WNxState {
  ZOB_CLASS(WNxVariable, WNxState);

 public:
  const std::u16string& GetName() const { return m_name; }
  /// `kParameterNameRefused`, without a message, unless `WNxFragment::IsDimensionNameValid` accepts a new name.
  HBxResult SetName(std::u16string name);

  /// Other documents may derive from it, and it is published as a property.
  bool IsExportedParameter() const { return m_exported; }
  void SetExportedParameter(bool exported) { m_exported = exported; }

  /// A copy whose name is taken gets another.
  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 protected:
  WNxVariable() = default;
  /// A name that is taken is made unique.
  WNxVariable(ZObRef<WNxFragment> fragment, std::u16string name);

  void NotifyChanged() { ZObNotifier::NotifyOf(ZObEvent(this)); }
  void OnDelete() override;

 private:
  void ClaimName();

  ZObField<std::u16string> m_name;
  ZObField<bool> m_exported;
  ZOB_FIELDS(m_name, m_exported);
};

/// A variable with a single value. Each kind has a `SetValue`, for the constraint that computes it, and an `EditValue`,
/// for the user, which also leaves what depends on it to be computed.
class WNxScalar : public WNxVariable {
  ZOB_CLASS(WNxScalar, WNxVariable);

 public:
  enum class ScalarType { kReal = 1, kInt = 2, kString = 3, kBool = 4 };

  /// The object flag of a parameter that reports a measure of the model and drives none.
  static constexpr uint32_t kReferenceFlag = 0x1000000;

  virtual ScalarType GetScalarType() const = 0;

  /// Made by the user and not for a dimension or a feature, so it stays when nothing uses it.
  bool IsUserParameter() const { return Has(kUser); }
  void SetUserParameter(bool on) { Give(kUser, on); }
  /// Hidden from the user.
  bool IsInternalParameter() const { return Has(kInternal); }
  void SetInternalParameter(bool on) { Give(kInternal, on); }
  /// Taken from a spreadsheet; it is broken once the spreadsheet no longer has it.
  bool IsLinkedParameter() const { return Has(kLinked); }
  void SetLinkedParameter(bool on) { Give(kLinked, on); }
  bool IsBrokenParameter() const { return Has(kBroken); }
  void SetBrokenParameter(bool on) { Give(kBroken, on); }
  bool IsKeyParameter() const { return Has(kKey); }
  void SetKeyParameter(bool on) { Give(kKey, on); }
  /// One of the document's own settings, such as the thickness of sheet metal; see `WNxFragment::SetDocumentVariable`.
  bool IsDocumentParameter() const;

  /// The expressions that the user may choose among.
  const std::vector<std::u16string>& GetValueList() const { return m_valueList; }
  void SetValueList(std::vector<std::u16string> expressions) { m_valueList = std::move(expressions); }
  bool HasValueList() const { return !m_valueList.empty(); }

  bool IsKeptWhenUnused() const override;

 protected:
  WNxScalar() = default;
  WNxScalar(ZObRef<WNxFragment> fragment, std::u16string name, bool user)
      : WNxVariable(fragment, std::move(name)), m_traits(user ? kUser : 0) {}

 private:
  enum Trait : uint8_t { kUser = 1, kInternal = 2, kLinked = 4, kBroken = 8, kKey = 16 };

  bool Has(Trait trait) const { return (m_traits & trait) != 0; }
  void Give(Trait trait, bool on) { m_traits = on ? m_traits | trait : m_traits & ~trait; }

  ZObField<uint8_t> m_traits;
  ZObVector<std::u16string> m_valueList;
  ZOB_FIELDS(m_traits, m_valueList);
};

using WNxScalars = ZObRefVect<WNxScalar>;

/// What the scalars without equations have in common. It is no database class: each of them lists the value itself.
template <class T, WNxScalar::ScalarType kType>
class WNxPlainScalar : public WNxScalar {
 public:
  WNxPlainScalar() = default;
  WNxPlainScalar(ZObRef<WNxFragment> fragment, T value) : WNxPlainScalar(fragment, {}, std::move(value), false) {}
  WNxPlainScalar(ZObRef<WNxFragment> fragment, std::u16string name, T value, bool user)
      : WNxScalar(fragment, std::move(name), user), m_value(std::move(value)) {}

  ScalarType GetScalarType() const final { return kType; }

  const T& GetValue() const { return m_value; }
  void SetValue(T value) {
    if (value == *m_value) return;
    m_value = std::move(value);
    NotifyChanged();
  }
  void EditValue(T value) {
    if (value != *m_value) MarkEdited();
    SetValue(std::move(value));
  }

 protected:
  ZObField<T> m_value;
};

class WNxBool : public WNxPlainScalar<bool, WNxScalar::ScalarType::kBool> {
  ZOB_CLASS(WNxBool, WNxScalar);

 public:
  using WNxPlainScalar::WNxPlainScalar;

 private:
  ZOB_FIELDS(m_value);
};

class WNxInt : public WNxPlainScalar<int32_t, WNxScalar::ScalarType::kInt> {
  ZOB_CLASS(WNxInt, WNxScalar);

 public:
  using WNxPlainScalar::WNxPlainScalar;

 private:
  ZOB_FIELDS(m_value);
};

/// A text parameter.
class WNxSimpleString : public WNxPlainScalar<std::u16string, WNxScalar::ScalarType::kString> {
  ZOB_CLASS(WNxSimpleString, WNxScalar);

 public:
  using WNxPlainScalar::WNxPlainScalar;

 private:
  ZOB_FIELDS(m_value);
};
