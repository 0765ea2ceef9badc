#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequestData.h"

struct UCSSettings;

/// A request that works on the values of the coordinate-system dialog. The caller's record must outlive it; without
/// one it has its own.
class KQxCGUCSRequestBase : public ZPxChangeRequest {
 public:
  KQxCGUCSRequestData& GetData() { return m_data ? *m_data : m_ownData; }

  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  KQxCGUCSRequestBase(HBxStringResource identity, Classification classification, std::u16string_view recordName,
                      KQxCGUCSRequestData* data)
      : ZPxChangeRequest(identity, classification), m_recordName(recordName), m_data(data) {}

  virtual HBxResult DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange);

 private:
  void InitOwnData(const ZPxSceneDoc& doc);

  std::u16string_view m_recordName;
  KQxCGUCSRequestData* m_data;
  KQxCGUCSRequestData m_ownData;
};

/// Creates a user coordinate system with its three planes, three axes and origin, and enters it into the record.
class KQxCGUCSRequest : public KQxCGUCSRequestBase {
 public:
  explicit KQxCGUCSRequest(KQxCGUCSRequestData* data = nullptr);
  /// At `origin`, with x towards the second point and y on the side of the third.
  KQxCGUCSRequest(const OgmPoint3d& origin, const OgmPoint3d& xPoint, const OgmPoint3d& yPoint, std::u16string name);

 protected:
  HBxResult DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange) override;
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  /// Also lists what a transcript may name later.
  HBxResult CreateUCSNode(WNxComponent& component, WNxNodes& created);
  void CreateNodes(const ZObRef<WNxComponent>& component, const UCSSettings& settings);
  void SetIndexedName(const UCSSettings& settings);
  /// Into the solid or the 3-D sketch that is being edited; false when there is none.
  bool NestUnderBaseCollector(const ZPxSceneDoc& doc);

 private:
  std::vector<OgmPoint3d> m_points;
};

/// Gives the record's coordinate system the points that differ from its own, and the values that are dirty.
class KQxCGUCSEditRequest : public KQxCGUCSRequestBase {
 public:
  explicit KQxCGUCSEditRequest(KQxCGUCSRequestData* data = nullptr);

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  HBxResult EditPoints(WNxUCSOffsetPlacement& placement);
  HBxResult EditValues(const WNxUCSOffsetPlacement& placement);
};

/// Fills the record with the points and the values of its coordinate system.
class KQxCGUCSReadDataRequest : public KQxCGUCSRequestBase {
 public:
  explicit KQxCGUCSReadDataRequest(KQxCGUCSRequestData* data = nullptr);

  bool NeedsTransaction() const override { return false; }

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Also renames the seven work features.
class KQxRenameUCSRequest : public ZPxChangeRequest {
 public:
  explicit KQxRenameUCSRequest(const ZObRef<WNxUCS>& ucs = {}, std::u16string name = {});

  HBxResult ValidateInputs(ZPxSceneDoc*) override;
  HBxResult CacheInputStrings(ZPxSceneDoc*) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc*) override;

  ZObRef<WNxUCS> m_ucs;
  std::u16string m_name;
};
