/*
 * Loads table columns saved in earlier layouts by filling a record that starts from the defaults
 * and storing it whole at the end.
 */
#include "src/Main/Revisions/XLxTableColumnDef.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(XLxTableColumnDef, .revision = 3, .guid = "51279925-11D5-AEAD-1000-EF97B78B7AB5");

namespace {
constexpr uint32_t kRevisionWithNumberFormat = 1;
constexpr uint32_t kRevisionWithStacks = 2;
}  // namespace

void XLxTableColumnDef::LoadMigrate(ZObStream& stream, uint32_t revision) {
  Data data;
  stream.Values(data.type, data.propertyId, data.heading, data.customId, data.userHeading, data.headerAlignment,
                data.dataAlignment, data.width);
  if (revision >= kRevisionWithNumberFormat) {
    bool leadingZeros = false, trailingZeros = false, fractional = false;
    stream.Values(data.decimalMarker, leadingZeros, trailingZeros, data.precision, data.unitType, fractional);
    // Older streams hold three separate booleans, packed here into bits: true, false, true gives 1
    // | 4 = 5. Revision 0 skips this and keeps the default of 3, leading and trailing zeros.
    data.formatFlags = leadingZeros * kLeadingZeros | trailingZeros * kTrailingZeros | fractional * kFractionalFormat;
  }
  if (revision >= kRevisionWithStacks) stream.Values(data.fractionStackStyle, data.fractionStackScale);
  m_data = std::move(data);
}
