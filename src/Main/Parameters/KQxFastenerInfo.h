#pragma once

#include <memory>

#include "host/Kernel/OZxFastenerDatabase.h"

/// One fastener, as the commands for holes need it. Numbers are the catalogue's own texts.
class KQxFastenerInfo {
 public:
  explicit KQxFastenerInfo(OZxFastenerRecord record) : m_record(std::move(record)) {}

  /// Null without a record.
  static std::unique_ptr<KQxFastenerInfo> make(const OZxFastenerRecord* record) {
    return record ? std::make_unique<KQxFastenerInfo>(*record) : nullptr;
  }

  const std::u16string& GetTabName() const { return m_record.table; }
  const std::u16string& GetFastenerType() const { return m_record.type; }
  const std::u16string& GetFastenerSize() const { return m_record.size; }
  /// The diameters of a clearance hole for each fit.
  const std::u16string& GetShaftDia_Close() const { return m_record.closeShaftDiameter; }
  const std::u16string& GetShaftDia_Normal() const { return m_record.normalShaftDiameter; }
  const std::u16string& GetShaftDia_Loose() const { return m_record.looseShaftDiameter; }
  const std::u16string& GetHeadDiameter() const { return m_record.headDiameter; }
  const std::u16string& GetHeadDepthOrAngle() const { return m_record.headDepthOrAngle; }
  const std::u16string& GetHeadType() const { return m_record.headType; }
  bool isMetric() const { return m_record.unitCode == OZxFastenerRecord::kMetric; }

 private:
  OZxFastenerRecord m_record;
};
