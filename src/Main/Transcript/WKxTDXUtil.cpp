/*
 * Moves numbers, flags, points, planes and colours between variables and a record, in whichever
 * direction the exchange runs. The simple kinds go straight to the exchange, while a plane and a
 * colour are split into parts under suffixed keys. When reading, those parts are gathered in local
 * values, so a failed read leaves the caller's plane or colour as it was.
 */
#include "src/Main/Transcript/WKxTDXUtil.h"

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Geometry/OgmPlane.h"
#include "src/Main/KQxMessages.h"

namespace WKxTDXUtil {

HBxResult Transcript(Exchange& exchange, Key key, int32_t& value, bool required) {
  exchange.Exchange(key, value, required);
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, bool& value, bool required) {
  exchange.Exchange(key, value, required);
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, OgmPoint3d& point, bool required) {
  exchange.Exchange(key, point, required);
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, OgmPlane& plane, bool required) {
  OgmPoint3d origin;
  OgmVector3d axis1, axis2;
  plane.getCoordSystem(origin, axis1, axis2);
  // The chain stops at the first part for which the exchange returns false, so a plane is set from
  // three parts or not at all.
  const bool complete = exchange.Exchange(SubKey(key, u"Origin"), origin, required) &&
                        exchange.Exchange(SubKey(key, u"Axis1"), axis1, required) &&
                        exchange.Exchange(SubKey(key, u"Axis2"), axis2, required);
  if (!complete || !HasRead(exchange)) return exchange.Result();
  // Parallel axes span no plane: (1,0,0) and (2,0,0) have the cross product (0,0,0) and are
  // refused before the plane is changed.
  if (axis1.crossProduct(axis2).isZeroLength()) return exchange.Result() = HBxError(kTranscriptFailed);
  plane.set(origin, axis1, axis2);
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, WNxColor& color, bool required) {
  // Red stands for the whole colour here: without it, an optional colour is left alone and the
  // other three parts are not looked for.
  if (!required && IsAbsent(exchange, SubKey(key, u"Red"))) return exchange.Result();
  WNxColor value = color;
  exchange.Exchange(SubKey(key, u"Red"), value.red);
  exchange.Exchange(SubKey(key, u"Green"), value.green);
  exchange.Exchange(SubKey(key, u"Blue"), value.blue);
  exchange.Exchange(SubKey(key, u"Alpha"), value.alpha);
  if (HasRead(exchange)) color = value;
  return exchange.Result();
}

}  // namespace WKxTDXUtil
