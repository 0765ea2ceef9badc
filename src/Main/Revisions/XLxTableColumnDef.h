/*
 * Holds the definition of one table column as a plain record that is read and replaced as a whole,
 * so a column can be duplicated by constructing another from its data.
 */
#pragma once

#include <string>

#include "host/Database/ZObIDed.h"

enum class EDUColumnType : int16_t { kDocumentProperty, kCustomProperty, kFixedHeading, kOtherFixedHeading };

/// One column of a revision table: what it shows, and how.
class XLxTableColumnDef : public ZObIDed {
  ZOB_CLASS(XLxTableColumnDef, ZObIDed);

 public:
  // Each flag is a bit of its own, so that they can be combined in formatFlags.
  enum FormatFlag : uint32_t {
    kLeadingZeros = 1,
    kTrailingZeros = 2,
    kFractionalFormat = 4,
    kDisplayUnit = 8,
    kIsMember = 16,
  };

  struct Data {
    // These initial values also stand in for fields that an older stream lacks, so changing one
    // changes how such documents load.
    EDUColumnType type = EDUColumnType::kDocumentProperty;
    int32_t propertyId = 0;
    std::u16string heading;
    std::u16string customId;
    std::u16string userHeading;
    int32_t headerAlignment = 0;
    int32_t dataAlignment = 0;
    double width = 0;
    int32_t decimalMarker = 0;
    int32_t precision = 3;
    int32_t unitType = 5;
    int32_t fractionStackStyle = -1;
    double fractionStackScale = 0.7;
    uint32_t formatFlags = kLeadingZeros | kTrailingZeros;

    ZOB_FIELDS(type, propertyId, heading, customId, userHeading, headerAlignment, dataAlignment, width, decimalMarker,
               precision, unitType, fractionStackStyle, fractionStackScale, formatFlags);
  };

  XLxTableColumnDef() = default;
  explicit XLxTableColumnDef(Data data) : m_data(std::move(data)) {}

  const Data& GetData() const { return m_data; }
  // Replaces every field; to change one, copy the result of GetData, edit the copy and pass it
  // back.
  void SetData(Data data) { m_data = std::move(data); }

 private:
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<Data> m_data;
  ZOB_FIELDS(m_data);
};
