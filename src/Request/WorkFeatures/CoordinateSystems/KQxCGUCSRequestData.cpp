/*
 * Keeps the offsets and angles of a coordinate system as text expressions, turns them into numbers
 * and back through the document's units, and carries the record to and from a transcript. Init
 * stores the unit manager that later conversions work with. SetAbsoluteTrans derives the values
 * from a placement matrix and stores them through SetDb, while GetDb evaluates the stored text
 * anew. One exchange routine serves both reading and writing, so both directions share their keys
 * and order.
 */
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequestData.h"

#include <cmath>
#include <limits>

#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"

namespace {

struct ValueKeys {
  std::u16string_view text, dirty;
};
// Rows follow EValue, since the exchange uses one index for this table and for values.
constexpr ValueKeys kValueKeys[] = {{u"X", u"IsXDirty"},           {u"Y", u"IsYDirty"},
                                    {u"Z", u"IsZDirty"},           {u"AngleX", u"IsAngleXDirty"},
                                    {u"AngleY", u"IsAngleYDirty"}, {u"AngleZ", u"IsAngleZDirty"}};

struct InputKeys {
  std::u16string_view node, body, entity;
};
constexpr InputKeys kInputKeys[] = {{u"Origin", u"OriginBody", u"MixOrigin"},
                                    {u"AnchorX", u"AnchorBodyX", u"MixAnchorX"},
                                    {u"AnchorY", u"AnchorBodyY", u"MixAnchorY"},
                                    {u"AnchorZ", u"AnchorBodyZ", u"MixAnchorZ"}};

// The entity is exchanged only with a body, because reading looks it up among that body's modeler
// bodies. Returning on an earlier failure also keeps the assignment to Result from replacing it.
void ExchangeInput(KQxTranscriptDataExchange& exchange, const InputKeys& keys, KQxCGUCSRequestData::Input& input) {
  exchange.Exchange(keys.node, input.node);
  exchange.Exchange(keys.body, input.body, exchange.IsWriting());
  if (!input.body || exchange.Result().Failed()) return;
  exchange.Result() = exchange.IsWriting() ? ZPxEntityIds::PutENTITY(exchange.Line(), keys.entity, input.entity)
                                           : ZPxEntityIds::GetENTITY(exchange.Line(), keys.entity,
                                                                     input.body->GetModelerBodies(), input.entity);
}

}  // namespace

void KQxCGUCSRequestData::Init(const ZObRef<WNxUnitManager>& unitManager) {
  m_unitManager = unitManager;
  for (size_t value = 0; value < kValueCount; ++value) SetDb(EValue{value}, 0, false);
}

ZObRef<WNxFragment> KQxCGUCSRequestData::GetFragment() const {
  const auto model = WNxDesignUnit::Of(ZOb::DatabaseOf(m_unitManager));
  return model ? model->GetFragment() : nullptr;
}

WNxUnitComplex KQxCGUCSRequestData::UnitOf(EValue value) const {
  const WNxUnitContext units(m_unitManager);
  return IsAngle(value) ? units.CurrentUnitSystem().InstanceAngle() : units.CurrentUnitSystem().InstanceLength();
}

double KQxCGUCSRequestData::GetDb(EValue value) const {
  const WNxParsedExpression parsed =
      WNxUnitUtil::IsValidEqn(values[value].text, m_unitManager, GetFragment(), UnitOf(value));
  return parsed ? parsed.value : 0;
}

void KQxCGUCSRequestData::SetDb(EValue value, double number, bool dirty, int precision) {
  // The text is the only store, so decimals dropped by precision are lost to a later GetDb.
  values[value] = {WNxUnitUtil::ConvertAndDisplayDouble(m_unitManager, UnitOf(value), number, precision), dirty};
}

void KQxCGUCSRequestData::SetAbsoluteTrans(const OgmMatrix3d& placement) {
  const auto base = ucs && ucs->GetPlacement() ? ucs->GetPlacement()->GetGeometricTransform() : std::nullopt;
  // Solves base * offset = placement. With base moved 2 along x and placement moved 5, the offset
  // is 3; without a base transform the offset equals placement.
  const OgmMatrix3d offset = base.value_or(OgmMatrix3d()).inverse() * placement;
  const OgmVector3d angles = WNxUCSOffsetPlacement::ExtractAnglesFromMatrix(offset);
  // Enough decimals to tell apart the points that geometry does.
  const int precision = DecimalsToTell(OgmTol().equalPoint());
  // Relies on the enum order: axis 1 gives kY and kAngleY. The values are marked dirty so that an
  // edit request applies them.
  for (int axis = 0; axis < 3; ++axis) {
    SetDb(EValue{kX + axis}, offset.translation()[axis], true, precision);
    SetDb(EValue{kAngleX + axis}, angles[axis], true, precision);
  }
}

int KQxCGUCSRequestData::DecimalsToTell(double tolerance) {
  constexpr int kMost = std::numeric_limits<double>::digits10;
  // Negated so that NaN lands here too, along with zero and negative tolerances.
  if (!(tolerance > 0)) return kMost;
  if (tolerance >= 1) return 0;
  // A power of ten gives its own exponent, and not one more for the rounding of its logarithm.
  const double exponent = -std::log10(tolerance);
  const double nearest = std::round(exponent);
  // 0.003 has the exponent 2.52 and gives 3 decimals; 1e-10 lands within 1e-9 of 10 and stays 10
  // rather than 11.
  const double decimals = std::abs(exponent - nearest) < 1e-9 ? nearest : std::ceil(exponent);
  return static_cast<int>(std::min(decimals, static_cast<double>(kMost)));
}

HBxResult KQxCGUCSRequestData::DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange, bool withUCS) {
  const bool writing = exchange.IsWriting();
  if (withUCS) exchange.Exchange(u"UCS", ucs, writing);
  exchange.Exchange(u"Name", name, writing);
  for (size_t i = 0; i < kValueCount; ++i) exchange.Exchange(kValueKeys[i].text, values[i].text, writing);
  for (size_t i = 0; i < kValueCount; ++i) exchange.Exchange(kValueKeys[i].dirty, values[i].dirty, writing);
  for (size_t i = 0; i < kInputCount; ++i) ExchangeInput(exchange, kInputKeys[i], inputs[i]);
  return exchange.Result();
}
