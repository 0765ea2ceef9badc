#pragma once

#include <concepts>

/// Declares a constraint that is nothing but its kind and that many operands: `Class(fragment, operands...)`.
#define WNX_PLAIN_CONSTRAINT(Class, Base, kind, operandCount)                                                      \
  class Class : public Base {                                                                                      \
    ZOB_CLASS(Class, Base);                                                                                        \
                                                                                                                   \
   public:                                                                                                         \
    template <std::convertible_to<Operand>... Operands>                                                            \
    requires(sizeof...(Operands) == operandCount) Class(ZObRef<WNxFragment> fragment, const Operands&... operands) \
        : Base(fragment, WNxNodes{Operand(operands)...}) {}                                                        \
    Type GetConstraintEnum() const override { return Type::kind; }                                                 \
                                                                                                                   \
   private:                                                                                                        \
    Class() = default;                                                                                             \
  }

/// Declares a dimension that is nothing but its kind, that many operands and its `Measure`:
/// `Class(fragment, parameter, operands...)`.
#define WNX_PLAIN_DIMENSION(Class, Base, kind, operandCount)                                    \
  class Class : public Base {                                                                   \
    ZOB_CLASS(Class, Base);                                                                     \
                                                                                                \
   public:                                                                                      \
    template <std::convertible_to<Operand>... Operands>                                         \
    requires(sizeof...(Operands) == operandCount)                                               \
        Class(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> value, const Operands&... operands) \
        : Base(fragment, value, WNxNodes{Operand(operands)...}) {}                              \
    Type GetConstraintEnum() const override { return Type::kind; }                              \
    std::optional<double> Measure() const override;                                             \
                                                                                                \
   protected:                                                                                   \
    Class() = default;                                                                          \
  }
