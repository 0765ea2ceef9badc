#pragma once

#include "host/Browser/Model/VYxEntryBase.h"

class WNxPart;

/// The entry of an occurrence. Below it stand the entries of its component.
class ZJxOccurrenceEntry : public VYxEntryBase {
  ZOB_CLASS(ZJxOccurrenceEntry, VYxEntryBase);

 public:
  explicit ZJxOccurrenceEntry(const ZObRef<WNxNode>& instance = {});

  QLxIcon StateIcon(const QLxContext& context) const override;

 protected:
  ZObRef<QLxEntry> Lender() const override;
};

class VYxBodyEntry : public VYxEntryBase {
  ZOB_CLASS(VYxBodyEntry, VYxEntryBase);

 public:
  explicit VYxBodyEntry(const ZObRef<WNxNode>& body = {});

  bool FollowsHistory() const override { return false; }
};

/// Lists the bodies of a part that have features. It comes first under the root.
class VYxBodiesFolderEntry : public QLxFixedEntry {
  ZOB_CLASS(VYxBodiesFolderEntry, QLxFixedEntry);

 public:
  VYxBodiesFolderEntry(const ZObRef<WNxPart>& part, const ZObRef<QLxEntry>& root);

  bool OnEvent(const ZObEvent& event) override;
  bool ShouldDisplay(const QLxContext& context) const override {
    return !OwnChildren().empty() && QLxFixedEntry::ShouldDisplay(context);
  }

 private:
  VYxBodiesFolderEntry() = default;
};

/// Makes the folder of the origin, as the first entry under `root`.
ZObRef<QLxFixedEntry> VYxCreateOriginFolder(const ZObRef<QLxEntry>& root);
