#pragma once

#include "host/Database/ZObIDed.h"
#include "host/Database/ZObMap.h"
#include "host/Database/ZObStream.h"

class ZPxStylesCollection;

/// A language, by its locale number; 0 for none.
using ZPxLanguageId = uint32_t;

/// A named set of values that many objects can share, kept in a collection of its kind.
class ZPxStyle : public ZObIDed {
  ZOB_CLASS(ZPxStyle, ZObIDed);

 public:
  static constexpr size_t kMaxNameLength = 255;

  /// Trims the name, replaces its control characters and cuts it to length; true when that changed it.
  static bool RepairStyleName(std::u16string& name);

  const std::u16string& GetStyleName() const { return m_name; }
  /// The name that the style was made with, which renaming leaves.
  const std::u16string& GetInteralStyleName() const { return m_internalName; }
  const std::u16string& GetStyleDescription() const { return m_description; }
  void SetStyleDescription(std::u16string description) { m_description = std::move(description); }

  /// Null until the style has been added to one.
  const ZObRef<ZPxStylesCollection>& GetOwningCollection() const { return m_collection; }
  /// Names the style in any document that has it, for `NZxStylesManager::GetStyleByReference`. Empty without a
  /// collection.
  std::u16string GetStyleReference() const;
  /// Whether the style lies in a document, and not in the library.
  bool IsCached() const { return ZOb::DatabaseOf(this) != nullptr; }
  bool IsDefault() const;

  /// How many `NZxStyleRef`s of living objects hold the style.
  uint32_t GetUseCount() const;

  const std::map<ZPxLanguageId, std::u16string>& GetLanguageMapConst() const { return m_translations.Get(); }
  std::vector<ZPxLanguageId> GetAllLanguages() const;
  /// The style's own name when it has none in that language.
  std::u16string GetNameByLanguage(ZPxLanguageId language) const;
  void SetNameByLanguage(ZPxLanguageId language, std::u16string name) { m_translations.Set(language, std::move(name)); }

 protected:
  explicit ZPxStyle(const std::u16string& name = {}) : m_name(name), m_internalName(name) {}

  void OnDelete() override;

 private:
  friend ZPxStylesCollection;

  /// A copy belongs to no collection, unless that was copied too.
  void CloneFrom(const ZPxStyle& source, ZObCloneCommander& commander);

  ZObField<std::u16string> m_name;
  ZObField<std::u16string> m_internalName;
  ZObField<std::u16string> m_description;
  ZObMap<ZPxLanguageId, std::u16string> m_translations;
  ZObField<ZObRef<ZPxStylesCollection>> m_collection;
  ZOB_FIELDS(m_name, m_internalName, m_description, m_translations, m_collection);
};

/// What `NZxStyleRef` is for any style. It observes the style in order to be counted: subscriptions follow undo and
/// the deletion of their holder, so the count needs no bookkeeping.
class NZxStyleRefBase : private ZObObjectObserver {
 protected:
  const ZObRef<ZPxStyle>& Held() const { return m_style; }
  void Hold(ZObRef<ZPxStyle> style);

 private:
  bool OnEvent(const ZObEvent& event) override;

  ZObField<ZObRef<ZPxStyle>> m_style;
};

/// A field that holds a style and counts as a use of it.
template <class Style>
class NZxStyleRef : public NZxStyleRefBase {
 public:
  NZxStyleRef() = default;
  explicit NZxStyleRef(const ZObRef<Style>& style) { Hold(style); }

  NZxStyleRef& operator=(const NZxStyleRef& other) { return *this = other.Get(); }
  NZxStyleRef& operator=(const ZObRef<Style>& style) {
    Hold(style);
    return *this;
  }

  ZObRef<Style> Get() const { return ZObRef<Style>::DynamicCast(Held()); }
  Style* operator->() const { return Get().operator->(); }
  explicit operator bool() const { return Get().IsLoaded(); }

  friend void ZObExchange(ZObStream& stream, NZxStyleRef& ref) {
    ZObRef<Style> style = ref.Get();
    stream.Exchange(style);
    if (stream.IsReading()) ref = style;
  }
};
