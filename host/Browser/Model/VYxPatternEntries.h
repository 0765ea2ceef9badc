#pragma once

#include "host/Browser/Model/VYxEntryBase.h"

class WNxPattern;

/// The entry of a pattern. Below the entries of what it repeats, it lists its occurrences, one entry each.
class VYxPatternEntry : public VYxEntryBase {
  ZOB_CLASS(VYxPatternEntry, VYxEntryBase);

 public:
  explicit VYxPatternEntry(const ZObRef<WNxNode>& pattern = {});

  QLxEntryKind Kind() const override { return QLxEntryKind::kPattern; }
  /// Keeps one occurrence entry for each occurrence that the pattern has now.
  bool OnEvent(const ZObEvent& event) override;

 private:
  void ListOccurrences();
};

/// One occurrence of a pattern: its subject is the pattern, and its index the occurrence's number, from 1.
class VYxPatternOccurrenceEntry : public VYxEntryBase {
  ZOB_CLASS(VYxPatternOccurrenceEntry, VYxEntryBase);

 public:
  VYxPatternOccurrenceEntry(const ZObRef<WNxPattern>& pattern, uint32_t occurrence);

  QLxEntryKind Kind() const override { return QLxEntryKind::kPatternOccurrence; }
  uint32_t GetIndex() const override { return m_occurrence; }
  bool FollowsHistory() const override { return false; }
  bool AllowInFolder() const override { return false; }
  /// "Occurrence" and the number.
  std::u16string EditableText(const QLxContext& context = {}) const override;
  std::u16string Text(const QLxContext& context = {}) const override { return EditableText(context); }
  bool CanRename(const QLxContext&) const override { return false; }

 private:
  VYxPatternOccurrenceEntry() = default;

  ZObField<uint32_t> m_occurrence;
  ZOB_FIELDS(m_occurrence);
};

class WNxAssemblyFeaturePattern;

/// The entry of a pattern of assembly features. Below the entries of what it repeats, it lists its occurrences.
class VYxAssemblyFeaturePatternEntry : public VYxEntryBase {
  ZOB_CLASS(VYxAssemblyFeaturePatternEntry, VYxEntryBase);

 public:
  explicit VYxAssemblyFeaturePatternEntry(const ZObRef<WNxNode>& pattern = {});

  QLxEntryKind Kind() const override { return QLxEntryKind::kAssemblyFeaturePattern; }
  /// Keeps one occurrence entry for each occurrence that the pattern has now.
  bool OnEvent(const ZObEvent& event) override;

 private:
  void ListOccurrences();
};

/// One occurrence of a pattern of assembly features: its subject is the pattern, and its index the occurrence's, from
/// 0 for the features themselves.
class VYxAssemblyFeatureOccurrenceEntry : public VYxEntryBase {
  ZOB_CLASS(VYxAssemblyFeatureOccurrenceEntry, VYxEntryBase);

 public:
  VYxAssemblyFeatureOccurrenceEntry(const ZObRef<WNxAssemblyFeaturePattern>& pattern, uint32_t index);

  QLxEntryKind Kind() const override { return QLxEntryKind::kAssemblyFeatureOccurrence; }
  uint32_t GetIndex() const override { return m_index; }
  bool FollowsHistory() const override { return false; }
  bool AllowInFolder() const override { return false; }
  /// "Occurrence" and its number, from 1.
  std::u16string EditableText(const QLxContext& context = {}) const override;
  std::u16string Text(const QLxContext& context = {}) const override { return EditableText(context); }
  bool CanRename(const QLxContext&) const override { return false; }

 private:
  VYxAssemblyFeatureOccurrenceEntry() = default;

  ZObField<uint32_t> m_index;
  ZOB_FIELDS(m_index);
};
