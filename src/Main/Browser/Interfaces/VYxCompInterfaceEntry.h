#pragma once

#include "host/Browser/Model/VYxEntryBase.h"
#include "host/Utility/HBxGUID.h"

class WNxCompInterfaceConstraint;

/// The entry of a component interface, under the name that the document gives the interface.
class VYxCompInterfaceEntry : public VYxEntryBase {
  ZOB_CLASS(VYxCompInterfaceEntry, VYxEntryBase);

 public:
  static const QLxFixedEntryType& GetCompInterfaceEntryType();

  /// `kind` chooses the picture, from 0 to 6.
  explicit VYxCompInterfaceEntry(const ZObRef<WNxCompInterfaceConstraint>& constraint, uint32_t kind = 0,
                                 const ZObRef<QLxEntry>& parent = {});

  ZObRef<WNxCompInterfaceConstraint> Constraint() const;
  uint32_t GetInterfaceKind() const { return m_kind; }
  /// By the kind; that of kind 0 for a kind above 6.
  const HBxGUID& GetIconGuid() const;

  bool ShouldDisplay(const QLxContext& context) const override;
  /// Only where the user can work on the entry.
  bool CanRename(const QLxContext& context) const override;
  HBxResult Activate(const QLxContext& context) override;
  SmartPtr<HBxSelection> BuildSelection(const QLxContext& context) override;
  ZObEventSet GetEventSet() const override;
  /// Takes up the interface's name when its state changes.
  bool OnEvent(const ZObEvent& event) override;
  /// A truncated interface's definition stops being computed.
  void Touch(uint32_t hint) override;

  void LoadMigrate(ZObStream& stream, uint32_t revision);
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);

 private:
  VYxCompInterfaceEntry() = default;

  /// Gives the entry the name of its interface.
  void RefreshName();

  ZObField<uint32_t> m_kind;
  ZOB_FIELDS(m_kind);
};
