#pragma once

#include "host/Browser/Model/VYxEntryBase.h"
#include "host/Kernel/Assemblies/WNxCrossReference.h"
#include "host/Utility/HBxGUID.h"

class WNxFeature;

/// The entry of something whose geometry comes from another document or component. Its label names the sources, and
/// its tooltip lists them with their component paths, from a copy of the feature's record that lasts while the
/// source documents are closed.
class KQxReferenceEntryBase : public VYxEntryBase {
  ZOB_CLASS(KQxReferenceEntryBase, VYxEntryBase);

 public:
  bool HasValidCrossRefCache() const { return !m_cache->IsEmpty(); }
  const WNxCrossReference::Cache& GetCache() const { return m_cache; }

  /// Makes `cache` the object's record of its sources, or empties it when the object has none.
  static void UpdateCacheFromAttribute(const ZObRefBase& object, WNxCrossReference::Cache& cache);
  /// The last name of each source, as " (a, b)"; a copy names each source once, in text order. Empty without sources.
  static std::u16string BuildReferenceText(const WNxCrossReference::Cache& cache);
  /// A heading, then each source with its component path, one name a line, and its kind.
  static std::u16string BuildReferenceTooltip(const WNxCrossReference::Cache& cache);

  /// The entry's own text, then the sources.
  std::u16string Text(const QLxContext& context = {}) const override;
  /// Without the sources, which are no part of the name.
  std::u16string EditableText(const QLxContext& context = {}) const override;
  /// By the kind of the first source.
  QLxIcon Icon(const QLxContext& context) const override;
  std::u16string IconTooltip(const QLxContext& context) const override;
  /// Takes up the subject's record first.
  void Touch(uint32_t hint) override;
  /// Which picture the browser shows for entries of this class.
  virtual const HBxGUID& GetIconGuid() const = 0;

 protected:
  KQxReferenceEntryBase() = default;
  KQxReferenceEntryBase(const QLxFixedEntryType& type, const ZObRefBase& subject, const ZObRef<QLxEntry>& parent,
                        const ZObRef<QLxEntry>& sibling, QLxPlacement placement)
      : VYxEntryBase(type, subject, parent, sibling, placement) {}

  void RefreshCache();

 private:
  ZObField<WNxCrossReference::Cache> m_cache;
  ZOB_FIELDS(m_cache);
};

/// The entry of a reference feature: a feature that projects or copies geometry of another document.
class KQxReferenceFeatureEntry : public KQxReferenceEntryBase {
  ZOB_CLASS(KQxReferenceFeatureEntry, KQxReferenceEntryBase);

 public:
  static constexpr HBxGUID guidReferenceFeature{"6BDDA69C-4142-D558-4EA2-AAABC37BFEDA"};
  static const QLxFixedEntryType& GetReferenceFeatureEntryType();

  explicit KQxReferenceFeatureEntry(const ZObRef<WNxFeature>& feature, const ZObRef<QLxEntry>& parent = {},
                                    const ZObRef<QLxEntry>& sibling = {},
                                    QLxPlacement placement = QLxPlacement::kBefore);

  ZObRef<WNxFeature> Feature() const;

  // TODO(WNxAssociativeFeatureAttr): the state icon of an adaptive feature whose associative attribute has flag 32
  // takes its stretchy form.
  /// A warning while the feature is sick.
  QLxIcon SecondStateIcon(const QLxContext& context) const override;
  bool ShouldDisplay(const QLxContext& context) const override;
  bool CanRename(const QLxContext&) const override { return false; }
  /// Takes up the feature's record when its attributes change.
  bool OnEvent(const ZObEvent& event) override;
  const HBxGUID& GetIconGuid() const override { return guidReferenceFeature; }

 private:
  KQxReferenceFeatureEntry() = default;
};
