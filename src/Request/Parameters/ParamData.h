#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The wanted state of one parameter, as dialogs, spreadsheets and XML files hand it to the parameter requests.
/// What is absent is left as it is, so a flag that was never given differs from one given as false.
class ParamData {
 public:
  enum class ValueType : int32_t { kNone, kNumeric, kText, kBoolean };
  using Text = std::optional<std::u16string>;
  using ValueList = std::vector<std::u16string>;

  /// In place of an index into the value list: take the entry nearest to the current value, or keep that value.
  static constexpr int32_t kNearestEntry = -1;
  static constexpr int32_t kKeepValue = -2;

  ParamData() = default;
  ParamData(Text name, Text unit, Text equation, Text comment = {})
      : m_name(std::move(name)), m_unit(std::move(unit)), m_comment(std::move(comment)) {
    SetEquation(std::move(equation));
  }

  ValueType GetValueType() const { return m_type; }

  const Text& GetName() const { return m_name; }
  void SetName(Text name) { m_name = std::move(name); }
  const Text& GetUnit() const { return m_unit; }
  void SetUnit(Text unit) { m_unit = std::move(unit); }
  const Text& GetComment() const { return m_comment; }
  void SetComment(Text comment) { m_comment = std::move(comment); }

  // The value that was set last decides the type.
  const Text& GetEquation() const { return m_equation; }
  void SetEquation(Text equation) {
    if (equation || m_equation) m_type = equation ? ValueType::kNumeric : ValueType::kNone;
    m_equation = std::move(equation);
  }
  bool GetBooleanValue() const { return m_type == ValueType::kBoolean && m_boolean; }
  void SetBooleanValue(bool value) {
    m_boolean = value;
    m_type = ValueType::kBoolean;
  }
  std::u16string GetStringValue() const { return m_type == ValueType::kText ? m_text : std::u16string(); }
  void SetStringValue(std::u16string value) {
    m_text = std::move(value);
    m_type = ValueType::kText;
  }

  /// The allowed values, each an expression.
  const std::optional<ValueList>& GetValueList() const { return m_valueList; }
  void SetValueList(ValueList values) { m_valueList = std::move(values); }
  int32_t GetValueListIndex() const { return m_valueListIndex; }
  void SetValueListIndex(int32_t index) { m_valueListIndex = index; }

  std::optional<bool> Exported() const { return m_exported; }
  void SetExported(bool on) { m_exported = on; }
  std::optional<bool> KeyParameter() const { return m_key; }
  void SetKeyParameter(bool on) { m_key = on; }
  std::optional<bool> Broken() const { return m_broken; }
  void SetBroken(bool on) { m_broken = on; }
  std::optional<bool> AllowCustomValue() const { return m_allowCustomValue; }
  void SetAllowCustomValue(bool on) { m_allowCustomValue = on; }
  std::optional<bool> AllowCustomOrder() const { return m_allowCustomOrder; }
  void SetAllowCustomOrder(bool on) { m_allowCustomOrder = on; }

 private:
  std::optional<bool> m_exported, m_key, m_broken, m_allowCustomValue, m_allowCustomOrder;
  ValueType m_type = ValueType::kNone;
  Text m_name, m_unit, m_equation, m_comment;
  std::optional<ValueList> m_valueList;
  int32_t m_valueListIndex = kNearestEntry;
  bool m_boolean = false;
  std::u16string m_text;
};
