/*
 * Reads and writes attributes by walking from the object's database to its attribute manager, then
 * to the object's proxy, a named set and the attribute in it. Each step stops with a null or empty
 * result when the one before it gave nothing, so callers check only the end of the chain. Reads
 * walk with `kLeave` and so add nothing to the object, while the write walks with `kCreate` and
 * makes the proxy and set on its way.
 */
#include "src/Main/Browser/KQxAttributeUtil.h"

#include "host/Foundation/Attributes/YKxAttribMgr.h"

namespace {

/// An empty value when there is no such attribute.
YKxValue ValueOf(const NZxPathedObject& object, std::u16string_view setName, std::u16string_view name) {
  const auto set = KQxAttributeUtil::GetAttributeSet(object, setName, KQxAttributeUtil::EMissing::kLeave);
  const auto attribute = set ? set->FindAttribute(name) : nullptr;
  return attribute ? attribute->GetData() : YKxValue();
}

template <class T>
bool Take(std::optional<T> found, T& value) {
  // Moving the value out leaves the optional engaged, so `has_value()` still answers true on the
  // next line.
  if (found) value = *std::move(found);
  return found.has_value();
}

}  // namespace

ZObRef<YKxProxy> KQxAttributeUtil::GetProxy(const NZxPathedObject& object, EMissing missing) {
  const auto* const host = GetInterface<OZxAttribHost>(object.Database());
  const auto manager = host ? host->GetAttributeManager() : nullptr;
  if (!manager) return {};
  return missing == EMissing::kCreate ? manager->AddProxy(object) : manager->FindProxy(object);
}

ZObRef<YKxAttributeSet> KQxAttributeUtil::GetAttributeSet(const NZxPathedObject& object, std::u16string_view setName,
                                                          EMissing missing) {
  const auto proxy = GetProxy(object, missing);
  if (!proxy) return {};
  const auto set = proxy->FindAttributeSet(setName);
  // A set that exists is returned in both modes, so `kCreate` never makes a second one of the same
  // name.
  return set || missing == EMissing::kLeave ? set : proxy->AddAttributeSet(std::u16string(setName));
}

bool KQxAttributeUtil::GetAttributeValue(const NZxPathedObject& object, std::u16string_view setName,
                                         std::u16string_view name, int32_t& value) {
  return Take(ValueOf(object, setName, name).GetInteger(), value);
}

bool KQxAttributeUtil::GetAttributeValue(const NZxPathedObject& object, std::u16string_view setName,
                                         std::u16string_view name, std::u16string& value) {
  return Take(ValueOf(object, setName, name).GetString(), value);
}

bool KQxAttributeUtil::SetAttributeValue(const NZxPathedObject& object, std::u16string_view setName,
                                         std::u16string_view name, std::u16string value) {
  const auto set = GetAttributeSet(object, setName, EMissing::kCreate);
  if (!set) return false;
  const auto attribute = set->FindAttribute(name);
  if (!attribute) return set->AddAttribute(std::u16string(name), std::move(value)).IsLoaded();
  // The type is checked before the write, so an attribute that holds an integer is not turned into
  // text.
  if (attribute->GetData().Type() != YKxValue::EType::kString) return false;
  attribute->SetData(std::move(value));
  return true;
}
